// Role creation: three starting heroes in a carousel turned by swiping, a name box with a dice button for a random
// name, and the start button that creates the role.
#pragma once

#include "ZData/format/ZByteBuffer.h"
#include "engine/scene/Scene.h"
#include "engine/widget/EditBox.h"

#include <array>
#include <cstdint>
#include <string>

class ZEditBox;
namespace engine {
class Armature;
class Sprite;
}

class ZLoginSelectHero : public engine::Layer, public engine::EditBoxDelegate {
public:
    static constexpr int kZ = 97;
    static constexpr int kTag = 97;
    /// Greyed heroes at the sides.
    static constexpr uint8_t kSideGrey = 125;

    static engine::Scene* scene();
    static ZLoginSelectHero* create();
    ZLoginSelectHero();
    ~ZLoginSelectHero() override;

    void startGameCallBack(engine::Node* sender);
    void sendCreatePlayer();
    void createPlayerMsgFunc(ZByteBuffer* reply);
    void shaiZiCallBack(engine::Node* sender);
    void sendRequestPlayerName();
    void requestPlayerNameMsgFunc(ZByteBuffer* reply);
    /// The receivers that the network manager calls, with the screen that registered them.
    static void S_createPlayerMsgFunc(ZLoginSelectHero* target, ZByteBuffer* reply);
    static void S_requestPlayerNameMsgFunc(ZLoginSelectHero* target, ZByteBuffer* reply);
    /// The no-role push of a re-login made while the role is being created.
    void noRolePushMsgFunc(ZByteBuffer* reply);
    /// Turns the carousel by a part of one turn; positive turns it to the right.
    void heroArmatureMove(float delta);

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;

    /// The table-21 key of the hero in the middle.
    int32_t middleChoice() const { return middle_ + 1; }
    int heroAt(int place) const { return place == 0 ? left_ : place == 1 ? middle_ : right_; }
    float offset() const { return offset_; }
    engine::Armature* hero(int index) const { return heroes_[index]; }
    ZEditBox* nameBox() const { return nameBox_; }

protected:
    void update(float dt) override;

private:
    bool init();
    bool addHeroes();
    void addNameBox();
    void placeHero(int index, engine::Point at, float scale, uint8_t grey, float pictures, int z);
    void settle(float step);
    void endTouch();

    std::array<engine::Sprite*, 3> descriptions_{};
    std::array<engine::Sprite*, 3> names_{};
    std::array<std::string, 3> specs_;
    std::array<engine::Armature*, 3> heroes_{};
    std::array<float, 3> baseScales_{1, 1, 1};
    float offset_ = 0;
    int64_t previousEvent_ = 0;
    int64_t lastEvent_ = 0;
    int left_ = 0;
    int middle_ = 1;
    int right_ = 2;
    engine::Point leftPlace_;
    engine::Point middlePlace_;
    engine::Point rightPlace_;
    engine::Size sideSize_;
    engine::Size middleSize_;
    float sideScale_ = 1;
    float middleScale_ = 1;
    bool touchDown_ = false;
    ZEditBox* nameBox_ = nullptr;
};
