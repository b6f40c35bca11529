/*
 * Runs the player's countdowns on each tick, then any pending switch to the login scene.
 */
#include "ZData/timer/ZTimerManager.h"

#include "ZData/net/ZLinkScreens.h"
#include "ZData/net/ZNetManager.h"

ZTimerManager::~ZTimerManager()
{
    loginSwitchPending = false;
}

void ZTimerManager::updateTimer(float dt)
{
    tickPlayerCountdowns(dt);
    // Reads and clears the flag in one atomic step, so a request raised during the switch waits
    // for the next tick.
    if (loginSwitchPending.exchange(false))
        switchToLoginScene();
}

void ZTimerManager::tickPlayerCountdowns(float dt)
{
    if (playerCountdowns_)
        playerCountdowns_(dt);
}

void ZTimerManager::switchToLoginScene()
{
    ZLinkScreens::switchToLoginScene();
    if (auto* net = ZNetManager::existing()) {
        if (auto* account = net->account())
            account->clearFirstLoginToken();
        net->clearSocket();
    }
}
