// Rows of the VIP levels, the arena rank bands and the rules texts.
#pragma once

#include "ZData/rows/ZTableIds.h"

#include <cstdint>
#include <string>

/// One VIP level, keyed by the VIP level + 1.
struct ZVipTable {
    static constexpr ZTableId kTableId = ZTableId::Vip;

    int32_t id = 0;
    int32_t vipLevel = 0;
    int32_t rechargeNeed = 0;
    /// 2 green, 3 blue, 4 purple, 5 orange.
    int32_t nameColor = 0;
    std::string text1;
    int32_t staminaMaxBonus = 0;
    int32_t strengthenPointMax = 0;
    int32_t skillPointMax = 0;
    int32_t staminaBuys = 0;
    int32_t staminaGiftsGiven = 0;
    int32_t staminaGiftsReceived = 0;
    int32_t goldBuys = 0;
    int32_t energyBuys = 0;
    int32_t eliteExtraAttempts = 0;
    int32_t heroExtraAttempts = 0;
    int32_t dungeonExpBonus = 0;
    int32_t dungeonGoldBonus = 0;
    int32_t dungeonEnergyBonus = 0;
    int32_t arenaChallengeBuys = 0;
    /// Entries joined by ";"; "0" for none.
    std::string rewards;
    int32_t value1 = 0;
    /// 0 no sweeping, 1 sweeping once only, 2 both kinds of sweep.
    int32_t sweep = 0;
    int32_t freeSweeps = 0;
    int32_t exploreRefreshes = 0;
    int32_t visitRefreshes = 0;
    /// Not 0: dungeon and arena battles may be skipped.
    int32_t battleSkip = 0;

    template <class Buffer>
    int read(Buffer* buf)
    {
        id = buf->readInt();
        vipLevel = buf->readInt();
        rechargeNeed = buf->readInt();
        nameColor = buf->readInt();
        text1 = buf->readStringFromDat();
        for (int32_t* column : {&staminaMaxBonus, &strengthenPointMax, &skillPointMax, &staminaBuys, &staminaGiftsGiven,
                                &staminaGiftsReceived, &goldBuys, &energyBuys, &eliteExtraAttempts, &heroExtraAttempts,
                                &dungeonExpBonus, &dungeonGoldBonus, &dungeonEnergyBonus, &arenaChallengeBuys})
            *column = buf->readInt();
        rewards = buf->readStringFromDat();
        for (int32_t* column : {&value1, &sweep, &freeSweeps, &exploreRefreshes, &visitRefreshes, &battleSkip})
            *column = buf->readInt();
        return 0;
    }
};

/// One arena rank band. A score s is in the band when low <= s < high.
struct ZAreanTable {
    static constexpr ZTableId kTableId = ZTableId::Arena;

    int32_t id = 0;
    std::string name;
    /// "low-high".
    std::string range;
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    /// The lit form inserts "l" before the extension.
    std::string gridPicture;
    std::string gridBackground;

    template <class Buffer>
    int read(Buffer* buf)
    {
        id = buf->readInt();
        name = buf->readStringFromDat();
        range = buf->readStringFromDat();
        value1 = buf->readInt();
        value2 = buf->readInt();
        value3 = buf->readInt();
        gridPicture = buf->readStringFromDat();
        gridBackground = buf->readStringFromDat();
        return 0;
    }
};

/// One rules text, keys 1 to the row count.
struct ZRulesTable {
    static constexpr ZTableId kTableId = ZTableId::Rules;

    int32_t id = 0;
    /// Which rules popup the text belongs to.
    int32_t rulesType = 0;
    std::string text;

    template <class Buffer>
    int read(Buffer* buf)
    {
        id = buf->readInt();
        rulesType = buf->readInt();
        text = buf->readStringFromDat();
        return 0;
    }
};
