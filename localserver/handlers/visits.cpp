// Friend visits: searching the visit map for friends (other players make up a short friend list), paying for new
// ones, starting a visit with the items it asks for and finishing one at once for diamonds.
#include "ZData/rows/ZHeroRows.h"
#include "localserver/handlers/ExploreMaps.h"
#include "localserver/handlers/ExploreRewards.h"
#include "localserver/handlers/Handler.h"
#include "localserver/handlers/Inventory.h"
#include "localserver/pushes/Push.h"
#include "localserver/state/RoleStore.h"
#include "localserver/tables/Tables.h"

#include <algorithm>

namespace localserver {

namespace {

constexpr MessageId kSearch{13, 11};
constexpr MessageId kRefresh{13, 13};
constexpr MessageId kStart{13, 15};
constexpr MessageId kFinish{13, 17};
using namespace explore;

constexpr int32_t kFriendMap = 2;
constexpr int32_t kRefreshPrice = 20;
// The most visits laid at a time; fewer appear when too few players can be loaded with heroes.
constexpr size_t kPoints = 5;
constexpr int32_t kMinutes = 30;
/// What a visit asks for: spirit shards.
constexpr int32_t kVisitItem = 1101;

/// The players to visit: friends first, then other players, never oneself.
std::vector<int64_t> candidates(Request& request)
{
    const Role& role = request.role();
    std::vector<int64_t> ids;
    for (const Friend& f : role.social.friends)
        ids.push_back(f.playerId);
    // Friends are already in the list, so the search through it keeps them from being offered
    // twice.
    for (const int64_t id : request.roles().allPlayers())
        if (id != role.playerId && std::ranges::find(ids, id) == ids.end())
            ids.push_back(id);
    return ids;
}

/// New visit points; ids go on from the last, so that the client's records by id never mix old and new.
void lay(Request& request)
{
    Exploration& exploration = request.role().exploration;
    // Worked out before the list is cleared: after visits 3, 4 and 5 the next id is 6. An empty
    // list starts at 1.
    int32_t next = 1;
    for (const FriendVisit& v : exploration.visits)
        next = std::max(next, v.id + 1);
    exploration.visits.clear();
    exploration.friendMapId = kFriendMap;
    exploration.friendRefreshPrice = kRefreshPrice;
    for (const int64_t id : candidates(request)) {
        // Counts the visits laid, not the players tried, so a player skipped below does not use up
        // a point.
        if (exploration.visits.size() == kPoints)
            break;
        // The loaded role lives for this pass of the loop. The hero pointers below point into it,
        // so the visit takes values from them and keeps no pointer.
        const std::optional<Role> other = request.roles().load(id);
        if (!other || other->heroes.empty())
            continue;
        FriendVisit visit;
        visit.id = next++;
        visit.state = kOpen;
        visit.friendId = other->playerId;
        visit.friendName = other->profile.name;
        std::vector<const Hero*> heroes;
        for (const Hero& hero : other->heroes)
            heroes.push_back(&hero);
        // Highest level first, equals in their stored order; the partition then moves the leader
        // to the front without disturbing the others. Levels 30, 50 and 40 with the level 30 hero
        // leading become 30, 50, 40.
        std::ranges::stable_sort(heroes, [](const Hero* a, const Hero* b) { return a->level > b->level; });
        if (const Hero* leader = push::leaderOf(*other))
            std::stable_partition(heroes.begin(), heroes.end(), [&](const Hero* h) { return h == leader; });
        // The leader stands in the middle place.
        const size_t order[] = {1, 0, 2};
        // In that example the places end up as 50, 30, 40. A player with a single hero fills the
        // middle place and leaves the outer two at their defaults.
        for (size_t k = 0; k < 3 && k < heroes.size(); ++k) {
            const size_t place = order[k];
            visit.heroCodes[place] = heroes[k]->code;
            visit.heroLevels[place] = heroes[k]->level;
            visit.heroGrades[place] = heroes[k]->grade();
        }
        // A code of 0 marks an unused slot, which start skips both when checking and when taking.
        visit.itemCodes = {kVisitItem, 0, 0};
        visit.itemCounts = {1, 0, 0};
        visit.minutes = kMinutes;
        exploration.visits.push_back(visit);
    }
}

void search(Request& request)
{
    // Visits that are still listed block a new search, whatever their state; replacing them goes
    // through refresh.
    if (!request.role().exploration.visits.empty()) {
        request.refuse(kRefused, "The friends have been found today.");
        return;
    }
    lay(request);
    request.push(push::kExploration);
    request.reply();
}

void refresh(Request& request)
{
    // The number is read and dropped. The price handed on is the role's own friendRefreshPrice,
    // which lay sets.
    request.body.readInt(); // the price the client showed
    Exploration& exploration = request.role().exploration;
    // The laying is passed as a callback because it clears the very list that is being checked.
    refreshPoints(request, exploration.visits, "A visit is under way.", exploration.friendRefreshes,
                  exploration.friendRefreshPrice, [&] { lay(request); });
}

void start(Request& request)
{
    const int32_t id = request.body.readInt();
    Role& role = request.role();
    // On null this handler just returns, since the refusal text has been handed to pointIn.
    FriendVisit* visit = pointIn(request, role.exploration.visits, id, kOpen, "This friend cannot be visited.");
    if (!visit)
        return;
    // All slots are checked before anything is taken, so a shortage in a later slot leaves the
    // items of the earlier ones in the bag.
    for (size_t k = 0; k < 3; ++k)
        if (visit->itemCodes[k] != 0 && inventory::count(role, visit->itemCodes[k]) < visit->itemCounts[k]) {
            request.refuse(kRefused, "You lack the items this visit asks for.");
            return;
        }
    for (size_t k = 0; k < 3; ++k)
        if (visit->itemCodes[k] != 0)
            inventory::take(role, visit->itemCodes[k], visit->itemCounts[k]);
    visit->state = kUnderway;
    visit->startedMs = request.nowMs();
    // Widened to 64 bits before the multiplication; 30 minutes become 1,800,000 ms.
    visit->totalMs = int64_t{visit->minutes} * 60'000;
    request.push(push::kItems);
    request.push(push::kExploration);
    request.reply();
}

void finish(Request& request)
{
    Role& role = request.role();
    finishNow(request, role.exploration.visits, "This visit is not under way.", [&](FriendVisit& visit) {
        // Place 1 is the middle, where lay puts the leader. A hero code without a design row
        // passes 0 as the soul stone code.
        const auto* leader = request.tables().row<ZHeroTable>(visit.heroCodes[1]);
        finishVisit(role, visit, leader ? leader->soulStoneCode : 0);
    });
}

const Handler::Register kRegister[] = {
    {kSearch, Access::Role, StatusWidth::Int, search},
    {kRefresh, Access::Role, StatusWidth::Int, refresh},
    {kStart, Access::Role, StatusWidth::Int, start},
    {kFinish, Access::Role, StatusWidth::Int, finish},
};

}

}
