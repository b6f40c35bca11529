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
/// What a refresh of the mysterious shop costs: the role's own price, or the standing one when it has none. The
/// price shown to the player and the price charged are both this.
inline int32_t mysteriousRefreshPrice(const Shops& shops)
{
    return shops.mysteriousRefreshPrice > 0 ? shops.mysteriousRefreshPrice : kMysteriousRefreshPrice;
}

/// A uniform number below `bound`.
using Roll = std::function<uint32_t(uint32_t bound)>;
/// The sodium generator.
Roll secureRoll();

/// Replaces the mysterious shop's goods with a new pick of the stock; goods ids grow with every pick.
void stockMysteriousShop(Role& role, const Roll& roll);

/// The exchange shops by the shop type of their goods: 1 space rift, 4 arena honour, 5 exploration badges.
inline constexpr int32_t kRiftShop = 1;
inline constexpr int32_t kHonourShop = 4;
inline constexpr int32_t kBadgeShop = 5;
inline constexpr int32_t kExchangeRefreshPrice = 20;
inline constexpr int32_t kSoulStoneRefreshPrice = 30;
/// The soul-stone goods renew by themselves this often.
inline constexpr int64_t kSoulStoneRenewMs = 3 * 3600 * 1000LL;

/// The goods of one exchange shop; null for another type.
std::vector<Good>* exchangeGoods(Role& role, int32_t shopType);
/// The balance that pays for an exchange shop's goods; null for another type.
int64_t* exchangePurse(Role& role, int32_t shopType);
/// How often each good of a shop was exchanged, by the goods' place in the shop; made on first use.
std::vector<int32_t>& exchangeCounts(Role& role, int32_t shopType);
/// Replaces an exchange shop's goods with its whole stock under new ids and clears what was exchanged. The goods are
/// kept in the order that the client lists them (by id modulo 193), so that the counts follow them by place.
void stockExchangeShop(Role& role, int32_t shopType);
/// Replaces the soul-stone goods under new ids, none sold out, and starts the renewal countdown.
void stockSoulStoneShop(Role& role, int64_t nowMs);

/// Adds items of a kind to the bag.
void giveItems(Role& role, int32_t itemCode, int32_t count);

}
