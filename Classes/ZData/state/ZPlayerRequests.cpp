// What the player's state itself sends to the server.
#include "ZData/state/ZPlayer.h"

#include "ZData/explore/ZExplore.h"
#include "ZData/net/ZNetManager.h"

namespace {

constexpr ZNetMsg kVipRewardsSeenMsg{3, 38};
constexpr ZNetMsg kExploreFinishedMsg{13, 19};

}

void ZPlayer::sendVipLevelItemState()
{
    ZNetManager::instance()->sendMsg(kVipRewardsSeenMsg.request());
}

void ZExplore::updateExploreTime(float dt)
{
    if (!advanceExploreTime(dt))
        return;
    // After a logout the countdowns still run; a request on a link that is down would raise the network prompt
    // over the login screen. The next login brings the finished state anyway.
    auto* net = ZNetManager::existing();
    if (net && net->isLinkUp())
        net->sendMsg(kExploreFinishedMsg.request());
}
