// The victory screen of a dungeon battle: the stars, what the battle brought (experience, energy, gold, proficiency
// and the items dropped) and the way on: back to the stage list, the same stage again, or the next one.
#pragma once

#include "ZBattle/result/ZBattleResultScreen.h"
#include "engine/animation/ArmatureAnimation.h"

#include <deque>
#include <vector>

class ZButton;
class ZScrollNumber;

namespace engine {
class Armature;
}

/// One reward tile; touching it shows the item's description.
class ZBVShowItem : public engine::Node {
public:
    static ZBVShowItem* create();
    void setShowInfo(int kind, int id, int count);
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;
    const std::string& description() const { return description_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    std::string description_;
    engine::Ref<engine::Node> describeBox_;
};

class ZBattleVictory : public ZBattleResultScreen {
public:
    using EBVBattlePointType = EBattlePointType;

    static ZBattleVictory* create();
    ~ZBattleVictory() override;
    void setBattlePointInfo(const std::string& stageName, int battleType, int pointType, int stars);
    void setGetInfo(int oldLevel, int oldExp, int newLevel, int newExp, int energy, int gold, int proficiency);
    void buttonOkCallBack(engine::Node* sender);
    void onAnimationEvent(engine::Armature* armature, engine::MovementEvent event, const std::string& movement);

    int64_t experienceShown() const { return experience_; }
    int energyShown() const { return energy_; }
    int goldShown() const { return gold_; }
    size_t tileCount() const { return tiles_.size(); }
    size_t starCount() const { return stars_.size(); }
    bool leveledUp() const { return leveledUp_; }

protected:
    void onEnter() override;

private:
    void build();
    void addCounter(engine::Ref<ZScrollNumber>& counter, int64_t value, int element, float boxWidth);
    void playNextStar(float dt);

    engine::Ref<engine::Armature> banner_;
    std::vector<engine::Ref<engine::Armature>> stars_;
    std::deque<engine::Ref<engine::Armature>> starQueue_;
    std::vector<engine::Ref<ZBVShowItem>> tiles_;
    engine::Ref<ZScrollNumber> expCounter_, energyCounter_, goldCounter_, proficiencyCounter_;
    engine::Ref<ZButton> okButton_, retryButton_, nextButton_;
    int64_t experience_ = 0;
    int energy_ = 0;
    int gold_ = 0;
    bool leveledUp_ = false;
};
