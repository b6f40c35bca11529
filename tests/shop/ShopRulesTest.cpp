// The shop's rules without a screen: the texts of prices and countdowns, what a treasure draw costs, and which
// recharge offers are listed in which order.
#include "shop/ZShopRules.h"

#include "ZData/rows/ZShopRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZUtility/ui/ZCountdown.h"
#include "ZUtility/ui/ZText.h"

#include <gtest/gtest.h>

namespace {

using shoprules::DrawCost;

TEST(ShopRules, CountdownsShowWholeHoursAndPadEachPart)
{
    constexpr int64_t kHour = 3600 * 1000;
    const struct {
        // Milliseconds from now to the end; a negative value is an end that has passed, and it
        // shows as zero.
        int64_t left;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},
        {-5, "00:00:00"},
        {999, "00:00:00"},
        {9 * 1000, "00:00:09"},
        {61 * kHour + 5 * 60 * 1000, "61:05:00"}, // hours are not folded
        {48 * kHour, "48:00:00"},
        {10 * kHour + 59 * 60 * 1000 + 59 * 1000, "10:59:59"},
        {250 * kHour, "250:00:00"},
    };
    // Now is 1000 and not 0, so a text made from the end alone, without taking the difference,
    // would fail. Parts of a second are cut: 999 ms still shows 00:00:00.
    for (const auto& c : cases)
        EXPECT_EQ(shoprules::countdownText(1000, 1000 + c.left), c.text) << c.left;
    // 62 seconds carry into the minutes: 61 hours, 1 minute and 2 seconds.
    const auto t = ui::countdownOf(61 * kHour + 62 * 1000);
    EXPECT_EQ(t.hours, 61);
    EXPECT_EQ(t.minutes, 1);
    EXPECT_EQ(t.seconds, 2);
}

TEST(ShopRules, PricesFromTenThousandShowInTenThousands)
{
    // 9999 is the last price written out in full. From 10000 on the price is divided by 10000,
    // with a decimal only where one is needed: 15000 gives 1.5, 30000 gives 3.
    EXPECT_EQ(ui::priceText(9999, "W"), "9999");
    EXPECT_EQ(ui::priceText(10000, "W"), "1W");
    EXPECT_EQ(ui::priceText(15000, "W"), "1.5W");
    EXPECT_EQ(ui::priceText(25000, "W"), "2.5W");
    EXPECT_EQ(ui::priceText(30000, "W"), "3W");
    // This price does not fit in 32 bits.
    EXPECT_EQ(ui::priceText(5'000'000'000, "W"), "500000W");
    // The hero upgrade popups divide in single precision, where 1.05 lies just below the half.
    EXPECT_EQ(ui::priceText(10500, "W"), "1.1W");
    // The same 1.05 rounds down here, and the zero after the point stays.
    EXPECT_EQ(ui::priceText(10500, "W", ui::Precision::Single), "1.0W");
}

TEST(ShopRules, DrawCostsFollowTheFreeTimesThePurseAndTheChoice)
{
    using V = DrawCost::Verdict;
    // The two times lie one millisecond on either side of now: the free gold draw is due, the free
    // diamond draw is not.
    constexpr int64_t kNow = 1'000'000;
    ZPlayer player;
    player.gold = 10000;
    player.diamonds = 279;
    player.freeDraws1 = 0;
    player.nextFreeDraw1 = kNow - 1;
    player.nextFreeDraw2 = kNow + 1;
    // The gold panel shows free by time, but without free draws left the draw is paid.
    EXPECT_EQ(shoprules::drawCost(player, true, 10000, 90000, 1, kNow).verdict, V::Pay);
    EXPECT_EQ(shoprules::drawCost(player, true, 10000, 90000, 1, kNow).price, 10000);
    // One gold short, at a price of 10001 against a purse of 10000.
    EXPECT_EQ(shoprules::drawCost(player, true, 10001, 90000, 1, kNow).verdict, V::ShortOfGold);
    player.freeDraws1 = 1;
    // Free is decided before the purse is looked at, so the same missing gold no longer matters.
    EXPECT_EQ(shoprules::drawCost(player, true, 10001, 90000, 1, kNow).verdict, V::Free);
    // A ten-draw is never free.
    EXPECT_EQ(shoprules::drawCost(player, true, 10000, 90000, 2, kNow).verdict, V::ShortOfGold);
    // Diamonds: only the time counts; one diamond short is short.
    EXPECT_EQ(shoprules::drawCost(player, false, 280, 2500, 1, kNow).verdict, V::ShortOfDiamonds);
    player.diamonds = 280;
    EXPECT_EQ(shoprules::drawCost(player, false, 280, 2500, 1, kNow).verdict, V::Pay);
    // A free time equal to now has already come.
    player.nextFreeDraw2 = kNow;
    EXPECT_EQ(shoprules::drawCost(player, false, 280, 2500, 1, kNow).verdict, V::Free);
    // Choice 1 is the single draw at the first price and 2 the ten-draw at the second; 3 is
    // neither and gets its own verdict instead of a price.
    EXPECT_EQ(shoprules::drawCost(player, false, 280, 2500, 3, kNow).verdict, V::BadChoice);
}

// Fills just the fields that the selection of offers is tested on.
ZChargeShopTable offer(int32_t id, const char* channel, int32_t placement)
{
    ZChargeShopTable row;
    row.id = id;
    row.subChannel = channel;
    row.placement = placement;
    return row;
}

TEST(ShopRules, ChargeOffersKeepTheirChannelAndPlacement)
{
    const std::vector<ZChargeShopTable> rows{offer(1, "uc", 0), offer(2, "other", 0), offer(3, "uc", 1),
                                             offer(4, "uc", 2), offer(5, "uc", 1),    offer(6, "uc", 3)};
    // The pointers lead into rows, which must therefore outlive this list and not grow.
    std::vector<const ZChargeShopTable*> byKey;
    for (const auto& row : rows)
        byKey.push_back(&row);
    // The null lands between offers 2 and 3 and must be skipped without disturbing the order of
    // the others.
    byKey.insert(byKey.begin() + 2, nullptr); // a missing key
    const auto ids = [](const std::vector<const ZChargeShopTable*>& listed) {
        std::vector<int32_t> out;
        for (const auto* row : listed)
            out.push_back(row->id);
        return out;
    };
    // Placement 1 comes first with the later key ahead, so 5 stands before 3; the rest follow in
    // key order as 1, 4, 6. Offer 2 belongs to another channel.
    EXPECT_EQ(ids(shoprules::chargeOffers(byKey, "uc", false, false)), (std::vector<int32_t>{5, 3, 1, 4, 6}));
    // The first flag takes out placement 2, which is offer 4; the second, below, takes out
    // placement 3, which is offer 6.
    EXPECT_EQ(ids(shoprules::chargeOffers(byKey, "uc", true, false)), (std::vector<int32_t>{5, 3, 1, 6}));
    EXPECT_EQ(ids(shoprules::chargeOffers(byKey, "uc", true, true)), (std::vector<int32_t>{5, 3, 1}));
    EXPECT_EQ(ids(shoprules::chargeOffers(byKey, "other", false, false)), (std::vector<int32_t>{2}));
}

TEST(ShopRules, ANextLevelThatNeedsNothingShowsAFullBar)
{
    // Nothing needed counts as reached, where a plain division would be 0 / 0. The other results
    // are held between 0 and 1: 150 of 100 is 1, and -5 of 100 is 0.
    EXPECT_EQ(shoprules::chargeFraction(0, 0), 1.0f);
    EXPECT_EQ(shoprules::chargeFraction(50, 100), 0.5f);
    EXPECT_EQ(shoprules::chargeFraction(150, 100), 1.0f);
    EXPECT_EQ(shoprules::chargeFraction(-5, 100), 0.0f);
}

}
