// One equipment piece of a hero: its level, strengthen steps and the values they give.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ZEquip {
public:
    /// The attribute an entry raises; the same numbers as the hero's base attributes.
    enum EEquipAttributeType { Hp = 1, Attack, Defense, Rate, HitRate, Dodge, Crit, Toughness };

    int32_t itemCode = 0;
    /// Strengthen steps done within the current level.
    int32_t strengthenCount = 0;
    /// The evolution level, 0-based; the hero's colour caps it.
    int32_t level = 0;
    std::string name;
    std::string icon;
    /// Per level: its number of strengthen steps, the energy of its first step, and the percent each further step
    /// costs of the one before it.
    std::vector<int32_t> strengthenSteps;
    std::vector<int32_t> strengthenEnergy;
    std::vector<int32_t> strengthenGrowthPercents;
    /// Per level: the energy, material and material count of the evolution to the next level.
    std::vector<int32_t> evolveEnergy;
    std::vector<int32_t> evolveMaterialCodes;
    std::vector<int32_t> evolveMaterialCounts;
    /// Parallel, one entry per attribute the piece raises.
    std::vector<int32_t> attrTypes;
    std::vector<int32_t> attrBases;
    /// Per entry: the value one strengthen step adds, for each level from the entry's unlock level on.
    std::vector<std::vector<int32_t>> attrGrowth;
    std::vector<int32_t> attrUnlockLevels;
    /// Per level: the percent by which attribute values grow when the piece evolves past it.
    std::vector<int32_t> levelPercents;
    int32_t powerBase = 0;
    std::vector<int32_t> powerPerStep;
    std::vector<int32_t> powerPercents;

    /// From the equipment table; a missing row leaves every list empty, and the piece adds nothing.
    ZEquip(unsigned itemCode, int level, int strengthenCount);

    /// The sum over the entries of that attribute unlocked at this level; a second entry of one attribute starts
    /// from the first one's total.
    int32_t getAttributeValue(EEquipAttributeType type) const;
    /// The strengthen steps of all levels below this one, plus those of this level.
    int32_t getStrengthenCount() const;
    int64_t getCombatPower() const;
};
