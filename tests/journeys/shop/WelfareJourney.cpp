// The welfare centre played from the home view's gift icon: its strip of pages, and each page's claim granted once
// by the server. A refused claim marks nothing, and what was taken stays taken at the next login.
#include "tests/journeys/shop/ShopFixture.h"

#include "ZData/format/ZByteBuffer.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/lists/ZScrollPage.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "engine/text/Label.h"
#include "localserver/pushes/Push.h"
#include "mainscene/ZMainScene.h"
#include "shop/treasure/ZSVFTCHeroShowArmature.h"
#include "shop/treasure/ZSVFTDialogs.h"
#include "shop/view/ZShopView.h"
#include "shop/welfare/ZWefareContainer.h"
#include "shop/welfare/ZWelfareLists.h"
#include "shop/welfare/ZWelfarePosters.h"
#include "tests/support/engine/Screen.h"

#include <algorithm>

namespace shopjourney {
namespace {

using localserver::Role;
using localserver::WelfarePage;

// Shared steps for the welfare tests. The helpers look up nodes and data afresh at each call,
// because a claim or a push can rebuild the strip and replace the data; a pointer kept across such
// a change may be stale.
class Welfare : public ShopJourney {
protected:
    // Waits for the strip, since the page buttons the tests use stand on it, then gives the centre
    // 0.6 s to settle. The reference is good for as long as the centre stays open.
    ZWefareContainer& openWelfare()
    {
        tapButton("giftIcon");
        EXPECT_TRUE(stepUntil([] { return support::findByName("welfareStrip") != nullptr; })) << "no page strip";
        player.wait(0.6);
        return *centre();
    }

    // Null when the centre is closed, so callers open it first.
    ZWefareContainer* centre() { return dynamic_cast<ZWefareContainer*>(support::findByName("welfareCentre")); }

    /// Taps a page's button, dragging the strip first when the button lies past the view's right end.
    void choosePage(int pageId)
    {
        // The strip is fetched anew, as the one from an earlier call may have been rebuilt since.
        auto* strip = centre()->strip();
        const auto& buttons = strip->buttons();
        // Searched by page id because the order of the buttons is the server's.
        const auto found = std::ranges::find(buttons, pageId, &ZButtonItem::pageId);
        // A failed ASSERT leaves this helper but not the test that called it; the failure is
        // recorded and the test runs on.
        ASSERT_NE(found, buttons.end()) << pageId;
        auto* button = *found;
        // The strip's own origin is taken as its middle, so the right edge lies half a width
        // further on.
        const engine::Point middle = strip->convertToWorldSpace({0, 0});
        const float right = middle.x + strip->contentSize().width / 2;
        // A button whose centre is within 40 of the right edge also counts as out of reach. The
        // drag pulls the strip 450 to the left. The left end is not looked at, so a page asked for
        // here must not have been scrolled out on that side.
        if (button->convertToWorldSpace({0, 0}).x > right - 40) {
            player.drag({middle.x + 200, middle.y}, {middle.x - 250, middle.y});
            player.wait(0.5);
        }
        tapCentre("welfarePage" + std::to_string(pageId));
        player.wait(0.8);
    }

    /// Taps a node on its centre, where the welfare rows and buttons stand.
    void tapCentre(std::string_view name)
    {
        auto* node = support::findByName(name);
        ASSERT_NE(node, nullptr) << name;
        // The node's origin is its centre for these nodes, so no size has to be added.
        player.tapAt(node->convertToWorldSpace({0, 0}));
        // Steps the app so that the tap is handled before the caller goes on.
        player.app().step(2);
    }

    // Follows the player's current welfare data at each call. Don't keep the reference across a
    // push or a restart, as both put new data in its place. The player must be signed in.
    ZWeflare& data() { return *ZPlayerManager::instance()->player->welfare; }

    // Returns false when the node is still there as the wait runs out.
    bool waitGone(std::string_view name)
    {
        return stepUntil([&] { return support::findByName(name) == nullptr; });
    }
};

TEST_F(Welfare, TheGiftIconOpensTheCentreOnTheSignInPageAndTodayIsSignedOnce)
{
    // Starting from no gold, the stored amount is the reward itself.
    signInShopper([](Role& role) { role.profile.gold = 0; });
    auto& welfare = openWelfare();
    const auto& buttons = welfare.strip()->buttons();
    ASSERT_EQ(buttons.size(), 8u) << "every page the server offers, in its order";
    EXPECT_EQ(buttons.front()->pageId(), welfare::kSignInPage);
    // The flag works the other way round from what one might expect: the selected button is the
    // one that is not highlighted.
    EXPECT_FALSE(buttons.front()->getHighlighted()) << "the first page is selected";
    EXPECT_TRUE(buttons.front()->hasRedMark()) << "today can be signed";
    EXPECT_NE(dynamic_cast<ZWelfareEveryDayContainer*>(welfare.shownPage()), nullptr);
    player.shoot("welfare-sign-in");

    tapCentre("signInCard1");
    ASSERT_TRUE(stepUntil([&] { return storedRole().profile.gold == 2000; })) << "day 1's gold";
    // The server has granted the day by now; this gives its reply time to reach the client's data
    // and the strip.
    player.wait(0.5);
    EXPECT_EQ(data().signInValue, 1);
    EXPECT_EQ(data().canSignIn, 0);
    // Read through centre() again, because the `buttons` taken above belong to the strip from
    // before the claim.
    EXPECT_FALSE(centre()->strip()->buttons().front()->hasRedMark()) << "the strip is rebuilt without the mark";
    // A second tap on the day signed, or on tomorrow, sends nothing.
    tapCentre("signInCard1");
    tapCentre("signInCard2");
    player.wait(0.5);
    // Both taps would show up here: a repeated day 1 or an early day 2 would add to the 2000.
    EXPECT_EQ(storedRole().profile.gold, 2000);
    EXPECT_EQ(storedRole().welfare.page(WelfarePage::SignIn).value1, 1);
    player.shoot("welfare-signed");
}

// Takes the second gift first and leaves the first unclaimed, so marking by position in the list
// or by order of claiming would be noticed. The first gift then serves for the refusal.
TEST_F(Welfare, LevelGiftsAreReceivedByIdAndARefusalMarksNothing)
{
    signInShopper([](Role& role) {
        // Level 10 is the exact requirement of the second gift, so the test also covers the
        // boundary.
        role.profile.level = 10;
        role.profile.gold = 0;
    });
    openWelfare();
    choosePage(welfare::kLevelGiftPage);
    auto* page = dynamic_cast<ZWelfareLevPacksContainer*>(centre()->shownPage());
    ASSERT_NE(page, nullptr);
    EXPECT_NE(support::findByName("giftReceive2"), nullptr) << "level 10 reaches the second gift";
    EXPECT_EQ(support::findByName("giftReceive3"), nullptr) << "level 15 is beyond";
    player.shoot("welfare-level-gifts");

    tapButton("giftReceive2");
    ASSERT_TRUE(stepUntil([&] { return storedRole().profile.gold == 10000; }));
    player.wait(0.3);
    EXPECT_EQ(data().levelGifts.find(2)->state, 1);
    EXPECT_EQ(data().levelGifts.find(1)->state, 0) << "the row found by its id, not its place";
    // The receive button goes once the client has marked the row, which is the visible half of the
    // check above.
    EXPECT_EQ(support::findByName("giftReceive2"), nullptr);

    // The server has the first gift as taken already: the refusal is shown and the row stays as it was.
    ASSERT_TRUE(server.changeRole(
        accountId, [](Role& role) { role.welfare.page(WelfarePage::LevelGifts).entries.at(0).value1 = 1; }));
    tapButton("giftReceive1");
    // The client still believes the gift is open, so the tap is sent and the text comes from the
    // server's refusal.
    ASSERT_TRUE(stepUntil([&] { return player.sees("You have received this gift already."); }));
    EXPECT_EQ(data().levelGifts.find(1)->state, 0);
    EXPECT_NE(support::findByName("giftReceive1"), nullptr);
    EXPECT_EQ(storedRole().profile.gold, 10000);
}

// The ids 3 and 7 stand at places 0 and 1. Neither matches its place, counted from 0 or from 1,
// and 7 lies beyond the end of the list, so code that mixes up id and place can't pass.
TEST_F(Welfare, AGiftWhoseIdIsNotItsPlaceIsMarkedByItsId)
{
    signInShopper([](Role& role) {
        role.profile.level = 10;
        auto& rows = role.welfare.page(WelfarePage::LevelGifts).entries;
        // Keeps the first two rows; the page must have at least that many for the lines here to
        // work.
        rows.erase(rows.begin() + 2, rows.end());
        rows.at(0).id = 3;
        rows.at(1).id = 7;
    });
    openWelfare();
    choosePage(welfare::kLevelGiftPage);
    tapButton("giftReceive7");
    // The server's rows are read by place, so the gift with id 7 is at(1); the client's rows below
    // are found by id.
    ASSERT_TRUE(
        stepUntil([&] { return storedRole().welfare.page(WelfarePage::LevelGifts).entries.at(1).value1 == 1; }));
    player.wait(0.3);
    EXPECT_EQ(data().levelGifts.find(7)->state, 1);
    EXPECT_EQ(data().levelGifts.find(3)->state, 0);
    EXPECT_EQ(support::findByName("giftReceive7"), nullptr);
    EXPECT_NE(support::findByName("giftReceive3"), nullptr);
}

// A row can be received when the fund is bought and its level reached. Level 12 opens rows 1 and 2
// but not row 3.
TEST_F(Welfare, TheGrowthFundPaysOnceBoughtAndReachedAndOnlyOnTheServersWord)
{
    signInShopper([](Role& role) {
        role.profile.level = 12;
        role.profile.growthFundBought = 1;
        role.profile.diamonds = 0;
    });
    openWelfare();
    choosePage(welfare::kGrowthFundPage);
    ASSERT_NE(dynamic_cast<ZGrowthFund*>(centre()->shownPage()), nullptr);
    EXPECT_EQ(support::findByName("fundBuy"), nullptr) << "a bought fund has no buy button";
    EXPECT_NE(support::findByName("fundReceive2"), nullptr);
    EXPECT_EQ(support::findByName("fundReceive3"), nullptr);
    player.shoot("welfare-growth-fund");

    // Changes the server's copy alone. The client keeps showing row 2 as open, and its claim is
    // then refused.
    ASSERT_TRUE(server.changeRole(
        accountId, [](Role& role) { role.welfare.page(WelfarePage::GrowthFund).entries.at(1).value1 = 1; }));
    tapButton("fundReceive2");
    ASSERT_TRUE(stepUntil([&] { return player.sees("You have received this gift already."); }));
    EXPECT_EQ(data().growthFunds.find(2)->state, 0) << "a refusal marks nothing";

    // Row 1 is claimed after the refusal to show that the page still works and that the refusal
    // spoiled nothing but its own claim.
    tapButton("fundReceive1");
    ASSERT_TRUE(stepUntil([&] { return storedRole().profile.diamonds == 100; }));
    player.wait(0.3);
    EXPECT_EQ(data().growthFunds.find(1)->state, 1);
    EXPECT_EQ(support::findByName("fundReceive1"), nullptr);
}

// The first row has an empty reward list, which the page has to get through while it builds its
// rows; the receive button must be there all the same.
TEST_F(Welfare, AFundRowWithoutRewardsShowsNone)
{
    signInShopper([](Role& role) {
        role.profile.level = 10;
        role.profile.growthFundBought = 1;
        role.welfare.page(WelfarePage::GrowthFund).entries.at(0).rewards.clear();
    });
    openWelfare();
    choosePage(welfare::kGrowthFundPage);
    ASSERT_NE(dynamic_cast<ZGrowthFund*>(centre()->shownPage()), nullptr);
    EXPECT_NE(support::findByName("fundReceive1"), nullptr) << "the row stands, without a reward picture";
}

// Level 2 is refused with a message and level 3 is let through to the recharge, which puts the
// boundary between the two.
TEST_F(Welfare, UnboughtFundLeadsToTheRechargeTabFromItsLevel)
{
    signInShopper([](Role& role) { role.profile.level = 2; });
    openWelfare();
    choosePage(welfare::kGrowthFundPage);
    tapButton("fundBuy");
    ASSERT_TRUE(stepUntil([&] { return player.sees("Your level is too low to buy the fund."); }));
    ASSERT_TRUE(server.changeRole(accountId, [](Role& role) { role.profile.level = 3; }));
    // changeRole alters the stored role without telling the client, so the client's level is
    // raised by hand to match.
    ZPlayerManager::instance()->player->level = 3;
    tapButton("fundBuy");
    ASSERT_TRUE(stepUntil([&] { return shop() != nullptr; }));
    player.wait(0.8);
    // The fund's button leads to the charge tab, not to the draw page on which the shop otherwise
    // opens.
    EXPECT_EQ(shop()->currentTab(), ZShopView::Charge);
}

// Covers the countdown, the limit on reward pictures, the threshold, and a refusal that is later
// lifted.
TEST_F(Welfare, LimitedTimeGiftsCountDownAndShowFourRewardsAtMost)
{
    signInShopper([](Role& role) {
        auto& block = role.welfare.page(WelfarePage::TimeLimited);
        // 300 is exactly the second gift's threshold and below the third's, so rows 1 and 2 can be
        // received.
        block.value1 = 300;
        // Five rewards for four slots. The first four are looked at and the third of them has kind
        // 0, so three pictures remain; the fifth is left out and does not move up into the gap.
        block.entries.at(0).rewards = {{5, 0, 12}, {4, 0, 1}, {0, 0, 0}, {7, 0, 2}, {4, 0, 9}};
        role.profile.diamonds = 0;
    });
    openWelfare();
    choosePage(welfare::kTimeLimitPage);
    auto* page = dynamic_cast<ZTimeLimitGift*>(centre()->shownPage());
    ASSERT_NE(page, nullptr);
    // rfind with position 0 tests whether the text starts with this. The minutes are left open, as
    // time runs on while the page is opened.
    EXPECT_EQ(page->countdown()->string().rfind("Ends in 47:", 0), 0u) << page->countdown()->string();
    auto* first = dynamic_cast<ZTimeLimitGiftItem*>(support::findByName("limitRow1"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->shownRewards(), 3u) << "four slots, the empty kind skipped";
    EXPECT_NE(support::findByName("limitReceive2"), nullptr) << "an amount equal to the threshold unlocks";
    EXPECT_EQ(support::findByName("limitReceive3"), nullptr);
    player.shoot("welfare-limited-gifts");
    tapButton("limitReceive2");
    ASSERT_TRUE(stepUntil([&] { return storedRole().profile.diamonds == 60; }));
    player.wait(0.3);
    // The client's row is marked as well, after the 60 diamonds have been stored on the server.
    EXPECT_EQ(data().timeLimitGifts.find(2)->state, 1);

    // The server has the first gift as taken already: the refusal marks nothing and grants nothing.
    ASSERT_TRUE(server.changeRole(
        accountId, [](Role& role) { role.welfare.page(WelfarePage::TimeLimited).entries.at(0).value1 = 1; }));
    tapButton("limitReceive1");
    ASSERT_TRUE(stepUntil([&] { return player.sees("You have received this gift already."); }));
    EXPECT_EQ(data().timeLimitGifts.find(1)->state, 0);
    EXPECT_NE(support::findByName("limitReceive1"), nullptr);
    EXPECT_EQ(storedRole().profile.diamonds, 60);
    // Takes the server's mark away again. The client never marked the row, so the same button can
    // send the claim a second time.
    ASSERT_TRUE(server.changeRole(
        accountId, [](Role& role) { role.welfare.page(WelfarePage::TimeLimited).entries.at(0).value1 = 0; }));
    tapButton("limitReceive1");
    // The 12 diamonds of the first reward in the list set above come on top of the 60.
    ASSERT_TRUE(stepUntil([&] { return storedRole().profile.diamonds == 60 + 12; }));
}

// Plays one stage of the game with 15 diamonds, then opens two more pages in turn to check that
// each page id brings up its own kind of page.
TEST_F(Welfare, GamblingPlaysTheStagesInOrderAndTheOthersShowTheirPosters)
{
    signInShopper([](Role& role) { role.profile.diamonds = 15; });
    openWelfare();
    choosePage(welfare::kGamblingPage);
    auto* page = dynamic_cast<ZGamblingUI*>(centre()->shownPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->nextStage(), 1);
    player.shoot("welfare-gambling");
    tapButton("gamble");
    // The server counts the stages played; the page moves on to stage 2 when the reply has come
    // in, hence the short wait.
    ASSERT_TRUE(stepUntil([&] { return storedRole().welfare.page(WelfarePage::Gambling).value1 == 1; }));
    player.wait(0.3);
    EXPECT_EQ(page->nextStage(), 2);
    // 15 less the stake of 10, plus 30 won, makes 35.
    EXPECT_EQ(storedRole().profile.diamonds, 15 - 10 + 30) << "the fixed dice bring the stake back three times";
    choosePage(welfare::kSevenDaysPage);
    ASSERT_NE(dynamic_cast<ZWelfareSevenGiftContainer*>(centre()->shownPage()), nullptr);
    EXPECT_NE(support::findByName("giftReceive1"), nullptr);
    // On the first day just the first of the seven gifts can be received.
    EXPECT_EQ(support::findByName("giftReceive2"), nullptr);
    player.shoot("welfare-seven-days");
    choosePage(welfare::kPermanentPage);
    ASSERT_NE(dynamic_cast<ZPermanentGift*>(centre()->shownPage()), nullptr);
    player.shoot("welfare-permanent");
}

// Starts with exactly the price of ten draws, so the balance is 0 afterwards and the single draw
// at the end must be stopped for want of diamonds.
TEST_F(Welfare, TheHeroDrawPlaysItsTenResultsAndTheRankingOpens)
{
    signInShopper([](Role& role) { role.profile.diamonds = 2500; });
    openWelfare();
    choosePage(welfare::kDrawPage);
    auto* page = dynamic_cast<ZWelfareTimeDrawContainer*>(centre()->shownPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->heroes().size(), 3u);
    // Five days are 120 hours, so just after the start the text begins with 119:59. The hours are
    // not folded into days, and the seconds are left open.
    EXPECT_EQ(page->countdown()->string().rfind("119:59:", 0), 0u) << "whole hours: " << page->countdown()->string();
    player.shoot("welfare-hero-draw");

    tapButton("heroDrawTen");
    // The dark layer marks a draw that is being played.
    ASSERT_TRUE(stepUntil([&] { return page->darkLayer() != nullptr; }));
    EXPECT_EQ(storedRole().profile.diamonds, 0) << "the price of ten, once";
    const int reveals = playDrawToTheEnd();
    // All ten results are on show, while the reveals count just the heroes among them, at least
    // one.
    EXPECT_EQ(page->shownCount(), 10u);
    EXPECT_GE(reveals, 1);
    player.wait(0.5);
    player.shoot("welfare-hero-draw-results");
    tapButton("drawOk");
    player.wait(0.3);
    // Confirming the results must clear both the layer and the shown results; a layer left behind
    // would keep covering the page.
    EXPECT_EQ(page->darkLayer(), nullptr);
    EXPECT_EQ(page->shownCount(), 0u);

    tapButton("drawRanking");
    // The ranking is filled by a reply from the server, so it is awaited before its first entry is
    // read.
    ASSERT_TRUE(stepUntil([&] { return !data().ranks.empty(); }));
    EXPECT_EQ(data().ranks.front().value, 2500) << "the diamonds paid for draws";
    player.wait(0.5);
    player.shoot("welfare-draw-ranking");
    // The ranking is closed before the next draw button is tapped, since it stands above the page.
    tapButton("rulesClose");
    player.wait(0.3);

    // Short of diamonds now: the "not enough" dialog, and nothing is sent.
    tapButton("heroDrawOne");
    player.wait(0.3);
    // No layer and an unchanged balance together show that no draw was started.
    EXPECT_EQ(page->darkLayer(), nullptr);
    EXPECT_EQ(storedRole().profile.diamonds, 0);
}

// The rows the page was built from are replaced while it is open. A claim made afterwards must
// mark the row in the new data, not one in the old.
TEST_F(Welfare, AnOpenPageOutlivesTheWelfareDataThatAPushReplaces)
{
    signInShopper([](Role& role) {
        role.profile.level = 10;
        role.profile.gold = 0;
    });
    openWelfare();
    choosePage(welfare::kLevelGiftPage);
    ASSERT_NE(support::findByName("giftReceive2"), nullptr);
    // The server sends the welfare data again while the page lists the old rows.
    ASSERT_TRUE(server.push(accountId, localserver::push::kWelfare));
    // Taken before the client has stepped again, so this is still the old strip. It is used for
    // comparison alone.
    const auto* strip = centre()->strip();
    ASSERT_TRUE(stepUntil([&] { return centre()->strip() != strip; })) << "the strip is rebuilt";
    // Gives the page time to be set up again after the strip, before it is looked at and tapped.
    player.wait(1);
    // The player is still on the level gifts, not thrown back to the first page.
    ASSERT_NE(dynamic_cast<ZWelfareLevPacksContainer*>(centre()->shownPage()), nullptr);
    tapButton("giftReceive2");
    ASSERT_TRUE(stepUntil([&] { return storedRole().profile.gold == 10000; }));
    player.wait(0.3);
    EXPECT_EQ(data().levelGifts.find(2)->state, 1) << "the new data's row is marked";
    EXPECT_EQ(support::findByName("giftReceive2"), nullptr);
}

// The welfare page's version of an empty draw reply. It is passed straight to the page's handler,
// so the server plays no part until the real draw at the end.
TEST_F(Welfare, AHeroDrawWithoutResultsSaysSoAndLeavesNoDarkLayer)
{
    signInShopper([](Role& role) { role.profile.diamonds = 2500; });
    openWelfare();
    choosePage(welfare::kDrawPage);
    auto* page = dynamic_cast<ZWelfareTimeDrawContainer*>(centre()->shownPage());
    ASSERT_NE(page, nullptr);
    // A reply that grants and lists nothing.
    ZByteBuffer reply;
    reply.writeInt(0);
    reply.writeInt(0);
    // A second buffer over the written bytes, so that the handler reads from the start.
    ZByteBuffer in(reply.toData());
    page->receiveTDGiftFromServer(&in);
    EXPECT_TRUE(stepUntil([&] { return player.sees("Something went wrong. Please try again."); }));
    EXPECT_EQ(page->darkLayer(), nullptr) << "no layer is left to swallow the touches";
    ASSERT_TRUE(waitFor("promptOk"));
    // The prompt has to be gone before the page itself can be shown to take touches.
    tapButton("promptOk");
    ASSERT_TRUE(stepUntil([] { return support::findByName("promptOk") == nullptr; }));
    tapButton("heroDrawOne");
    ASSERT_TRUE(stepUntil([&] { return page->darkLayer() != nullptr; })) << "the page takes touches again";
    // This draw does go to the server and costs the price of one, 280, leaving 2220. The empty
    // reply before it cost nothing.
    EXPECT_EQ(storedRole().profile.diamonds, 2500 - 280);
}

// Takes a sign-in day and a level gift, restarts the client and checks that both come back as
// taken from the server's data.
TEST_F(Welfare, WhatWasTakenStaysTakenAtTheNextLogin)
{
    signInShopper([](Role& role) {
        role.profile.level = 10;
        role.profile.gold = 0;
    });
    openWelfare();
    tapCentre("signInCard1");
    ASSERT_TRUE(stepUntil([&] { return storedRole().welfare.page(WelfarePage::SignIn).value1 == 1; }));
    player.wait(0.3);
    choosePage(welfare::kLevelGiftPage);
    tapButton("giftReceive2");
    // 2000 from day 1 and 10000 from the second gift.
    ASSERT_TRUE(stepUntil([&] { return storedRole().profile.gold == 12000; })) << "day 1's gold and the gift's";
    player.wait(0.3);
    tapButton("welfareClose");
    // The centre is closed and seen to be gone first, so the check for the home view below is not
    // made while it is still closing.
    ASSERT_TRUE(waitGone("welfareCentre"));
    EXPECT_TRUE(ZMainScene::getMainScene()->isHomeView());

    // The app starts anew: what the next login brings is what the server kept.
    restartClient();
    player.wait(0.5);
    openWelfare();
    // data() is followed anew here, so this is what the second login brought and not a leftover
    // from before the restart.
    EXPECT_EQ(data().signInValue, 1);
    EXPECT_EQ(data().canSignIn, 0) << "today is signed";
    EXPECT_FALSE(centre()->strip()->buttons().front()->hasRedMark());
    // The row is checked for null first because the next line reads through it.
    ASSERT_NE(data().levelGifts.find(2), nullptr);
    EXPECT_EQ(data().levelGifts.find(2)->state, 1) << "the gift is received";
    choosePage(welfare::kLevelGiftPage);
    EXPECT_EQ(support::findByName("giftReceive2"), nullptr);
    // The first gift was never taken and must still be open, so the restart has not simply marked
    // every row.
    EXPECT_NE(support::findByName("giftReceive1"), nullptr);
    // Tapping the signed day again grants nothing.
    choosePage(welfare::kSignInPage);
    tapCentre("signInCard1");
    player.wait(0.5);
    // The total from before the restart: a day granted again would show as another 2000.
    EXPECT_EQ(storedRole().profile.gold, 12000);
    player.shoot("welfare-next-login");
}

}
}
