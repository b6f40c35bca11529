// One skill of a hero or a monster at a level and strengthen count, with its costs, combat power and buff.
#pragma once

#include "ZData/skills/ZSkillBuff.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct ZSkillTable;

class ZSkill {
public:
    /// 0 for no buff.
    int32_t buffId = 0;
    int32_t skillId = 0;
    /// Strengthen steps done within the current level.
    int32_t strengthenCount = 0;
    /// 0-based; the hero's colour caps it.
    int32_t level = 0;
    /// The item and number of items that raise the skill, and the energy of its evolution to the next level.
    int32_t materialCode = 0;
    int32_t materialCount = 0;
    int32_t evolveEnergy = 0;
    std::string name;
    /// Whether the hit count depends on speed.
    int32_t hitsFromRate = 0;
    /// A template that the skill screens fill with the skill's value.
    std::string description;
    int32_t angerCost = 0;
    int32_t angerGain = 0;
    int32_t angerGiven = 0;
    std::string icon;
    /// The group skill's description on the formation screen.
    std::string text2;
    int32_t hits = 0;
    int32_t effectKind = 1;
    int32_t perMille = 0;
    /// The base value plus what the level and strengthen count add.
    int32_t value = 0;
    /// Per level: the number of strengthen steps the level has, and the value one step adds.
    std::vector<int32_t> strengthenSteps;
    std::vector<int32_t> stepValues;
    /// Per level: the energy of the first strengthen step, and the percent each further step costs of the one
    /// before it.
    std::vector<int32_t> strengthenEnergy;
    std::vector<int32_t> strengthenGrowthPercents;
    std::unique_ptr<ZSkillBuff> buff;
    int32_t powerValue = 0;
    int32_t powerFactor = 0;
    std::vector<int32_t> powerLevelPercents;
    std::string sound = "music/normal_1.mp3";

    /// The defaults, with one hit.
    ZSkill();
    /// From the skill table; a missing row leaves the defaults.
    ZSkill(int skillId, int level, int strengthenCount);
    /// A copy with a buff of its own; null gives the defaults.
    explicit ZSkill(const ZSkill* other);
    ~ZSkill();

    /// What `level` and `strengthenCount` add to the base value; 0 past the end of the row's lists.
    static int32_t getSkillAddValue(const ZSkillTable* row, int level, int strengthenCount);
    /// The strengthen steps of all levels below this one, plus those of this level.
    int32_t getStrengthenCount() const;
    int64_t getCombatPower() const;

private:
    void readRow(const ZSkillTable& row);
};
