// The online reward: collected when due, then the next one of the series starts counting.
#include "localserver/handlers/Handler.h"
#include "localserver/hub/HubRewards.h"
#include "localserver/hub/OnlineSteps.h"
#include "localserver/pushes/Push.h"

namespace localserver {

namespace {

constexpr MessageId kCollect{8, 48};
/// The client rounds its countdown down to whole seconds.
constexpr int64_t kEarlyMs = 1000;

enum Status : int32_t { kNoReward = 1, kNotYet = 2 };

void collect(Request& request)
{
    const int32_t step = request.body.readInt();
    Role& role = request.role();
    auto& r = role.rewards;
    if (r.onlineRemaining == 0 || step != r.onlineStep) {
        request.refuse(kNoReward, "There is no online reward waiting.");
        return;
    }
    if (onlineDone(role, request.nowMs()) + kEarlyMs < r.onlineRequiredMs) {
        request.refuse(kNotYet, "Your online reward is not ready yet.");
        return;
    }
    Granted granted;
    grantRewards(request, r.onlineRewards, granted);
    startOnlineStep(r, step + 1);
    // The next reward counts from now.
    role.profile.lastOnlineMs = request.nowMs();
    pushGranted(request, granted);
    request.push(push::kOnlineReward);
    request.reply();
}

const Handler::Register kRegister{kCollect, Access::Role, StatusWidth::Int, collect};

}

}
