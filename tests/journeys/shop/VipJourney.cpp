// A VIP player opens the VIP window from the charge tab, pages through the levels and buys the gift of their own
// level once; a level above theirs leads to the recharge instead.
#include "tests/journeys/shop/ShopFixture.h"

#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/tabs/ZTagList.h"
#include "engine/render/Sprite.h"
#include "shop/view/ZShopView.h"
#include "shop/vip/ZVipDescribe.h"
#include "shop/vip/ZVipPages.h"
#include "tests/support/engine/Screen.h"

namespace shopjourney {
namespace {

using localserver::Role;

class VipWindow : public ShopJourney {};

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
    EXPECT_EQ(pages->markedDot(), 1) << "VIP 2 opens on its own page";
    EXPECT_TRUE(player.sees("Charge 40 more diamonds for VIP 3"));
    player.shoot("vip-window");

    tapButton("vipGift2");
    ASSERT_TRUE(waitFor("promptOk"));
    tapButton("promptOk");
    ASSERT_TRUE(stepUntil([&] { return storedRole().shops.vipGiftsBought.size() == 1; }));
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
    player.drag(centre, centre - engine::Point(200, 0));
    player.wait(0.6);
    EXPECT_EQ(pages->markedDot(), 2);
    player.shoot("vip-next-page");
    tapButton("vipGift3");
    ASSERT_TRUE(waitFor("promptOk")) << "the VIP-too-low dialog";
    player.shoot("vip-too-low");
    EXPECT_EQ(storedRole().shops.vipGiftsBought.size(), 1u);
}

}
}
