// The online rewards of a role: a short series, each due after some minutes online.
#pragma once

#include "localserver/state/Role.h"

#include <cstdint>

namespace localserver {

/// Sets the role's current online reward to step `step` of the series, counted from now; past the last step,
/// no reward remains.
void startOnlineStep(RewardState& rewards, int32_t step);

/// The time the role has been online towards its current reward: what it had at login and what has passed since.
int64_t onlineDone(const Role& role, int64_t nowMs);

}
