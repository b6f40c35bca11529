// The design data that the server's rules follow, read from the same packed tables that the client reads.
#pragma once

#include "ZData/rows/ZPlayerRows.h"
#include "ZData/rows/ZVipArenaRows.h"
#include "localserver/state/Role.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>

namespace localserver {

/// What the server takes from the tables: the caps that follow a role's level and VIP level. The client derives the
/// stamina cap and the number of formations itself, so both sides must take them from the same rows.
class DesignData {
public:
    /// No tables: every role keeps the caps it has stored.
    DesignData() = default;
    /// Reads the player-level and VIP tables of a packed content folder; a missing or damaged file gives no rows.
    static DesignData load(const std::filesystem::path& contentDir);

    /// The level's stamina cap plus the bonus of the VIP row `vipLevel` + 1, as the client adds them; nothing
    /// without a row for the level.
    std::optional<int32_t> staminaCap(int32_t level, int32_t vipLevel) const;
    std::optional<int32_t> formationCount(int32_t level) const;
    /// The VIP row's caps of strengthen points and skill points.
    const ZVipTable* vip(int32_t vipLevel) const;
    bool empty() const { return levels_.empty(); }

private:
    std::map<int32_t, ZPlayerTable> levels_;
    std::map<int32_t, ZVipTable> vips_;
};

/// Sets the role's stamina cap, formation count and point caps to those of its level and VIP level, where the tables
/// have them.
void followLevel(Role& role, const DesignData& design);

}
