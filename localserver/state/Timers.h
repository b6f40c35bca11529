// Values that grow with time while the player is away: stamina and strengthen points.
#pragma once

#include "localserver/state/Role.h"

#include <cstdint>

namespace localserver {

/// Adds every point that has come by `nowMs`, up to the cap; each point comes one interval after the one before.
/// Below the cap with no next point set (a point was just spent), the next one is due one interval from now.
void settlePoints(int32_t& value, int32_t cap, int32_t intervalSeconds, int64_t& nextMs, int64_t nowMs);

/// Whole seconds to the next point, rounded up; a full interval when none is due.
int32_t secondsToNextPoint(int32_t intervalSeconds, int64_t nextMs, int64_t nowMs);

/// Milliseconds from now until `atMs`, never below 0; 0 when `atMs` is 0 (nothing pending).
int64_t msUntil(int64_t atMs, int64_t nowMs);

/// Brings the role's stamina and strengthen points up to `nowMs`.
void settleTimers(Role& role, int64_t nowMs);

}
