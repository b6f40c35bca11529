// The battle result as the client reports it: the outcome, the space-rift damage total with its check value, and the
// record of every attack. The server cannot replay buffs, damage over time or the guide's scripted steps, so it
// reads the record strictly for its structure and leaves the values to be compared where that is exact.
#pragma once

#include "ZData/format/ZByteBuffer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace localserver {

struct BattleResult {
    /// One fighter as the record lists it at the start.
    struct Fighter {
        int16_t unitType = 0;
        int64_t unitId = 0;
        int32_t tableId = 0;
        int16_t level = 0;
        /// HP, attack, defence, speed, starting anger, hit rate, dodge, crit and toughness.
        std::vector<int64_t> values;
    };
    struct Entry {
        int16_t defensePos = 0;
        int32_t value = 0;
        int32_t hpAfter = 0;
    };
    struct Step {
        int16_t attackPos = 0;
        int16_t skillType = 0;
        int16_t angerCost = 0;
        int16_t angerGain = 0;
        int16_t angerGiven = 0;
        std::vector<std::vector<Entry>> rows;
        std::string verification;
    };
    using Round = std::vector<Step>;
    using Battle = std::vector<Round>;

    bool addFriend = false;
    bool won = false;
    /// Space rift only.
    int64_t damageTotal = 0;
    int64_t checkValue = 0;
    bool hasRecord = false;
    int32_t deadNum = 0;
    /// Teams of the player, then waves of the enemy; the battle friend apart.
    std::vector<std::vector<Fighter>> playerTeams;
    std::vector<std::vector<Fighter>> enemyWaves;
    std::optional<Fighter> battleFriend;
    std::vector<Battle> battles;

    /// Reads a battle result of the battle type (9 is the space rift). A structural fault, or bytes left over, gives
    /// the reason in `error` and nothing.
    static std::optional<BattleResult> read(ZByteBuffer& body, int battleType, std::string* error = nullptr);

    /// The sum of the values that the player's fighters' rows carry, which is what the space-rift total counts.
    int64_t playerRowTotal() const;
    int stepCount() const;
};

/// The text whose Base64 a step's verification is.
std::string verificationText(const BattleResult::Step& step);

}
