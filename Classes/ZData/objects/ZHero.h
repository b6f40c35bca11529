// One hero of a player (or a free-standing hero that a screen shows at other values): its table values, skills,
// equipment, stats, combat power and whether it can be improved now.
#pragma once

#include "ZData/objects/ZEquip.h"
#include "ZData/skills/ZSkill.h"
#include "ZUtility/ZSingleton.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

class ZByteBuffer;
class ZPlayer;
struct SPHeroInfo;
struct ZHeroTable;

class ZHero {
public:
    enum EHeroBaseProperty { Hp = 1, Attack, Defense, Rate, HitRate, Dodge, Crit, Toughness };

    /// The skill and equipment values a hero is rebuilt from: for the leader, anger and passive skill and then the
    /// four equipment slots, each a level followed by a strengthen count.
    using SGrowthValues = std::array<int, 14>;

    int64_t id = 0;
    int32_t heroCode = 0;
    int32_t level = 0;
    /// The evolution grade; its colour caps the levels of the skills and the equipment.
    int32_t grade = 0;
    int32_t star = 0;
    /// Energy gathered toward the next level, and what the next level needs.
    int64_t energy = 0;
    int64_t energyNeed = 0;
    std::unique_ptr<ZSkill> leaderSkill;
    std::unique_ptr<ZSkill> normalSkill;
    std::unique_ptr<ZSkill> angerSkill;
    std::unique_ptr<ZSkill> passiveSkill;
    /// Per grade: how many strengthen steps each skill may reach.
    std::vector<int32_t> extraList1;
    /// In slot order; only unlocked slots have a piece, so slot numbers shift to the pieces that exist.
    std::vector<std::unique_ptr<ZEquip>> equips;
    /// Per grade: how many strengthen steps each equipment piece may reach.
    std::vector<int32_t> extraList2;
    std::string name;
    int32_t levelCap = 1;
    int32_t nextLevelCap = 1;
    int32_t evolveLevel = 1;
    /// 0 at the last grade.
    int32_t levelAfterEvolve = 1;
    int32_t evolveConditionId = 0;
    int32_t maxGrade = 0;
    int32_t soulStoneCode = 0;
    /// What the next star costs.
    int32_t starStoneNeed = 0;
    int32_t starGoldCost = 0;
    int32_t starCount = 0;
    /// 1 to 5.
    int32_t element = 1;
    int32_t hpBase = 0;
    int32_t hpGrowth = 0;
    int32_t attackBase = 0;
    int32_t attackGrowth = 0;
    int32_t defenseBase = 0;
    int32_t defenseGrowth = 0;
    int32_t rateBase = 0;
    int32_t rateGrowth = 0;
    /// Percentages by which each grade and each star multiply HP, attack, defence and speed.
    int32_t gradeCoef = 1;
    int32_t starCoef = 1;
    int32_t hitRate = 0;
    int32_t dodge = 0;
    int32_t crit = 0;
    int32_t toughness = 0;
    int32_t startAnger = 0;
    int32_t angerGainPercent = 100;
    /// Heroes with equal non-zero group ids can form a group.
    int32_t groupId = 0;
    std::string effectArmatures;
    std::string armature;
    std::string headIcon;
    /// The full figure of the formation and hero screens, and the part of it to show as "x,y,w,h".
    std::string gradeText1;
    std::string gradeText2;
    int32_t powerBase = 1;
    int32_t powerGrowth = 1;
    int32_t powerGradeCoef = 1;
    int32_t powerStarCoef = 1;
    /// The hero's description.
    std::string rowText;
    int64_t combatPower = 0;
    /// The portrait of the boss dialogue.
    std::string talkPicture;

    explicit ZHero(const SPHeroInfo& info);
    ZHero(long long id, int heroCode, int level, int grade, int star, int64_t energy, const SGrowthValues& values);
    /// An id and nineteen int32: code, level, grade, star, energy and the fourteen growth values.
    explicit ZHero(ZByteBuffer* buf);
    ~ZHero();

    /// Rebuilds the skills, pieces and table values, and the combat power.
    void refreshHeroData(const SGrowthValues& values);

    int64_t getSelfHp() const;
    int64_t getSelfAttack() const;
    int64_t getSelfDefense() const;
    int64_t getSelfRate() const;
    int64_t getSelfHitRate() const { return hitRate; }
    int64_t getSelfDodge() const { return dodge; }
    int64_t getSelfCrit() const { return crit; }
    int64_t getSelfToughness() const { return toughness; }
    int64_t getSelf(EHeroBaseProperty p) const;

    int32_t getEquipAdd(EHeroBaseProperty p) const;
    int32_t getPassiveSkillAdd(EHeroBaseProperty p) const;

    int64_t getHp() const { return getTotal(Hp); }
    int64_t getAttack() const { return getTotal(Attack); }
    int64_t getDefense() const { return getTotal(Defense); }
    int64_t getRate() const { return getTotal(Rate); }
    int64_t getHitRate() const { return getTotal(HitRate); }
    int64_t getDodge() const { return getTotal(Dodge); }
    int64_t getCrit() const { return getTotal(Crit); }
    int64_t getToughness() const { return getTotal(Toughness); }
    int64_t getTotal(EHeroBaseProperty p) const;

    void refreshHeroCombatPower();
    /// Raises the level as often as the energy allows, with no level cap; the combat power is left to the caller.
    void addEnergy(int amount);

    /// 1 when the signed-in player can improve the hero now: a star, an evolution, a piece or a skill.
    int heroCenterShowPonint() const;
    int heroCenterShowPonint(const ZPlayer& owner) const;

    static int heroIsInSameGroup(const ZHero* a, const ZHero* b, const ZHero* c);
    static int heroIsInSameGroup(const ZHero* a, const ZHero* b, const ZHero* c, const ZHero* d);
    static int heroIsInSameGroup(const std::vector<ZHero*>& heroes);
    static int isHaveTwoInSameGroup(const ZHero* a, const ZHero* b, const ZHero* c, int grade);

    /// The picture of an element's icon, and of a colour's background, as sheet and frame joined by a comma.
    static std::string getHeroTypeSpriteName(int element);
    static std::string getHeroProBgName(int type);
    /// New sprites of those pictures, loading their sheets; null when a sheet lacks the frame.
    static engine::Sprite* getHeroTypeSprite(int element);
    static engine::Sprite* getHeroProBg(int type);

private:
    int64_t scaled(int32_t base, int32_t growth) const;
    void readRow(const ZHeroTable& row);
};

/// Makes heroes by code. Nothing uses it: the player makes its heroes itself.
class ZHeroManager : public ZSingleton<ZHeroManager> {
public:
    std::unique_ptr<ZHero> createHero() const { return nullptr; }
};
