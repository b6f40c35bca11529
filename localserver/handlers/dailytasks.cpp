// Daily-task rewards: a task whose reward waits is claimed once; its rewards follow the task table.
#include "ZData/rows/ZPlayerRows.h"
#include "localserver/handlers/Handler.h"
#include "localserver/hub/HubRewards.h"
#include "localserver/pushes/Push.h"
#include "localserver/tables/Tables.h"

#include <algorithm>

namespace localserver {

namespace {

constexpr MessageId kClaimTask{8, 15};

enum Status : int32_t { kNoSuchTask = 1, kNotDone = 2 };

Rewards rewardsOf(const ZTaskTable& row)
{
    Rewards rewards;
    const size_t n = std::min({row.rewardKinds.size(), row.rewardIds.size(), row.rewardCounts.size()});
    for (size_t k = 0; k < n; ++k)
        rewards.push_back({row.rewardKinds[k], row.rewardIds[k], row.rewardCounts[k]});
    return rewards;
}

void claimTask(Request& request)
{
    const int32_t id = request.body.readInt();
    auto& tasks = request.role().rewards.tasks;
    const auto task = std::ranges::find(tasks, id, &DailyTask::id);
    const auto* row = request.tables().row<ZTaskTable>(id);
    if (task == tasks.end() || !row) {
        request.refuse(kNoSuchTask, "There is no such task today.");
        return;
    }
    if (task->state != 1) {
        request.refuse(kNotDone, "This task is not done yet.");
        return;
    }
    // A claimed task leaves today's list.
    tasks.erase(task);
    Granted granted;
    grantRewards(request, rewardsOf(*row), granted);
    request.push(push::kDailyTasks);
    pushGranted(request, granted);
    request.reply();
}

const Handler::Register kRegister{kClaimTask, Access::Role, StatusWidth::Short, claimTask};

}

}
