// A player reads the daily-task strip of the home view, opens the task prompt and claims a reward that raises the
// level; the level-up popup celebrates it, and the server stored the claim.
#include "tests/journeys/hub/SignedIn.h"

#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/widgets/text/ZRichText.h"
#include "engine/text/Label.h"
#include "localserver/pushes/Push.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/levelup/ZPlayerUpGrade.h"
#include "mainscene/task/ZEveryTaskUI.h"
#include "mainscene/task/ZTaskPrompt.h"
#include "tests/support/engine/Screen.h"

#include <algorithm>

namespace hub {
namespace {

using localserver::DailyTask;
using localserver::Role;

// Checks the daily-task strip and its prompt from both ends: what the client shows and what the
// role on the local server holds. Each test shapes the role before signing in, because the strip
// is filled from the pushes of that login, then taps buttons by name and steps frames until the
// answer shows. The strip belongs to the main scene, so the lookups here work only once signIn has
// brought up the home view.
ZEveryTaskUI* strip()
{
    return dynamic_cast<ZEveryTaskUI*>(ZMainScene::getMainScene()->everyTaskUI());
}

std::string labelText(std::string_view name)
{
    // A missing node and a node that is not a label both end as null here, so a comparison fails
    // with "(none)" instead of crashing.
    const auto* label = dynamic_cast<const engine::Label*>(support::findByName(name));
    return label ? label->string() : std::string("(none)");
}

class Tasks : public SignedIn {};

// Task 1 gives 50 experience: with 30 of the 70 that level 1 needs, the claim reaches level 2.
void nearlyLevelTwo(Role& role)
{
    role.profile.level = 1;
    role.profile.exp = 30;
    // Each entry is id, progress and whether a reward waits. Tasks 1 and 9 have a reward waiting
    // and 7 has not, so the strip shows 1 first, then 9 once 1 is claimed, although 7 is the lower
    // id.
    role.rewards.tasks = {{7, 1, 0}, {1, 3, 1}, {9, 0, 1}};
}

TEST_F(Tasks, TheStripShowsTheWaitingTaskAndItsClaimRaisesTheLevel)
{
    signIn(nearlyLevelTwo);
    ASSERT_NE(strip(), nullptr);
    ASSERT_TRUE(strip()->showTask().has_value());
    EXPECT_EQ(strip()->showTask()->taskId, 1) << "waiting rewards come first, then the lowest id";
    EXPECT_EQ(labelText("taskName"), "Into battle");
    EXPECT_EQ(labelText("taskProgress"), "(3/3)");
    EXPECT_EQ(support::findByName("taskGo"), nullptr) << "a done task offers no go button";
    player.shoot("task-strip");

    tapButton("taskDetail");
    player.app().step(2);
    ASSERT_NE(support::findByName("taskPrompt"), nullptr);
    EXPECT_TRUE(player.sees("Win 3 story stages."));
    EXPECT_TRUE(player.sees("x5000"));
    EXPECT_TRUE(player.sees("x50"));
    player.shoot("task-prompt");

    // Read before the tap, since the server answers on its own thread and the claim adds 5000 to
    // this amount.
    const int64_t goldBefore = server.role(accountId)->profile.gold;
    tapButton("taskReceive");
    ASSERT_TRUE(stepUntil([] { return ZPlayerUpGrade::shown() != nullptr; })) << "no level-up popup";
    player.wait(0.5);
    EXPECT_EQ(support::findByName("taskPrompt"), nullptr) << "the prompt stayed after a claim";
    EXPECT_EQ(ZPlayerManager::instance()->player->level, 2);
    EXPECT_TRUE(player.sees("Level 2!"));
    player.shoot("level-up");

    const auto role = server.role(accountId);
    EXPECT_EQ(role->profile.level, 2);
    // 30 + 50 = 80 experience; level 1 uses up 70 of it and 10 carry over into level 2.
    EXPECT_EQ(role->profile.exp, 10);
    EXPECT_EQ(role->profile.gold, goldBefore + 5000);
    // A claimed task leaves the stored list rather than staying in it with a mark.
    EXPECT_TRUE(std::ranges::none_of(role->rewards.tasks, [](const DailyTask& t) { return t.id == 1; }));
    EXPECT_EQ(strip()->showTask()->taskId, 9) << "the strip was not rebuilt after the claim";

    tapButton("levelUpClose");
    player.app().step(2);
    EXPECT_EQ(ZPlayerUpGrade::shown(), nullptr);
}

TEST_F(Tasks, AClaimTheServerRefusesKeepsThePromptAndShowsWhy)
{
    signIn(nearlyLevelTwo);
    // The server no longer counts the task as done; the client has not heard yet.
    ASSERT_TRUE(server.changeRole(accountId, [](Role& role) { role.rewards.tasks = {{1, 2, 0}}; }));
    tapButton("taskDetail");
    player.app().step(2);
    tapButton("taskReceive");
    // changeRole pushes nothing, so the strip still offers task 1 as done and the refusal can only
    // come from the server's answer to the claim.
    ASSERT_TRUE(stepUntil([this] { return player.sees("This task is not done yet."); }));
    EXPECT_NE(support::findByName("taskPrompt"), nullptr);
    EXPECT_EQ(server.role(accountId)->profile.level, 1);
    player.shoot("task-refused");
}

TEST_F(Tasks, ATaskInProgressOffersTheGoButtonAndAClosedModuleExplainsItself)
{
    signIn([](Role& role) { role.rewards.tasks = {{5, 0, 0}}; });
    EXPECT_EQ(labelText("taskProgress"), "(0/2)");
    tapButton("taskGo");
    player.app().step(2);
    EXPECT_TRUE(stepUntil([this] { return player.sees("The arena: opens at level 12."); }));
    EXPECT_EQ(main().curShowNode(), nullptr) << "a closed module left the home view";
}

TEST_F(Tasks, WithoutTasksTheStripCountsDownOncePerSecondAndStopsAtZero)
{
    signIn([](Role& role) {
        role.rewards.tasks.clear();
        role.rewards.taskRefreshMs = support::kStartOfTime + 3'000;
    });
    auto* s = strip();
    ASSERT_NE(s->countdownText(), nullptr);
    EXPECT_EQ(s->taskCount(), 0);
    // Taken from the strip rather than fixed, because the frames stepped during sign-in may
    // already have used up some of the three seconds.
    const int64_t start = s->refreshTime();
    EXPECT_LE(start, 2'000) << "the first tick comes as the strip enters";
    // Just over a second, so that one more tick falls inside it: a start of 2000 goes to 1000, and
    // a start of 0 stays at 0.
    player.wait(1.05);
    EXPECT_EQ(s->refreshTime(), std::max<int64_t>(0, start - 1'000));
    // At most one second is left by now, so the later ticks would show a countdown that runs below
    // zero.
    player.wait(5);
    EXPECT_EQ(s->refreshTime(), 0) << "the countdown went below zero";
    EXPECT_TRUE(player.sees("00:00:00"));
    player.shoot("task-countdown");
}

TEST_F(Tasks, ADailyTaskPushRebuildsTheStripFromACopy)
{
    signIn(nearlyLevelTwo);
    tapButton("taskDetail");
    player.app().step(2);
    auto* prompt = dynamic_cast<ZTaskPrompt*>(support::findByName("taskPrompt"));
    ASSERT_NE(prompt, nullptr);
    changeAndPush([](Role& role) { role.rewards.tasks = {{8, 0, 0}}; }, localserver::push::kDailyTasks);
    // The strip is looked up afresh on each check, and showTask is tested before it is read
    // because it may be empty.
    ASSERT_TRUE(stepUntil([] { return strip()->showTask() && strip()->showTask()->taskId == 8; }));
    // The role now holds only task 8, so the prompt can still answer 1 only if it does not depend
    // on the replaced list.
    EXPECT_EQ(prompt->taskId(), 1) << "the open prompt lost its task";
    player.shoot("task-after-push");
}

}
}
