// A player watches the online-reward icon count down, opens its popup, collects the reward when it is due, and the
// next one starts counting.
#include "tests/journeys/hub/SignedIn.h"

#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/ui/ZCountdown.h"
#include "engine/text/Label.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/online/ZOnlineRewardsNode.h"
#include "mainscene/online/ZOnlineRewardsUI.h"
#include "tests/support/engine/Screen.h"

namespace hub {
namespace {

using localserver::Role;

ZOnlineRewardsNode* icon()
{
    return dynamic_cast<ZOnlineRewardsNode*>(support::findByName("onlineReward"));
}

ZOnlineRewardsUI* popup()
{
    return dynamic_cast<ZOnlineRewardsUI*>(support::findByName("onlinePopup"));
}

TEST(OnlineCountdown, SplitsTheTimeLeftAndCountsUnderASecondAsDue)
{
    struct Case {
        int64_t ms;
        const char* text;
        bool due;
    };
    for (const Case& c :
         {Case{3'661'000, "01:01:01", false}, Case{59'999, "00:00:59", false}, Case{1'000, "00:00:01", false},
          Case{999, "00:00:00", true}, Case{0, "00:00:00", true}, Case{-5'000, "00:00:-5", true}}) {
        EXPECT_EQ(online::due(c.ms), c.due) << c.ms;
        if (c.ms >= 0)
            EXPECT_EQ(ui::hoursMinutesSeconds(c.ms), c.text) << c.ms;
    }
}

class OnlineReward : public SignedIn {};

// Two seconds from due: the first step of the series needs a minute online.
void almostDue(Role& role)
{
    role.rewards.onlineStep = 1;
    role.rewards.onlineRemaining = 1;
    role.rewards.onlineRequiredMs = 60'000;
    role.rewards.onlineDoneMs = 58'000;
    role.rewards.onlineRewards = {{4, 0, 2000}, {0, 0, 0}, {7, 0, 500}};
}

TEST_F(OnlineReward, TheRewardIsCollectedWhenDueAndTheNextStartsCounting)
{
    signIn(almostDue);
    ASSERT_NE(icon(), nullptr) << "no online-reward icon on the home view";
    player.app().step(2);
    const std::string start = icon()->countdownLabel()->string();
    EXPECT_TRUE(start == "00:00:02" || start == "00:00:01") << start;
    tapButton("onlineRewardButton");
    player.app().step(2);
    ASSERT_NE(popup(), nullptr);
    ASSERT_NE(popup()->countdown(), nullptr);
    EXPECT_TRUE(player.sees("x2000"));
    EXPECT_TRUE(player.sees("x500"));
    player.shoot("online-countdown");

    // A claim a second early is still accepted by the server; the popup swaps its countdown at the same moment
    // as the icon lights up.
    player.wait(1.1);
    ASSERT_EQ(popup()->countdown(), nullptr) << "the due reward still shows a countdown";
    EXPECT_TRUE(icon()->redPoint()->isVisible());
    player.shoot("online-due");
    // The server's clock moves only when told; the client's has moved the two seconds.
    server.clock().advance(2'000);
    const int64_t gold = server.role(accountId)->profile.gold;
    tapButton("onlineReceive");
    ASSERT_TRUE(stepUntil([] { return popup() == nullptr; })) << "the popup stayed";
    const auto role = server.role(accountId);
    EXPECT_EQ(role->profile.gold, gold + 2000);
    EXPECT_EQ(role->rewards.onlineStep, 2);
    player.app().step(2);
    ASSERT_NE(icon(), nullptr);
    EXPECT_FALSE(icon()->redPoint()->isVisible());
    const std::string next = icon()->countdownLabel()->string();
    EXPECT_TRUE(next == "00:05:00" || next == "00:04:59") << "the next reward does not count from its start: " << next;
    player.shoot("online-next");
}

TEST_F(OnlineReward, AnEarlyClaimIsRefusedWithARedToast)
{
    signIn([](Role& role) {
        almostDue(role);
        role.rewards.onlineDoneMs = 0;
    });
    // The client believes the reward is due; the server counts otherwise.
    ZPlayerManager::instance()->player->onlineTimeLeft = 0;
    tapButton("onlineRewardButton");
    player.app().step(2);
    tapButton("onlineReceive");
    ASSERT_TRUE(stepUntil([this] { return player.sees("Your online reward is not ready yet."); }));
    EXPECT_NE(popup(), nullptr);
    EXPECT_EQ(server.role(accountId)->rewards.onlineStep, 1);
}

TEST_F(OnlineReward, TheLastRewardRemovesTheIcon)
{
    signIn([](Role& role) {
        almostDue(role);
        role.rewards.onlineStep = 3;
        role.rewards.onlineDoneMs = role.rewards.onlineRequiredMs;
    });
    tapButton("onlineRewardButton");
    player.app().step(2);
    tapButton("onlineReceive");
    ASSERT_TRUE(stepUntil([] { return popup() == nullptr; }));
    player.app().step(2);
    EXPECT_EQ(icon(), nullptr) << "the icon stayed with no reward left";
    EXPECT_EQ(server.role(accountId)->rewards.onlineRemaining, 0);
}

}
}
