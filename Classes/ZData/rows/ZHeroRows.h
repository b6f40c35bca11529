// Rows of the hero tables: hero kinds, evolution conditions, hero groups, hero levels and recruitable heroes.
#pragma once

#include "ZData/rows/ZRowColumns.h"
#include "ZData/rows/ZTableIds.h"

#include <cstdint>
#include <string>
#include <vector>

/// One hero kind, keyed by hero code. Per-grade lists are indexed by the 0-based evolution grade, per-star lists by
/// the advancement star. HP, attack, defence and speed are stored at ten times the value that screens show.
struct ZHeroTable {
    static constexpr ZTableId kTableId = ZTableId::Hero;

    int32_t heroCode = 0;
    std::vector<std::string> names;
    std::vector<int32_t> levelCaps;
    /// Its length minus 1 is the hero's last grade.
    std::vector<int32_t> evolveLevels;
    std::vector<int32_t> levelsAfterEvolve;
    std::vector<int32_t> evolveConditionIds;
    int32_t soulStoneCode = 0;
    /// Its length is the number of stars.
    std::vector<int32_t> starStoneNeeds;
    std::vector<int32_t> starGoldCosts;
    int32_t element = 0;
    int32_t normalSkillId = 0;
    int32_t leaderSkillId = 0;
    int32_t angerSkillId = 0;
    int32_t passiveSkillId = 0;
    /// Per grade, "|" between the numbers: the strengthen steps that each skill may reach at that grade.
    std::string extraList1;
    int32_t hpBase = 0;
    int32_t hpGrowth = 0;
    int32_t attackBase = 0;
    int32_t attackGrowth = 0;
    int32_t defenseBase = 0;
    int32_t defenseGrowth = 0;
    int32_t rateBase = 0;
    int32_t rateGrowth = 0;
    int32_t gradeCoef = 0;
    int32_t starCoef = 0;
    int32_t hitRate = 0;
    int32_t dodge = 0;
    int32_t crit = 0;
    int32_t toughness = 0;
    int32_t startAnger = 0;
    int32_t angerGainPercent = 0;
    std::vector<int32_t> groupIds;
    /// One per equipment slot, at most four.
    std::vector<int32_t> equipCodes;
    /// Ascending, or the hero's pieces shift between slots.
    std::vector<int32_t> equipUnlockGrades;
    /// Per grade, "|" between the numbers: the strengthen steps that each equipment piece may reach at that grade.
    std::string extraList2;
    std::vector<std::string> effectArmatures;
    std::vector<std::string> armatures;
    std::vector<std::string> headIcons;
    /// Per grade: the full-figure picture of formation and hero screens (the show picture).
    std::vector<std::string> gradeTexts1;
    /// Per grade: the part of the show picture to display, "x,y,w,h".
    std::vector<std::string> gradeTexts2;
    int32_t powerBase = 0;
    int32_t powerGrowth = 0;
    std::vector<int32_t> powerGradeCoefs;
    /// One more entry than there are stars.
    std::vector<int32_t> powerStarCoefs;
    /// The hero's description.
    std::string rowText;
    /// Per grade: the portrait picture, also the speaker of a stage's boss dialogue.
    std::vector<std::string> talkPictures;
    int32_t lastValue = 0;

    template <class Buffer>
    int read(Buffer* buf)
    {
        using C = ZRowColumns;
        heroCode = buf->readInt();
        names = C::textList(buf);
        levelCaps = C::intList(buf);
        evolveLevels = C::intList(buf);
        levelsAfterEvolve = C::intList(buf);
        evolveConditionIds = C::intList(buf);
        soulStoneCode = buf->readInt();
        starStoneNeeds = C::intList(buf);
        starGoldCosts = C::intList(buf);
        element = buf->readInt();
        normalSkillId = buf->readInt();
        leaderSkillId = buf->readInt();
        angerSkillId = buf->readInt();
        passiveSkillId = buf->readInt();
        extraList1 = buf->readStringFromDat();
        readStats(buf);
        groupIds = C::intList(buf);
        equipCodes = C::intList(buf);
        equipUnlockGrades = C::intList(buf);
        extraList2 = buf->readStringFromDat();
        effectArmatures = C::textList(buf);
        armatures = C::textList(buf);
        headIcons = C::textList(buf);
        gradeTexts1 = C::textList(buf);
        gradeTexts2 = C::textList(buf);
        powerBase = buf->readInt();
        powerGrowth = buf->readInt();
        powerGradeCoefs = C::intList(buf);
        powerStarCoefs = C::intList(buf);
        rowText = buf->readStringFromDat();
        talkPictures = C::textList(buf);
        lastValue = buf->readInt();
        return 0;
    }

private:
    // The sixteen numbers from HP to the anger gain.
    template <class Buffer>
    void readStats(Buffer* buf)
    {
        for (int32_t* column :
             {&hpBase, &hpGrowth, &attackBase, &attackGrowth, &defenseBase, &defenseGrowth, &rateBase, &rateGrowth,
              &gradeCoef, &starCoef, &hitRate, &dodge, &crit, &toughness, &startAnger, &angerGainPercent})
            *column = buf->readInt();
    }
};

/// The condition of one evolution, named by a hero's evolveConditionIds.
struct ZHeroEvConTable {
    static constexpr ZTableId kTableId = ZTableId::HeroEvCon;

    int32_t id = 0;
    std::vector<int32_t> materialCodes;
    /// Parallel to materialCodes.
    std::vector<int32_t> materialCounts;
    int32_t goldCost = 0;

    template <class Buffer>
    int read(Buffer* buf)
    {
        id = buf->readInt();
        materialCodes = ZRowColumns::intList(buf);
        materialCounts = ZRowColumns::intList(buf);
        goldCost = buf->readInt();
        return 0;
    }
};

/// A hero group: three of its heroes in one team give the group skill.
struct ZHeroGroupTable {
    static constexpr ZTableId kTableId = ZTableId::HeroGroup;

    int32_t id = 0;
    std::string name;
    std::vector<int32_t> heroCodes;
    /// Parallel to heroCodes.
    std::vector<int32_t> memberGrades;
    int32_t skillId = 0;
    std::string description;

    template <class Buffer>
    int read(Buffer* buf)
    {
        id = buf->readInt();
        name = buf->readStringFromDat();
        heroCodes = ZRowColumns::intList(buf);
        memberGrades = ZRowColumns::intList(buf);
        skillId = buf->readInt();
        description = buf->readStringFromDat();
        return 0;
    }
};

/// One hero level, keyed by the level.
struct ZHeroLevelTable {
    static constexpr ZTableId kTableId = ZTableId::HeroLevel;

    int32_t level = 0;
    int32_t energyNeed = 0;
    /// For the level's whole energy need; feeding part of it costs that part's share.
    int32_t goldCost = 0;

    template <class Buffer>
    int read(Buffer* buf)
    {
        level = buf->readInt();
        energyNeed = buf->readInt();
        goldCost = buf->readInt();
        return 0;
    }
};

/// A hero that soul stones recruit.
struct ZHeroRecruitTable {
    static constexpr ZTableId kTableId = ZTableId::HeroRecruit;

    int32_t id = 0;
    int32_t soulStoneCode = 0;
    int32_t stoneNeed = 0;
    int32_t goldCost = 0;
    int32_t heroCode = 0;
    /// The evolution grade and the star that the recruited hero starts with.
    int32_t grade = 0;
    int32_t star = 0;

    template <class Buffer>
    int read(Buffer* buf)
    {
        id = buf->readInt();
        soulStoneCode = buf->readInt();
        stoneNeed = buf->readInt();
        goldCost = buf->readInt();
        heroCode = buf->readInt();
        grade = buf->readInt();
        star = buf->readInt();
        return 0;
    }
};
