// What the local server's shops sell: the mysterious shop's stock and prices, the treasure draw's prizes, and the
// helpers that hand goods to a role. These lists are the server's own price tables.
#pragma once

#include "localserver/state/Role.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace localserver::shop {

/// One line of the mysterious shop's stock: an item, how many, the currency (1 diamonds, 2 gold) and the price.
struct StockLine {
    int32_t itemCode;
    int32_t count;
    int32_t currency;
    int32_t price;
};
const std::vector<StockLine>& mysteriousStock();

/// Goods shown at once by the mysterious shop.
inline constexpr size_t kMysteriousGoods = 8;
inline constexpr int32_t kMysteriousRefreshPrice = 20;

/// A uniform number below `bound`.
using Roll = std::function<uint32_t(uint32_t bound)>;
/// The sodium generator.
Roll secureRoll();

/// Replaces the mysterious shop's goods with a new pick of the stock; goods ids grow with every pick.
void stockMysteriousShop(Role& role, const Roll& roll);

/// Adds items of a kind to the bag.
void giveItems(Role& role, int32_t itemCode, int32_t count);

}
