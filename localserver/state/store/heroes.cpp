// Heroes, items and the main formations.
#include "localserver/state/store/Sections.h"

namespace localserver {

namespace {

// Stores three lists that sit directly in the role, namely heroes, items and formations, each in a
// table of its own and without a kind number.
const ListTable<Hero> kHeroes{"heroes",
                              {column("hero_id", &Hero::id), column("code", &Hero::code), column("level", &Hero::level),
                               column("energy", &Hero::energy), column("value", &Hero::values)}};
const ListTable<Item> kItems{
    "items", {column("item_id", &Item::id), column("code", &Item::code), column("count", &Item::count)}};
// No column here identifies the team, so its place in role.formations is what tells one formation
// from another.
const ListTable<Team> kFormations{"formations", {column("hero", &Team::heroes)}};

// The generic lambda accepts both a mutable role and a const one. The explicit auto& return type
// makes it hand back the role's own list; without it the lambda would return a copy.
const RoleSection kHeroList = listSection(
    kHeroes, [](auto& role) -> auto& { return role.heroes; });
const RoleSection kItemList = listSection(
    kItems, [](auto& role) -> auto& { return role.items; });
const RoleSection kFormationList = listSection(
    kFormations, [](auto& role) -> auto& { return role.formations; });

}

}
