// How a new role starts.
#pragma once

#include "localserver/rules/DesignData.h"
#include "localserver/state/RoleStore.h"

#include <string_view>

namespace localserver {

struct NewRole {
    int64_t accountId = 0;
    std::string_view name;
    int32_t startingHero = 0;
    int64_t nowMs = 0;
    /// Made in a run for seasoned players.
    bool veteran = false;
    /// The caps of the first level; none keeps the defaults.
    const DesignData* design = nullptr;
};

/// The first story stage, the one a new role can play. It is the first stage of the first story chapter of the
/// sample dungeon map.
inline constexpr int32_t kFirstStage = 10101;
/// The guide's last step: a role past it sees no guide step again.
inline constexpr int32_t kGuideFinished = 107;
/// A new role's purse.
inline constexpr int64_t kStartingGold = 30000;
inline constexpr int64_t kStartingEnergy = 5000;
/// A seasoned role's level, past the last module's opening level, and its purse.
inline constexpr int32_t kVeteranLevel = 30;
inline constexpr int64_t kVeteranGold = 1000000;
inline constexpr int64_t kVeteranDiamonds = 50000;
inline constexpr int64_t kVeteranEnergy = 100000;

/// Makes and stores the role: the starting hero leads the first formation, stamina is full, and the first stage
/// has a record so that it can be played. Returns the player id.
int64_t createRole(RoleStore& store, const NewRole& what);

}
