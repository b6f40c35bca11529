// Resource explorations and friend visits.
#include "localserver/state/store/Sections.h"

namespace localserver {

namespace {

// Stores role.exploration in three tables: one row of counters and two lists, the resource points
// and the friend visits. Each table has its own section with a load, a save and a comparison, so a
// change in one part can be told from a change in another. The section of the counter row is put
// together by hand because its struct also contains both lists.
const RowTable<Exploration> kCounters{"exploration",
                                      {column("resource_refreshes", &Exploration::resourceRefreshes),
                                       column("resource_refresh_price", &Exploration::resourceRefreshPrice),
                                       column("resource_map_id", &Exploration::resourceMapId),
                                       column("friend_refreshes", &Exploration::friendRefreshes),
                                       column("friend_refresh_price", &Exploration::friendRefreshPrice),
                                       column("friend_map_id", &Exploration::friendMapId)}};
const ListTable<ResourcePoint> kResources{
    "explore_resources",
    {column("point_id", &ResourcePoint::id), column("point_kind", &ResourcePoint::kind),
     column("state", &ResourcePoint::state), column("recommended_power", &ResourcePoint::recommendedPower),
     column("hero", &ResourcePoint::heroes), column("start_power", &ResourcePoint::startPower),
     column("band", &ResourcePoint::band), column("reward_kind", &ResourcePoint::rewardKind),
     column("value", &ResourcePoint::values), column("total_ms", &ResourcePoint::totalMs),
     column("started_ms", &ResourcePoint::startedMs)}};
const ListTable<FriendVisit> kVisits{
    "explore_visits",
    {column("point_id", &FriendVisit::id), column("state", &FriendVisit::state),
     column("friend_id", &FriendVisit::friendId), column("friend_name", &FriendVisit::friendName),
     column("hero_code", &FriendVisit::heroCodes), column("hero_level", &FriendVisit::heroLevels),
     column("hero_grade", &FriendVisit::heroGrades), column("item_code", &FriendVisit::itemCodes),
     column("item_count", &FriendVisit::itemCounts), column("minutes", &FriendVisit::minutes),
     column("total_ms", &FriendVisit::totalMs), column("started_ms", &FriendVisit::startedMs)}};

// Copies the exploration and empties the two lists in the copy, so that an equality test sees only
// what is left. A further list in Exploration with a table of its own has to be emptied here too,
// or a change to it would count as a change of the counter row.
Exploration countersOf(const Exploration& exploration)
{
    Exploration counters = exploration;
    counters.resources = {};
    counters.visits = {};
    return counters;
}

// The four parts are the schema, the load, the save and the comparison. If a visit is added while
// the refresh counts and prices stay as they were, the comparison still returns true, and the
// change belongs to kVisitList.
const RoleSection kCounterRow{
    kCounters.schema(), [](Database& db, Role& role) { kCounters.load(db, role.playerId, role.exploration); },
    [](Database& db, const Role& role) { kCounters.save(db, role.playerId, role.exploration); },
    [](const Role& a, const Role& b) { return countersOf(a.exploration) == countersOf(b.exploration); }};
const RoleSection kResourceList = listSection(
    kResources, [](auto& role) -> auto& { return role.exploration.resources; });
const RoleSection kVisitList = listSection(
    kVisits, [](auto& role) -> auto& { return role.exploration.visits; });

}

}
