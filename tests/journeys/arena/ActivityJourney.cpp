// A player opens the activities from the home view: unfolds a group of activity dungeons, tries its entries,
// fights in the space rift and closes the result, and visits the other three modes, going back from each.
#include "tests/journeys/arena/ArenaPlayer.h"

#include "shop/exchange/ZPresitigeShop.h"

#include "ZArena/ZArenaLinks.h"
#include "ZBattle/ZBattleLayer.h"
#include "ZData/ZBattle/ZBattleManager.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZFB/ZSubFBChooseUI.h"
#include "ZUtility/dialogs/quickbuy/ZPBPUpPrompt.h"
#include "activity/ZActivityContainer.h"
#include "activity/ZEndlessChallenge.h"
#include "activity/ZEndlessTrial.h"
#include "activity/ZShiKongLieHen.h"
#include "activity/ZWorldBoss.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "localserver/pushes/Push.h"
#include "localserver/rules/BattleResult.h"
#include "mainscene/ZMainScene.h"
#include "tests/support/engine/Screen.h"

#include <algorithm>
#include <cstdio>

namespace arena_journeys {
namespace {

class ActivityJourney : public ArenaPlayer {
protected:
    // Null while another kind of screen is current. Going back builds a new activity screen, so
    // ask again after each change of screen instead of keeping the pointer.
    ZActivityContainer* activities() { return dynamic_cast<ZActivityContainer*>(main().curShowNode()); }

    void openActivities()
    {
        tapAndWaitFor("activities", "activityGroup17");
        player.wait(1.5);
    }

    /// Drags the list up until the row is inside its view, then taps it.
    void tapRow(std::string_view row)
    {
        auto* list = activities()->list();
        const engine::Node* node = nullptr;
        for (const auto& each : list->rows())
            if (each->name() == row)
                node = each.get();
        // A failed assertion leaves only this helper; the calling test runs on and fails at its
        // next wait.
        ASSERT_NE(node, nullptr) << row;
        for (int k = 0; k < 4; ++k) {
            // The row's position is in its parent's space, so it goes through world space into the
            // list's, whose origin is the centre of the view.
            const engine::Point inList =
                list->convertToNodeSpace(node->parent()->convertToWorldSpace(node->position()));
            // The row must stand at least 60 above the lower edge. In a view 700 high that edge is
            // at -350 and the limit at -290: a row at -500 needs a drag, and moving up by 300
            // brings it to -200.
            if (inList.y > -list->contentSize().height / 2 + 60)
                break;
            const engine::Point centre = list->convertToWorldSpace({0, -150});
            player.drag(centre, {centre.x, centre.y + 300});
            // Lets the list come to rest, since a fling would make the next measurement stale.
            // After four drags the row is tapped wherever it is.
            player.wait(1.5);
        }
        tapButton(row);
    }

    // Matches a part of a shown text, for messages whose remainder varies, such as a running
    // countdown.
    bool seesPart(std::string_view text)
    {
        for (const auto& shown : player.textOnScreen())
            if (shown.find(text) != std::string::npos)
                return true;
        return false;
    }

    // Null when the current screen is of another class, so a test can use it to check which screen
    // is open.
    template <class Screen>
    Screen* current()
    {
        return dynamic_cast<Screen*>(main().curShowNode());
    }
};

TEST_F(ActivityJourney, AGroupUnfoldsAndItsEntriesOpenTheirStagesOrSayWhyNot)
{
    signInForArena();
    openActivities();
    ASSERT_NE(activities(), nullptr);
    EXPECT_EQ(stored().activities.groups.size(), 6u) << "the groups are stored with the role";
    player.shoot("activities");

    tapButton("activityGroup17");
    ASSERT_TRUE(waitFor("activityEntry1701"));
    EXPECT_TRUE(activities()->list()->unfolded());
    EXPECT_TRUE(player.sees("Tries left: 3"));
    player.shoot("activities-unfolded");

    tapButton("activityEntry1702");
    EXPECT_TRUE(stepUntil([&] { return player.sees("No tries left today for this stage."); }));
    player.shoot("activities-no-tries");
    player.wait(2);
    tapButton("activityEntry1703");
    EXPECT_TRUE(stepUntil([&] { return player.sees("Opens at the weekend."); }));
    player.wait(2);

    // An open entry with tries leads to its stages. The activity data comes again while the screen darkens, which
    // replaces every row: the tapped entry still opens.
    engine::Ref<ZActivityListItem> tapped;
    // The reference keeps the old row alive after the list drops it. Otherwise a new row could be
    // allocated at the same address and the comparison below would take it for the old one.
    for (const auto& row : activities()->list()->rows())
        if (row->name() == "activityEntry1701")
            tapped = row;
    ASSERT_NE(tapped.get(), nullptr);
    tapButton("activityEntry1701");
    // Nothing in the role changes; the push alone makes the list rebuild its rows.
    changeAndPush([](localserver::Role&) {}, localserver::push::kActivities);
    ASSERT_TRUE(stepUntil([&] {
        const auto* screen = activities();
        if (!screen)
            return false;
        const auto& rows = screen->list()->rows();
        // The check for rows comes first because none_of is true of an empty list, which would
        // pass before the new rows exist.
        return !rows.empty() && std::ranges::none_of(rows, [&](const auto& row) { return row.get() == tapped.get(); });
    })) << "the rows were not rebuilt while the screen darkened";
    tapped = nullptr;
    ASSERT_TRUE(waitFor("subStage50101")) << "the entry did not open its stages";
    const auto* stages = current<ZSubFBChooseUI>();
    ASSERT_NE(stages, nullptr);
    EXPECT_EQ(stages->battleType, 3);
    EXPECT_EQ(stages->rows().size(), 3u);
    player.wait(1);
    player.shoot("activity-entry-stages");
    tapButton("back");
    ASSERT_TRUE(waitFor("activityGroup17")) << "back from the stages is the activity list";
    player.wait(1.5);
    // A new activity screen starts folded.
    EXPECT_FALSE(activities()->list()->unfolded());
    tapButton("activityGroup17");
    ASSERT_TRUE(waitFor("activityEntry1702"));

    // Unfolding the second group folds the first.
    tapRow("activityGroup18");
    player.app().step(5);
    // Only entries are gathered, not group headers, so 1801 standing alone shows that group 17's
    // entries have gone.
    std::vector<int64_t> entries;
    for (const auto& row : activities()->list()->rows())
        if (row->kind() == ZActivityListItem::Entry)
            entries.push_back(row->entry().fbId);
    EXPECT_EQ(entries, std::vector<int64_t>{1801});
    EXPECT_EQ(activities()->list()->unfoldedGroup(), 18);
}

TEST_F(ActivityJourney, ARiftBattleStartsAndItsResultLeadsBackToTheRift)
{
    signInForArena();
    openActivities();
    tapRow("activityGroup24");
    // The activity data comes again while the screen darkens: the tapped group still opens.
    changeAndPush([](localserver::Role&) {}, localserver::push::kActivities);
    ASSERT_TRUE(waitFor("riftLeft"));
    ASSERT_NE(current<ZShiKongLieHen>(), nullptr);
    player.wait(0.5);
    player.shoot("rift");

    // A leftover total, so that the 0 expected below proves a reset and not merely an untouched
    // field.
    ZBattleManager::instance()->setAllHurtValue(777);
    // Both balances are read before the battle, as the checks after it compare against what the
    // run added.
    const int64_t currency = stored().profile.spaceRiftCurrency;
    const int64_t gold = stored().profile.gold;
    tapButton("riftLeft");
    ASSERT_TRUE(stepUntil([] { return ZBattleLayer::current() != nullptr; })) << "the rift battle never started";
    EXPECT_EQ(ZBattleManager::instance()->allHurtValue, 0) << "a rift battle counts its damage from nothing";
    EXPECT_EQ(stored().activities.spaceRiftTeams, stored().formations) << "without a rift team the main team fights";
    player.shoot("rift-battle");

    // The player lets the battle play by itself; its end sends the result to the server.
    ASSERT_TRUE(stepUntil([] {
        // The layer is looked up on every step and may be null. The button is tapped only once it
        // exists and the first round has begun.
        auto* battle = ZBattleLayer::current();
        return battle && battle->roundCounter() >= 1 && support::findByName("battleAutoButton");
    }));
    tapButton("battleAutoButton");
    // A whole battle plays out here, so this wait gets a limit of its own, five minutes.
    ASSERT_TRUE(
        stepUntil([] { return support::findByName("activityResultClose") != nullptr; }, std::chrono::minutes(5)))
        << "the rift result never showed";
    player.wait(1);
    const int64_t damage = ZBattleManager::instance()->allHurtValue;
    EXPECT_GT(damage, 0) << "the heroes' blows count into the damage total";
    EXPECT_TRUE(player.sees(std::to_string(damage))) << "the result shows the damage total";
    // Whole-number division: 12345 damage would bring 123.
    EXPECT_EQ(stored().profile.spaceRiftCurrency, currency + damage / 100) << "a point of currency per 100 damage";
    // The result shows what the run brought, won or lost: the currency for its damage, and gold only for a victory.
    const auto reports = server.requestBodies({4, 3});
    // Exactly one report, so the result was not sent twice.
    ASSERT_EQ(reports.size(), 1u);
    ZByteBuffer report(reports.front());
    std::string fault;
    // Read with the local server's own reader, so a malformed report fails here with its fault as
    // the message.
    const auto sent = localserver::BattleResult::read(report, ZBattleManager::SpaceRift, &fault);
    ASSERT_TRUE(sent) << fault;
    const auto* popup = dynamic_cast<ZSettlementUI*>(support::findByName("activityResult"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->currencyShown(), damage / 100) << (sent->won ? "won" : "lost");
    // Compared with what the server really added, so the check holds for a victory and a defeat
    // alike. The outcome of the fight is not fixed; the message tells which it was.
    EXPECT_EQ(popup->goldShown(), stored().profile.gold - gold) << (sent->won ? "won" : "lost");
    player.shoot("rift-result");
    tapButton("activityResultClose");
    ASSERT_TRUE(waitFor("riftLeft"));
    EXPECT_EQ(support::findByName("activityResult"), nullptr);

    tapButton("activityBack");
    ASSERT_TRUE(waitFor("activityGroup17")) << "back from the rift is the activity list";
}

TEST_F(ActivityJourney, TheRiftShopExchangesTheRiftCurrencyAndCloses)
{
    // The stored balance starts at a known 300, so the price can be checked exactly after the
    // exchange.
    signInForArena([](localserver::Role& role) { role.profile.spaceRiftCurrency = 300; });
    openActivities();
    tapRow("activityGroup24");
    ASSERT_TRUE(waitFor("riftLeft"));
    player.wait(0.5);
    tapButton("riftShop");
    ASSERT_TRUE(waitFor("exchangeClose"));
    player.wait(1);
    auto* shop = dynamic_cast<ZPresitigeShop*>(support::findByName("exchangeShop1"));
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->goods().size(), 4u);
    player.shoot("rift-shop");
    // A copy, so the id and price stay those of the tapped goods even if the shop renews its list
    // after the exchange.
    const SPLingShi first = shop->goods().front();
    tapButton("exchange" + std::to_string(first.goodsId));
    ASSERT_TRUE(stepUntil([&] { return player.sees("Exchanged!"); }));
    EXPECT_EQ(stored().profile.spaceRiftCurrency, 300 - first.price);
    tapButton("exchangeClose");
    ASSERT_TRUE(stepUntil([] { return support::findByName("exchangeShop1") == nullptr; }));
    EXPECT_NE(support::findByName("riftLeft"), nullptr);
}

TEST_F(ActivityJourney, TheOtherModesShowAndGoBack)
{
    // The starting hero fights the endless challenge and has fallen.
    signInForArena([](localserver::Role& role) {
        // Every stored hero is set to 0 health, so the challenge has nobody left to send and must
        // refuse.
        for (auto& hp : role.activities.endlessHp)
            hp.hp = 0;
    });
    openActivities();

    tapRow("activityGroup25");
    ASSERT_TRUE(waitFor("bossRules"));
    player.wait(0.5);
    EXPECT_TRUE(current<ZWorldBoss>()->waiting()) << "with all values 0 the boss waits";
    EXPECT_EQ(support::findByName("bossChallenge"), nullptr) << "hidden while the boss waits";
    player.shoot("world-boss");
    tapButton("activityBack");
    ASSERT_TRUE(waitFor("activityGroup17"));
    player.wait(1.5);

    tapRow("activityGroup26");
    ASSERT_TRUE(waitFor("trialRules"));
    player.wait(0.5);
    player.shoot("endless-trial");
    tapAndWaitFor("trialRules", "rulesClose");
    player.shoot("endless-trial-rules");
    tapButton("rulesClose");
    player.app().step(5);
    tapButton("activityBack");
    ASSERT_TRUE(waitFor("activityGroup17"));
    player.wait(1.5);

    tapRow("activityGroup27");
    ASSERT_TRUE(waitFor("endlessChallenge"));
    player.wait(0.5);
    EXPECT_EQ(current<ZEndlessChallenge>()->shownStage(), 1);
    player.shoot("endless-challenge");
    tapButton("endlessChallenge");
    player.app().step(3);
    // Only the beginning is matched, as the message goes on after the colon.
    EXPECT_TRUE(stepUntil([&] { return seesPart("All your heroes have fallen:"); }));
    player.wait(2);
    tapButton("endlessReset");
    player.app().step(5);
    player.shoot("endless-challenge-reset");
    ASSERT_NE(shownOffer(), nullptr) << "VIP 0 may not reset";
    EXPECT_EQ(shownOffer()->kind(), ZPBPUpPrompt::VipTooLow);
    EXPECT_EQ(shownOffer()->backType, 36);
    tapButton("promptCancel");
    // The offer must be gone before the back button is tapped, or it could still be in the way.
    ASSERT_TRUE(stepUntil([] { return shownOffer() == nullptr; }));
    tapButton("activityBack");
    ASSERT_TRUE(waitFor("activityGroup17")) << "back from the endless challenge is the activity list";
}

}
}

namespace arena_journeys {
namespace {

// The activity list opens the boss with every value 0; a boss given its times counts down to the fight and shows it.
TEST_F(ActivityJourney, AWorldBossGivenItsTimesWakesAndShowsItsFight)
{
    signInForArena();
    // Times are in milliseconds: the boss appears after 2000 and the revive countdown is 4000. The
    // waits below are chosen around these: 2.5 seconds passes the first but not the second, and 7
    // seconds in all passes both, even if the second starts only when the first ends (2 + 4 = 6).
    ASSERT_TRUE(arena::openScreen([] { return ZWorldBoss::createWorldBoss(2000, 600'000, 3, 0, 4000, 90'000, 0); }));
    player.app().step(2);
    auto* boss = current<ZWorldBoss>();
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->waiting());
    // The last digit is left out because the seconds are running down while the test looks.
    EXPECT_TRUE(seesPart("00:00:0")) << "the time to the boss's appearance";
    player.shoot("world-boss-coming");

    player.wait(2.5);
    EXPECT_FALSE(boss->waiting()) << "the opening countdown ran out";
    EXPECT_TRUE(player.sees("x3")) << "a count of 3";
    EXPECT_TRUE(waitFor("bossRevive")) << "the revive button stands in the challenge button's place";
    // The two buttons share one place, so the challenge must be absent for as long as the revive
    // shows.
    EXPECT_EQ(support::findByName("bossChallenge"), nullptr);
    player.shoot("world-boss-fight");
    player.wait(4.5);
    EXPECT_TRUE(waitFor("bossChallenge")) << "the revive countdown ran out";
    tapButton("activityBack");
    player.app().step(5);
}

}
}

namespace arena_journeys {
namespace {

// All ten stages cleared, resets used up and a VIP who may reset: the finished mark, no enemies, and the rules.
TEST_F(ActivityJourney, AFinishedEndlessChallengeShowsItsMarkAndSaysWhyNothingMoreCanBeDone)
{
    signInForArena([](localserver::Role& role) {
        // One past the tenth stage, which is how a finished ladder is stored; the screen reports
        // the same 11.
        role.activities.endlessStage = 11;
        role.activities.endlessResetsLeft = 0;
    });
    openActivities();
    tapRow("activityGroup27");
    ASSERT_TRUE(waitFor("endlessChallenge"));
    player.wait(0.5);
    EXPECT_EQ(current<ZEndlessChallenge>()->shownStage(), 11);
    EXPECT_EQ(support::findByName("endlessEnemy0"), nullptr) << "no enemy places once every stage is cleared";
    EXPECT_NE(support::findByName("endlessOwn0"), nullptr);
    player.shoot("endless-challenge-finished");
    tapButton("endlessChallenge");
    EXPECT_TRUE(stepUntil([&] { return seesPart("cleared"); })) << "the cleared ladder's toast";
    player.wait(2);
    tapButton("endlessReset");
    player.app().step(5);
    // The test before this one meets an offer on the same button, so this tells the two refusals
    // apart.
    EXPECT_EQ(shownOffer(), nullptr) << "no resets left: a toast, no offer";
    player.wait(2);
    tapAndWaitFor("endlessRules", "rulesClose");
    player.shoot("endless-challenge-rules");
    tapButton("rulesClose");
}

}
}

namespace arena_journeys {
namespace {

// A reset that the record allows: VIP 6 and below are offered a recharge, VIP 7 and above are told nothing.
TEST_F(ActivityJourney, AnEndlessResetOffersARechargeOnlyBelowVipSeven)
{
    signInForArena();
    // A reference to the client's live player, so the changes below reach the screens at once
    // without any message from the server.
    auto& state = *ZPlayerManager::instance()->player;
    state.endlessCanReset = true;
    // The two levels on either side of the limit.
    for (const auto& [vip, offered] : {std::pair{6, true}, std::pair{7, false}}) {
        state.vipLevel = vip;
        // Created anew for each level and never added to the scene; the reference alone keeps it
        // alive while its button handler is called directly.
        const engine::Ref<ZEndlessChallenge> screen(ZEndlessChallenge::create());
        screen->resetBtn(nullptr);
        player.app().step(2);
        EXPECT_EQ(shownOffer() != nullptr, offered) << "VIP " << vip;
        // Without this the offer from VIP 6 would still be found in the pass for VIP 7, which
        // expects none.
        if (auto* offer = shownOffer())
            offer->removeFromParent();
    }
}

}
}

namespace arena_journeys {
namespace {

// Moves of 5 points or less are still a tap; a quick drag flings the list on, a slow one stops where it was let go,
// and a list dragged past its top springs back.
TEST_F(ActivityJourney, TheActivityListTellsATapFromADragAndFlingsOnlyAQuickOne)
{
    signInForArena();
    openActivities();
    auto& app = player.app();
    auto* list = activities()->list();
    const auto* group = support::findByName("activityGroup17");
    ASSERT_NE(group, nullptr);
    // A row lays out around its own position.
    const engine::Point at = group->parent()->convertToWorldSpace(group->position());
    app.press(at);
    app.step();
    // The moves add up to 12 points, yet each is only 4. The limit applies to a single move and
    // not to the distance from the press.
    for (int k = 1; k <= 3; ++k) {
        app.moveTo({at.x, at.y + 4.0f * static_cast<float>(k)});
        app.step();
    }
    app.release();
    app.step(2);
    EXPECT_TRUE(list->unfolded()) << "three moves of 4 points are a tap";
    player.wait(1);
    // Unfolding the group made the list longer than its view; without that there would be no room
    // for the drags below to move it.
    ASSERT_GT(list->contentHeight(), list->contentSize().height);

    // The list times a drag by the game's clock, which moves a frame at a time.
    // Moves outside the list's view are not followed.
    const auto drag = [&](float startY, float dy, int holdFrames) {
        const engine::Point from = list->convertToWorldSpace({0, startY});
        app.press(from);
        app.step();
        for (int k = 1; k <= 3; ++k) {
            // For a dy of 90 each step is 30 points, well over the limit for a tap.
            app.moveTo({from.x, from.y + dy * static_cast<float>(k) / 3});
            app.step();
        }
        // The hold is what makes a drag slow: it lengthens the time between press and release
        // without adding distance.
        app.step(holdFrames);
        app.release();
        app.step();
        // A second for the fling or the spring to finish, so the position returned is final.
        player.wait(1);
        return list->content()->position().y;
    };
    const float quick = drag(-100, 90, 0);
    // The finger accounts for 90 points; anything above that is the fling, which must add more
    // than 100.
    EXPECT_GT(quick, 90 + 100) << "a quick drag flings on";
    // Read after the fling has settled. It is above 190, so moving back by 90 stays clear of the
    // top and no spring disturbs the slow drag.
    const float before = list->content()->position().y;
    const float slow = drag(-100, -90, 40);
    EXPECT_NEAR(slow, before - 90, 1) << "a slow drag stops where it was let go";
    // Content position 0 is the top of the list. The finger goes from 250 above the centre to 200
    // below it, staying inside the view while it pulls the content down past its top.
    EXPECT_NEAR(drag(250, -450, 40), 0, 1) << "past the top it springs back";
}

}
}
