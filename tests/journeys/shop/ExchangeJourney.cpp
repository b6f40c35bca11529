// A player spends special currencies: exploration badges in the exploration screen's exchange tab and soul stones in
// the hero centre's stone shop. Each exchange and purchase is charged once, a refusal charges nothing, and a refresh
// costs its diamonds once.
#include "tests/journeys/shop/ShopFixture.h"

#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/dialogs/quickbuy/ZPBPUpPrompt.h"
#include "ZUtility/lists/ZScrollPage.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/tabs/ZTagList.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "explore/ZExploreContainer.h"
#include "hero/center/ZHeroCenterContainer.h"
#include "hero/soulstone/ZSoulStoneShop.h"
#include "mainscene/ZMainScene.h"
#include "shop/exchange/ZPresitigeShop.h"
#include "tests/support/engine/Screen.h"
#include "tests/support/game/Player.h"

#include <algorithm>

namespace shopjourney {
namespace {

using localserver::Role;

// Enough for more than one purchase: after an exchange at 20 badges, 30 are left, so a second
// refusal cannot be for want of badges.
constexpr int64_t kBadges = 50;
constexpr int64_t kDiamonds = 100;
constexpr int64_t kStones = 100;

// The first offer among the scene's direct children, null when there is none. It needs a running
// scene, so call it only once the game is up.
ZPBPUpPrompt* rechargeOffer()
{
    for (const auto& child : engine::Director::instance().runningScene()->children())
        if (auto* each = dynamic_cast<ZPBPUpPrompt*>(child.get()))
            return each;
    return nullptr;
}

// An item the role does not hold counts as 0, so a before-and-after comparison also works for a
// good that the player never owned.
int64_t itemCount(const Role& role, int32_t code)
{
    const auto found = std::ranges::find(role.items, code, &localserver::Item::code);
    return found == role.items.end() ? 0 : found->count;
}

class Exchange : public ShopJourney {
protected:
    ZMainScene& home() { return *ZMainScene::getMainScene(); }

    // Goes from the home view to the exploration screen and on to its tab 2, waiting at each stage
    // until the node it needs exists. The player must already be signed in and at home.
    ZPresitigeShop& openBadgeShop()
    {
        tapButton("explore");
        EXPECT_TRUE(stepUntil([&] { return dynamic_cast<ZExploreContainer*>(home().curShowNode()) != nullptr; }));
        player.wait(1);
        auto* screen = dynamic_cast<ZExploreContainer*>(home().curShowNode());
        player.tap(*screen->tagList()->textSprite(2));
        EXPECT_TRUE(stepUntil([&] { return screen->exchangeShop() != nullptr; }));
        player.wait(1); // the rows slide in
        return *screen->exchangeShop();
    }

    // Fetches the row anew at each call, so no test keeps a row pointer across a refresh. An index
    // past the end throws.
    ZPresitigeItem* row(ZPresitigeShop& shop, size_t k)
    {
        return dynamic_cast<ZPresitigeItem*>(shop.page()->rows().at(k));
    }

    // Null while no such node is on screen, which lets the waits below poll it.
    ZSoulStoneShop* soulShop() { return dynamic_cast<ZSoulStoneShop*>(support::findByName("soulStoneShop")); }
};

// Follows the first good through an exchange, a refusal and a refresh, comparing the stored role
// with what the screen shows. Badges go from 50 to 30 and stay there; diamonds go from 100 to 80.
TEST_F(Exchange, BadgesBuyAnExchangeOnceAndAFullCountDisablesTheRow)
{
    signInShopper([](Role& role) {
        role.profile.level = 15;
        role.profile.badges = kBadges;
        role.profile.diamonds = kDiamonds;
    });
    ZPresitigeShop& shop = openBadgeShop();
    ASSERT_EQ(shop.goods().size(), 6u);
    EXPECT_TRUE(player.sees("50"));
    player.shoot("exchange-badges");

    // The first good: 20 badges for one item 1001, five times at most.
    const SPLingShi first = shop.goods().front();
    EXPECT_EQ(row(shop, 0)->left(), first.exchangeLimit);
    // The role may hold some of the item already, so the checks compare with this count and not
    // with zero.
    const int64_t before = itemCount(storedRole(), first.itemCode);
    tapButton("exchange" + std::to_string(first.goodsId));
    ASSERT_TRUE(stepUntil([&] { return player.sees("Exchanged!"); }));
    player.wait(0.3);
    Role role = storedRole();
    EXPECT_EQ(role.profile.badges, kBadges - first.price);
    EXPECT_EQ(itemCount(role, first.itemCode), before + first.count);
    EXPECT_EQ(row(shop, 0)->left(), first.exchangeLimit - 1);
    EXPECT_TRUE(player.sees("Exchanges left: " + std::to_string(first.exchangeLimit - 1)));
    player.shoot("exchange-badges-done");

    // Another device used up the good meanwhile: the server refuses, nothing is charged, the row stays.
    ASSERT_TRUE(server.changeRole(accountId, [](Role& r) {
        // Fills the first good's place up to its limit of five, on the server alone.
        for (auto& counts : r.shops.exchangeCounts)
            if (counts.shopType == 5)
                counts.counts.at(0) = 5;
    }));
    // The row last showed 4 left and 30 badges cover the price of 20, so neither gives the client
    // a reason to hold the request back.
    tapButton("exchange" + std::to_string(first.goodsId));
    ASSERT_TRUE(stepUntil([&] { return player.sees("No exchanges of that are left."); }));
    // Reads the role again, because the copy taken after the exchange would not show a later
    // charge.
    EXPECT_EQ(storedRole().profile.badges, kBadges - first.price);
    EXPECT_EQ(itemCount(storedRole(), first.itemCode), before + first.count);

    // The refresh costs 20 diamonds once, brings the goods under new ids and clears the counts.
    tapButton("exchangeRefresh");
    ASSERT_TRUE(stepUntil([] { return support::findByName("promptOk") != nullptr; }));
    player.shoot("exchange-refresh");
    tapButton("promptOk");
    // first is a copy, so its id can still be compared after the list has been replaced. The list
    // is tested for being empty before front() is called on it.
    ASSERT_TRUE(stepUntil([&] { return !shop.goods().empty() && shop.goods().front().goodsId != first.goodsId; }));
    player.wait(0.5);
    EXPECT_EQ(storedRole().profile.diamonds, kDiamonds - 20);
    // The server had counted five of five, so a full limit here shows that the refresh cleared the
    // counts.
    EXPECT_EQ(row(shop, 0)->left(), shop.goods().front().exchangeLimit);
    EXPECT_TRUE(player.sees("x20"));
}

TEST_F(Exchange, ShortBadgesToastAndSendNothing)
{
    signInShopper([](Role& role) {
        role.profile.level = 15;
        // Below the first good's price of 20.
        role.profile.badges = 5;
    });
    ZPresitigeShop& shop = openBadgeShop();
    const SPLingShi first = shop.goods().front();
    tapButton("exchange" + std::to_string(first.goodsId));
    ASSERT_TRUE(stepUntil([&] { return player.sees("Not enough badges."); }));
    EXPECT_EQ(storedRole().profile.badges, 5);
    // Too few diamonds for the refresh: the recharge offer, which leads back to this tab.
    tapButton("exchangeRefresh");
    ASSERT_TRUE(stepUntil([] { return rechargeOffer() != nullptr; }));
    EXPECT_EQ(rechargeOffer()->backType, 32);
    // The same tab number that openBadgeShop taps.
    EXPECT_EQ(rechargeOffer()->backParams, std::vector<std::string>{"2"});
    player.shoot("exchange-diamonds-short");
}

// Needs no launch or server, as exchangesLeft is static and works on its arguments alone.
TEST(ExchangeRules, ExchangesLeftFollowTheCountsByPlace)
{
    SPLingShi good{7, 1001, 1, 3, 5, 20};
    // One count for each place: three of the first good are used and one of the second. With a
    // limit of 3 that leaves 0 and 2.
    SPFixedShop counts{5, {3, 1}};
    EXPECT_EQ(ZPresitigeShop::exchangesLeft(good, 0, &counts, 2), 0) << "used up";
    EXPECT_EQ(ZPresitigeShop::exchangesLeft(good, 1, &counts, 2), 2);
    EXPECT_EQ(ZPresitigeShop::exchangesLeft(good, 0, nullptr, 2), 0) << "no list";
    // Counts for two goods cannot be matched to three by place: every row has none left, none is read past the end.
    for (const int index : {0, 1, 2})
        EXPECT_EQ(ZPresitigeShop::exchangesLeft(good, index, &counts, 3), 0) << index;
}

// Buys the first of eight goods, checks that it can't be opened again, then pays for a refresh.
// The stones pay for the good and the diamonds for the refresh, so each balance must change once.
TEST_F(Exchange, SoulStonesBuyAGoodOnceAndARefreshRenewsTheGoods)
{
    signInShopper([](Role& role) {
        role.profile.soulStones = kStones;
        role.profile.diamonds = kDiamonds;
    });
    tapButton("menuHeroes");
    player.wait(1.2);
    auto* centre = dynamic_cast<ZHeroCenterContainer*>(home().curShowNode());
    ASSERT_NE(centre, nullptr);
    player.tap(*centre->tabBar()->textSprite(1));
    ASSERT_TRUE(stepUntil([&] { return soulShop() != nullptr; }));
    player.wait(0.5);
    ZSoulStoneShop* shop = soulShop();
    // ASSERT, since the steps below take the first cell and need the list to be filled.
    ASSERT_EQ(shop->cells().size(), 8u);
    EXPECT_TRUE(player.sees("100"));
    // Three hours to the renewal, counting down.
    EXPECT_EQ(shop->countdown()->string().substr(0, 3), "02:");
    player.shoot("soul-stone-shop");

    const ZExchangeItem* cell = shop->cells().front();
    // Copied, so that price and count can still be read once the cells have been rebuilt.
    const SPMysteroiusShop good = cell->goods();
    const int64_t before = itemCount(storedRole(), good.itemCode);
    player.tapAt(cell->parent()->convertToWorldSpace(cell->position()));
    ASSERT_TRUE(waitFor("shopPromptBuy"));
    player.shoot("soul-stone-buy");
    tapButton("shopPromptBuy");
    // The prompt closing is not enough to go on: the next wait holds until the first cell itself
    // reads as sold out.
    ASSERT_TRUE(stepUntil([&] { return !support::findByName("shopPrompt"); }));
    // Looks the shop up in every frame, so a replaced node does no harm, and leaves shop pointing
    // at the current one for the lines after the wait.
    ASSERT_TRUE(stepUntil([&] {
        shop = soulShop();
        return shop && !shop->cells().empty() && shop->cells().front()->soldOut();
    }));
    Role role = storedRole();
    EXPECT_EQ(role.profile.soulStones, kStones - good.price);
    EXPECT_EQ(itemCount(role, good.itemCode), before + good.count);
    player.wait(0.3);
    player.shoot("soul-stone-sold-out");

    // A sold-out good opens nothing.
    cell = shop->cells().front();
    player.tapAt(cell->parent()->convertToWorldSpace(cell->position()));
    // Gives a prompt time to open; checked at once, its absence would prove nothing.
    player.wait(0.3);
    EXPECT_EQ(support::findByName("shopPrompt"), nullptr);

    tapButton("soulRefresh");
    ASSERT_TRUE(waitFor("promptOk"));
    tapButton("promptOk");
    // The first cell was sold out before the refresh, so one that is not shows that the new goods
    // have arrived.
    ASSERT_TRUE(stepUntil([&] {
        shop = soulShop();
        return shop && !shop->cells().empty() && !shop->cells().front()->soldOut();
    }));
    // 100 diamonds less 30 leave 70, and the stones stay where the purchase left them.
    EXPECT_EQ(storedRole().profile.diamonds, kDiamonds - 30);
    EXPECT_EQ(storedRole().profile.soulStones, kStones - good.price);
}

}
}
