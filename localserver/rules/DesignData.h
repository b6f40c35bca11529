// The design data that the server's rules follow, read from the same packed tables that the client reads.
#pragma once

#include "ZData/rows/ZBattleRows.h"
#include "ZData/rows/ZHeroRows.h"
#include "ZData/rows/ZItemRows.h"
#include "ZData/rows/ZPlayerRows.h"
#include "ZData/rows/ZVipArenaRows.h"
#include "localserver/state/Role.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>

namespace localserver {

/// What the server takes from the tables: the caps that follow a role's level and VIP level, and the rows that a
/// role's combat power comes from. The client derives the stamina cap, the number of formations and the power itself,
/// so both sides must take them from the same rows.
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
    std::optional<int32_t> friendLimit(int32_t level) const;
    /// The VIP row's caps of strengthen points and skill points.
    const ZVipTable* vip(int32_t vipLevel) const;
    bool empty() const { return levels_.empty(); }

    /// The rows of a hero kind, an equipment kind, a skill and a hero group; null for none.
    const ZHeroTable* hero(int32_t code) const { return find(heroes_, code); }
    const ZEquipTable* equip(int32_t code) const { return find(equips_, code); }
    const ZSkillTable* skill(int32_t id) const { return find(skills_, id); }
    const ZHeroGroupTable* heroGroup(int32_t id) const { return find(groups_, id); }
    bool hasHeroes() const { return !heroes_.empty(); }

private:
    template <class Row>
    static const Row* find(const std::map<int32_t, Row>& rows, int32_t id)
    {
        const auto row = rows.find(id);
        return row != rows.end() ? &row->second : nullptr;
    }

    std::map<int32_t, ZPlayerTable> levels_;
    std::map<int32_t, ZVipTable> vips_;
    std::map<int32_t, ZHeroTable> heroes_;
    std::map<int32_t, ZEquipTable> equips_;
    std::map<int32_t, ZSkillTable> skills_;
    std::map<int32_t, ZHeroGroupTable> groups_;
};

/// Sets the role's stamina cap, formation count, friend limit and point caps to those of its level and VIP level, where
/// the tables have them.
void followLevel(Role& role, const DesignData& design);

/// A hero's combat power as the client computes it from the same rows: its own, its unlocked pieces' and its skills'.
int64_t heroPower(const Hero& hero, const DesignData& design);
/// The sum over the main formations that the level allows, each with the skill of a group of three.
int64_t rolePower(const Role& role, const DesignData& design);
/// Sets a player's shown power to `rolePower`, where the tables have heroes; computer players keep the power they
/// were made with.
void followHeroes(Role& role, const DesignData& design);

}
