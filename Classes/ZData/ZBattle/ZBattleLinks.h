// What a fighter asks of its figure, its card and the battle scene. The scene's nodes implement these; the rules
// hold them weakly, since fighters and buffs outlive the scene, and run on with none of them.
#pragma once

#include "engine/core/WeakInterface.h"

#include <array>
#include <string_view>
#include <vector>

class ZBattleUnit;
class ZSkill;
class ZSkillBuff;

/// Where an attacker's figure runs to: the place of the figure at `pos`, or with `atXZero` the middle of the field
/// at that place's height (where the battle friend casts from).
struct ZBattleMovePoint {
    int pos = 0;
    bool atXZero = false;

    bool operator==(const ZBattleMovePoint&) const = default;
};

/// The fighter's figure on the field.
class ZBattleUnitRole {
public:
    virtual void attackStart(ZBattleMovePoint to) = 0;
    virtual void playSubHpAnimation(int value, bool crit) = 0;
    /// 0 crit, 1 dodge, 2 immune.
    virtual void playCritOrDodgeAnimation(int type) = 0;
    virtual void armaturePlayDodge() = 0;
    virtual void armaturePlayStand() = 0;
    virtual void playAddHpAnimation(int value) = 0;
    virtual void setVisible(bool visible) = 0;
    /// A revived fighter comes back: a death effect under way stops, and the figure gets back the opacity and the
    /// place that the effect took from it.
    virtual void cancelDeath() = 0;
    virtual void playDeadAnimation() = 0;
    virtual void playDropAnimation() = 0;
    /// Loads the buff's animation from the file spec, plays the movement looped and keeps it in the buff; false when
    /// the file cannot be loaded.
    virtual bool addSkillBuffArmature(ZSkillBuff& buff, std::string_view fileSpec, std::string_view movement) = 0;
    virtual void refreshSkilBuff() = 0;

protected:
    ~ZBattleUnitRole() = default;
};

/// The fighter's card below the field.
class ZBattleUnitCard {
public:
    /// Whether a fighter is bound to the card.
    virtual bool hasBattleUnit() const = 0;
    virtual void refreshBattleUnitProperty() = 0;
    /// The dark cover of a fallen fighter.
    virtual void setDarkCoverVisible(bool visible) = 0;
    /// Whether the card takes part in a one-key attack under way, which keeps its covers as they are.
    virtual bool isInOneKeyAttack() const = 0;
    /// Makes the buff's icon and keeps it in the buff.
    virtual void addSkillBuffIcon(ZSkillBuff& buff) = 0;
    virtual void refreshSkilBuff() = 0;

protected:
    ~ZBattleUnitCard() = default;
};

/// The battle scene, as the fighters of the current wave see it.
class ZBattleUnitScene {
public:
    /// The battle type (`ZBattleManager::EBMBattleType`).
    virtual int battleType() const = 0;
    /// The 1-based enemy wave being fought, and the index of the player's team in play.
    virtual int waveNum() const = 0;
    virtual int teamIndex() const = 0;
    /// Whether the player's side strikes first in this wave's rounds.
    virtual bool leftFirst() const = 0;
    virtual bool oneKeyRunning() const = 0;
    virtual std::vector<ZBattleUnit*> getByAttackUnitList(ZBattleUnit* attacker, ZSkill* skill) = 0;
    virtual void addLeftHitNum(int n) = 0;
    virtual void addRightHitNum(int n) = 0;
    /// The fighters of the six cards, null for an empty card.
    virtual std::array<ZBattleUnit*, 6> cardUnits() const = 0;
    /// The attack of `attacker` has played its last hit row.
    virtual void attackOver(ZBattleUnit* attacker) = 0;

protected:
    ~ZBattleUnitScene() = default;
};
