/*
 * Shop pushes are checked in three steps: the draw times and purchase counts, the two readings of
 * a six-number good, and the replacing of a list by a later push. The last step is a table of
 * cases, one for each shop, that pairs a push method with the bytes before its goods and with
 * functions that read the result. The same player passes through the cases, each of which fills a
 * list of its own.
 */
#include "StateFixture.h"

using namespace statetest;
using datatest::hex;

namespace {

class ShopPush : public StateTest {
protected:
    ZPlayer player;
};

TEST_F(ShopPush, TreasureDrawTimesBecomeClientTimes)
{
    useClock(1'000'000);
    // A count under key 9 is left from before, and the key check below shows that the push drops
    // it.
    player.purchaseCounts.set(9, 9);
    apply(player, &ZPlayer::refreshShopInfo,
          Wire().i32(2).i32(5).i64(60'000).i64(0).i32(2).i32(1).i32(3).i32(2).i32(0).i64(7200).i32(4));
    EXPECT_EQ(player.freeDraws1, 2);
    EXPECT_EQ(player.freeDraws2, 5);
    // The wire gives the wait in milliseconds, and the clock is added to it: 1'000'000 + 60'000. A
    // wait of 0 gives the current time, so that draw is free now.
    EXPECT_EQ(player.nextFreeDraw1, 1'060'000);
    EXPECT_EQ(player.nextFreeDraw2, 1'000'000);
    // Key 2 was sent with a count of 0 and is kept all the same.
    EXPECT_EQ(player.purchaseCounts.keys(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(*player.purchaseCounts.find(1), 3);
    // Unlike the draw times, this one is stored as sent, without the clock.
    EXPECT_EQ(player.shopDoubleTimeLeft, 7200);
    EXPECT_EQ(player.shopValue3, 4);
}

// Six int32 a good: id, item code, count, then the mysterious shop's currency, price and sold-out mark, or the
// exchanges' limit, shop type and price.
TEST_F(ShopPush, GoodsAreSixNumbersStoredUnderTheirId)
{
    apply(player, &ZPlayer::refreshArenaExchangeInfo,
          Wire().text("Honour").raw(hex("32000000 00000000 01000000"
                                        "0c000000 20030000 02000000 03000000 04000000 2c010000")));
    const auto& good = *player.arenaExchange.find(12);
    EXPECT_EQ(good.itemCode, 800);
    EXPECT_EQ(good.count, 2);
    EXPECT_EQ(good.exchangeLimit, 3);
    EXPECT_EQ(good.shopType, 4);
    EXPECT_EQ(good.price, 300);
    EXPECT_EQ(player.arenaExchangeText, "Honour");
    EXPECT_EQ(player.arenaExchangeRefreshPrice, 50);

    apply(player, &ZPlayer::refreshMysteriousShop,
          Wire().text("Today").i32(1).i32(20).i32(0).raw(hex("01000000 05000000 21030000 01000000 02000000 63000000 "
                                                             "01000000")));
    const auto& mystery = *player.mysteriousShop.find(5);
    EXPECT_EQ(mystery.currencyType, 2);
    EXPECT_EQ(mystery.price, 99);
    EXPECT_EQ(mystery.soldOut, 1);
    EXPECT_EQ(player.mysteriousShopRefreshes, 1);
    EXPECT_EQ(player.mysteriousShopRefreshPrice, 20);
}

struct GoodsCase {
    const char* name;
    void (ZPlayer::*push)(ZByteBuffer*);
    // The bytes of the push up to, but not including, the number of goods; the test appends that
    // number and the goods.
    Wire head;
    // Gives the ids in the shop's list. The keys come in ascending order, so goods sent as 200, 7,
    // 3 are expected as 3, 7, 200.
    std::function<std::vector<int32_t>(const ZPlayer&)> ids;
    std::function<void(const ZPlayer&)> checkHead;
};

// Every goods push empties its list before it fills it, so a second push leaves only its own goods.
TEST_F(ShopPush, EveryGoodsPushReplacesItsList)
{
    const std::vector<GoodsCase> cases{
        {"mysterious", &ZPlayer::refreshMysteriousShop, Wire().text("t").i32(3).i32(40).i32(1),
         [](const ZPlayer& p) { return p.mysteriousShop.keys(); },
         [](const ZPlayer& p) { EXPECT_EQ(p.mysteriousShopRefreshPrice, 40); }},
        {"arena", &ZPlayer::refreshArenaExchangeInfo, Wire().text("a").i32(41).i32(0),
         [](const ZPlayer& p) { return p.arenaExchange.keys(); },
         [](const ZPlayer& p) { EXPECT_EQ(p.arenaExchangeRefreshPrice, 41); }},
        {"explore", &ZPlayer::refreshExploreExchangeInfo, Wire().text("e").i32(42).i32(0),
         [](const ZPlayer& p) { return p.exploreExchange.keys(); },
         [](const ZPlayer& p) {
             EXPECT_EQ(p.exploreExchangeRefreshPrice, 42);
             EXPECT_EQ(p.exploreExchangeText, "e");
         }},
        {"soul stones", &ZPlayer::refreshSoulStoneExchangeInfo, Wire().i64(90'000).i32(43).i32(0),
         [](const ZPlayer& p) { return p.soulStoneExchange.keys(); },
         [](const ZPlayer& p) {
             EXPECT_EQ(p.soulStoneRefreshPrice, 43);
             EXPECT_EQ(p.soulStoneRefreshTime, 90'000);
         }},
        {"space rift", &ZPlayer::refreshSpaceShopInfo, Wire().text("dropped").i32(44).i32(0),
         [](const ZPlayer& p) { return p.spaceShop.keys(); },
         [](const ZPlayer& p) { EXPECT_EQ(p.spaceShopRefreshPrice, 44); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto goods = [&](std::initializer_list<int32_t> ids) {
            Wire w = c.head;
            w.i32(static_cast<int64_t>(ids.size()));
            for (int32_t id : ids)
                w.i32(id).i32(800).i32(1).i32(1).i32(10).i32(0);
            apply(player, c.push, w);
        };
        goods({200, 7, 3});
        c.checkHead(player);
        EXPECT_EQ(c.ids(player), (std::vector<int32_t>{3, 7, 200}));
        // One good after three: had the push merged into the list, 3, 7 and 200 would still be
        // there.
        goods({9});
        EXPECT_EQ(c.ids(player), (std::vector<int32_t>{9}));
    }
}

}
