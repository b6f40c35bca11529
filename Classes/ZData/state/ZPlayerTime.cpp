// The per-frame countdowns of the player's state.
#include "ZData/state/ZPlayer.h"

#include "ZData/state/ZStateScreens.h"

void ZPlayer::updateTime(float dt)
{
    updateTiliTime();
    updateArenaTime(dt);
    updateStrengthenPointTime(dt);
    const int64_t ms = frameMs_.advance(dt);
    updateTaskTime(ms);
    updateOnlineTime(ms);
    updateShopDoubleTime(ms);
    updateSoulStoneTime(ms);
    if (explore)
        explore->updateExploreTime(dt);
    if (welfare)
        welfare->updateEndTime(dt);
    if (activity)
        activity->refreshCountdown(dt);
}

void ZPlayer::updateTiliTime()
{
    if (stamina >= maxStamina) {
        staminaTimeLeft = 0;
        return;
    }
    // Before the server has said when the next point comes there is nothing to count down, and a zero interval
    // would add a point every frame.
    if (!staminaKnown_ || staminaIntervalSecs_ <= 0)
        return;
    staminaTimeLeft = nextStaminaTime - zstate::nowMs() / 1000;
    if (staminaTimeLeft > 0)
        return;
    // At most one point a frame; the next one is counted from now.
    stamina += 1;
    lastStaminaTime = zstate::nowMs() / 1000;
    nextStaminaTime = lastStaminaTime + staminaIntervalSecs_;
    zscreens::refreshMainHeroInfo();
}

void ZPlayer::updateArenaTime(float dt)
{
    if (arenaFreeChallengeSecs <= 0)
        return;
    arenaFreeChallengeSecs -= dt;
    // Granted once; the countdown then stays where it is until the arena push sets it again.
    if (arenaFreeChallengeSecs <= 0)
        arenaChallengesLeft += 1;
}

void ZPlayer::updateStrengthenPointTime(float dt)
{
    if (equipPoints >= maxEquipPoints) {
        equipPoints = maxEquipPoints;
        equipPointSecs = 0;
        return;
    }
    // The overshoot below zero is added to the next interval, as the server counts it.
    if (equipPointSecs < 0) {
        equipPointSecs = equipPointInterval - equipPointSecs;
        equipPoints += 1;
    }
    if (equipPointSecs == 0)
        equipPointSecs = equipPointInterval;
    equipPointSecs -= dt;
}

void ZPlayer::updateTaskTime(int64_t ms)
{
    // Once at or below zero it stays where it is, also below zero, until the next task push.
    if (taskRefreshTime > 0)
        taskRefreshTime -= ms;
}
