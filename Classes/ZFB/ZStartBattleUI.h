// The last screen before a dungeon battle: the stage's name, stars, stamina cost and today's tries, its monsters and
// possible drops (held down, each tells about itself in a bubble), the formation button, back and start. Start sends
// the battle request with the battle friend chosen before; the reply starts the battle.
#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <vector>

class ZByteBuffer;
struct ZFbPointTable;
namespace engine {
class Sprite;
}

/// The bubble that describes an icon while it is held down.
class ZDescribeBox : public engine::Node {
public:
    explicit ZDescribeBox(std::string_view text);
};

class ZStartBattleUI : public engine::Node {
public:
    static constexpr int kTouchPriority = 0;

    /// Null when the stage has no row.
    static ZStartBattleUI* create(int stageId, int battleType);

    /// Reads a battle-start reply after its module and command: a refusal shows the server's text; otherwise the
    /// battle manager takes the battle data and the battle scene opens. False on a refusal.
    static bool startFromReply(ZByteBuffer& reply, int battleType);

    void startBattleBtn(engine::Node* sender);
    void teamChangeBtn(engine::Node* sender);
    void leftBackBtn(engine::Node* sender);
    void startBattleEffectCallFunc(engine::Node* sender);
    void teamChangeEffectCallFunc(engine::Node* sender);
    void leftBackEffectCallFunc(engine::Node* sender);
    void startBattleMsgFunc(ZByteBuffer* reply);
    static void S_startBattleMsgFunc(engine::Object* target, ZByteBuffer* reply);

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;

    int stageId() const { return stageId_; }
    int battleType() const { return battleType_; }
    size_t iconCount() const { return cells_.size(); }
    engine::Node* cell(size_t index) const { return cells_.at(index); }
    ZDescribeBox* bubble() const { return bubble_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    bool init(int stageId, int battleType);
    void fbMonsterInfo(const ZFbPointTable& stage);
    void dropItemInfo(const ZFbPointTable& stage);
    void addIcon(engine::Node* cell, engine::Sprite* highlight, std::string description);
    int cellAt(engine::Point inScreen) const;
    void removeBubble();

    int stageId_ = 0;
    int battleType_ = 1;
    std::vector<engine::Ref<engine::Node>> cells_;
    std::vector<engine::Ref<engine::Sprite>> highlights_;
    std::vector<std::string> descriptions_;
    int pressed_ = 0;
    engine::Ref<ZDescribeBox> bubble_;
};
