// Exploration: the client says when an expedition's time is up, and gets the exploration state back with what the
// finished ones brought home.
#include "ZData/rows/ZHeroRows.h"
#include "localserver/handlers/ExploreRewards.h"
#include "localserver/handlers/Handler.h"
#include "localserver/pushes/Push.h"
#include "localserver/tables/Tables.h"

namespace localserver {

namespace {

constexpr MessageId kTimeUp{13, 19};
constexpr auto kUnderway = static_cast<int32_t>(ExploreState::Underway);

// The client's own countdown decides when to ask; the server's clock decides what has finished.
void timeUp(Request& request)
{
    Role& role = request.role();
    auto& exploration = role.exploration;
    const int64_t now = request.nowMs();
    for (ResourcePoint& point : exploration.resources)
        if (point.state == kUnderway && now - point.startedMs >= point.totalMs)
            explore::finishResource(role, point);
    for (FriendVisit& visit : exploration.visits)
        if (visit.state == kUnderway && now - visit.startedMs >= visit.totalMs) {
            const auto* leader = request.tables().row<ZHeroTable>(visit.heroCodes[1]);
            explore::finishVisit(role, visit, leader ? leader->soulStoneCode : 0);
        }
    request.push(push::kExploration);
    request.push(push::kCurrencies);
    request.push(push::kItems);
}

const Handler::Register kRegister{kTimeUp, Access::Role, StatusWidth::None, timeUp};

}

}
