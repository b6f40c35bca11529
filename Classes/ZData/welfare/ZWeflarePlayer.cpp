// The welfare red points of the signed-in player.
#include "ZData/state/ZPlayerManager.h"
#include "ZData/welfare/ZWeflare.h"

// Without a player manager the answer is false, and no level is read.
bool ZWeflare::getIsReceiveLevelGigt() const
{
    const auto* manager = ZPlayerManager::existing();
    return manager && getIsReceiveLevelGigt(manager->player->level);
}

// Any nonzero purchase value counts as a bought fund.
bool ZWeflare::getIsReceiveGrwothFund() const
{
    const auto* manager = ZPlayerManager::existing();
    return manager && getIsReceiveGrwothFund(manager->player->level, manager->player->growthFundBought != 0);
}
