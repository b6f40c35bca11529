// Shorthands for parts of the role's state that are one list or one row of a table.
#pragma once

#include "localserver/db/Mapping.h"
#include "localserver/state/Codecs.h"
#include "localserver/state/RoleStore.h"

namespace localserver {

/// `access` is a generic lambda that gives the member of a role: `[](auto& role) -> auto& { return role.items; }`.
template <class T, class Access>
RoleSection listSection(const ListTable<T>& table, Access access, int64_t kind = 0)
{
    return RoleSection{
        table.schema(),
        [&table, access, kind](Database& db, Role& role) { access(role) = table.load(db, role.playerId, kind); },
        [&table, access, kind](Database& db, const Role& role) { table.save(db, role.playerId, access(role), kind); },
        [access](const Role& a, const Role& b) { return access(a) == access(b); }};
}

template <class T, class Access>
RoleSection rowSection(const RowTable<T>& table, Access access)
{
    return RoleSection{
        table.schema(), [&table, access](Database& db, Role& role) { table.load(db, role.playerId, access(role)); },
        [&table, access](Database& db, const Role& role) { table.save(db, role.playerId, access(role)); },
        [access](const Role& a, const Role& b) { return access(a) == access(b); }};
}

}
