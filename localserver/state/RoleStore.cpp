/*
 * Loads, saves and creates roles by running a list of sections that RoleSection objects fill as
 * they are constructed. Each section brings a load, a save and a comparison, so RoleStore itself
 * names just the roles and account_roles tables. A load first checks that the player has a row, a
 * save runs the sections whose part changed, and a create runs them all.
 */
#include "localserver/state/RoleStore.h"

#include "localserver/db/Schema.h"

#include <vector>

namespace localserver {

namespace {

struct SectionFunctions {
    RoleSection::Load load;
    RoleSection::Save save;
    RoleSection::Same same;
};

// The list is local to the function because static RoleSection objects in different source files
// are constructed in no fixed order; the first to register builds it. For the same reason a
// section must not count on another one running before it.
std::vector<SectionFunctions>& sections()
{
    static std::vector<SectionFunctions> all;
    return all;
}

const Schema::Part kAccountRoles{"CREATE TABLE IF NOT EXISTS account_roles (account_id INTEGER PRIMARY KEY, "
                                 "player_id INTEGER NOT NULL UNIQUE);"};

// Player ids start high enough to look like ids, and below 2^31 so that any 32-bit field can carry them.
constexpr int64_t kFirstPlayerId = 100001;

}

RoleSection::RoleSection(std::string schema, Load load, Save save, Same same)
{
    const Schema::Part tables{std::move(schema)};
    sections().push_back({std::move(load), std::move(save), std::move(same)});
}

std::optional<int64_t> RoleStore::playerOfAccount(int64_t accountId) const
{
    auto s = db_.prepare("SELECT player_id FROM account_roles WHERE account_id = ?");
    s.bind(1, accountId);
    if (!s.step())
        return std::nullopt;
    return s.integer(0);
}

std::optional<Role> RoleStore::load(int64_t playerId) const
{
    auto s = db_.prepare("SELECT account_id FROM roles LEFT JOIN account_roles USING (player_id) WHERE player_id = ?");
    s.bind(1, playerId);
    if (!s.step())
        return std::nullopt;
    Role role;
    role.playerId = playerId;
    // The left join keeps a role that has no account: its column is null and becomes 0.
    role.accountId = s.isNull(0) ? 0 : s.integer(0);
    for (const auto& section : sections())
        section.load(db_, role);
    return role;
}

std::optional<Role> RoleStore::loadByAccount(int64_t accountId) const
{
    const auto player = playerOfAccount(accountId);
    return player ? load(*player) : std::nullopt;
}

void RoleStore::save(const Role& before, const Role& after) const
{
    for (const auto& section : sections())
        if (!section.same(before, after))
            section.save(db_, after);
}

int64_t RoleStore::create(Role role) const
{
    // Set before the sections run, since they file their rows under role.playerId.
    role.playerId = nextId(db_, "player", kFirstPlayerId);
    if (role.profile.showId == 0)
        role.profile.showId = role.playerId;
    if (role.accountId != 0)
        db_.prepare("INSERT INTO account_roles (account_id, player_id) VALUES (?, ?)")
            .bind(1, role.accountId)
            .bind(2, role.playerId)
            .run();
    for (const auto& section : sections())
        section.save(db_, role);
    return role.playerId;
}

// Ids already set stay, so a second call changes nothing. create does not call this; a new hero
// needs its id before a team can name it.
void RoleStore::assignIds(Role& role) const
{
    for (auto& hero : role.heroes)
        if (hero.id == 0)
            hero.id = nextId(db_, "hero");
    for (auto& item : role.items)
        if (item.id == 0)
            item.id = nextId(db_, "item");
    for (auto& mail : role.mail)
        if (mail.id == 0)
            mail.id = nextId(db_, "mail");
}

std::vector<int64_t> RoleStore::allPlayers() const
{
    std::vector<int64_t> ids;
    auto s = db_.prepare("SELECT player_id FROM roles ORDER BY player_id");
    while (s.step())
        ids.push_back(s.integer(0));
    return ids;
}

}
