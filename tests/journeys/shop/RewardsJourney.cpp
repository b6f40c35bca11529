// A player claims an achievement on the rewards screen, follows a daily task's go button to the shop, does the task
// there and comes back to claim it. A task push while the achievements are shown leaves them shown.
#include "tests/journeys/shop/ShopFixture.h"

#include "ZData/ZBattle/ZBattleManager.h"
#include "ZData/rows/ZDungeonRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/lists/ZScrollPage.h"
#include "ZUtility/widgets/tabs/ZTagList.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "localserver/pushes/Push.h"
#include "mainscene/ZMainScene.h"
#include "shop/rewards/ZRewardUI.h"
#include "shop/view/ZShopView.h"
#include "tests/support/engine/Screen.h"

namespace shopjourney {
namespace {

using localserver::Role;

class Rewards : public ShopJourney {
protected:
    // Null while another screen, or no main scene, is shown, so it can be polled until the rewards
    // screen has opened.
    ZRewardUI* rewards()
    {
        auto* layer = ZMainScene::getMainScene();
        return layer ? dynamic_cast<ZRewardUI*>(layer->curShowNode()) : nullptr;
    }

    ZRewardUI& openRewards()
    {
        tapButton("rewards");
        EXPECT_TRUE(stepUntil([this] { return rewards() != nullptr; }));
        player.wait(0.6);
        return *rewards();
    }

    // The ASSERT macros return from the function they stand in, which is why this helper is void.
    // A failure here ends the helper and marks the test as failed, but does not stop the calling
    // test.
    void tapTab(ZRewardUI& screen, int tab)
    {
        auto* bar = dynamic_cast<ZTagList*>(support::findByName("rewardsTabs"));
        ASSERT_NE(bar, nullptr);
        player.tap(*bar->textSprite(static_cast<size_t>(tab)));
        ASSERT_TRUE(stepUntil([&] { return screen.currentTab() == tab; }));
        player.wait(0.6);
    }
};

// Achievement 1 can be claimed and achievement 2 cannot, as their last values 1 and 0 say;
// achievementsWaiting matches that single claimable entry.
void withRewards(Role& role)
{
    role.profile.diamonds = 100;
    role.profile.gold = 1000;
    role.rewards.achievements = {{1, 5, "", 1}, {2, 5, "", 0}};
    role.rewards.achievementsWaiting = 1;
    role.rewards.tasks = {{8, 0, 0}};
}

TEST_F(Rewards, ClaimAnAchievementThenDoATaskThroughItsGoButtonAndClaimIt)
{
    signInShopper(withRewards);
    ZRewardUI& screen = openRewards();
    ASSERT_EQ(screen.rows(ZRewardUI::Achievements).size(), 2u);
    EXPECT_EQ(screen.rows(ZRewardUI::Achievements).front()->entryId(), 1) << "the waiting reward first";
    player.shoot("rewards-achievements");
    tapButton("achievement1");
    // A claimed achievement leaves the server's list, so two become one. The claim adds 20
    // diamonds and 5000 gold: 100 becomes 120 and 1000 becomes 6000.
    ASSERT_TRUE(stepUntil([&] { return storedRole().rewards.achievements.size() == 1; }));
    EXPECT_EQ(storedRole().profile.diamonds, 120);
    EXPECT_EQ(storedRole().profile.gold, 6000);
    // The server's list and the rows on screen change at different moments, so the rows get a wait
    // of their own.
    ASSERT_TRUE(stepUntil([&] { return screen.rows(ZRewardUI::Achievements).size() == 1; }));

    tapTab(screen, ZRewardUI::DailyTasks);
    player.shoot("rewards-tasks");
    tapButton("taskGo8");
    ASSERT_TRUE(stepUntil([&] { return shop() && shop()->currentTab() == ZShopView::ShopList; }));
    player.wait(1);
    // Buying gold here is what completes task 8. The wait further down watches the client's copy
    // of the task, which turns to state 1.
    tapButton("shopBuy2");
    ASSERT_TRUE(waitFor("promptOk"));
    tapButton("promptOk");
    ASSERT_TRUE(stepUntil([] { return ZPlayerManager::instance()->player->dailyTasks.find(8)->state == 1; }));

    player.wait(1);
    tapButton("menuHome");
    // The result is kept so that a picture can be taken before the assertion ends the test.
    const bool home = stepUntil([&] { return main().isHomeView(); });
    if (!home)
        player.shoot("rewards-no-home");
    ASSERT_TRUE(home);
    player.wait(0.5);
    // The player has left the rewards screen, so the test goes on with the reference from this new
    // opening and no longer uses screen.
    ZRewardUI& again = openRewards();
    tapTab(again, ZRewardUI::DailyTasks);
    player.shoot("rewards-task-done");
    tapButton("task8");
    ASSERT_TRUE(stepUntil([&] { return storedRole().rewards.tasks.empty(); }));
    EXPECT_TRUE(stepUntil([&] { return player.sees("Reward collected!"); }));
}

TEST_F(Rewards, ARefusedClaimKeepsTheRowAndGrantsNothing)
{
    signInShopper(withRewards);
    ZRewardUI& screen = openRewards();
    // Another device has taken the reward already.
    ASSERT_TRUE(server.changeRole(accountId, [](Role& role) { role.rewards.achievements.at(0).state = 0; }));
    tapButton("achievement1");
    ASSERT_TRUE(stepUntil([&] { return player.sees("That reward cannot be claimed."); }));
    // A few frames after the message give a mistaken rebuild time to show up in the row count.
    player.app().step(3);
    EXPECT_EQ(screen.rows(ZRewardUI::Achievements).size(), 2u) << "nothing is rebuilt";
    EXPECT_EQ(storedRole().profile.diamonds, 100);
    EXPECT_EQ(storedRole().profile.gold, 1000);
}

TEST_F(Rewards, AStageTaskLeadsToItsChaptersStageList)
{
    signInShopper([](Role& role) { role.rewards.tasks = {{1, 0, 0}}; });
    ZRewardUI& screen = openRewards();
    tapTab(screen, ZRewardUI::DailyTasks);
    tapButton("taskGo1");
    ASSERT_TRUE(stepUntil([] { return support::findByName("stage10101") != nullptr; }))
        << "the stage list is built whole, with its stages";
    EXPECT_NE(support::findByName("stageList"), nullptr);
    // The expected chapter and kind come from the stage's table row, so the test follows the table
    // if those values change.
    const auto* stage = zstate::findRow<ZFbPointTable>(10101);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(ZBattleManager::instance()->fbMapId, stage->chapterId);
    EXPECT_EQ(ZUtility::instance()->fbJumpTarget, 10101);
    // The kinds in the table count from 1 and the index from 0, so a stage of kind 1 belongs to
    // index 0.
    EXPECT_EQ(main().fbTypeIndex, stage->kind - 1);
    EXPECT_EQ(ZUtility::instance()->getUiBackInfo().backType, ZUtility::EZU_BackType(18));
}

TEST_F(Rewards, ATaskPushWhileTheAchievementsShowLeavesThemShown)
{
    signInShopper(withRewards);
    ZRewardUI& screen = openRewards();
    // The tasks tab is visited first so that its page exists. The push then meets a page that is
    // built but hidden, which is the case that could bring it back into view.
    tapTab(screen, ZRewardUI::DailyTasks);
    tapTab(screen, ZRewardUI::Achievements);
    changeAndPush([](Role& role) { role.rewards.tasks.at(0).progress = 1; }, localserver::push::kDailyTasks);
    ASSERT_TRUE(stepUntil([] { return ZPlayerManager::instance()->player->dailyTasks.find(8)->progress == 1; }));
    // The data has arrived, and these frames let the screen react to it before the visibility is
    // checked.
    player.app().step(3);
    ASSERT_NE(screen.page(ZRewardUI::Achievements), nullptr);
    EXPECT_TRUE(screen.page(ZRewardUI::Achievements)->isVisible());
    ASSERT_NE(screen.page(ZRewardUI::DailyTasks), nullptr);
    EXPECT_FALSE(screen.page(ZRewardUI::DailyTasks)->isVisible());
}

}

// A description of two lines starts both lines at the row's text column, as its one-line neighbours do.
TEST_F(Rewards, ATaskDescriptionOfTwoLinesStartsEachLineAtTheLeft)
{
    signInShopper([](Role& role) { role.rewards.tasks = {{9, 0, 0}, {6, 0, 0}}; });
    ZRewardUI& screen = openRewards();
    tapTab(screen, ZRewardUI::DailyTasks);
    player.shoot("rewards-two-lines");
    // The text is searched with its line break, so a description kept on one line, or broken
    // elsewhere, would not be found.
    const auto* twoLines =
        dynamic_cast<const engine::Label*>(support::findByText("Log in between 12:00\nand 14:00 for stamina."));
    ASSERT_NE(twoLines, nullptr);
    EXPECT_EQ(twoLines->horizontalAlignment(), engine::TextAlign::Left);
}

}
