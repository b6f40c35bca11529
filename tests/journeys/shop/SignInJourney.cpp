// A player logs in on a day of the seven-day sign-in: the popup shows the week, the claim is granted once by the
// server, and the popup goes. A refused claim keeps the popup and the day claimable.
#include "tests/journeys/shop/ShopFixture.h"

#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/guide/ZNewGuideManager.h"
#include "shop/signin/ZSignInReward.h"
#include "shop/view/ZShopView.h"
#include "tests/support/engine/Screen.h"

#include <algorithm>

namespace shopjourney {
namespace {

using localserver::Role;
using localserver::SignInDay;

// Gives the role a week in which the days before `today` are taken (state 2), `today` can be
// claimed (1) and the later ones are still to come (0). With today = 3 the states run 2, 2, 1, 0,
// 0, 0, 0. The entries are appended in day order, so day n lies at index n - 1; the tests rely on
// that when they read or change a day by index, which holds as long as the list starts out empty.
void week(Role& role, int today)
{
    // Fixed starting amounts, so that a test can check a reward as a plain sum on top of them.
    role.profile.diamonds = 100;
    role.profile.gold = 1000;
    // The amount grows with the day: day 3 gives 20 * 3 = 60 diamonds (kind 5), day 4 gives 1000 *
    // 4 = 4000 gold (kind 4).
    for (int day = 1; day <= 7; ++day) {
        const int state = day < today ? 2 : day == today ? 1 : 0;
        // Diamonds on odd days, gold on even days.
        role.rewards.signIns.push_back({day, state, day % 2 == 1 ? 5 : 4, 0, day % 2 == 1 ? 20 * day : 1000 * day});
    }
}

class SignIn : public ShopJourney {
protected:
    // Looks for the lower-case word in every text on the screen, not just in the reward message. A
    // false result therefore means something only after the message is known to be up.
    bool toldDiamonds() const
    {
        const auto texts = player.textOnScreen();
        return std::ranges::any_of(texts, [](const std::string& text) { return text.find("diamonds") != text.npos; });
    }
};

// Follows one claim through both copies of the data: the role stored on the server and the player
// held by the client must each show day 3 as taken.
TEST_F(SignIn, TheDayOfTheWeekIsClaimedOnceAndThePopupGoes)
{
    signInShopper([](Role& role) { week(role, 3); });
    ASSERT_TRUE(waitFor("signInPopup")) << "a claimable day opens the popup at the home view";
    auto* popup = dynamic_cast<ZSignInReward*>(support::findByName("signInPopup"));
    EXPECT_EQ(popup->claimDay(), 3);
    EXPECT_EQ(popup->shownDays(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    player.wait(0.3);
    player.shoot("sign-in");
    tapButton("signInReceive");
    // A refused claim leaves the popup standing, so its going is the sign that the claim was
    // granted and the stored role can be read.
    ASSERT_TRUE(stepUntil([] { return support::findByName("signInPopup") == nullptr; }));
    const Role role = storedRole();
    EXPECT_EQ(role.profile.diamonds, 100 + 60) << "day 3's diamonds, once";
    // The server's list is read by index, so day 3 is at(2), while the client's list below is
    // searched by the day number itself.
    EXPECT_EQ(role.rewards.signIns.at(2).state, 2);
    EXPECT_EQ(ZPlayerManager::instance()->player->signInRewards.find(3)->state, 2);
    EXPECT_TRUE(stepUntil([&] { return player.sees("You received "); }));
    EXPECT_TRUE(toldDiamonds());
    player.shoot("sign-in-claimed");
}

// Days 8 and 9 follow the same amounts as the week (20 * 8 and 1000 * 9) and are otherwise
// ordinary entries, so their number is the one thing that keeps them out.
TEST_F(SignIn, DaysBeyondTheSevenCellsAreNotShown)
{
    signInShopper([](Role& role) {
        week(role, 3);
        role.rewards.signIns.push_back({8, 0, 5, 0, 160});
        role.rewards.signIns.push_back({9, 0, 4, 0, 9000});
    });
    ASSERT_TRUE(waitFor("signInPopup"));
    auto* popup = dynamic_cast<ZSignInReward*>(support::findByName("signInPopup"));
    EXPECT_EQ(popup->shownDays(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(support::findByName("signInDay8"), nullptr);
}

TEST_F(SignIn, AGoldDayIsNotToldAsDiamonds)
{
    signInShopper([](Role& role) { week(role, 4); });
    ASSERT_TRUE(waitFor("signInReceive"));
    tapButton("signInReceive");
    // The message has to be on screen before the next check, or the absence of the word would
    // prove nothing.
    ASSERT_TRUE(stepUntil([&] { return player.sees("You received "); }));
    EXPECT_FALSE(toldDiamonds()) << "day 4 gives gold";
    EXPECT_EQ(storedRole().profile.gold, 1000 + 4000);
}

TEST_F(SignIn, TheGuideGoesOnAfterAClaimAndNotWhenThePopupLeavesWithTheHomeView)
{
    // The guide stands after its first draws, where the home view opens the shop again.
    const auto atStep6 = [](Role& role) {
        week(role, 3);
        role.profile.guideStep = 6;
    };
    signInShopper(atStep6);
    ASSERT_TRUE(waitFor("signInReceive"));
    // The popup leaves here without a claim, together with the view it stands on.
    ZMainScene::getMainScene()->removeFromParent(true);
    player.wait(0.2);
    EXPECT_EQ(support::findByName("signInPopup"), nullptr);
    // Step 7 is what a claim opens from a stored step 6, as the next test shows, so this value
    // would betray a guide that resumed.
    EXPECT_NE(ZNewGuideManager::instance()->openStep, 7) << "nothing resumes on a home view that has gone";
}

TEST_F(SignIn, TheGuideResumesAfterAClaim)
{
    signInShopper([](Role& role) {
        week(role, 3);
        // The server resumes the guide at 6 once the first draw has brought a second hero.
        role.profile.guideStep = 6;
        role.heroes.push_back({.id = 0, .code = 105, .level = 1});
    });
    ASSERT_TRUE(waitFor("signInReceive"));
    tapButton("signInReceive");
    ASSERT_TRUE(stepUntil([&] { return shop() != nullptr; })) << "the guide goes on in the shop";
    EXPECT_TRUE(stepUntil([] { return ZNewGuideManager::instance()->openStep == 7; }));
}

// Clearing the formations leaves the guide step with no leader to look up. The test is that the
// claim and the resumed step run through and the home view survives.
TEST_F(SignIn, TheGuideStepOfTheHeroDetailWithoutALeaderShowsNoDetail)
{
    signInShopper([](Role& role) {
        week(role, 3);
        role.profile.guideStep = 44;
        role.formations.clear();
    });
    ASSERT_TRUE(waitFor("signInReceive"));
    tapButton("signInReceive");
    ASSERT_TRUE(stepUntil([] { return support::findByName("signInPopup") == nullptr; }));
    // Gives the resumed step time to run after the popup has gone; checking at once could pass
    // before it had started.
    player.wait(0.3);
    EXPECT_NE(ZMainScene::getMainScene(), nullptr) << "the home view stays, with no hero to show";
}

// No guide step is set here, and the one task gives the home view something to put in the tip.
TEST_F(SignIn, WithNoGuideStepToResumeTheTaskTipComesBackAfterAClaim)
{
    signInShopper([](Role& role) {
        week(role, 3);
        role.rewards.tasks = {{3, 0, 0}};
    });
    ASSERT_TRUE(waitFor("signInReceive"));
    EXPECT_EQ(support::findByName("taskTip"), nullptr) << "the popup closes the tip";
    tapButton("signInReceive");
    ASSERT_TRUE(stepUntil([] { return support::findByName("signInPopup") == nullptr; }));
    EXPECT_TRUE(stepUntil([] { return support::findByName("taskTip") != nullptr; }));
}

TEST_F(SignIn, ARefusedClaimKeepsThePopupAndTheDayClaimable)
{
    signInShopper([](Role& role) { week(role, 2); });
    ASSERT_TRUE(waitFor("signInReceive"));
    // The server has the day as taken already (another device claimed it).
    ASSERT_TRUE(server.changeRole(accountId, [](Role& role) { role.rewards.signIns.at(1).state = 2; }));
    tapButton("signInReceive");
    ASSERT_TRUE(stepUntil([&] { return player.sees("You have signed in for that day already."); }));
    player.shoot("sign-in-refused");
    EXPECT_NE(support::findByName("signInPopup"), nullptr);
    // The two copies differ on purpose: the server's day 2 is at state 2, while the client keeps
    // what it had before the refusal.
    EXPECT_EQ(ZPlayerManager::instance()->player->signInRewards.find(2)->state, 1)
        << "a refusal does not mark the day taken";
    // A granted day 2 would have made this 1000 + 2000.
    EXPECT_EQ(storedRole().profile.gold, 1000);
}

}
}
