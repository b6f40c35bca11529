// Rows of the dungeon tables: the dungeon map, chapters, stages with their enemy waves, chapter stories and the
// exploration maps.
#pragma once

#include "ZData/rows/ZRowColumns.h"
#include "ZData/rows/ZTableIds.h"

#include <cstdint>
#include <string>
#include <vector>

/// The dungeon map; only row 1 is read. Each column is a comma list of chapter ids in display order.
struct ZfbMapTable {
    static constexpr ZTableId kTableId = ZTableId::FbMap;

    int32_t id = 0;
    std::string chapters1;
    std::string chapters2;
    std::string chapters3;

    template <class Buffer>
    int read(Buffer* buf)
    {
        id = buf->readInt();
        chapters1 = buf->readStringFromDat();
        chapters2 = buf->readStringFromDat();
        chapters3 = buf->readStringFromDat();
        return 0;
    }
};

/// One dungeon chapter.
struct ZfbMapPointTable {
    static constexpr ZTableId kTableId = ZTableId::FbMapPoint;

    int32_t id = 0;
    std::string name;
    std::string picture;
    /// Comma list of stage ids in display order.
    std::string stages;
    /// Story ids, 0 for none.
    int32_t openStoryId = 0;
    int32_t endStoryId = 0;
    /// One entry per star box: rewards joined by ";", each "kind,id,amount".
    std::vector<std::string> starBoxRewards;

    template <class Buffer>
    int read(Buffer* buf)
    {
        id = buf->readInt();
        name = buf->readStringFromDat();
        picture = buf->readStringFromDat();
        stages = buf->readStringFromDat();
        openStoryId = buf->readInt();
        endStoryId = buf->readInt();
        starBoxRewards = ZRowColumns::textList(buf);
        return 0;
    }
};

/// One dungeon stage. The waves are the entries of place1MonsterIds; a wave whose three monster ids are all 0 is
/// left out.
struct ZFbPointTable {
    static constexpr ZTableId kTableId = ZTableId::FbPoint;

    int32_t id = 0;
    std::string name;
    /// Dungeon kind 1, 2 or 3; kinds 2 and 3 have a daily attempt limit.
    int32_t kind = 0;
    std::vector<int32_t> list1;
    std::vector<int32_t> list2;
    int32_t musicIndex = 0;
    int32_t dailyAttempts = 0;
    int32_t staminaCost = 0;
    /// The proficiency the stage gives.
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t backgroundId = 0;
    int32_t chapterId = 0;
    /// 0 for none.
    int32_t nextStageId = 0;
    /// 1-based wave whose second place holds the boss; 0 for none.
    int32_t bossWave = 0;
    /// Lines joined by ";", each a speaker code and the text joined by ","; "0" or empty for none.
    std::string bossTalk;
    std::vector<int32_t> place1MonsterIds;
    std::vector<int32_t> place1Levels;
    std::vector<int32_t> place1PerMilles;
    std::vector<int32_t> place1Extra;
    std::vector<int32_t> place2MonsterIds;
    std::vector<int32_t> place2Levels;
    std::vector<int32_t> place2PerMilles;
    std::vector<int32_t> place2Extra;
    std::vector<int32_t> place3MonsterIds;
    std::vector<int32_t> place3Levels;
    std::vector<int32_t> place3PerMilles;
    std::vector<int32_t> place3Extra;
    /// The monsters of the battle preparation screen, stored as groups of three: kind (2 boss), monster id, level.
    std::vector<int32_t> shownMonsterKinds;
    std::vector<int32_t> shownMonsterIds;
    std::vector<int32_t> shownMonsterLevels;
    std::vector<int32_t> dropItemCodes;
    int32_t sweepTimes = 0;

    template <class Buffer>
    int read(Buffer* buf)
    {
        using C = ZRowColumns;
        id = buf->readInt();
        name = buf->readStringFromDat();
        kind = buf->readInt();
        list1 = C::intList(buf);
        list2 = C::intList(buf);
        for (int32_t* column : {&musicIndex, &dailyAttempts, &staminaCost, &value1, &value2, &value3, &value4,
                                &backgroundId, &chapterId, &nextStageId, &bossWave})
            *column = buf->readInt();
        bossTalk = buf->readStringFromDat();
        for (std::vector<int32_t>* column :
             {&place1MonsterIds, &place1Levels, &place1PerMilles, &place1Extra, &place2MonsterIds, &place2Levels,
              &place2PerMilles, &place2Extra, &place3MonsterIds, &place3Levels, &place3PerMilles, &place3Extra})
            *column = C::intList(buf);
        C::triples(buf, shownMonsterKinds, shownMonsterIds, shownMonsterLevels);
        dropItemCodes = C::intList(buf);
        sweepTimes = buf->readInt();
        return 0;
    }
};

/// One chapter story.
struct ZfbStoryTable {
    static constexpr ZTableId kTableId = ZTableId::FbStory;

    int32_t id = 0;
    std::string title;
    std::string text;
    std::string text2;

    template <class Buffer>
    int read(Buffer* buf)
    {
        id = buf->readInt();
        title = buf->readStringFromDat();
        text = buf->readStringFromDat();
        text2 = buf->readStringFromDat();
        return 0;
    }
};

/// One exploration map, named by the player's exploration state.
struct ZExplorePosTable {
    static constexpr ZTableId kTableId = ZTableId::ExplorePos;

    int32_t id = 0;
    int32_t value1 = 0;
    /// The map's points, each "x,y".
    std::vector<std::string> points;

    template <class Buffer>
    int read(Buffer* buf)
    {
        id = buf->readInt();
        value1 = buf->readInt();
        points = ZRowColumns::textList(buf);
        return 0;
    }
};
