// Achievements and daily tasks: a waiting reward is claimed once, at the design tables' amounts, and its entry
// leaves the list.
#include "localserver/shop/Tasks.h"
#include "ZData/rows/ZPlayerRows.h"
#include "localserver/core/Core.h"
#include "localserver/handlers/Handler.h"
#include "localserver/hub/HubRewards.h"
#include "localserver/pushes/Push.h"
#include "localserver/shop/ShopStock.h"

#include <algorithm>

namespace localserver {

namespace {

constexpr MessageId kClaimAchievement{8, 12};
constexpr MessageId kReceiveAll{8, 25};

// The handlers below answer a failed single claim with kNotDone and an empty sweep with
// kNothingWaiting.
enum Status : int32_t { kNoSuchEntry = 1, kNotDone = 2, kNothingWaiting = 3 };
// The state an entry must have to be paid out; progressTask sets it on a daily task that reaches
// its target.
constexpr int32_t kWaiting = 1;

/// Grants parallel reward lists as every claim does, experience with its level-ups.
void grant(Request& request, const std::vector<int32_t>& kinds, const std::vector<int32_t>& ids,
           const std::vector<int32_t>& amounts)
{
    Rewards rewards;
    // The shortest list sets the number of rewards, so lists of 3, 3 and 2 entries give two
    // rewards and no read past an end.
    const size_t n = std::min({kinds.size(), ids.size(), amounts.size()});
    for (size_t k = 0; k < n; ++k)
        rewards.push_back({kinds[k], ids[k], amounts[k]});
    // One Granted gathers what the whole list gave, so the pushes go out once after the last
    // reward.
    Granted granted;
    grantRewards(request, rewards, granted);
    pushGranted(request, granted);
}

/// Claims one achievement; false, with nothing changed, when it cannot be claimed.
bool claimAchievement(Request& request, int32_t id)
{
    Role& role = request.role();
    auto& list = role.rewards.achievements;
    const auto entry = std::ranges::find(list, id, &Achievement::id);
    const ZEffortTable* row = request.tables().row<ZEffortTable>(id);
    // Everything is checked before the grant; an id without a design row fails like an unknown id
    // and its entry stays in the list.
    if (entry == list.end() || !row || entry->state != kWaiting)
        return false;
    // The entry found above is erased after this call, so the grant must not add to or remove from
    // this list.
    grant(request, row->rewardKinds, row->rewardIds, row->rewardCounts);
    list.erase(entry);
    // Counted afresh after the erase: with three waiting and one claimed, the stored number
    // becomes 2.
    role.rewards.achievementsWaiting = static_cast<int32_t>(std::ranges::count(list, kWaiting, &Achievement::state));
    return true;
}

// Works like claimAchievement on the daily tasks, which have no waiting count to bring up to date
// here.
bool claimTask(Request& request, int32_t id)
{
    Role& role = request.role();
    auto& list = role.rewards.tasks;
    const auto entry = std::ranges::find(list, id, &DailyTask::id);
    const ZTaskTable* row = request.tables().row<ZTaskTable>(id);
    if (entry == list.end() || !row || entry->state != kWaiting)
        return false;
    grant(request, row->rewardKinds, row->rewardIds, row->rewardCounts);
    list.erase(entry);
    return true;
}

// Called once per request, after the last claim, with the push of the list that lost entries.
void pushAfterClaim(Request& request, MessageId list)
{
    request.push(push::kCurrencies);
    request.push(push::kItems);
    request.push(push::kProfile);
    request.push(list);
}

void claimOneAchievement(Request& request)
{
    const int32_t id = request.body.readInt();
    if (!claimAchievement(request, id)) {
        request.refuse(kNotDone, "That reward cannot be claimed.");
        return;
    }
    pushAfterClaim(request, push::kAchievements);
    request.reply();
}

// Tab 0 means the achievements; any other value means the daily tasks.
void receiveAll(Request& request)
{
    const int16_t tab = request.body.readShort();
    // The ids are copied out first because each claim erases from the list, which would invalidate
    // the iterators of a loop over it.
    std::vector<int32_t> waiting;
    if (tab == 0) {
        for (const Achievement& a : request.role().rewards.achievements)
            if (a.state == kWaiting)
                waiting.push_back(a.id);
    } else {
        for (const DailyTask& t : request.role().rewards.tasks)
            if (t.state == kWaiting)
                waiting.push_back(t.id);
    }
    int claimed = 0;
    // A claim that fails is passed over and the rest go on; the request is refused when not one
    // succeeds.
    for (const int32_t id : waiting)
        claimed += (tab == 0 ? claimAchievement(request, id) : claimTask(request, id)) ? 1 : 0;
    if (claimed == 0) {
        request.refuse(kNothingWaiting, "There is no reward to claim.");
        return;
    }
    pushAfterClaim(request, tab == 0 ? push::kAchievements : push::kDailyTasks);
    request.reply();
}

}

// Adds one step to a daily task and returns whether it counted. An absent task or one already
// waiting gives false and stays as it is. With a target of 3, progress going from 2 to 3 sets the
// task waiting; a step from 0 to 1 also returns true.
bool progressTask(Role& role, int32_t taskId, int32_t target)
{
    auto& list = role.rewards.tasks;
    const auto entry = std::ranges::find(list, taskId, &DailyTask::id);
    if (entry == list.end() || entry->state == kWaiting)
        return false;
    if (++entry->progress >= target)
        entry->state = kWaiting;
    return true;
}

namespace {

const Handler::Register kRegisterAchievement{kClaimAchievement, Access::Role, StatusWidth::Short, claimOneAchievement};
const Handler::Register kRegisterAll{kReceiveAll, Access::Role, StatusWidth::Short, receiveAll};

}

}
