// A player goes into the arena from the home view: reads the rules, seeks a rival, refreshes it for free and for
// diamonds, fights, sees the result and the promotion; buys attempts, reads the ranking and takes revenge.
#include "tests/journeys/arena/ArenaPlayer.h"

#include "ZArena/ZArenaBattleFormation.h"
#include "ZArena/ZArenaContainer.h"
#include "ZArena/ZArenaLinks.h"
#include "ZArena/ZArenaRace.h"
#include "ZArena/ZArenaRank.h"
#include "ZArena/ZArenaSettlement.h"
#include "ZBattle/ZBattleLayer.h"
#include "ZData/ZBattle/ZBattleManager.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/dialogs/quickbuy/ZPBPUpPrompt.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/tabs/ZTagList.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "hero/team/ZHeroTeamUI.h"
#include "localserver/pushes/Push.h"
#include "mainscene/ZMainScene.h"
#include "shop/exchange/ZPresitigeShop.h"
#include "tests/support/engine/Screen.h"

namespace arena_journeys {
namespace {

using localserver::Role;

// Fixture for the arena tests, adding ways to reach the hall and to ask which screen is showing.
// The two screen getters look at the current node on each call, so a result other than null also
// tells which screen is up.
class ArenaJourney : public ArenaPlayer {
protected:
    // Starts from the home view. Waiting for the start button shows that the hall is built, and
    // the 20 extra steps let it settle before a test taps or reads anything.
    void openArena()
    {
        tapAndWaitFor("arena", "arenaStart");
        player.app().step(20);
    }

    // Null while another screen, such as the team or the rival's screen, is the shown node, so
    // tests assert on it before using it.
    ZArenaContainer* hall() { return dynamic_cast<ZArenaContainer*>(main().curShowNode()); }

    ZArenaBattelFormation* formation() { return dynamic_cast<ZArenaBattelFormation*>(main().curShowNode()); }

    // A missing node and a node that is not a label both give "(none)". A failed comparison then
    // prints a readable text instead of crashing on a null pointer.
    std::string labelText(std::string_view name)
    {
        const auto* label = dynamic_cast<const engine::Label*>(support::findByName(name));
        return label ? label->string() : std::string("(none)");
    }
};

TEST_F(ArenaJourney, TheHallShowsTheRaceTabWithTheRulesAndTheTeams)
{
    signInForArena();
    openArena();
    ASSERT_NE(hall(), nullptr);
    EXPECT_TRUE(player.sees("95/100")) << "score 95.5 in the band 0-100";
    EXPECT_TRUE(player.sees("Tries left today:"));
    const auto* redPoint = support::findByName("arenaDefenceRedPoint");
    // The red point may be absent or merely hidden; both count as not showing.
    EXPECT_TRUE(redPoint == nullptr || !support::isShown(*redPoint));
    player.shoot("hall-race");

    tapAndWaitFor("arenaRules", "rulesClose");
    player.shoot("hall-rules");
    tapButton("rulesClose");
    player.app().step(10);

    // A team opens the team screen, whose back button brings the hall back.
    tapAndWaitFor("arenaTeam0", "teamBack");
    auto* team = dynamic_cast<ZHeroTeamUI*>(main().curShowNode());
    ASSERT_NE(team, nullptr);
    player.shoot("hall-team");
    // The player swaps the first arena team's left and right heroes; leaving saves the team.
    const auto before = stored().arena.teams.at(0).heroes;
    tapButton("teamRearrange");
    ASSERT_TRUE(team->isRearranging());
    // Gives the middle of a hero's place in world coordinates, which the drag needs. The place's
    // rectangle is relative to the team screen, so half its size is added to its origin before the
    // conversion.
    const auto placeCentre = [&](int place) {
        const engine::Rect r = team->placeRect(place);
        return team->convertToWorldSpace(r.origin + engine::Point(r.size.width / 2, r.size.height / 2));
    };
    // Dragging place 0 onto place 2 swaps the two and leaves the middle alone: heroes A, B, C
    // become C, B, A, as the three checks below expect.
    player.drag(placeCentre(0), placeCentre(2));
    tapButton("teamBack"); // leaves rearranging
    player.app().step(5);
    // The same button needs a second tap, because the first one only ended the rearranging. This
    // one leaves the screen, and the stored team is read after that.
    tapAndWaitFor("teamBack", "arenaStart");
    EXPECT_NE(hall(), nullptr);
    const auto after = stored().arena.teams.at(0).heroes;
    EXPECT_EQ(after[0], before[2]);
    EXPECT_EQ(after[1], before[1]);
    EXPECT_EQ(after[2], before[0]);
}

TEST_F(ArenaJourney, SeekingRefreshingAndFightingARival)
{
    signInForArena();
    openArena();
    tapAndWaitFor("arenaStart", "arenaChallenge");
    ASSERT_NE(formation(), nullptr);
    EXPECT_EQ(labelText("arenaEnemyName"), "Brook") << "the rival nearest to 95.5 points";
    // With a free refresh left the label counts it, "x1". Once it is used, the same label shows
    // the price in diamonds, "x20".
    EXPECT_EQ(labelText("arenaRefreshCount"), "x1");
    player.shoot("formation");

    tapButton("arenaRefresh");
    // Waits for the stored count and the label together, since the server's role and the screen
    // need not change in the same step.
    ASSERT_TRUE(
        stepUntil([&] { return stored().arena.freeRefreshes == 0 && labelText("arenaRefreshCount") == "x20"; }));
    EXPECT_EQ(labelText("arenaEnemyName"), "Ember") << "a refresh brings another rival";
    player.shoot("formation-refreshed");

    // Unlike the free refresh, a paid one first asks for confirmation, so the rival stays until
    // the prompt's OK is tapped.
    tapAndWaitFor("arenaRefresh", "promptOk");
    player.shoot("formation-refresh-price");
    tapButton("promptOk");
    // The name turns from Ember back to Brook only when the paid refresh has gone through, so the
    // diamonds are read after this wait. The price of 20 takes them from 500 to 480.
    ASSERT_TRUE(stepUntil([&] { return labelText("arenaEnemyName") == "Brook"; }));
    EXPECT_EQ(stored().profile.diamonds, 480);
    player.app().step(5);

    // A practice fight spends no attempt and sends no result; its result popup leads back to the hall.
    tapButton("arenaPractice");
    ASSERT_TRUE(stepUntil([] { return ZBattleLayer::current() != nullptr; })) << "the practice never started";
    // Still the full five attempts; the real challenge further down brings the count to four.
    EXPECT_EQ(stored().arena.challengesLeft, 5);
    player.shoot("battle-practice");
    ASSERT_TRUE(playToTheResult());
    player.shoot("result-practice");
    closeTheResult();
    EXPECT_EQ(stored().arena.score, 9550) << "a practice counts nothing";

    // The plain challenge after it is no practice: it spends an attempt and the server counts its result.
    const int64_t brook = computerPlayer("Brook");
    // The number of records is taken before the fight so that the later check can ask for exactly
    // one more, whatever the rival already holds.
    const size_t brookDefences = server.roleOfPlayer(brook)->arena.defences.size();
    tapAndWaitFor("arenaStart", "arenaChallenge");
    tapButton("arenaChallenge");
    ASSERT_TRUE(stepUntil([] { return ZBattleLayer::current() != nullptr; })) << "the challenge never started";
    EXPECT_EQ(stored().arena.challengesLeft, 4);
    ASSERT_TRUE(playToTheResult());
    // The half second outlasts the 0.3 s after which a won result looks for a promotion.
    player.wait(0.5);
    player.shoot("result-challenge");
    const Role after = stored();
    // Either side may win this fight, so the checks from here on depend on the outcome instead of
    // expecting a victory.
    const bool won = resultWon();
    const auto* battle = ZBattleManager::instance();
    // Scores are stored in hundredths of a point. A win of 10 points takes 9550 to 10550, while a
    // loss of 5 points takes it to 9050.
    EXPECT_EQ(after.arena.score, won ? 9550 + battle->arenaWinScore : 9550 - battle->arenaLossScore)
        << "the score moves by what the start announced";
    EXPECT_EQ(battle->arenaLossScore, 500);
    EXPECT_EQ(after.profile.arenaHonour, won ? 20 : 10);
    // Compares the client's own copy of the score with the server's, because the result popup
    // relies on the new score having arrived first.
    EXPECT_EQ(ZPlayerManager::instance()->player->arenaScore, after.arena.score)
        << "the new score came before the result";
    if (won) {
        // 95.5 + 10 points reach the second band, a new best: the promotion offers its reward.
        ASSERT_TRUE(waitFor("arenaPromotionClose"));
        EXPECT_TRUE(player.sees("x100"));
        player.shoot("promotion-after-fight");
    }
    // Fetched again after the fight, so that the rival's role is read with the new record in it.
    const auto defender = server.roleOfPlayer(brook);
    ASSERT_EQ(defender->arena.defences.size(), brookDefences + 1) << "the rival keeps a record of the attack";
    EXPECT_EQ(defender->arena.defences.back().attackerId, stored().playerId);
    closeTheResult();
}

TEST_F(ArenaJourney, AVictoryThatReachesANewBandShowsThePromotion)
{
    // Sets up the server as if a fight had just been won: 10750 is 107.50 points, past the first
    // band's end at 100, while the best band is still 1. The popup can then be opened directly,
    // without playing a battle.
    signInForArena([](Role& role) {
        role.arena.score = 10750;
        role.arena.bestBand = 1;
        role.arena.bandReward = 50;
    });
    openArena();
    // What the battle scene opens when the result of a won arena battle has come.
    ZArenaSettlement::show(ZArenaSettlement::Victory, 12.5f, 10, {}, ZArenaSettlement::ScoreAndHonour);
    player.app().step(17);
    // The change is passed as 12.5 and must be shown with two decimals.
    EXPECT_TRUE(player.sees("12.50"));
    player.shoot("result-victory");
    player.wait(0.5);
    ASSERT_TRUE(waitFor("arenaPromotionClose"));
    EXPECT_TRUE(player.sees("x50")) << "band 2 is a new best, so its reward shows";
    player.shoot("promotion");
    // Closing the promotion leaves the result popup below it open, so a second tap, in the middle
    // of the screen, is needed to close that one.
    tapButton("arenaPromotionClose");
    player.app().step(5);
    EXPECT_EQ(support::findByName("arenaPromotion"), nullptr);
    player.tapAt(engine::Director::instance().winSize().center());
    player.app().step(5);
    EXPECT_EQ(support::findByName("arenaResult"), nullptr);

    // Closed before the promotion's 0.3 s: the check goes with it.
    ZArenaSettlement::show(ZArenaSettlement::Victory, 12.5f, 10, {}, ZArenaSettlement::ScoreAndHonour);
    // Three steps end well before the 0.3 s check, so the tap closes the popup while the check is
    // still pending.
    player.app().step(3);
    player.tapAt(engine::Director::instance().winSize().center());
    // Waits twice as long as the check's delay, so a promotion that outlived its popup would be on
    // screen by now.
    player.wait(0.6);
    EXPECT_EQ(support::findByName("arenaResult"), nullptr);
    EXPECT_EQ(support::findByName("arenaPromotion"), nullptr) << "the promotion came after its popup had gone";

    ZArenaSettlement::show(ZArenaSettlement::Defeat, -3.5f, 5, {}, ZArenaSettlement::ScoreAndHonour);
    player.app().step(30);
    player.shoot("result-defeat");
    player.wait(0.5);
    EXPECT_EQ(support::findByName("arenaPromotion"), nullptr) << "a defeat never looks for a promotion";
    player.tapAt(engine::Director::instance().winSize().center());
    player.app().step(5);

    // A defeat that cost no score: the battle divides 0 by -100.
    ZArenaSettlement::show(ZArenaSettlement::Defeat, static_cast<float>(0 / -100.0), 5, {},
                           ZArenaSettlement::ScoreAndHonour);
    player.app().step(17);
    EXPECT_TRUE(player.sees("0.00"));
    // Dividing 0 by -100.0 gives negative zero. It compares equal to zero but is usually printed
    // with its sign, so only the shown text can tell whether the sign was dropped.
    EXPECT_FALSE(player.sees("-0.00"));
}

TEST_F(ArenaJourney, WithNoAttemptsLeftThePlayerBuysOneThenReadsTheRankingAndTakesRevenge)
{
    // Looked up before signing in because the setup below needs the id for the attack records.
    const int64_t brook = computerPlayer("Brook");
    signInForArena([&](Role& role) {
        role.arena.challengesLeft = 0;
        // 3,725,000 ms are 1 hour, 2 minutes and 5 seconds, the time left on the countdown when
        // the test's clock starts.
        role.arena.freeChallengeMs = support::kStartOfTime + 3'725'000;
        // Both records carry a positive change in hundredths, and the won flag decides the sign.
        // This lost defence of 450 is listed as "-4.50 points", and the won one of 300 below as
        // "+3.00 points".
        role.arena.defences.push_back({.id = 71,
                                       .attackerId = brook,
                                       .revenged = 0,
                                       .scoreChange = 450,
                                       .won = 0,
                                       .attackMs = support::kStartOfTime - 60'000});
        role.arena.defences.push_back({.id = 72,
                                       .attackerId = brook,
                                       .revenged = 0,
                                       .scoreChange = 300,
                                       .won = 1,
                                       .attackMs = support::kStartOfTime - 30'000});
    });
    openArena();
    // Comparing only up to the tens of seconds leaves room for the time spent opening the hall:
    // the text holds from 01:02:05 down to 01:02:00.
    EXPECT_EQ(labelText("arenaNextFree").substr(0, 8), "(01:02:0") << "the countdown to the next free attempt";
    player.shoot("hall-no-attempts");
    // With no attempts left, the start button offers one for sale instead of seeking a rival.
    tapAndWaitFor("arenaStart", "promptOk");
    player.shoot("buy-attempt");
    tapButton("promptOk");
    ASSERT_TRUE(stepUntil([&] { return stored().arena.challengesLeft == 1; }));
    EXPECT_EQ(stored().profile.diamonds, 470);
    EXPECT_EQ(stored().arena.challengesBought, 1);
    player.app().step(10);
    // The countdown goes away once an attempt is available again. The bought attempt is kept for
    // the revenge at the end of this test.
    EXPECT_EQ(support::findByName("arenaNextFree"), nullptr);

    tapTab("arenaTabs", ZArenaContainer::kRankTab);
    ASSERT_TRUE(waitFor("arenaRankList"));
    player.wait(1);
    EXPECT_TRUE(player.sees("Vale"));
    EXPECT_EQ(labelText("arenaMyRank"), "4") << "behind Vale (520), Thorn (310) and Ember (160)";
    player.shoot("ranking");

    // A ranked player's hero card opens that hero, read only, over the ranking.
    ASSERT_FALSE(hall()->rankPage()->rows().empty());
    const auto& top = *hall()->rankPage()->rows().front();
    // A slot without a size has no card to hit, and the tap below would land on a meaningless
    // point.
    ASSERT_GT(top.slotRect(1).size.width, 0) << "the leader of the first row";
    player.tapAt(top.convertToWorldSpace(top.slotRect(1).center()));
    ASSERT_TRUE(waitFor("heroDetailBack")) << "the hero card opened no detail";
    // The detail lies over the hall and does not replace it as the shown node, which is why
    // closing it brings the ranking back at once.
    EXPECT_NE(dynamic_cast<ZArenaContainer*>(main().curShowNode()), nullptr) << "the hall stays under the detail";
    player.wait(1);
    player.shoot("ranking-hero");
    tapButton("heroDetailBack");
    ASSERT_TRUE(stepUntil([] { return support::findByName("heroDetailBack") == nullptr; }));
    EXPECT_TRUE(waitFor("arenaRankList"));

    tapTab("arenaTabs", ZArenaContainer::kDefenceTab);
    ASSERT_TRUE(waitFor("arenaDefenceList"));
    player.wait(1);
    EXPECT_TRUE(player.sees("-4.50 points"));
    EXPECT_TRUE(player.sees("+3.00 points"));
    player.shoot("defence-records");
    tapAndWaitFor("arenaRevenge", "arenaChallenge");
    auto* revenge = formation();
    ASSERT_NE(revenge, nullptr);
    // A revenge uses the same screen as a normal match, in another mode. The rival is fixed by the
    // record, so the refresh button must not be clickable.
    EXPECT_TRUE(revenge->container()->revengeMode());
    EXPECT_FALSE(dynamic_cast<ZButton*>(support::findByName("arenaRefresh"))->isCanClick());
    EXPECT_EQ(labelText("arenaEnemyName"), "Brook");
    player.shoot("revenge-formation");
    // Leaves once without fighting, to check the way back, and then enters the same revenge again
    // for the battle.
    tapButton("arenaFormationBack");
    ASSERT_TRUE(waitFor("arenaDefenceList")) << "the way back from a revenge is the defence tab";
    player.wait(1);

    tapAndWaitFor("arenaRevenge", "arenaChallenge");
    tapButton("arenaChallenge");
    ASSERT_TRUE(stepUntil([] { return ZBattleLayer::current() != nullptr; })) << "the revenge never started";
    EXPECT_EQ(ZBattleLayer::current()->battleType(), ZBattleManager::ArenaRevenge);
    // A revenge costs an attempt too: the one bought earlier is spent here, from 1 to 0. Without
    // that purchase this count would not show it.
    EXPECT_EQ(stored().arena.challengesLeft, 0);
    ASSERT_TRUE(playToTheResult());
    const bool won = resultWon();
    player.wait(0.5);
    player.shoot("result-revenge");
    // The front record is number 71, the defence that was lost. A lost revenge must leave its mark
    // at 0.
    EXPECT_EQ(stored().arena.defences.front().revenged, won ? 1 : 0) << "a won revenge marks its record";
    closeTheResult();
}

TEST_F(ArenaJourney, WithTheDaysPurchasesUsedUpTheOfferLeadsToTheRechargeAndBackToTheHall)
{
    // Two purchases are the day's limit here, so OK on the purchase prompt brings up the offer
    // instead of another attempt.
    signInForArena([](Role& role) {
        role.arena.challengesLeft = 0;
        role.arena.challengesBought = 2;
    });
    openArena();
    tapAndWaitFor("arenaStart", "promptOk");
    tapButton("promptOk");
    player.app().step(5);
    ZPBPUpPrompt* offer = nullptr;
    // The assignment inside the condition is intended: it keeps the offer for the checks below as
    // soon as one is shown.
    ASSERT_TRUE(stepUntil([&] { return (offer = shownOffer()) != nullptr; }));
    EXPECT_EQ(offer->kind(), ZPBPUpPrompt::PurchasesUsedUp);
    // The type and its parameters form the way back that the offer carries to the recharge, here
    // to the hall. The offer made on the rival's screen carries other values.
    EXPECT_EQ(offer->backType, 30);
    EXPECT_EQ(offer->backParams, std::vector<std::string>{"0"});
    player.shoot("purchases-used-up");
    EXPECT_EQ(stored().arena.challengesBought, 2) << "nothing was sent";
}

}
}

namespace arena_journeys {
namespace {

TEST_F(ArenaJourney, TheTeamScreenOpenedFromTheRivalsScreenComesBackToTheSameRival)
{
    signInForArena();
    openArena();
    tapAndWaitFor("arenaStart", "arenaChallenge");
    ASSERT_NE(formation(), nullptr);
    ASSERT_EQ(labelText("arenaEnemyName"), "Brook");
    // Holds the number of free refreshes, not rivals. An unchanged count afterwards shows that
    // coming back did not use up a refresh.
    const auto rivals = stored().arena.freeRefreshes;

    // The player's own team column opens the team screen; its back button brings the rival's screen back.
    tapAndWaitFor("arenaOwnTeam0", "teamBack");
    EXPECT_NE(dynamic_cast<ZHeroTeamUI*>(main().curShowNode()), nullptr);
    player.shoot("formation-team");
    // The same back button leads to the hall when the team screen was opened from there, so that
    // screen has to keep track of where it came from.
    tapAndWaitFor("teamBack", "arenaChallenge");
    ASSERT_NE(formation(), nullptr) << "the way back did not lead to the rival's screen";
    player.app().step(5);
    EXPECT_EQ(labelText("arenaEnemyName"), "Brook") << "the same rival, not a new one";
    EXPECT_EQ(stored().arena.freeRefreshes, rivals);
    player.shoot("formation-after-team");

    // And that screen's own back still leads to the hall.
    tapAndWaitFor("arenaFormationBack", "arenaStart");
    EXPECT_NE(hall(), nullptr);
}

// Adds nothing to the fixture; it only gives the exchange test a suite name of its own, by which
// it can be filtered.
class ArenaExchange : public ArenaJourney {};

TEST_F(ArenaExchange, TheExchangeTabSpendsHonourOnce)
{
    signInForArena([](Role& role) { role.profile.arenaHonour = 250; });
    openArena();
    auto* tabs = dynamic_cast<ZTagList*>(support::findByName("arenaTabs"));
    ASSERT_NE(tabs, nullptr);
    player.tap(*tabs->textSprite(2));
    // The page does not exist until its tab is opened. A cast of null gives null, so the condition
    // simply stays false until then.
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<ZPresitigeShop*>(hall()->exchangePage()) != nullptr; }));
    player.wait(1);
    auto& shop = *dynamic_cast<ZPresitigeShop*>(hall()->exchangePage());
    ASSERT_EQ(shop.goods().size(), 8u);
    EXPECT_TRUE(player.sees("250"));
    player.shoot("hall-exchange");
    // Copied, so that its id and price stay usable for the checks whatever the shop does to its
    // list after the exchange.
    const SPLingShi first = shop.goods().front();
    tapButton("exchange" + std::to_string(first.goodsId));
    ASSERT_TRUE(stepUntil([&] { return player.sees("Exchanged!"); }));
    EXPECT_EQ(stored().profile.arenaHonour, 250 - first.price);
    // Too little honour left for the second good: a toast, and nothing is sent.
    const SPLingShi second = shop.goods().at(1);
    // Makes sure that the second good really is out of reach. If the first cost 100, 150 honour
    // would be left and the second would have to cost more than 150.
    ASSERT_GT(second.price, 250 - first.price);
    tapButton("exchange" + std::to_string(second.goodsId));
    ASSERT_TRUE(stepUntil([&] { return player.sees("Not enough honour."); }));
    // The same balance as after the first exchange, so the refused one took nothing.
    EXPECT_EQ(stored().profile.arenaHonour, 250 - first.price);
}

}
}

namespace arena_journeys {
namespace {

TEST_F(ArenaJourney, TheDefenceTabClearsItsRedPointAndEachPageSlidesOutBeforeTheNextShows)
{
    signInForArena();
    // The flag is set on the client by hand, and the hall is opened straight on the defence tab,
    // so no tap on a tab is involved in clearing it.
    ZPlayerManager::instance()->player->newDefenceRecord = true;
    ASSERT_TRUE(arena::openScreen([] { return ZArenaContainer::create(ZArenaContainer::kDefenceTab); }));
    player.app().step(2);
    ASSERT_NE(hall(), nullptr);
    EXPECT_FALSE(ZPlayerManager::instance()->player->newDefenceRecord) << "opening the tab reads the new records";
    const auto* redPoint = support::findByName("arenaDefenceRedPoint");
    EXPECT_TRUE(redPoint == nullptr || !support::isShown(*redPoint));
    ASSERT_NE(hall()->defencePage(), nullptr);
    player.wait(1);
    EXPECT_EQ(support::findByName("arenaDefenceList"), nullptr) << "no records: the empty page";
    player.shoot("defence-none");

    tapTab("arenaTabs", ZArenaContainer::kExchangeTab);
    // Pages are built on first use, so the pointer is checked before the visibility.
    ASSERT_TRUE(stepUntil([&] { return hall()->exchangePage() && hall()->exchangePage()->isVisible(); }));
    player.wait(1);
    // The exchange page slides out first; the race page comes when it has gone.
    tapTab("arenaTabs", ZArenaContainer::kRaceTab);
    // Two steps fall within the slide: the old page must still be visible, and the race page,
    // never opened in this test, may not even exist yet.
    player.app().step(2);
    EXPECT_TRUE(hall()->racePage() == nullptr || !hall()->racePage()->isVisible());
    EXPECT_TRUE(hall()->exchangePage()->isVisible());
    ASSERT_TRUE(waitFor("arenaStart"));
    EXPECT_FALSE(hall()->exchangePage()->isVisible());

    // Back on the exchange tab the same page slides in again, its goods in their places.
    auto* shop = dynamic_cast<ZPresitigeShop*>(hall()->exchangePage());
    ASSERT_NE(shop, nullptr);
    tapTab("arenaTabs", ZArenaContainer::kExchangeTab);
    ASSERT_TRUE(waitFor("exchange" + std::to_string(shop->goods().front().goodsId)));
    player.wait(1);
    // The same pointer as before shows that the page was kept while hidden and not built anew.
    EXPECT_EQ(hall()->exchangePage(), shop);
    player.shoot("hall-exchange-again");
}

}
}

namespace arena_journeys {
namespace {

// With the race and the defence pages both built, one purchase reply is read by both from its start.
TEST_F(ArenaJourney, OnePurchaseReplyIsReadByTheRaceAndTheDefencePages)
{
    signInForArena([](Role& role) { role.arena.challengesLeft = 0; });
    openArena();
    // The hall opened on the race page, and going to the defence tab builds the second page while
    // the first one stays, so both now listen for the reply.
    tapTab("arenaTabs", ZArenaContainer::kDefenceTab);
    ASSERT_TRUE(stepUntil([&] { return hall()->defencePage() != nullptr; }));
    player.app().step(5);

    // The reply is handed to the hall directly and the server takes no part, so the new count has
    // to be set by hand for the race page to show.
    ZPlayerManager::instance()->player->arenaChallengesLeft = 1;
    ZByteBuffer done;
    // A reply begins with a code. Zero means success and nothing follows it; the refusal below has
    // another code and then the text to show.
    done.writeInt(0);
    hall()->buyTimesServerMsgFunc(&done);
    EXPECT_TRUE(stepUntil([&] { return player.sees("Purchase complete!"); })) << "the defence page's toast";
    tapTab("arenaTabs", ZArenaContainer::kRaceTab);
    ASSERT_TRUE(waitFor("arenaStart"));
    // The race page was hidden when the reply came, yet its label must already show the new count.
    EXPECT_EQ(labelText("arenaAttempts"), "1") << "the race page's attempts";
    player.wait(3);

    ZByteBuffer refused;
    refused.writeInt(3);
    refused.writeString("The shop is closed.");
    hall()->buyTimesServerMsgFunc(&refused);
    EXPECT_TRUE(stepUntil([&] { return player.sees("The shop is closed."); }));
    player.wait(0.6);
    int toasts = 0;
    for (const auto& text : player.textOnScreen())
        toasts += text == "The shop is closed." ? 1 : 0;
    // If the second page went on reading where the first had stopped, it would find neither code
    // nor text and only one toast would appear.
    EXPECT_EQ(toasts, 2) << "both pages show the server's text";
}

}
}

namespace arena_journeys {
namespace {

// A paid refresh without the diamonds: the recharge offer, whose way back is this rival's screen.
TEST_F(ArenaJourney, APaidRefreshWithoutTheDiamondsOffersARechargeThatComesBackToTheRival)
{
    // 19 diamonds are one short of the price of 20, and with no free refresh the label shows that
    // price from the start.
    signInForArena([](Role& role) {
        role.profile.diamonds = 19;
        role.arena.freeRefreshes = 0;
    });
    openArena();
    tapAndWaitFor("arenaStart", "arenaChallenge");
    EXPECT_EQ(labelText("arenaRefreshCount"), "x20");
    // The price prompt comes up even though the diamonds are short; the recharge offer follows
    // only after its OK.
    tapAndWaitFor("arenaRefresh", "promptOk");
    tapButton("promptOk");
    ZPBPUpPrompt* offer = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (offer = shownOffer()) != nullptr; }));
    EXPECT_EQ(offer->kind(), ZPBPUpPrompt::DiamondsShort);
    EXPECT_EQ(offer->backType, 31);
    EXPECT_EQ(offer->backParams, std::vector<std::string>{"-1"});
    player.wait(0.5);
    player.shoot("formation-diamonds-short");
    EXPECT_EQ(stored().profile.diamonds, 19) << "nothing was sent";

    // Its OK opens the recharge list; the way back it left is this rival's screen, in match mode.
    tapButton("promptOk");
    ASSERT_TRUE(waitFor("chargeBuy1")) << "the offer did not lead to the recharge list";
    // Follows the stored way back directly, in place of going through the recharge screen's own
    // controls.
    ZUtility::instance()->jumpToBeforeUI();
    ASSERT_TRUE(waitFor("arenaChallenge"));
    ASSERT_NE(formation(), nullptr);
    // The revenge mode is off, so the parameter "-1" led back to an ordinary match and not to an
    // attack record.
    EXPECT_FALSE(formation()->container()->revengeMode());
    EXPECT_EQ(labelText("arenaEnemyName"), "Brook") << "the same rival";
}

}
}
