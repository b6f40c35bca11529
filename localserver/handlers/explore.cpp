// Exploration: the client says when an expedition's time is up, and gets the exploration state back.
#include "localserver/handlers/Handler.h"
#include "localserver/pushes/Push.h"

namespace localserver {

namespace {

constexpr MessageId kTimeUp{13, 19};

template <class Point>
void finishDue(std::vector<Point>& points, int64_t nowMs)
{
    constexpr auto kUnderway = static_cast<int32_t>(ExploreState::Underway);
    for (auto& point : points)
        if (point.state == kUnderway && nowMs - point.startedMs >= point.totalMs)
            point.state = static_cast<int32_t>(ExploreState::Finished);
}

// The client's own countdown decides when to ask; the server's clock decides what has finished.
void timeUp(Request& request)
{
    auto& exploration = request.role().exploration;
    finishDue(exploration.resources, request.nowMs());
    finishDue(exploration.visits, request.nowMs());
    request.push(push::kExploration);
}

const Handler::Register kRegister{kTimeUp, Access::Role, StatusWidth::None, timeUp};

}

}
