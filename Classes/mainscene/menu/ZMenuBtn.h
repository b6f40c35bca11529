// The bottom menu: six buttons (home, heroes, bag, shop, friends, settings) that stay under most screens. It lights
// the button of the screen shown, carries four red points, and fetches the friend list before the friends screen.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

#include <array>
#include <cstdint>

class ZButton;
class ZByteBuffer;

namespace engine {
class Sprite;
}

class ZMenuBtn : public engine::Node {
public:
    /// The place of a button in the menu.
    enum class EZMBButtonType : int32_t { Home = 0, Hero, Props, Store, Social, System };
    static constexpr int kButtons = 6;

    static ZMenuBtn* create();

    /// Lights that button alone and remembers it on the main layer; an index outside 0..5 lights none.
    void refreshMenuBg(int index);
    void changeMenuBg(engine::Node* sender);
    /// Nothing calls it.
    void buttonDownIndex(EZMBButtonType button);
    /// The home point (rewards waiting) and the social point (gifts or friend requests).
    void refreshRedInfo();
    /// The hero point: a hero that can be improved now, or a hero that can be recruited.
    void refreshHeroRedInfo();
    void refreshShopFreeFindTreasureTime();
    void refreshShopFindTreasureShow(bool shown);
    void shopCanFreeFindTreasureCallBack(float unused);
    /// Plays the current screen's exit effect when it has one, calls `done`, and lights the pressed button.
    void buttonCloseLastViewEffect(engine::Node* sender, engine::Callback<> done);
    void receiveMsgFunc(ZByteBuffer* reply);

    // The presses, what follows the exit effect, and what follows the darkening.
    void homePageButtonCallback(engine::Node* sender);
    void heroButtonCallback(engine::Node* sender);
    void propsButtonCallbakc(engine::Node* sender);
    void storeButtonCallback(engine::Node* sender);
    void socialButtonCallback(engine::Node* sender);
    void systemButtonCallback(engine::Node* sender);
    void homePageButtonEffectCallback();
    void heroButtonEffectCallback();
    void propsButtonEffectCallbakc();
    void storeButtonEffectCallBack();
    void socialButtonEffectCallback();
    void systemButtonEffectCallback();
    void homePageButtonEffectCallback2(engine::Node* sender);
    void heroButtonEffectCallback2(engine::Node* sender);
    void propsButtonEffectCallbakc2(engine::Node* sender);
    void storeButtonEffectCallBack2(engine::Node* sender);
    void socialButtonEffectCallback2(engine::Node* sender);
    void systemButtonEffectCallback2(engine::Node* sender);

    ZButton* button(EZMBButtonType which) const { return menuButtons_.at(static_cast<size_t>(which)); }
    bool isLit(int index) const;
    engine::Sprite* homeRedPoint() const { return homeRedPoint_; }
    engine::Sprite* heroRedPoint() const { return heroRedPoint_; }
    engine::Sprite* storeRedPoint() const { return storeRedPoint_; }
    engine::Sprite* socialRedPoint() const { return socialRedPoint_; }
    bool friendListReady() const { return friendListReady_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void init();
    void openFriends();
    /// Opens a screen with the bars, or does nothing while the game lacks it.
    bool open(engine::Node* screen, int z);

    std::array<engine::Ref<ZButton>, kButtons> menuButtons_;
    std::array<engine::Ref<engine::Sprite>, kButtons> menuHighlights_;
    engine::Ref<engine::Sprite> heroRedPoint_;
    engine::Ref<engine::Sprite> storeRedPoint_;
    engine::Ref<engine::Sprite> homeRedPoint_;
    engine::Ref<engine::Sprite> socialRedPoint_;
    bool friendListReady_ = false;
    /// The button lit before the last press, lit again when its screen cannot open.
    int litBefore_ = 0;
};
