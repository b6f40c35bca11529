// A VIP player opens the VIP window from the charge tab, pages through the levels and buys the gift of their own
// level once; a level above theirs leads to the recharge instead.
#include "tests/journeys/shop/ShopFixture.h"

#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/tabs/ZTagList.h"
#include "engine/render/Sprite.h"
#include "localserver/pushes/Push.h"
#include "shop/charge/ZSVChargeContainer.h"
#include "shop/treasure/ZSVFindTreasure.h"
#include "shop/view/ZShopView.h"
#include "shop/vip/ZVipDescribe.h"
#include "shop/vip/ZVipPages.h"
#include "tests/support/engine/HeadlessApp.h"
#include "tests/support/engine/Screen.h"

namespace shopjourney {
namespace {

using localserver::Role;

class VipWindow : public ShopJourney {};

// Buys the gift of the player's own level, then tries the next one up. The role has charged 60 in
// total, and VIP 3 is reached at 100, hence the 40 in the text.
TEST_F(VipWindow, TheGiftOfTheOwnLevelIsBoughtOnceAndAHigherOneAsksForARecharge)
{
    signInShopper([](Role& role) {
        role.profile.vipLevel = 2;
        role.profile.chargeTotal = 60;
        role.profile.diamonds = 500;
    });
    ZShopView& view = openShop();
    player.tap(*view.tagList()->textSprite(ZShopView::Charge));
    ASSERT_TRUE(waitFor("chargeVip"));
    tapButton("chargeVip");
    ASSERT_TRUE(waitFor("vipWindow"));
    player.wait(0.5);
    auto* pages = dynamic_cast<ZVipDescribe*>(support::findByName("vipWindow"))->container();
    // The dots count from 0, so the page of VIP n has dot n - 1; after the drag further down, VIP
    // 3 is dot 2.
    EXPECT_EQ(pages->markedDot(), 1) << "VIP 2 opens on its own page";
    EXPECT_TRUE(player.sees("Charge 40 more diamonds for VIP 3"));
    player.shoot("vip-window");

    tapButton("vipGift2");
    ASSERT_TRUE(waitFor("promptOk"));
    tapButton("promptOk");
    // The purchase is awaited on the server first and on the client's button after that, since the
    // client learns of it with the reply.
    ASSERT_TRUE(stepUntil([&] { return storedRole().shops.vipGiftsBought.size() == 1; }));
    // Either outcome counts as sold: the button taken off its parent, or still in place but no
    // longer clickable.
    ASSERT_TRUE(stepUntil([&] {
        return !support::findByName("vipGift2")->parent() ||
               !dynamic_cast<ZButton*>(support::findByName("vipGift2"))->isCanClick();
    }));
    const Role role = storedRole();
    EXPECT_EQ(role.profile.diamonds, 500 - 100 + 40) << "the price once, the gift's diamonds in";
    player.wait(0.3);
    player.shoot("vip-gift-bought");

    // The page of VIP 3 is one drag to the left; its gift is above the player's level.
    const engine::Point centre = pages->parent()->convertToWorldSpace(pages->position());
    // The drag starts at the middle of the pages. Their position is relative to the parent, so it
    // was turned into world coordinates through the parent before being used as a touch point.
    player.drag(centre, centre - engine::Point(200, 0));
    player.wait(0.6);
    EXPECT_EQ(pages->markedDot(), 2);
    player.shoot("vip-next-page");
    tapButton("vipGift3");
    ASSERT_TRUE(waitFor("promptOk")) << "the VIP-too-low dialog";
    player.shoot("vip-too-low");
    // Still the one gift bought before: the dialog for the higher level must not buy anything.
    EXPECT_EQ(storedRole().shops.vipGiftsBought.size(), 1u);
}

// One long path: a draw the player can't pay for leads to the charge tab, a credited recharge
// raises the level, and the new level's gift can then be bought.
TEST_F(VipWindow, ShortOfDiamondsARechargeRaisesTheLevelAndItsGiftIsBought)
{
    signInShopper([](Role& role) {
        role.profile.vipLevel = 1;
        role.profile.chargeTotal = 20;
        role.profile.diamonds = 100;
        // With the free draw an hour away, the draw costs diamonds and the player's 100 fall
        // short.
        role.shops.nextFreeDraw2Ms = support::kStartOfTime + 3600 * 1000;
    });
    openShop();
    ASSERT_TRUE(waitFor("diamondDraw"));
    tapButton("diamondDraw");
    ASSERT_TRUE(waitFor("drawOnce"));
    tapButton("drawOnce");
    ASSERT_TRUE(waitFor("promptOk")) << "the not-enough dialog";
    tapButton("promptOk");
    ASSERT_TRUE(stepUntil([&] { return shop() && shop()->currentTab() == ZShopView::Charge; }));
    ASSERT_TRUE(waitFor("chargeBuy1"));
    // Remembered for comparison alone; the page it points to is replaced when the shop's data
    // arrives.
    const ZSVChargeContainer* before = shop()->chargePage();

    // The payment is credited as the server credits a paid order: the profile with the new VIP level, then the
    // shop's data, which rebuilds the charge list.
    changeAndPush(
        [](Role& role) {
            // Leaves 100 + 60 = 160 diamonds and a charge total of 20 + 60 = 80, which is why the
            // window asks for 20 more before VIP 3.
            role.profile.diamonds += 60;
            role.profile.chargeTotal += 60;
            role.profile.vipLevel = 2;
        },
        localserver::push::kProfile);
    ASSERT_TRUE(server.push(accountId, localserver::push::kTreasureDraw));
    // Until the list is rebuilt, a tap on the VIP button could hit the old page just before it is
    // replaced.
    ASSERT_TRUE(stepUntil([&] { return shop()->chargePage() != before; })) << "the charge list is not rebuilt";
    EXPECT_EQ(ZPlayerManager::instance()->player->vipLevel, 2);
    player.wait(0.5);
    player.shoot("charge-after-recharge");

    tapButton("chargeVip");
    ASSERT_TRUE(waitFor("vipWindow"));
    player.wait(0.5);
    EXPECT_TRUE(player.sees("Charge 20 more diamonds for VIP 3"));
    tapButton("vipGift2");
    ASSERT_TRUE(waitFor("promptOk"));
    tapButton("promptOk");
    ASSERT_TRUE(stepUntil([&] { return storedRole().shops.vipGiftsBought.size() == 1; }));
    player.wait(0.5);
    EXPECT_EQ(storedRole().profile.diamonds, 160 - 100 + 40) << "the gift's price once, its diamonds in";
    // The gift stays on its page after the sale, but can't be bought a second time.
    EXPECT_FALSE(dynamic_cast<ZButton*>(support::findByName("vipGift2"))->isCanClick());
}

}
}
