// One fighter of a battle: its identity, attributes, HP, anger, skills and buffs, and the attack it is making.
#pragma once

#include "ZData/ZBattle/ZBattleLinks.h"
#include "ZData/ZBattle/ZBattleRecord.h"
#include "ZData/skills/ZSkill.h"
#include "ZData/skills/ZSkillBuff.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ZByteBuffer;
class ZHero;
struct ZMonsterTable;

/// Positions 0..2 are the player's side, 3..5 the enemy's and 6 the battle friend. Every number that decides the
/// battle is kept here as the server computes it; the figure and the card only show it. A fighter owns its skills
/// and every buff of its three lists.
class ZBattleUnit {
public:
    using Buffs = std::vector<std::unique_ptr<ZSkillBuff>>;
    using Units = std::vector<ZBattleUnit*>;

    static constexpr int kFriendPos = 6;
    static constexpr int kMaxAnger = 100;

    /// 1 built from a hero, 2 from a monster row; 0 in a blank fighter.
    int32_t unitType = 0;
    int64_t unitId = 0;
    /// The hero code, or the monster id.
    int32_t tableId = 0;
    int32_t pos = 0;
    std::string name = "name";
    std::string icon;
    int32_t level = 1;
    int32_t grade = 0;
    int32_t element = 0;
    int32_t curHp = 0;
    int32_t startAnger = 0;
    int32_t curAnger = 0;
    /// Scales every change made with `addAnger`.
    int32_t angerGainPercent = 100;
    // The eight attributes as base and bonus (what equipment adds).
    int32_t hpBase = 0;
    int32_t hpAdd = 0;
    int32_t attackBase = 0;
    int32_t attackAdd = 0;
    int32_t defenseBase = 0;
    int32_t defenseAdd = 0;
    int32_t rateBase = 0;
    int32_t rateAdd = 0;
    int32_t hitRateBase = 0;
    int32_t hitRateAdd = 0;
    int32_t dodgeBase = 0;
    int32_t dodgeAdd = 0;
    int32_t critBase = 0;
    int32_t critAdd = 0;
    int32_t toughnessBase = 0;
    int32_t toughnessAdd = 0;
    /// What each level adds to a monster; 0 for heroes.
    int32_t hpGrowth = 0;
    int32_t attackGrowth = 0;
    int32_t defenseGrowth = 0;
    int32_t rateGrowth = 0;
    std::string armature;
    std::string tintColor = "255,255,255";
    /// Handed out by the scene at the first wave; the attack rules do not use it.
    std::unique_ptr<ZSkill> leaderSkill;
    std::unique_ptr<ZSkill> passiveSkill;
    std::unique_ptr<ZSkill> normalSkill;
    /// The special attack at full anger. The anger rules differ for fighters without one.
    std::unique_ptr<ZSkill> angerSkill;
    /// Leader, passive and group buffs, one of each kind.
    Buffs selfBuffs;
    /// Buffs handed out by skills; only these count for control effects.
    Buffs skillBuffs;
    engine::WeakInterface<ZBattleUnitRole> role;
    engine::WeakInterface<ZBattleUnitCard> roleInfo;
    engine::WeakInterface<ZBattleUnitScene> battleLayer;
    /// A copy of the current attack's step, in which the HP after each hit is filled in while the attack plays.
    ZBattleRecord::SBRBattleStep battleStep;
    Units curDefenseUnitList;
    std::string effectArmatures;
    /// `normalSkill` or `angerSkill` of the current attack; null for a charge.
    ZSkill* curSkill = nullptr;
    /// For a multi-hit normal attack, the next hit row still to be played; 0 when none.
    int32_t moreAttackRow = 0;
    /// Buffs of moment 2 moved out of `skillBuffs` after their effect ran.
    Buffs delayBuffs;
    int32_t groupId = 0;

    /// A blank fighter.
    ZBattleUnit();
    /// A player-side fighter from a hero.
    explicit ZBattleUnit(const ZHero* hero);
    /// An enemy from a monster row, at a level and a per mille of its HP, attack, defence and speed.
    ZBattleUnit(const ZMonsterTable* row, int level, int perMille);
    ZBattleUnit(int monsterId, int level, int perMille);
    /// Identity, attributes, anger, texts and copies of the skills of another fighter; no buffs.
    explicit ZBattleUnit(const ZBattleUnit* other);
    /// A blank fighter, whatever `other` holds; explicit so that nothing copies by accident.
    explicit ZBattleUnit(const ZBattleUnit& other);
    ZBattleUnit& operator=(const ZBattleUnit&) = delete;
    ~ZBattleUnit();

    /// Does nothing for a missing row.
    void initBattleUnit(const ZMonsterTable* row, int level, int perMille);

    /// `normalSkill` for 1, `angerSkill` for 2, null otherwise.
    ZSkill* getSkill(int type) const;
    bool hasAngerSkill() const { return angerSkill != nullptr; }
    bool isLiving() const { return curHp > 0; }

    // Base plus bonus plus what the buffs and the passive skill add. `getHp` is the maximum HP.
    int64_t getHp() const;
    int64_t getAttack() const;
    int64_t getDefense() const;
    int64_t getRate() const;
    int64_t getHitRate() const;
    int64_t getDodge() const;
    int64_t getCrit() const;
    int64_t getToughness() const;
    /// Damage percent, output and received per mille, from the received and own buffs.
    int32_t getHurtPer() const;
    int32_t getCurePer() const;
    int32_t getByCurePer() const;
    /// What the received buffs absorb of every damage.
    int32_t getSubHurtValue() const;
    bool isCanAttack() const;
    bool isCanUseSkill() const;
    bool isNotAddAnger() const;
    bool isAttractAttackAll() const;
    bool isIgnoreTarget() const;

    /// Anger plus `amount` scaled by `angerGainPercent`, kept within 0..100.
    void addAnger(int amount);
    void setCurHp(int hp) { curHp = hp; }
    /// Full HP and the starting anger.
    void resetData();
    /// One level up: each of HP, attack, defence and speed gains its growth.
    void addLevel();
    /// The sum of the values of the current step's entries aimed at `targetPos`.
    int32_t getBattleUnitHurtValue(int targetPos) const;
    /// Every bleed received grows by the damage taken.
    void setAddHurtPerRoundValue(int value);
    void setCurDefenseUnitList(const Units& list) { curDefenseUnitList = list; }

    /// The fighter's entry of the battle record, with the buffs it holds now.
    void getBattleUnitData(ZByteBuffer* out) const;
    static void getEmptyBattleUnitData(ZByteBuffer* out);

    // The attack cycle, in the order the scene and the figure call it.
    /// Takes the targets, resolves and records the attack, and starts the figure. Type 2 the special attack, 1 the
    /// normal attack, 0 a charge.
    void attackBattleUnit(int type);
    /// Applies a hit row of the current step to the targets; a row already applied is not applied again.
    void defenseBattleUnitHurt(int row);
    /// One further row of a multi-hit normal attack, on each tick of the scene's multi-hit timer.
    void normalAttackMoreAttackUpdate();
    /// Applies what is left of the step, hands out end buffs and lets fallen targets fall.
    void attackBattleUnitComplete();
    /// Applies every row of the current step that has not been applied, in order.
    void flushAttackRows();
    bool isAttacking() const { return attacking_; }
    /// The anger of an ended charge: 50, or the guide's scripted gain during its charge lessons.
    void addChargeAnger();

    // Buffs.
    /// Into `skillBuffs`, replacing the first of its kind when its rule says so, with its icon, animation and sound.
    void addSkillBuff(std::unique_ptr<ZSkillBuff> buff);
    /// Into `selfBuffs`, always replacing the first of its kind; no icon, animation or sound.
    void addSelfBuff(std::unique_ptr<ZSkillBuff> buff);
    /// Called on the user: gives the receiver a copy of the skill's buff.
    void addSkillBuffToBattleUnit(ZBattleUnit* user, ZBattleUnit* receiver, const ZSkill* skill, bool atStart);
    /// Gives the skill's buff to whom its target kind names, from the two sides of the current wave.
    void addAttackSkillBuff(const ZSkill* skill, bool atStart, const Units& ownSide, const Units& otherSide);
    /// Runs the buffs due at a moment: 0 end of round, 1 start of round, 2 after every attack.
    void buffExecution(int moment);
    /// One round less for every buff; expired buffs go.
    void buffCdSubOne();
    void deleteDelaySkillBuffVector();
    void clearAllSkillBuff();

    /// The two sides of the current wave as this fighter sees them: its own side first.
    std::pair<Units, Units> currentSides() const;

private:
    int64_t attribute(int32_t base, int32_t add, int32_t (ZSkillBuff::*contribution)(int64_t) const) const;
    int32_t buffSum(int32_t (ZSkillBuff::*contribution)() const) const;
    bool anySkillBuff(bool (ZSkillBuff::*flag)() const) const;
    void copyFrom(const ZBattleUnit& other);
    void readHero(const ZHero& hero);

    int32_t attackerAngerAfter(int row) const;
    void hurtTarget(ZBattleUnit& target, int row, const ZSkill* skill);
    void healTarget(ZBattleUnit& target, int value, bool revive);
    void refreshCard() const;
    void runBuffMoment(ZSkillBuff& buff, int moment);
    ZBattleMovePoint attackPoint() const;
    void fallAfterAttack();

    /// Which rows of `battleStep` have been applied, so that no row lands twice and none is lost.
    std::vector<bool> rowApplied_;
    bool attacking_ = false;
};
