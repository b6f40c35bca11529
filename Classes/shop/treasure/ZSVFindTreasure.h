// The treasure-draw page of the shop: the gold draw on the left and the diamond draw on the right, each with its
// price or its free button and the countdown to the next free draw, and the double-draw banner while that event
// runs. A panel's button opens the draw container over the page.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Node.h"

#include <string>

class ZButton;
class ZRichText;
class ZSVFTContainer;

namespace engine {
class Label;
class Sprite;
}

class ZSVFindTreasure : public engine::Node {
public:
    /// What a panel copies of its row of the treasure-draw table.
    struct Panel {
        int32_t rowId = 0;
        bool currencyIsGold = true;
        int32_t priceOne = 0;
        int32_t priceTen = 0;
        std::string picture;
        bool hasRow = false;
        engine::Ref<ZButton> paid;
        engine::Ref<ZButton> free;
        engine::Ref<engine::Label> countdown;
        engine::Ref<engine::Label> freeAfter;
    };

    static ZSVFindTreasure* create();
    ZSVFindTreasure();
    ~ZSVFindTreasure() override;

    void leftButtonCallBack(engine::Node* sender);
    void rightButtonCallBack(engine::Node* sender);

    void update(float dt) override;
    void refreshShowLastTime();
    static std::string retLastTimeStr(int64_t nowMs, int64_t targetMs);

    /// The container calls it when it closes.
    void containerClosed() { container_ = nullptr; }
    ZSVFTContainer* container() const { return container_; }
    const Panel& goldPanel() const { return gold_; }
    const Panel& diamondPanel() const { return diamond_; }
    bool hasBanner() const { return banner_ != nullptr; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void buildPanel(Panel& panel, int32_t row, bool left);
    void openContainer(const Panel& panel, int drawType);
    void refreshBanner();

    Panel gold_;
    Panel diamond_;
    engine::Ref<engine::Label> freeCountCaption_;
    engine::Ref<engine::Label> freeCount_;
    engine::Ref<engine::Sprite> banner_;
    engine::Ref<ZRichText> bannerText_;
    engine::Weak<ZSVFTContainer> container_;
};
