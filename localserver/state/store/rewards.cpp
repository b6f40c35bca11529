// Login, sign-in, achievement, task and online rewards and the double events.
#include "localserver/state/store/Sections.h"

namespace localserver {

namespace {

// Stores role.rewards as one row of counters and four lists: login rewards, sign-in days,
// achievements and daily tasks. The single values live together in the counter row, while each
// list has its own table and section. All five sections reach into the same RewardState, so the
// counter row's comparison first strips the lists, which leaves each change to the section that
// stores it.
const RowTable<RewardState> kCounters{
    "reward_counters",
    {column("login_reward_count1", &RewardState::loginRewardCount1),
     column("login_reward_count2", &RewardState::loginRewardCount2), column("sign_in_value", &RewardState::signInValue),
     column("achievements_waiting", &RewardState::achievementsWaiting),
     column("task_refresh_ms", &RewardState::taskRefreshMs), column("double", &RewardState::doubles),
     column("online_value", &RewardState::onlineValue), column("online_step", &RewardState::onlineStep),
     column("online_required_ms", &RewardState::onlineRequiredMs), column("online_done_ms", &RewardState::onlineDoneMs),
     column("online_remaining", &RewardState::onlineRemaining), column("online_rewards", &RewardState::onlineRewards)}};
const ListTable<LoginReward> kLoginRewards{"login_rewards",
                                           {column("reward_id", &LoginReward::id), column("value", &LoginReward::value),
                                            column("state", &LoginReward::state),
                                            column("rewards", &LoginReward::rewards)}};
// The members kind and id are stored as reward_kind and reward_id; the number of the day is in its
// own column, day. In login_rewards the column reward_id holds the id of the entry itself.
const ListTable<SignInDay> kSignIns{"sign_in_days",
                                    {column("day", &SignInDay::day), column("state", &SignInDay::state),
                                     column("reward_kind", &SignInDay::kind), column("reward_id", &SignInDay::id),
                                     column("amount", &SignInDay::amount)}};
const ListTable<Achievement> kAchievements{
    "achievements",
    {column("achievement_id", &Achievement::id), column("value", &Achievement::value),
     column("progress", &Achievement::progress), column("state", &Achievement::state)}};
const ListTable<DailyTask> kTasks{
    "daily_tasks",
    {column("task_id", &DailyTask::id), column("progress", &DailyTask::progress), column("state", &DailyTask::state)}};

// Works on a copy, so the role being compared keeps its lists. The members doubles and
// onlineRewards are left in place because they have columns in the counter row; emptying them
// would hide their changes from the comparison.
RewardState countersOf(const RewardState& rewards)
{
    RewardState counters = rewards;
    counters.loginRewards = {};
    counters.signIns = {};
    counters.achievements = {};
    counters.tasks = {};
    return counters;
}

// The schema is asked for while this constant is being initialised. Constants of one file are
// initialised from top to bottom, so kCounters has to stay above this line. As an example of the
// comparison, a task whose progress goes from 1 to 2 leaves the two counter rows equal, whereas a
// change of onlineStep makes them differ.
const RoleSection kCounterRow{
    kCounters.schema(), [](Database& db, Role& role) { kCounters.load(db, role.playerId, role.rewards); },
    [](Database& db, const Role& role) { kCounters.save(db, role.playerId, role.rewards); },
    [](const Role& a, const Role& b) { return countersOf(a.rewards) == countersOf(b.rewards); }};

const RoleSection kLoginRewardList = listSection(
    kLoginRewards, [](auto& role) -> auto& { return role.rewards.loginRewards; });
const RoleSection kSignInList = listSection(
    kSignIns, [](auto& role) -> auto& { return role.rewards.signIns; });
const RoleSection kAchievementList = listSection(
    kAchievements, [](auto& role) -> auto& { return role.rewards.achievements; });
const RoleSection kTaskList = listSection(
    kTasks, [](auto& role) -> auto& { return role.rewards.tasks; });

}

}
