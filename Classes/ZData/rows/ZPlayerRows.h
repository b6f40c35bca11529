// Rows of the player's own progress: player levels, daily tasks and achievements.
#pragma once

#include "ZData/rows/ZRowColumns.h"
#include "ZData/rows/ZTableIds.h"

#include <cstdint>
#include <string>
#include <vector>

/// One player level, keyed by the level.
struct ZPlayerTable {
    static constexpr ZTableId kTableId = ZTableId::Player;

    int32_t level = 0;
    int64_t expNeed = 0;
    /// Before the VIP bonus.
    int32_t maxStamina = 0;
    /// Stamina granted on reaching the next level.
    int32_t levelUpStamina = 0;
    /// The number the level-up popup shows: how many friends the player may have.
    int32_t shownValue = 0;
    int32_t formationCount = 0;
    int32_t heroLevelCap = 0;
    int32_t friendVisits = 0;
    int32_t explorations = 0;
    int32_t sweepOpen = 0;

    template <class Buffer>
    int read(Buffer* buf)
    {
        level = buf->readInt();
        expNeed = buf->readLong();
        maxStamina = buf->readInt();
        levelUpStamina = buf->readInt();
        shownValue = buf->readInt();
        formationCount = buf->readInt();
        heroLevelCap = buf->readInt();
        friendVisits = buf->readInt();
        explorations = buf->readInt();
        sweepOpen = buf->readInt();
        return 0;
    }
};

/// One daily task, keyed by the task id of the server's task records. The reward lists are parallel.
struct ZTaskTable {
    static constexpr ZTableId kTableId = ZTableId::Task;

    int32_t id = 0;
    std::string name;
    std::string description;
    int32_t value1 = 0;
    /// Not 0: the prompt shows the progress against it.
    int32_t target = 0;
    /// Comma list for the go-there button; for dungeon tasks a stage id first.
    std::string travelTarget;
    int32_t value2 = 0;
    /// Where the go-there button leads.
    int32_t travelKind = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
    std::vector<int32_t> rewardKinds;
    std::vector<int32_t> rewardIds;
    std::vector<int32_t> rewardCounts;
    int32_t value6 = 0;
    int32_t value7 = 0;
    int32_t value8 = 0;

    template <class Buffer>
    int read(Buffer* buf)
    {
        id = buf->readInt();
        name = buf->readStringFromDat();
        description = buf->readStringFromDat();
        value1 = buf->readInt();
        target = buf->readInt();
        travelTarget = buf->readStringFromDat();
        value2 = buf->readInt();
        travelKind = buf->readInt();
        value4 = buf->readInt();
        value5 = buf->readInt();
        rewardKinds = ZRowColumns::intList(buf);
        rewardIds = ZRowColumns::intList(buf);
        rewardCounts = ZRowColumns::intList(buf);
        value6 = buf->readInt();
        value7 = buf->readInt();
        value8 = buf->readInt();
        return 0;
    }
};

/// One achievement. The reward lists are parallel.
struct ZEffortTable {
    static constexpr ZTableId kTableId = ZTableId::Effort;

    int32_t id = 0;
    std::string name;
    std::string description;
    std::vector<int32_t> rewardKinds;
    std::vector<int32_t> rewardIds;
    std::vector<int32_t> rewardCounts;
    /// Kind 11 counts entries: its target is the number of entries of kind11List.
    int32_t conditionKind = 0;
    int32_t target = 0;
    std::string kind11List;
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;

    template <class Buffer>
    int read(Buffer* buf)
    {
        id = buf->readInt();
        name = buf->readStringFromDat();
        description = buf->readStringFromDat();
        rewardKinds = ZRowColumns::intList(buf);
        rewardIds = ZRowColumns::intList(buf);
        rewardCounts = ZRowColumns::intList(buf);
        conditionKind = buf->readInt();
        target = buf->readInt();
        kind11List = buf->readStringFromDat();
        value1 = buf->readInt();
        value2 = buf->readInt();
        value3 = buf->readInt();
        return 0;
    }
};
