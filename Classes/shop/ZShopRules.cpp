/*
 * Works out the shop's answers from values handed in, including the current time, and changes no
 * player data. drawCost() asks singleDrawFree() before it looks at the purse, and the charge list
 * takes its offers and bar fraction from here.
 */
#include "shop/ZShopRules.h"

#include "ZData/rows/ZShopRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZUtility/ui/ZCountdown.h"

#include <algorithm>

namespace shoprules {

std::string countdownText(int64_t nowMs, int64_t targetMs)
{
    return ui::hoursMinutesSeconds(targetMs - nowMs);
}

bool singleDrawFree(const ZPlayer& player, bool currencyIsGold, int64_t nowMs)
{
    if (currencyIsGold)
        return player.freeDraws1 >= 1 && nowMs >= player.nextFreeDraw1;
    return nowMs >= player.nextFreeDraw2;
}

DrawCost drawCost(const ZPlayer& player, bool currencyIsGold, int32_t priceOne, int32_t priceTen, int numType,
                  int64_t nowMs)
{
    using Verdict = DrawCost::Verdict;
    if (numType != static_cast<int>(DrawCount::Once) && numType != static_cast<int>(DrawCount::Ten))
        return {Verdict::BadChoice, 0};
    const bool once = numType == static_cast<int>(DrawCount::Once);
    // The free draw is tested before the purse, so a player with no currency can still take it. A
    // ten-draw is never free.
    if (once && singleDrawFree(player, currencyIsGold, nowMs))
        return {Verdict::Free, 0};
    const int32_t price = once ? priceOne : priceTen;
    const int64_t purse = currencyIsGold ? player.gold : player.diamonds;
    // Only a purse below the price falls short: with a price of 100, 100 is enough and 99 is not.
    if (purse < price)
        return {currencyIsGold ? Verdict::ShortOfGold : Verdict::ShortOfDiamonds, price};
    return {Verdict::Pay, price};
}

std::vector<const ZChargeShopTable*> chargeOffers(const std::vector<const ZChargeShopTable*>& rowsByKey,
                                                  const std::string& subChannel, bool growthFundBought,
                                                  bool permanentGiftBought)
{
    std::vector<const ZChargeShopTable*> listed;
    for (const ZChargeShopTable* row : rowsByKey) {
        if (!row || row->subChannel != subChannel)
            continue;
        switch (row->placement) {
        // Inserting at the front reverses rows of this kind: A and C with placement 1 around an
        // ordinary B end up as C, A, B.
        case 1: listed.insert(listed.begin(), row); break;
        case 2:
            if (!growthFundBought)
                listed.push_back(row);
            break;
        case 3:
            if (!permanentGiftBought)
                listed.push_back(row);
            break;
        default: listed.push_back(row); break;
        }
    }
    return listed;
}

float chargeFraction(int64_t total, int64_t needed)
{
    if (needed <= 0)
        return 1.0f;
    // Dividing as double keeps large totals precise; the clamp turns 150 of 100 into a full bar.
    return std::clamp(static_cast<float>(static_cast<double>(total) / static_cast<double>(needed)), 0.0f, 1.0f);
}

}
