/*
 * Pays the gains of finished explorations and visits straight into the role. Neither function
 * looks at the state it overwrites, so the caller makes sure that each point or visit is finished
 * only once.
 */
#include "localserver/handlers/ExploreRewards.h"

#include "localserver/handlers/Inventory.h"

namespace localserver::explore {

namespace {

constexpr int32_t kBadgesPerExploration = 10;
constexpr int32_t kBadgesPerVisit = 15;
constexpr int32_t kDefaultGain = 100;

}

void finishResource(Role& role, ResourcePoint& point)
{
    point.state = static_cast<int32_t>(ExploreState::Finished);
    // An amount of 0 falls back to 100.
    const int32_t amount = point.values[1] != 0 ? point.values[1] : kDefaultGain;
    switch (point.kind) {
    case 1: role.profile.gold += amount; break;
    case 2: role.profile.energy += amount; break;
    default:
        // Without an item code or with another reward kind, the badges are all that is paid.
        if (point.rewardKind == 2 && point.values[0] != 0)
            inventory::give(role, point.values[0], amount);
        break;
    }
    role.profile.badges += kBadgesPerExploration;
}

void finishVisit(Role& role, FriendVisit& visit, int32_t soulStoneCode)
{
    visit.state = static_cast<int32_t>(ExploreState::Finished);
    if (soulStoneCode != 0)
        inventory::give(role, soulStoneCode, 1);
    role.profile.badges += kBadgesPerVisit;
}

}
