// A player opens the shop from the home view and draws: the first diamond draw for free with a hero reveal, then
// ten at once, then again; the server charges each paid draw once, and the page tells when the next free draw
// comes.
#include "tests/journeys/shop/ShopFixture.h"

#include "ZData/format/ZByteBuffer.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/back/ZBackRecord.h"
#include "engine/text/Label.h"
#include "shop/treasure/ZSVFTCHeroShowArmature.h"
#include "shop/treasure/ZSVFTContainer.h"
#include "shop/treasure/ZSVFTDialogs.h"
#include "shop/treasure/ZSVFindTreasure.h"
#include "shop/view/ZShopView.h"
#include "tests/support/engine/Screen.h"

namespace shopjourney {
namespace {

using localserver::Role;

// Enough for two ten-draws with 1000 left over, so neither of them can fail for want of diamonds.
constexpr int64_t kDiamonds = 6000;
constexpr int64_t kTenDrawPrice = 2500; // table 7, row 2

class TreasureDraw : public ShopJourney {};

// Walks through the free draw, a paid ten and a repeat in one session. The order matters: the free
// draw has to be used up before the paid button appears, and the repeat is started from the dialog
// that the ten-draw leaves open.
TEST_F(TreasureDraw, FreeDrawThenTenThenAgainChargesEachDrawOnce)
{
    signInShopper([](Role& role) {
        role.profile.diamonds = kDiamonds;
        role.profile.gold = 50000;
    });
    ZShopView& view = openShop();
    ASSERT_NE(view.findTreasurePage(), nullptr) << "the shop opens on the draw";
    EXPECT_TRUE(support::isShown(*view.findTreasurePage()));
    ASSERT_TRUE(waitFor("diamondFreeDraw")) << "a new player's first diamond draw is free";
    player.shoot("draw-page");

    tapButton("diamondFreeDraw");
    ASSERT_TRUE(waitFor("drawOnce"));
    player.shoot("draw-choice");
    tapButton("drawOnce");
    ASSERT_TRUE(waitFor("heroReveal"));
    ASSERT_TRUE(waitFor("revealClose")) << "the reveal ends with its close button";
    player.shoot("hero-reveal");
    // The helper plays the results through and returns how many hero reveals it met, here the one
    // that is already on screen.
    EXPECT_EQ(playDrawToTheEnd(), 1);
    player.shoot("draw-confirm-once");
    EXPECT_EQ(storedRole().profile.diamonds, kDiamonds) << "the free draw cost nothing";
    // The hero the role began with and the one just drawn.
    EXPECT_EQ(storedRole().heroes.size(), 2u) << "the first diamond draw brings a hero";
    tapButton("drawOk");
    // The container is dropped once the draw is confirmed. Waiting for that keeps the next taps
    // from landing while the old dialogs still cover the page.
    ASSERT_TRUE(stepUntil([&] { return view.findTreasurePage()->container() == nullptr; }));

    // The free draw has gone: the paid button and the countdown of whole hours show.
    ASSERT_TRUE(waitFor("diamondDraw"));
    const auto& panel = view.findTreasurePage()->diamondPanel();
    // Just under 48 hours remain after the free draw. Comparing the hours alone leaves room for
    // the seconds that pass while the test plays.
    EXPECT_EQ(panel.countdown->string().substr(0, 3), "47:") << panel.countdown->string();

    tapButton("diamondDraw");
    ASSERT_TRUE(waitFor("drawTen"));
    tapButton("drawTen");
    const int reveals = playDrawToTheEnd();
    EXPECT_GE(reveals, 1) << "a ten-draw of diamonds holds a hero";
    auto* container = view.findTreasurePage()->container();
    ASSERT_NE(container, nullptr);
    // The first count is what the reply listed, the second what the container has put on show;
    // both must reach ten before the confirm dialog is judged.
    EXPECT_EQ(container->results().size(), 10u);
    EXPECT_EQ(container->shownCount(), 10u);
    player.shoot("draw-confirm-ten");
    EXPECT_EQ(storedRole().profile.diamonds, kDiamonds - kTenDrawPrice);

    // The dialogs stay until the next reply, which replaces them.
    const engine::Node* before = container->confirmDialog();
    tapButton("drawAgain");
    // The old pointer is compared and never followed, because the dialog it points to may have
    // been destroyed by the time the new one stands.
    ASSERT_TRUE(stepUntil([&] { return container->confirmDialog() != before; }));
    playDrawToTheEnd();
    EXPECT_EQ(storedRole().profile.diamonds, kDiamonds - 2 * kTenDrawPrice) << "again charges once more, no more";
    // The client's own figure must agree with the server's: 6000 - 2 * 2500 = 1000.
    EXPECT_EQ(ZPlayerManager::instance()->player->diamonds, kDiamonds - 2 * kTenDrawPrice);
    tapButton("drawOk");
}

// Opens the draw dialog but sends no draw. The reply is handed straight to the container's
// handler, which must then close the draw, show the message and leave the page usable.
TEST_F(TreasureDraw, ASuccessWithoutResultsSaysSoAndLetsGo)
{
    signInShopper();
    ZShopView& view = openShop();
    ASSERT_TRUE(waitFor("diamondFreeDraw"));
    tapButton("diamondFreeDraw");
    ASSERT_TRUE(waitFor("drawOnce"));
    auto* container = view.findTreasurePage()->container();
    ASSERT_NE(container, nullptr);
    // A reply that grants and lists nothing.
    ZByteBuffer reply;
    reply.writeInt(0);
    reply.writeInt(0);
    // The reply is written into one buffer and read from a second one made of its bytes, so
    // reading starts at the beginning. Both live on the stack, which suffices because the handler
    // is called directly below.
    ZByteBuffer in(reply.toData());
    container->findTreasureMsgFunc(&in);
    // From here on the container is asked for through the page; the local pointer may no longer be
    // valid.
    ASSERT_TRUE(stepUntil([&] { return view.findTreasurePage()->container() == nullptr; }))
        << "no cover is left to swallow the touches";
    EXPECT_TRUE(stepUntil([&] { return player.sees("Something went wrong. Please try again."); }));
    player.shoot("draw-without-results");
    // The prompt is closed and seen to be gone first, so that the taps after it test the page
    // itself and not the dialog above it.
    ASSERT_TRUE(waitFor("promptOk"));
    tapButton("promptOk");
    ASSERT_TRUE(stepUntil([] { return support::findByName("promptOk") == nullptr; }));
    ASSERT_TRUE(waitFor("diamondFreeDraw"));
    tapButton("diamondFreeDraw");
    EXPECT_TRUE(waitFor("drawOnce")) << "the page takes touches again";
}

TEST_F(TreasureDraw, ARefusedDrawKeepsTheDialogAndSpendsNothing)
{
    signInShopper([](Role& role) {
        // Exactly the price of ten, so the client's own check lets the draw through and the
        // refusal has to come from the server.
        role.profile.diamonds = kTenDrawPrice;
        // Puts the next free draw one hour ahead (3600 * 1000 ms), so the page offers the paid
        // button at once.
        role.shops.nextFreeDraw2Ms = support::kStartOfTime + 3600 * 1000;
    });
    ZShopView& view = openShop();
    ASSERT_TRUE(waitFor("diamondDraw"));
    tapButton("diamondDraw");
    ASSERT_TRUE(waitFor("drawTen"));
    // The server takes the diamonds away before the draw arrives: it refuses, and the client shows its reason.
    ASSERT_TRUE(server.changeRole(accountId, [](Role& role) { role.profile.diamonds = 10; }));
    tapButton("drawTen");
    ASSERT_TRUE(stepUntil([&] { return player.sees("You need more diamonds."); }));
    player.shoot("draw-refused");
    // Still the 10 set above: a refused draw takes nothing, not even what is left.
    EXPECT_EQ(storedRole().profile.diamonds, 10);
    auto* container = view.findTreasurePage()->container();
    ASSERT_NE(container, nullptr) << "a refusal leaves the draw open";
    EXPECT_NE(container->selectDialog(), nullptr);
    EXPECT_TRUE(container->results().empty());
}

// The counterpart of the refused draw: here the client itself sees that 100 diamonds are too few,
// closes the draw and leads to the charge tab by way of the dialog.
TEST_F(TreasureDraw, ShortOfDiamondsOffersTheRechargeAndSendsNothing)
{
    signInShopper([](Role& role) {
        role.profile.diamonds = 100;
        role.shops.nextFreeDraw2Ms = support::kStartOfTime + 3600 * 1000;
    });
    ZShopView& view = openShop();
    ASSERT_TRUE(waitFor("diamondDraw"));
    tapButton("diamondDraw");
    ASSERT_TRUE(waitFor("drawOnce"));
    tapButton("drawOnce");
    ASSERT_TRUE(waitFor("promptOk")) << "the not-enough dialog";
    EXPECT_EQ(view.findTreasurePage()->container(), nullptr) << "the draw closes";
    player.shoot("draw-short-of-diamonds");
    tapButton("promptOk");
    // The shop is tested for null first, because it can be absent while the jump to the charge tab
    // is under way.
    ASSERT_TRUE(stepUntil([&] { return shop() && shop()->currentTab() == ZShopView::Charge; }));
    player.wait(0.5);
    player.shoot("charge-list");
    EXPECT_EQ(storedRole().profile.diamonds, 100);
}

}
}

namespace shopjourney {
namespace {

// Starts from the home view with nothing but a back record, so the jump has to build the shop, its
// draw page and the open draw by itself.
TEST_F(TreasureDraw, TheBackRecordOfADrawRebuildsTheShopAndOpensThatDraw)
{
    signInShopper([](Role& role) { role.shops.nextFreeDraw2Ms = support::kStartOfTime + 3600 * 1000; });
    // What the not-enough dialog of a diamond draw leaves behind: the shop with its diamond draw open.
    ZUtility::instance()->addUiBackInfo(back::record(ZUtility::EZU_BackType::ShopTreasure, 1));
    ZUtility::instance()->jumpToBeforeUI();
    ASSERT_TRUE(stepUntil([&] { return shop() != nullptr; }));
    // Nothing is stepped between the shop's appearance and these checks, so the page and its draw
    // must already exist in the step in which the shop does.
    auto* page = shop()->findTreasurePage();
    ASSERT_NE(page, nullptr) << "the draw page is there before its button runs";
    ASSERT_NE(page->container(), nullptr);
    // The two numberings differ: the record carries 1 for the diamond draw, while the container
    // calls it type 2.
    EXPECT_EQ(page->container()->drawType(), 2);
    ASSERT_TRUE(waitFor("drawOnce"));
    player.shoot("draw-back-record");
}

}
}

namespace shopjourney {
namespace {

// Builds the reveal directly instead of drawing. The two calls differ in the second argument
// alone, 0 against 99, so the missing hero can be put down to the grade.
TEST_F(TreasureDraw, AGradeBeyondTheHerosListsShowsNoHero)
{
    signInShopper();
    // The reveal is never added to a scene, so the Ref is what keeps it alive through the checks.
    const engine::Ref<ZSVFTCHeroShowArmature> known = ZSVFTCHeroShowArmature::create(101, 0, 2, "", 0);
    EXPECT_NE(known->heroArmature(), nullptr);
    ASSERT_NE(known->stars(), nullptr);
    const engine::Ref<ZSVFTCHeroShowArmature> beyond = ZSVFTCHeroShowArmature::create(101, 99, 2, "", 0);
    EXPECT_EQ(beyond->heroArmature(), nullptr) << "no other grade's entry stands in";
    EXPECT_EQ(beyond->nameLabel(), nullptr);
    EXPECT_NE(beyond->closeButton(), nullptr) << "the reveal can still be closed";
}

}
}
