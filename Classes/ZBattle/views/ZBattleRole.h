// One fighter's figure on the battle field: its skeletal animation, the run to the target and back, the hits its
// attack animation delivers to the rules, the numbers and labels over it, its death and the drop it leaves.
#pragma once

#include "ZData/ZBattle/ZBattleLinks.h"
#include "ZData/ZBattle/ZBattleRecord.h"
#include "engine/animation/ArmatureAnimation.h"
#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

class ZBattleLayer;
class ZBattleRoleInfo;
class ZBattleUnit;

namespace engine {
class Armature;
class GridNode;
}

class ZBattleRole : public engine::Node, public ZBattleUnitRole {
public:
    /// 0 the player's side (and the battle friend), 1 the enemy's, whose animations are mirrored.
    enum EBR_TYPE { Left = 0, Right = 1 };

    static ZBattleRole* create(EBR_TYPE side, engine::Point position, engine::Size size, ZBattleUnit* unit);
    ZBattleRole(EBR_TYPE side, engine::Size size);
    ~ZBattleRole() override;

    void setBattleUnit(ZBattleUnit* unit);
    ZBattleUnit* battleUnit() const { return unit_; }
    void setLayer(ZBattleLayer* layer) { layer_ = layer; }
    void setRoleInfo(ZBattleRoleInfo* card);
    engine::Point homePosition() const { return home_; }
    int attackPhase() const { return phase_; }
    bool isDying() const { return dying_; }
    engine::Armature* mainArmature() const { return main_; }

    void initJumpArmature();
    void playJumpArmature(engine::Callback<> done);
    bool hasJumpArmature() const { return jump_ != nullptr; }

    // What the rules ask of the figure.
    void attackStart(ZBattleMovePoint to) override;
    void playSubHpAnimation(int value, bool crit) override;
    void playCritOrDodgeAnimation(int type) override;
    void armaturePlayDodge() override;
    void armaturePlayStand() override;
    void playAddHpAnimation(int value) override;
    void setVisible(bool visible) override { engine::Node::setVisible(visible); }
    void cancelDeath() override;
    void playDeadAnimation() override;
    void playDropAnimation() override;
    bool addSkillBuffArmature(ZSkillBuff& buff, std::string_view fileSpec, std::string_view movement) override;
    void refreshSkilBuff() override;

    void attackStart(engine::Point destination);
    void attackStart();
    void armaturePlayInjure();
    void armaturePlayCharge();
    void armaturePlayNAttack();
    void armaturePlaySkillOne();
    /// Prepares the drop animation of a type: 2 a box, 4 gold, 7 energy, 20 both.
    void playDropAnimation(int type);
    void stopAllInstantSkillBuff();
    bool isStand() const;

    void onArmatureFrameEvent(const std::string& bone, const std::string& text, int frame, int reached);
    void onAnimationEvent(engine::Armature* armature, engine::MovementEvent event, const std::string& movement);
    void biShaAnimationEvent(engine::Armature* armature, engine::MovementEvent event, const std::string& movement);
    void jumpAnimationEvent(engine::Armature* armature, engine::MovementEvent event, const std::string& movement);
    void onPlayDropAnimationEvent(engine::Armature* armature, engine::MovementEvent event, const std::string& movement);
    void onSkillBuffAnimationEvent(engine::Armature* armature, engine::MovementEvent event,
                                   const std::string& movement);
    void attackMoveToScheduleUpdate();
    void attackEnd();
    void playDeadAnimationEnd();

private:
    void dropArmature(engine::Ref<engine::Armature>& armature, std::string& spec, bool fromLayer);
    engine::Armature* loadFighterArmature(const std::string& spec);
    /// Plays a movement on the main animation when it has it, else on the standing one.
    engine::Armature* playMovement(std::string_view movement);
    engine::Armature* shownArmature() const;
    /// Runs to `end` in the time the distance from home takes, then calls `then`.
    void runTo(engine::Point end, engine::Callback<> then);
    void runTo(engine::Point end, float seconds, engine::Callback<> then);
    void hitEntry(int code, const std::vector<std::string>& fields);
    void runEntry(const std::vector<std::string>& fields);
    void playSkillSound() const;
    engine::Point numberPlace() const;

    EBR_TYPE side_;
    ZBattleUnit* unit_ = nullptr;
    engine::Weak<ZBattleLayer> layer_;
    engine::WeakInterface<ZBattleUnitCard> card_;
    engine::Point home_;
    engine::Point destination_;
    int phase_ = 0;
    engine::Ref<engine::GridNode> body_;
    engine::Ref<engine::Armature> main_;
    std::string mainSpec_;
    engine::Ref<engine::Armature> stand_;
    std::string standSpec_;
    engine::Ref<engine::Armature> special_;
    std::string specialSpec_;
    std::string specialMovement_;
    engine::Ref<engine::Armature> jump_;
    std::string jumpSpec_;
    engine::Callback<> jumpDone_;
    int hitIndex_ = 0;
    std::vector<ZBattleRecord::SBRDropItemInfo> drops_;
    engine::Ref<engine::Armature> drop_;
    std::string dropSpec_;
    engine::Point numberOffset_;
    engine::Point labelOffset_;
    bool dying_ = false;
    engine::Ref<engine::Armature> dyingArmature_;
};
