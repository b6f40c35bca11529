// What the victory and the defeat screens share: they swallow the touches below them over a dark backdrop, show the
// stage's name and difficulty, fight the same or the next stage again, and lead back through the back-navigation
// stack.
#pragma once

#include "ZData/ZBattle/ZBattleManager.h"
#include "engine/scene/Node.h"

#include <string>

class ZByteBuffer;

namespace engine {
class Label;
}

class ZBattleResultScreen : public engine::Node {
public:
    /// The stage difficulty: 1 normal, 2 elite, 3 hero.
    enum EBattlePointType { Normal = 1, Elite = 2, Hero = 3 };

    ZBattleResultScreen();
    ~ZBattleResultScreen() override;

    bool onTouchBegan(engine::Touch& touch) override;
    void buttonRetryCallBack(engine::Node* sender);
    void buttonNextCallBack(engine::Node* sender);
    /// The dungeon battle-start request for a stage, with the chosen battle friend when one can be paid for.
    void sendStartBattleMsg(int stageId);
    void startBattleMsgFunc(ZByteBuffer* reply);
    void registerNetMsgFunc();

    int battleType() const { return battleType_; }

protected:
    void onEnter() override;
    void onExit() override;
    void addBackdrop();
    /// The stage name followed by its difficulty's word.
    void setStageName(const std::string& stageName, int pointType);
    /// The stage list the battle came from, or the home view.
    void leaveToStageList(bool victory);
    /// Removes the battle from the main layer and shows every home widget.
    static void goHome();

    int battleType_ = ZBattleManager::Dungeon;
    engine::Ref<engine::Label> stageNameLabel_;
};
