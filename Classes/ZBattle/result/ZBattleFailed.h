// The defeat screen of a dungeon battle: nothing gained, the places where the player can grow stronger (the shop
// and the hero centre), the way back to the stage list and the same stage again.
#pragma once

#include "ZBattle/result/ZBattleResultScreen.h"

namespace engine {
class Armature;
}

class ZBattleFailed : public ZBattleResultScreen {
public:
    using EBFBattlePointType = EBattlePointType;

    static ZBattleFailed* create();
    ~ZBattleFailed() override;
    void setBattlePointInfo(const std::string& stageName, int battleType, int pointType);
    void buttonOkCallBack(engine::Node* sender);
    void shopCallBack(engine::Node* sender);
    void gemsCallBack(engine::Node* sender);
    void heroCenterCallBack(engine::Node* sender);

private:
    void build();
    void openFullScreen(engine::Node* screen);

    engine::Ref<engine::Armature> banner_;
};
