// Arena opponents and defence records, and the endless-trial state of one hero.
#pragma once

#include "ZData/records/ZHeroRecords.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class ZByteBuffer;

/// A summary of an arena player with three heroes, shown left to right; the second is the leader.
struct SPArenaPlayerInfo {
    struct SHero {
        int64_t heroId = 0;
        int32_t heroCode = 0;
        int16_t level = 1;
        int16_t star = 0;
        int16_t grade = 0;
    };

    int64_t playerId = 0;
    std::string name = " ";
    int16_t level = 1;
    /// Chooses the colour of the name.
    int16_t vipLevel = 0;
    /// In hundredths of a point.
    int64_t arenaScore = 0;
    int64_t value2 = 0;
    std::array<SHero, 3> heroes{};

    void initInfo(ZByteBuffer* buf);
};

/// An arena opponent with its teams.
struct SPArenaBattlePlayerInfo {
    int64_t playerId = 0;
    std::string name;
    int32_t level = 1;
    /// Colours the name.
    int16_t vipLevel = 0;
    /// In hundredths of a point.
    int64_t arenaScore = 0;
    int64_t combatPower = 0;
    std::vector<std::vector<SPHeroInfo>> teams;

    void initInfo(ZByteBuffer* buf);
    void clearData();
};

/// One attack on the player's arena defence.
struct SPArenaDefensePlayerInfo {
    int64_t recordId = 0;
    SPArenaPlayerInfo attacker;
    /// 1 when the revenge for this record is done.
    int32_t revenged = 1;
    /// In hundredths of an arena point.
    int32_t scoreChange = 0;
    /// Not 0 when the defence was won.
    int16_t won = 1;
    /// Milliseconds.
    int64_t attackTime = 0;

    void initInfo(ZByteBuffer* buf);
};

/// The endless-trial state of one of the player's heroes. The hero is named by id, never held: the hero list push
/// may delete a hero while its record is kept.
struct SPEndlessChall {
    int64_t heroId = 0;
    /// Remaining HP in per cent.
    int32_t hp = 100;
};
