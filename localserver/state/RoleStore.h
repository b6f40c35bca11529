// Loads and saves roles; each part of the state keeps its own tables.
#pragma once

#include "localserver/db/Database.h"
#include "localserver/state/Role.h"

#include <functional>
#include <optional>
#include <string>

namespace localserver {

/// One part of a role's state and its tables. A file that keeps a part registers it with a static `RoleSection`.
struct RoleSection {
    using Load = std::function<void(Database&, Role&)>;
    using Save = std::function<void(Database&, const Role&)>;
    using Same = std::function<bool(const Role&, const Role&)>;

    RoleSection(std::string schema, Load load, Save save, Same same);
};

/// Works inside the caller's transaction.
class RoleStore {
public:
    explicit RoleStore(Database& db) : db_(db) {}

    std::optional<int64_t> playerOfAccount(int64_t accountId) const;
    std::optional<Role> load(int64_t playerId) const;
    std::optional<Role> loadByAccount(int64_t accountId) const;
    /// Writes the parts that differ from `before`.
    void save(const Role& before, const Role& after) const;
    /// Gives the role a player id and a shown id, links it to its account unless it is a computer-made player,
    /// and writes every part. Returns the player id.
    int64_t create(Role role) const;
    /// Gives heroes, items and mail of id 0 fresh ids.
    void assignIds(Role& role) const;
    /// All computer-made and player roles' ids, lowest first.
    std::vector<int64_t> allPlayers() const;

    Database& db() const { return db_; }

private:
    Database& db_;
};

}
