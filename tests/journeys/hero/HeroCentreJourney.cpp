// A player opens the hero centre from the home view, looks through the list, recruits a hero whose soul stones are
// complete, meets a refusal when the server no longer agrees, and goes home again.
#include "tests/journeys/hub/SignedIn.h"
#include "tests/support/engine/Screen.h"

#include "ZData/ZBattle/ZBattleManager.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZFB/ZFBChooseUI.h"
#include "ZUtility/dialogs/prompt/ZPromptUI.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/tabs/ZTagList.h"
#include "engine/render/Sprite.h"
#include "hero/center/ZHeroCenterContainer.h"
#include "hero/center/ZHeroListContainer.h"
#include "hero/center/ZHeroListShowUI.h"
#include "hero/center/ZHeroScrollItem.h"
#include "hero/iteminfo/ZDropSources.h"
#include "hero/iteminfo/ZItemInfo.h"
#include "hero/soulstone/ZSoulStoneShop.h"
#include "localserver/pushes/Push.h"
#include "mainscene/ZMainScene.h"

#include <algorithm>

namespace hero {
namespace {

using localserver::Role;

// Stones of hero 103. The role gets 30 of them, the full price of one recruit, so this hero's card
// is complete.
constexpr int32_t kCompleteStones = 2103;
// Stones of hero 110. With 12 of the 30 needed, its card counts as started but stays incomplete.
constexpr int32_t kSomeStones = 2110;

// Adds to the role the account already has, which holds one hero: with hero 109 that makes the two
// owned cards the tests count.
void collector(Role& role)
{
    // A recruit costs 10,000, so an accepted one leaves 40,000 and a refused one leaves this
    // figure untouched.
    role.profile.gold = 50'000;
    role.heroes.push_back({.id = 0, .code = 109, .level = 10});
    role.items.push_back({.id = 0, .code = kCompleteStones, .count = 30});
    role.items.push_back({.id = 0, .code = kSomeStones, .count = 12});
    // The first of the stones' two drop sources can be played, the second not yet.
    role.dungeons.stars.push_back({20102, 0});
}

// The accessors ask the main layer for its current screen on each call and store nothing, so they
// stay right after a screen is replaced. Call page() only while the hero centre is showing.
class HeroCentre : public hub::SignedIn {
protected:
    HeroCentre() : SignedIn("hero") {}

    // Gives null when another screen, or none, is showing. The tests rely on that to tell whether
    // the player has arrived at the centre.
    ZHeroCenterContainer* centre() { return dynamic_cast<ZHeroCenterContainer*>(main().curShowNode()); }
    ZHeroListShowUI& page() { return *centre()->listPage(); }

    // Returns void because ASSERT_NE leaves the function it stands in with a plain return.
    void openCentre()
    {
        tapButton("menuHeroes");
        player.wait(1.2); // the darkening, then the rows slide in
        ASSERT_NE(centre(), nullptr) << "the hero centre did not open";
    }

    // A card's position is relative to its parent, which moves as the list scrolls, so it is
    // converted to a world point at the moment of the tap.
    void tapCard(const ZHeroScrollItem& card) { player.tapAt(card.parent()->convertToWorldSpace(card.position())); }

    // Gives null when no recruit card carries the code. That is the expected answer once the hero
    // has been recruited, so the tests look a card up again and do not keep an old pointer.
    const ZHeroScrollItem* recruitCard(int32_t heroCode)
    {
        for (const auto& card : page().recruitCards())
            if (card->heroCode == heroCode)
                return card;
        return nullptr;
    }
};

// Recruits sort by stones first and by hero code among equals: 103 with 30 stones, 110 with 12,
// then the other 14, whose codes must rise.
TEST_F(HeroCentre, ListsOwnedHeroesBestFirstThenRecruitsByStonesOwned)
{
    signIn(collector);
    openCentre();
    const auto& owned = page().ownedCards();
    ASSERT_EQ(owned.size(), 2u);
    EXPECT_GE(owned[0]->combatPower, owned[1]->combatPower);
    EXPECT_EQ(owned[0]->heroCode, 109) << "the levelled hero is the stronger";
    const auto& recruits = page().recruitCards();
    ASSERT_EQ(recruits.size(), 16u) << "18 recruitable heroes, two owned";
    EXPECT_EQ(recruits[0]->heroCode, 103);
    EXPECT_TRUE(recruits[0]->stonesComplete);
    EXPECT_EQ(recruits[1]->heroCode, 110);
    EXPECT_EQ(recruits[1]->stonesOwned, 12);
    EXPECT_FALSE(recruits[1]->stonesComplete);
    // Then by hero code among equals.
    EXPECT_TRUE(std::is_sorted(recruits.begin() + 2, recruits.end(),
                               [](const auto& a, const auto& b) { return a->heroCode < b->heroCode; }));
    EXPECT_TRUE(player.sees("12/30"));
    EXPECT_TRUE(player.sees("30/30"));
    player.shoot("hero-centre");
}

// An upward drag raises the offset and a downward one lowers it. After either, the offset must
// come to rest between zero and the content height less the view.
TEST_F(HeroCentre, AFlingScrollsTheListAndItSnapsBackInsideItsEnds)
{
    signIn(collector);
    openCentre();
    ZHeroListContainer& list = *page().list();
    ASSERT_NE(list.scrollBar(), nullptr) << "sixteen recruit cards make the list taller than its view";
    const engine::Point centre = list.parent()->convertToWorldSpace(list.position());
    player.drag(centre + engine::Point(0, -200), centre + engine::Point(0, 200));
    // Long enough for the fling and any snap back to finish, so the offset is read at rest.
    player.wait(2);
    EXPECT_GT(list.offset(), 0) << "the list moved down its content";
    // The furthest offset is the content height less 520, where the last card meets the lower
    // edge. Half a point allows for float rounding.
    EXPECT_LE(list.offset(), list.contentHeight() - 520 + 0.5f);
    // The main layer holds its own copy of the scroll position, which has to follow the list.
    EXPECT_NEAR(main().heroListPosPercent, list.getPosPercent(), 0.01f);
    player.shoot("hero-centre-scrolled");
    // Cards outside the view are left out of each frame's drawing and stay visible to the game.
    EXPECT_TRUE(std::ranges::all_of(list.cards(), [](const auto& card) { return card->isVisible(); }));

    // Far past the top: it returns to the top in 0.3 s.
    player.drag(centre + engine::Point(0, 250), centre + engine::Point(0, -250));
    // With its neighbours this makes three pulls of 500 points, 1500 in all, to bring the list
    // past its top from wherever the first fling left it.
    player.drag(centre + engine::Point(0, 250), centre + engine::Point(0, -250));
    player.drag(centre + engine::Point(0, 250), centre + engine::Point(0, -250));
    player.wait(2);
    EXPECT_FLOAT_EQ(list.offset(), 0);
    EXPECT_FLOAT_EQ(main().heroListPosPercent, 0);
}

// Checks the result on three sides: the cards on the page, the role the server stores and the gold
// the client holds.
TEST_F(HeroCentre, RecruitingACompleteHeroCostsItsStonesAndGoldAndListsItAsOwned)
{
    signIn(collector);
    openCentre();
    const ZHeroScrollItem* card = recruitCard(103);
    ASSERT_NE(card, nullptr);
    tapCard(*card);
    player.app().step(3);
    EXPECT_TRUE(player.sees(ui::text("shifoujixu")));
    EXPECT_TRUE(player.sees("It costs 10000 gold."));
    player.shoot("recruit-prompt");
    tapButton("promptOk");
    // The recruit needs an answer from the server, so the test steps until the third owned card
    // appears instead of counting frames.
    ASSERT_TRUE(stepUntil([&] { return page().ownedCards().size() == 3; })) << "the list never showed the recruit";
    EXPECT_NE(support::findByName("heroReveal"), nullptr) << "the new hero is revealed";
    player.wait(1);
    EXPECT_EQ(recruitCard(103), nullptr);
    const auto stored = server.role(accountId);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->profile.gold, 40'000);
    EXPECT_TRUE(std::ranges::any_of(stored->heroes, [](const auto& hero) { return hero.code == 103; }));
    // All 30 stones are spent, and the entry itself must be gone, not kept with a count of zero.
    EXPECT_FALSE(std::ranges::any_of(stored->items, [](const auto& item) { return item.code == kCompleteStones; }));
    EXPECT_EQ(ZPlayerManager::instance()->player->gold, 40'000);
    player.shoot("recruited");
}

TEST_F(HeroCentre, ARecruitTheServerRefusesShowsItsReasonAndChangesNothing)
{
    signIn(collector);
    // The stones went elsewhere since the client heard of them.
    ASSERT_TRUE(server.changeRole(accountId, [](Role& role) {
        // Changed on the server without a push, so the client still believes in 30 stones, shows
        // the card as complete and lets the player confirm.
        std::erase_if(role.items, [](const auto& item) { return item.code == kCompleteStones; });
    }));
    openCentre();
    tapCard(*recruitCard(103));
    player.app().step(3);
    tapButton("promptOk");
    ASSERT_TRUE(stepUntil([&] { return player.sees("Not enough soul stones."); }));
    // Still the two heroes from the start; the gold below is unspent as well.
    EXPECT_EQ(page().ownedCards().size(), 2u);
    EXPECT_EQ(server.role(accountId)->profile.gold, 50'000);
    player.shoot("recruit-refused");
}

TEST_F(HeroCentre, TooLittleGoldOffersGoldInsteadOfSending)
{
    signIn([](Role& role) {
        // Has to run first, because collector sets the gold to 50,000 and would overwrite the
        // value below.
        collector(role);
        // One short of the 10,000 price, the closest amount that must still be turned down.
        role.profile.gold = 9'999;
    });
    openCentre();
    tapCard(*recruitCard(103));
    player.app().step(3);
    tapButton("promptOk");
    // Nothing is supposed to change, so there is no condition to step towards; a fixed second
    // gives a wrong request time to show its effect.
    player.wait(1);
    EXPECT_EQ(page().ownedCards().size(), 2u);
    EXPECT_EQ(server.role(accountId)->profile.gold, 9'999);
    EXPECT_TRUE(std::ranges::any_of(server.role(accountId)->items,
                                    [](const auto& item) { return item.code == kCompleteStones; }));
}

TEST_F(HeroCentre, AnIncompleteRecruitShowsWhereItsStonesComeFrom)
{
    signIn(collector);
    openCentre();
    tapCard(*recruitCard(110));
    player.app().step(3);
    // The panel is reached through its close button, whose parent it is. The cast gives null if
    // that parent is of another type.
    auto* panel = dynamic_cast<ZItemInfo*>(support::findByName("itemInfoClose")->parent());
    ASSERT_NE(panel, nullptr) << "the soul-stone panel did not open";
    EXPECT_EQ(panel->stonesOwned(), 12);
    EXPECT_TRUE(player.sees("(12/30)"));
    player.shoot("recruit-stone-info");
    tapButton("itemInfoClose");
    player.app().step(2);
    EXPECT_EQ(support::findByName("itemInfoClose"), nullptr);
    EXPECT_EQ(page().ownedCards().size(), 2u) << "nothing was recruited";
}

TEST_F(HeroCentre, ADropSourceLeadsToItsStageListAndBackToTheCentre)
{
    signIn(collector);
    openCentre();
    ZHeroListContainer& list = *page().list();
    const engine::Point middle = list.parent()->convertToWorldSpace(list.position());
    // A short drag of 120 points moves the list off its top, so the card is then tapped in a
    // scrolled list.
    player.drag(middle + engine::Point(0, -60), middle + engine::Point(0, 60));
    player.wait(1.5);
    ASSERT_GT(list.offset(), 0) << "the fling did not move the list";
    tapCard(*recruitCard(110));
    player.app().step(3);
    auto* panel = dynamic_cast<ZItemInfo*>(support::findByName("itemInfoClose")->parent());
    ASSERT_NE(panel, nullptr) << "the soul-stone panel did not open";
    ASSERT_EQ(panel->rows().size(), 2u) << "two sources, in their order";
    // Stage 20102 is open because collector gave it a star record, even one with 0 stars. Stage
    // 30102 has no record and stays shut.
    EXPECT_EQ(panel->rows()[0]->stageId, 20102);
    EXPECT_TRUE(panel->rows()[0]->open);
    EXPECT_EQ(panel->rows()[1]->stageId, 30102);
    EXPECT_FALSE(panel->rows()[1]->open) << "a stage without a record cannot be chosen";
    EXPECT_TRUE(player.sees("Elite Meadow Elite-Meadow Elite 2"));
    player.shoot("recruit-drop-sources");

    tapButton("dropGo");
    // The current node can be null between two screens, so it is tested before its name is read.
    ASSERT_TRUE(stepUntil([&] { return main().curShowNode() && main().curShowNode()->name() == "stageList"; }))
        << "the stage list did not open";
    player.wait(1);
    EXPECT_EQ(support::findByName("itemInfoClose"), nullptr) << "the panel closed on the way";
    // A cast to a reference throws on a wrong type instead of giving null; the wait above has
    // already settled that the stage list is showing.
    auto& stages = dynamic_cast<ZFBChooseUI&>(*main().curShowNode());
    EXPECT_EQ(stages.stageList(), "20101,20102,20103,20104");
    EXPECT_EQ(ZBattleManager::instance()->fbMapId, 201) << "the stage list shows the source's chapter";
    EXPECT_EQ(main().fbTypeIndex, 1) << "an elite stage";
    EXPECT_TRUE(std::ranges::any_of(stages.rows(), [](const auto& row) {
        return row->stageId() == 20102 && row->marked();
    })) << "the list points at the source's stage";
    player.shoot("drop-source-stage-list");

    tapButton("back");
    // Waits for the list page as well as the centre, because page() dereferences both.
    ASSERT_TRUE(stepUntil([&] { return centre() != nullptr && centre()->listPage(); }))
        << "back from the stage list did not reach the hero centre";
    player.wait(1);
    EXPECT_EQ(page().recruitCards().size(), 16u);
}

TEST_F(HeroCentre, APressOnAGoodThatARenewalTakesAwayOpensNothing)
{
    signIn(collector);
    openCentre();
    player.tap(*centre()->tabBar()->textSprite(1));
    // Finds the shop anew on each call and gives null while it is not on screen, so the waits can
    // poll it.
    auto shop = [] { return dynamic_cast<ZSoulStoneShop*>(support::findByName("soulStoneShop")); };
    ASSERT_TRUE(stepUntil([&] { return shop() != nullptr && shop()->cells().size() == 8; }));
    player.wait(0.5);
    const ZExchangeItem* last = shop()->cells().back();
    // Worked out before the renewal, since the cell it is measured from is among those taken away.
    const engine::Point at = last->parent()->convertToWorldSpace(last->position());
    auto& app = player.app();
    // Press, move and release are sent one by one, because a plain tap would leave no gap for the
    // renewal to arrive in.
    app.press(at);
    app.step(1);
    // The server renews the goods while the finger is down: two are left.
    changeAndPush([](Role& role) { role.shops.soulStone.resize(2); }, localserver::push::kSoulStoneShop);
    ASSERT_TRUE(stepUntil([&] { return shop() != nullptr && shop()->cells().size() == 2; }));
    // A small move delivers a touch event after the pressed cell has gone, before the release does
    // the same.
    app.moveTo(at + engine::Point(2, 2));
    app.step(1);
    app.release();
    app.step(3);
    EXPECT_EQ(support::findByName("shopPrompt"), nullptr);
}

TEST_F(HeroCentre, TheBackButtonGoesHomeAndForgetsTheScroll)
{
    signIn(collector);
    openCentre();
    // Set by hand to a value other than zero, so the zero at the end can only come from leaving
    // the centre.
    main().heroListPosPercent = 0.5f;
    tapButton("heroCentreBack");
    player.wait(1.5);
    // The home view has no current node, so null here is the sign of being home.
    EXPECT_EQ(main().curShowNode(), nullptr);
    EXPECT_TRUE(main().isHomeView());
    EXPECT_FLOAT_EQ(main().heroListPosPercent, 0);
}

}
}
