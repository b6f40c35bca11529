/*
 * Copies one row of a fixed three-step table into a role's reward state, and works out the time
 * online on demand from a stored total and the last online time, so no counter here has to tick.
 */
#include "localserver/hub/OnlineSteps.h"

#include <algorithm>
#include <array>

namespace localserver {

namespace {

struct Step {
    int64_t requiredMs;
    Rewards rewards;
};

const std::array<Step, 3>& steps()
{
    static const std::array<Step, 3> all{{{60'000, {{4, 0, 2000}, {7, 0, 500}}},
                                          {300'000, {{5, 0, 20}, {4, 0, 5000}}},
                                          {900'000, {{2, 1101, 2}, {5, 0, 50}, {7, 0, 1000}}}}};
    return all;
}

}

void startOnlineStep(RewardState& rewards, int32_t step)
{
    rewards.onlineDoneMs = 0;
    // Steps count from 1 and rows from 0, so step 2 takes row 1: 300'000 ms.
    if (step < 1 || step > static_cast<int32_t>(steps().size())) {
        rewards.onlineRemaining = 0;
        rewards.onlineRewards.clear();
        rewards.onlineRequiredMs = 0;
        return;
    }
    const Step& s = steps()[static_cast<size_t>(step - 1)];
    rewards.onlineStep = step;
    rewards.onlineRemaining = 1;
    rewards.onlineRequiredMs = s.requiredMs;
    rewards.onlineRewards = s.rewards;
}

int64_t onlineDone(const Role& role, int64_t nowMs)
{
    // A clock behind lastOnlineMs adds nothing.
    return role.rewards.onlineDoneMs + std::max<int64_t>(0, nowMs - role.profile.lastOnlineMs);
}

}
