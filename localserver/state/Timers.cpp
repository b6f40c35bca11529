/*
 * Works out growing values from stored times: nothing ticks, and a call with the current time adds
 * what has come due.
 */
#include "localserver/state/Timers.h"

#include <algorithm>

namespace localserver {

void settlePoints(int32_t& value, int32_t cap, int32_t intervalSeconds, int64_t& nextMs, int64_t nowMs)
{
    if (value >= cap || intervalSeconds <= 0) {
        nextMs = 0;
        return;
    }
    const int64_t interval = int64_t{intervalSeconds} * 1000;
    if (nextMs == 0) {
        nextMs = nowMs + interval;
        return;
    }
    if (nowMs < nextMs)
        return;
    // The 1 is the point due at nextMs itself. With 300 s, nextMs 1000000 and nowMs 1650000,
    // gained is 1 + 2 = 3 and the next point is due at 1900000, so the 50 s already waited still
    // count.
    const int64_t gained = 1 + (nowMs - nextMs) / interval;
    value = static_cast<int32_t>(std::min<int64_t>(cap, value + gained));
    nextMs = value >= cap ? 0 : nextMs + gained * interval;
}

int32_t secondsToNextPoint(int32_t intervalSeconds, int64_t nextMs, int64_t nowMs)
{
    if (nextMs == 0)
        return intervalSeconds;
    const int64_t left = std::max<int64_t>(0, nextMs - nowMs);
    // Rounds up: 1 ms and 1000 ms left both give 1, 1001 gives 2.
    return static_cast<int32_t>((left + 999) / 1000);
}

int64_t msUntil(int64_t atMs, int64_t nowMs)
{
    return atMs == 0 ? 0 : std::max<int64_t>(0, atMs - nowMs);
}

void settleTimers(Role& role, int64_t nowMs)
{
    auto& p = role.profile;
    settlePoints(p.stamina, p.staminaCap, p.staminaIntervalSeconds, p.staminaNextMs, nowMs);
    settlePoints(p.equipPoints, p.equipPointsCap, p.equipPointIntervalSeconds, p.equipPointNextMs, nowMs);
}

}
