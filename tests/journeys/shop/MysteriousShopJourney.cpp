// A player buys from the shop: gold through the supplies list's quick-buy, a good of the mysterious shop, which then
// shows as sold out, and a paid refresh of that shop. Each purchase is charged once, at the server's price.
#include "tests/journeys/shop/ShopFixture.h"

#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/dialogs/quickbuy/ZPBPUpPrompt.h"
#include "ZUtility/ui/ZFullScreen.h"
#include "ZUtility/widgets/tabs/ZTagList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "localserver/pushes/Push.h"
#include "mainscene/ZMainSceneHooks.h"
#include "shop/exchange/ZPresitigeShop.h"
#include "shop/mysterious/ZMysteriousShop.h"
#include "shop/mysterious/ZShopPrompt.h"
#include "shop/treasure/ZSVFindTreasure.h"
#include "shop/view/ZSVShopContainer.h"
#include "shop/view/ZShopView.h"
#include "tests/support/engine/Screen.h"

namespace shopjourney {
namespace {

using localserver::Role;

// The starting balances. The gold must stay below the gold good's 250000 for its price to show as
// too high, and the diamonds must cover 40 for the good plus 20 for the refresh.
constexpr int64_t kDiamonds = 1000;
constexpr int64_t kGold = 100000;

class MysteriousShop : public ShopJourney {
protected:
    /// A level-12 player, for whom the mysterious shop is open, with two known goods: a diamond good and a gold
    /// good that costs more gold than the player has.
    void signInAtLevel12()
    {
        // In each good the first value is its id, the second the item code, the fifth the price
        // and the last the sold-out mark, 0 while it can be bought. The fourth tells the currency:
        // 1 for the diamond good, 2 for the gold good.
        signInShopper([](Role& role) {
            role.profile.level = 12;
            role.profile.diamonds = kDiamonds;
            role.profile.gold = kGold;
            role.shops.mysterious = {{7, 1002, 1, 1, 40, 0}, {8, 1301, 5, 2, 250000, 0}};
        });
    }
};

TEST_F(MysteriousShop, BuyingAGoodChargesItOnceAndShowsItSoldOut)
{
    signInAtLevel12();
    ZShopView& view = openShop();
    player.tap(*view.tagList()->textSprite(ZShopView::Mysterious));
    ASSERT_TRUE(stepUntil([&] { return view.mysteriousPage() != nullptr; }));
    player.wait(0.3);
    // Kept to tell the old page from its replacement after the purchase; from then on the pointer
    // is compared and no longer followed.
    auto* page = view.mysteriousPage();
    ASSERT_EQ(page->goods().size(), 2u);
    player.shoot("mysterious-shop");
    // The gold good costs more than the player has: its price is red, "25×10k".
    EXPECT_TRUE(player.sees("25×10k"));

    // The slot is looked up by goods id, so the test does not depend on the order in which the
    // page lists the goods. With two goods, if slot 0 is not good 7, slot 1 is.
    const int slot = page->goods()[0].goodsId == 7 ? 0 : 1;
    player.tap(*support::findByName("mysteryGood" + std::to_string(slot)));
    ASSERT_TRUE(waitFor("shopPromptBuy"));
    player.shoot("mysterious-buy-dialog");
    tapButton("shopPromptBuy");
    // The purchase rebuilds the page from the server's push: the good is sold out.
    ASSERT_TRUE(stepUntil([&] { return !support::findByName("shopPrompt"); }));
    // The closed dialog does not prove that the page has been replaced. The wait therefore asks
    // for a page that exists, differs from the old one and holds both goods, and it tolerates a
    // moment without a page.
    ASSERT_TRUE(stepUntil([&] {
        auto* now = view.mysteriousPage();
        return now && now != page && now->goods().size() == 2;
    }));
    player.wait(0.3);
    // Taken after the rebuild, because the reference belongs to the new page. The index of the
    // bought good in this list also gives the name of the slot tapped further down.
    const auto& goods = view.mysteriousPage()->goods();
    const auto bought = std::ranges::find(goods, 7, &SPMysteroiusShop::goodsId);
    ASSERT_NE(bought, goods.end());
    EXPECT_EQ(bought->soldOut, 1);
    player.shoot("mysterious-sold-out");
    // One copy of the server's role serves both checks, so the diamonds (1000 - 40 = 960) and the
    // single item 1002 are read from the same moment.
    const Role role = storedRole();
    EXPECT_EQ(role.profile.diamonds, kDiamonds - 40);
    EXPECT_EQ(std::ranges::find(role.items, 1002, &localserver::Item::code)->count, 1);

    // A sold-out good opens nothing.
    player.tap(*support::findByName("mysteryGood" + std::to_string(bought - goods.begin())));
    player.wait(0.3);
    EXPECT_EQ(support::findByName("shopPrompt"), nullptr);

    // The refresh costs its price once and brings new goods; the price shown is the price charged.
    EXPECT_EQ(ZPlayerManager::instance()->player->mysteriousShopRefreshPrice, 20);
    tapButton("mysteryRefresh");
    ASSERT_TRUE(waitFor("promptOk"));
    tapButton("promptOk");
    // The refresh is recognised by its size: two goods were seeded, eight arrive. The charge then
    // leaves 1000 - 40 - 20 = 940 diamonds, which would be lower if either price had been taken
    // twice.
    ASSERT_TRUE(stepUntil([&] { return view.mysteriousPage() && view.mysteriousPage()->goods().size() == 8; }));
    EXPECT_EQ(storedRole().profile.diamonds, kDiamonds - 40 - 20);
    EXPECT_EQ(storedRole().shops.mysteriousRefreshes, 1);
    player.wait(0.3);
    player.shoot("mysterious-refreshed");
}

// Ten goods are stored and eight slots exist. The slot names count from 0, so mysteryGood7 is the
// last one and mysteryGood8 must not be there.
TEST_F(MysteriousShop, GoodsBeyondTheEightSlotsAreNotShown)
{
    signInShopper([](Role& role) {
        role.profile.level = 12;
        role.shops.mysterious.clear();
        for (int32_t id = 1; id <= 10; ++id)
            role.shops.mysterious.push_back({id, 1002, 1, 1, 10 * id, 0});
    });
    ZShopView& view = openShop();
    player.tap(*view.tagList()->textSprite(ZShopView::Mysterious));
    ASSERT_TRUE(stepUntil([&] { return view.mysteriousPage() != nullptr; }));
    player.wait(0.3);
    EXPECT_EQ(view.mysteriousPage()->goods().size(), ZMysteriousShop::kSlots);
    EXPECT_NE(support::findByName("mysteryGood7"), nullptr);
    EXPECT_EQ(support::findByName("mysteryGood8"), nullptr);
}

TEST_F(MysteriousShop, TheBuyDialogOutlivesTheGoodsThatAPushReplaces)
{
    signInAtLevel12();
    ZShopView& view = openShop();
    player.tap(*view.tagList()->textSprite(ZShopView::Mysterious));
    ASSERT_TRUE(stepUntil([&] { return view.mysteriousPage() != nullptr; }));
    player.wait(0.3);
    // The page under the dialog, remembered so that the test can see when the push has replaced
    // it.
    auto* page = view.mysteriousPage();
    const int slot = page->goods()[0].goodsId == 7 ? 0 : 1;
    player.tap(*support::findByName("mysteryGood" + std::to_string(slot)));
    ASSERT_TRUE(waitFor("shopPromptBuy"));
    // The server sends the goods again: the player's goods and the page are replaced under the open dialog.
    ASSERT_TRUE(server.push(accountId, localserver::push::kMysteriousShop));
    ASSERT_TRUE(stepUntil([&] { return view.mysteriousPage() != page; }));
    // A few more frames run after the swap, so the tap on the buy button comes when the replaced
    // page is no longer the one shown. The dialog must still know which good it sells.
    player.app().step(3);
    tapButton("shopPromptBuy");
    ASSERT_TRUE(stepUntil([&] { return storedRole().profile.diamonds == kDiamonds - 40; }));
    EXPECT_TRUE(stepUntil([] { return support::findByName("shopPrompt") == nullptr; }));
}

TEST_F(MysteriousShop, ShortOfDiamondsTheNotEnoughDialogStandsInTheMiddle)
{
    signInShopper([](Role& role) {
        role.profile.level = 12;
        // 10 diamonds against a price of 40: the buy button leads to the not-enough dialog instead
        // of a purchase.
        role.profile.diamonds = 10;
        role.shops.mysterious = {{7, 1002, 1, 1, 40, 0}};
    });
    ZShopView& view = openShop();
    player.tap(*view.tagList()->textSprite(ZShopView::Mysterious));
    ASSERT_TRUE(stepUntil([&] { return view.mysteriousPage() != nullptr; }));
    player.wait(0.3);
    player.tap(*support::findByName("mysteryGood0"));
    ASSERT_TRUE(waitFor("shopPromptBuy"));
    tapButton("shopPromptBuy");
    ASSERT_TRUE(waitFor("promptOk"));
    const engine::Node* dialog = support::findByName("promptOk");
    // Climbs from the OK button to the dialog that holds it. The loop ends with null if no
    // ancestor is a ZPBPUpPrompt, which the assertion below catches.
    while (dialog && !dynamic_cast<const ZPBPUpPrompt*>(dialog))
        dialog = dialog->parent();
    ASSERT_NE(dialog, nullptr);
    // A node's position is given in its parent's space, so the parent converts it. Comparing the
    // raw position with the window's centre would be right only for a parent that has its origin
    // at the window's corner.
    const engine::Point at = dialog->parent()->convertToWorldSpace(dialog->position());
    const engine::Point middle = engine::Director::instance().winSize().center();
    EXPECT_NEAR(at.x, middle.x, 1);
    EXPECT_NEAR(at.y, middle.y, 1);
    player.shoot("mysterious-not-enough");
    EXPECT_EQ(storedRole().profile.diamonds, 10);
}

TEST_F(MysteriousShop, ARefusedPurchaseKeepsTheDialogAndChargesNothing)
{
    signInAtLevel12();
    ZShopView& view = openShop();
    player.tap(*view.tagList()->textSprite(ZShopView::Mysterious));
    ASSERT_TRUE(stepUntil([&] { return view.mysteriousPage() != nullptr; }));
    player.wait(0.3);
    const auto& goods = view.mysteriousPage()->goods();
    const int slot = goods[0].goodsId == 7 ? 0 : 1;
    player.tap(*support::findByName("mysteryGood" + std::to_string(slot)));
    ASSERT_TRUE(waitFor("shopPromptBuy"));
    // Another device bought it meanwhile.
    ASSERT_TRUE(server.changeRole(accountId, [](Role& role) { role.shops.mysterious.at(0).value6 = 1; }));
    tapButton("shopPromptBuy");
    ASSERT_TRUE(stepUntil([&] { return player.sees("That is sold out."); }));
    player.shoot("mysterious-refused");
    EXPECT_NE(support::findByName("shopPrompt"), nullptr) << "the buy dialog stays";
    // The full 1000 diamonds remain, since the server refused before charging the 40.
    EXPECT_EQ(storedRole().profile.diamonds, kDiamonds);
}

TEST_F(MysteriousShop, BelowTheModuleLevelTheTabStaysShut)
{
    signInShopper([](Role& role) { role.profile.level = 5; });
    ZShopView& view = openShop();
    player.tap(*view.tagList()->textSprite(ZShopView::Mysterious));
    player.wait(0.2);
    // Three things must agree after the refused tap: the current tab, the absence of a mysterious
    // page, and the tab bar's selection, which must not stay on the tapped tab.
    EXPECT_EQ(view.currentTab(), ZShopView::FindTreasure);
    EXPECT_EQ(view.mysteriousPage(), nullptr);
    EXPECT_EQ(view.tagList()->selectedIndex(), 0);
    EXPECT_TRUE(stepUntil([&] { return player.sees("The mysterious shop: opens at level 12."); }));
    player.shoot("mysterious-closed");
}

TEST_F(MysteriousShop, AShopOpenedOnTheShutTabShowsTheDraws)
{
    // The defeat screen's and the guide's buttons open the shop on the mysterious tab, also below its level.
    signInShopper([](Role& role) { role.profile.level = 5; });
    player.wait(0.5);
    // This path asks for the tab while the view is being made, so no tap on the tab bar is
    // involved and the level has to be checked there too.
    auto* view = dynamic_cast<ZShopView*>(mainhooks::shopOnTab(ZShopView::Mysterious));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(ui::openFullScreen(view, HomeWidgets::bars(), 2));
    player.wait(0.5);
    EXPECT_EQ(view->currentTab(), ZShopView::FindTreasure);
    ASSERT_NE(view->findTreasurePage(), nullptr) << "the shop is not left without a page";
    EXPECT_TRUE(view->findTreasurePage()->isVisible());
    EXPECT_EQ(view->mysteriousPage(), nullptr);
}

TEST_F(MysteriousShop, TheExchangePageThatNoTabShowsComesAndGoesWithTheOtherPages)
{
    signInShopper();
    ZShopView& view = openShop();
    // No tab leads to this page, so the test calls the tab callbacks directly. They are given null
    // in place of the tapped control.
    view.TabButtonCallBack5(nullptr);
    player.wait(0.5);
    ASSERT_NE(view.exchangePage(), nullptr);
    EXPECT_TRUE(view.exchangePage()->isVisible());
    EXPECT_EQ(view.exchangePage()->type(), ZPresitigeShop::TabShop);
    // Switching hides a page and does not destroy it: the draws page is still reachable here and
    // is shown again after the switch back.
    EXPECT_FALSE(view.findTreasurePage()->isVisible());
    view.TabButtonCallBack1(nullptr);
    player.wait(0.5);
    EXPECT_FALSE(view.exchangePage()->isVisible());
    EXPECT_TRUE(view.findTreasurePage()->isVisible());
}

TEST_F(MysteriousShop, TheSuppliesListSellsGoldThroughTheQuickBuy)
{
    signInShopper([](Role& role) {
        role.profile.diamonds = kDiamonds;
        role.profile.gold = kGold;
    });
    // With a multiplier of 1 a purchase brings its plain amount, so the wait below can name an
    // exact sum: 100000 + 10000 = 110000 gold.
    server.setPurchaseMultiplier(1);
    ZShopView& view = openShop();
    player.tap(*view.tagList()->textSprite(ZShopView::ShopList));
    ASSERT_TRUE(stepUntil([&] { return view.shopListPage() != nullptr; }));
    player.wait(1);
    EXPECT_EQ(view.shopListPage()->rows().size(), 3u);
    player.shoot("supplies");
    tapButton("shopBuy2");
    ASSERT_TRUE(waitFor("promptOk"));
    player.shoot("supplies-quick-buy-gold");
    tapButton("promptOk");
    // Waits for the gold on the client first and reads the server's role afterwards, when the
    // purchase is complete: 1000 - 10 = 990 diamonds.
    ASSERT_TRUE(stepUntil([&] { return ZPlayerManager::instance()->player->gold == kGold + 10000; }));
    EXPECT_EQ(storedRole().profile.diamonds, kDiamonds - 10);
}

}
}

namespace shopjourney {
namespace {

TEST_F(MysteriousShop, WithTheDaysGoldUsedUpTheRechargeTabOpensAndItsBackRecordReturnsToTheSupplies)
{
    // VIP 0 buys gold three times a day, and three are bought.
    signInShopper([](Role& role) {
        role.profile.vipLevel = 0;
        role.profile.diamonds = kDiamonds;
        role.profile.gold = kGold;
        // Entry 2 already stands at three purchases, the whole day's allowance, so the quick-buy
        // opened by shopBuy2 must be turned down.
        role.shops.purchases = {{2, 3}};
    });
    ZShopView& view = openShop();
    player.tap(*view.tagList()->textSprite(ZShopView::ShopList));
    ASSERT_TRUE(stepUntil([&] { return view.shopListPage() != nullptr; }));
    player.wait(1);
    tapButton("shopBuy2");
    ASSERT_TRUE(waitFor("promptOk"));
    tapButton("promptOk");
    // Both the quick-buy dialog and the one that follows have a control named promptOk, so waiting
    // for that name could find the wrong one. The wait asks for the dialog's kind instead: the
    // first ZPBPUpPrompt directly under the scene decides, and another kind means trying again on
    // the next step.
    ASSERT_TRUE(stepUntil([] {
        for (const auto& child : engine::Director::instance().runningScene()->children())
            if (const auto* prompt = dynamic_cast<ZPBPUpPrompt*>(child.get()))
                return prompt->kind() == ZPBPUpPrompt::PurchasesUsedUp;
        return false;
    })) << "no not-enough dialog";
    player.wait(0.2);
    player.shoot("supplies-used-up");
    tapButton("promptOk");
    // The shop is asked for afresh from here on, because the jump may have put another view in the
    // place of the one held in view.
    ASSERT_TRUE(stepUntil([&] { return shop() && shop()->currentTab() == ZShopView::Charge; }))
        << "the not-enough dialog did not lead to the charge tab";
    ASSERT_TRUE(waitFor("chargeBuy1"));
    EXPECT_EQ(storedRole().profile.diamonds, kDiamonds) << "nothing was bought";
    EXPECT_EQ(storedRole().profile.gold, kGold);

    // The way back the dialog left: the shop again, on the supplies list.
    ASSERT_FALSE(ZUtility::instance()->uiBackInfos.empty());
    EXPECT_EQ(ZUtility::instance()->uiBackInfos.back().backType, ZUtility::EZU_BackType::ShopQuickBuy);
    // Called directly, without a back button. It uses the record checked above, and the shop must
    // come up on the supplies list and not on its first tab.
    ZUtility::instance()->jumpToBeforeUI();
    ASSERT_TRUE(stepUntil([&] { return shop() && shop()->currentTab() == ZShopView::ShopList; }));
    ASSERT_TRUE(waitFor("shopBuy2"));
    player.wait(0.5);
    player.shoot("supplies-after-back");
}

}
}
