// Daily-task rewards: a task whose reward waits is claimed once; its rewards follow the task table.
#include "ZData/rows/ZGuideRows.h"
#include "ZData/rows/ZPlayerRows.h"
#include "localserver/handlers/Handler.h"
#include "localserver/hub/GuideProgress.h"
#include "localserver/hub/HubRewards.h"
#include "localserver/pushes/Push.h"
#include "localserver/tables/Tables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>

namespace localserver {

namespace {

// Registered at the end of the namespace with a short status, so refusals carry one of the values
// of Status below.
constexpr MessageId kClaimTask{8, 15};

enum Status : int32_t { kNoSuchTask = 1, kNotDone = 2 };

// The three columns are parallel lists, and the shortest decides how many rewards there are: 3
// kinds, 3 ids and 2 counts give 2 rewards, so no column is read past its end.
Rewards rewardsOf(const ZTaskTable& row)
{
    Rewards rewards;
    const size_t n = std::min({row.rewardKinds.size(), row.rewardIds.size(), row.rewardCounts.size()});
    for (size_t k = 0; k < n; ++k)
        rewards.push_back({row.rewardKinds[k], row.rewardIds[k], row.rewardCounts[k]});
    return rewards;
}

/// The rewards of the leader's starting choice that the guide's second task pays as well: "kind,id,count" joined by
/// ";".
Rewards guideRewards(Request& request)
{
    const Role& role = request.role();
    // Place 1 of a formation is the leader. A role without formations gets 0, the id of an empty
    // place.
    const int64_t leaderId = role.formations.empty() ? 0 : role.formations.front().heroes[1];
    const auto leader = std::ranges::find(role.heroes, leaderId, &Hero::id);
    Rewards rewards;
    if (leader == role.heroes.end())
        return rewards;
    constexpr int kChoices = 3;
    for (int k = 1; k <= kChoices; ++k) {
        const auto* start = request.tables().row<ZSelectHeroTable>(k);
        if (!start || start->heroCode != leader->code)
            continue;
        std::string_view rest = start->guideRewards;
        while (!rest.empty()) {
            const size_t end = std::min(rest.find(';'), rest.size());
            Reward r;
            // sscanf needs a terminated string, which a piece of a string_view is not, hence the
            // copy. A piece without three numbers is skipped and the next one is still read.
            if (std::sscanf(std::string(rest.substr(0, end)).c_str(), "%d,%d,%d", &r.kind, &r.id, &r.amount) == 3)
                rewards.push_back(r);
            // The last piece has no ";" after it, so the step is capped at what is left; the text
            // then becomes empty and the loop ends.
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
    }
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
    // State 1 is the only one that can be claimed.
    if (task->state != 1) {
        request.refuse(kNotDone, "This task is not done yet.");
        return;
    }
    // A claimed task leaves today's list.
    tasks.erase(task);
    Granted granted;
    Rewards rewards = rewardsOf(*row);
    // The id was read from the body, so it still holds after the erase above. Only this task gets
    // the leader's extra rewards, appended to those of its row.
    if (id == guide::kTaskB)
        std::ranges::copy(guideRewards(request), std::back_inserter(rewards));
    // Granting fills granted, which pushGranted then reads, so the two must stay in this order.
    grantRewards(request, rewards, granted);
    request.push(push::kDailyTasks);
    pushGranted(request, granted);
    request.reply();
}

const Handler::Register kRegister{kClaimTask, Access::Role, StatusWidth::Short, claimTask};

}

}
