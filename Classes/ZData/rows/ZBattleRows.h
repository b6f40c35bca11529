// Rows of the tables that battles read: monster kinds, buffs, the rules of the buff types and skills.
#pragma once

#include "ZData/rows/ZRowColumns.h"
#include "ZData/rows/ZTableIds.h"

#include <cstdint>
#include <string>
#include <vector>

/// One monster kind, named by a stage's enemy waves. A stage scales HP to speed by its own level and per mille.
struct ZMonsterTable {
    static constexpr ZTableId kTableId = ZTableId::Monster;

    int32_t id = 0;
    std::string name;
    std::string icon;
    /// The colour of the monster's frame, and the fighter's grade.
    int32_t grade = 0;
    int32_t element = 0;
    /// Always made.
    int32_t normalSkillId = 0;
    /// 0 for none.
    int32_t angerSkillId = 0;
    int32_t angerSkillLevel = 0;
    /// 0 for none.
    int32_t passiveSkillId = 0;
    int32_t hpBase = 0;
    int32_t hpGrowth = 0;
    int32_t attackBase = 0;
    int32_t attackGrowth = 0;
    int32_t defenseBase = 0;
    int32_t defenseGrowth = 0;
    int32_t rateBase = 0;
    int32_t rateGrowth = 0;
    int32_t startAnger = 0;
    int32_t angerGainPercent = 0;
    /// Not scaled by level.
    int32_t hitRate = 0;
    int32_t dodge = 0;
    int32_t crit = 0;
    int32_t toughness = 0;
    std::string armature;
    /// "r,g,b", each 0..255.
    std::string tintColor;
    std::string text1;
    std::string effectArmatures;
    /// Shown in the bubble of the battle preparation screen's enemy list.
    std::string description;
    /// Shown on the right of the boss dialogue.
    std::string talkPicture;
    int32_t value1 = 0;

    template <class Buffer>
    int read(Buffer* buf)
    {
        id = buf->readInt();
        name = buf->readStringFromDat();
        icon = buf->readStringFromDat();
        for (int32_t* column :
             {&grade,    &element,    &normalSkillId, &angerSkillId,     &angerSkillLevel, &passiveSkillId,
              &hpBase,   &hpGrowth,   &attackBase,    &attackGrowth,     &defenseBase,     &defenseGrowth,
              &rateBase, &rateGrowth, &startAnger,    &angerGainPercent, &hitRate,         &dodge,
              &crit,     &toughness})
            *column = buf->readInt();
        armature = buf->readStringFromDat();
        tintColor = buf->readStringFromDat();
        text1 = buf->readStringFromDat();
        effectArmatures = buf->readStringFromDat();
        description = buf->readStringFromDat();
        talkPicture = buf->readStringFromDat();
        value1 = buf->readInt();
        return 0;
    }
};

/// One buff, named by a skill's buffId.
struct ZSkillBuffTable {
    static constexpr ZTableId kTableId = ZTableId::SkillBuff;

    int32_t id = 0;
    int32_t targetKind = 0;
    /// 1..40, also the key of the type's rule.
    int32_t buffType = 0;
    /// 1 per mille of the fighter's own attribute, 2 flat amounts.
    int32_t valueMode = 0;
    std::vector<int32_t> levelValues;
    /// For target kinds 5 and 6: only living fighters of this element receive the buff.
    int32_t value2 = 0;
    /// Multiplied by the strengthen count + 1.
    std::vector<int32_t> levelValues2;
    /// An animation spec and a movement name joined by ";"; empty for none.
    std::string armature;
    /// Not 0: the animation stays while the buff lasts; 0: it plays once.
    int32_t flag = 0;
    std::string icon;
    /// "0" for none.
    std::string sound;

    template <class Buffer>
    int read(Buffer* buf)
    {
        id = buf->readInt();
        targetKind = buf->readInt();
        buffType = buf->readInt();
        valueMode = buf->readInt();
        levelValues = ZRowColumns::intList(buf);
        value2 = buf->readInt();
        levelValues2 = ZRowColumns::intList(buf);
        armature = buf->readStringFromDat();
        flag = buf->readInt();
        icon = buf->readStringFromDat();
        sound = buf->readStringFromDat();
        return 0;
    }
};

/// The rule of one buff type, keyed by the type. The flags count as true when not 0.
struct ZSkillBuffOnlyTable {
    static constexpr ZTableId kTableId = ZTableId::SkillBuffOnly;

    int32_t buffType = 0;
    int32_t replaceSameKind = 0;
    /// 0, 1 or 2.
    int32_t execMoment = 0;
    /// Not 0: handed out before the attack is resolved.
    int32_t applyAtStart = 0;

    template <class Buffer>
    int read(Buffer* buf)
    {
        buffType = buf->readInt();
        replaceSameKind = buf->readInt();
        execMoment = buf->readInt();
        applyAtStart = buf->readInt();
        return 0;
    }
};

/// One skill, named by hero, monster and group rows. Per-level lists are indexed by the skill's 0-based level.
struct ZSkillTable {
    static constexpr ZTableId kTableId = ZTableId::Skill;

    int32_t id = 0;
    std::string name;
    /// Flag: the number of hits depends on speed.
    int32_t hitsFromRate = 0;
    std::string description;
    int32_t angerCost = 0;
    int32_t angerGain = 0;
    int32_t angerGiven = 0;
    std::string icon;
    /// Also the group skill's description on the formation screen.
    std::string text2;
    std::vector<int32_t> hits;
    int32_t effectKind = 0;
    /// Flag: the value is a per-mille factor.
    int32_t perMille = 0;
    int32_t baseValue = 0;
    std::vector<int32_t> strengthenSteps;
    std::vector<int32_t> stepValues;
    /// The energy of a level's first strengthen step.
    std::vector<int32_t> strengthenEnergy;
    /// Each strengthen step costs this percent of the step before it.
    std::vector<int32_t> strengthenGrowthPercents;
    int32_t value1 = 0;
    /// 0 for none.
    int32_t buffId = 0;
    /// The buff's duration in rounds.
    int32_t buffExtra = 0;
    std::vector<int32_t> materialCodes;
    std::vector<int32_t> materialCounts;
    std::vector<int32_t> evolveEnergy;
    int32_t powerValue = 0;
    int32_t powerFactor = 0;
    std::vector<int32_t> powerLevelPercents;
    std::string sound;
    int32_t value2 = 0;
    int32_t value3 = 0;
    std::string text3;
    std::string text4;

    template <class Buffer>
    int read(Buffer* buf)
    {
        using C = ZRowColumns;
        id = buf->readInt();
        name = buf->readStringFromDat();
        hitsFromRate = buf->readInt();
        description = buf->readStringFromDat();
        angerCost = buf->readInt();
        angerGain = buf->readInt();
        angerGiven = buf->readInt();
        icon = buf->readStringFromDat();
        text2 = buf->readStringFromDat();
        hits = C::intList(buf);
        effectKind = buf->readInt();
        perMille = buf->readInt();
        baseValue = buf->readInt();
        strengthenSteps = C::intList(buf);
        stepValues = C::intList(buf);
        strengthenEnergy = C::intList(buf);
        strengthenGrowthPercents = C::intList(buf);
        value1 = buf->readInt();
        buffId = buf->readInt();
        buffExtra = buf->readInt();
        materialCodes = C::intList(buf);
        materialCounts = C::intList(buf);
        evolveEnergy = C::intList(buf);
        powerValue = buf->readInt();
        powerFactor = buf->readInt();
        powerLevelPercents = C::intList(buf);
        sound = buf->readStringFromDat();
        value2 = buf->readInt();
        value3 = buf->readInt();
        text3 = buf->readStringFromDat();
        text4 = buf->readStringFromDat();
        return 0;
    }
};
