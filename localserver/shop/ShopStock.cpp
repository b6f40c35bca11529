/*
 * Fills the shops of a role from fixed price lists and adds goods to its bag. The mysterious shop
 * draws a random part of its list, while the exchange and soul-stone shops show theirs whole. Each
 * restocking takes its first new id from the goods still on show and only then clears them, so a
 * fresh good never has the id of one it replaces. The exchange shops also keep a count per good,
 * matched by place, so goods and counts must be changed together.
 */
#include "localserver/shop/ShopStock.h"

#include <algorithm>
#include <sodium.h>

namespace localserver::shop {

const std::vector<StockLine>& mysteriousStock()
{
    static const std::vector<StockLine> stock{
        {1001, 2, 2, 8000}, {1002, 1, 1, 40},   {1003, 3, 2, 12000}, {1101, 5, 2, 15000}, {1102, 2, 1, 60},
        {1103, 1, 1, 120},  {1201, 5, 2, 9999}, {1202, 2, 1, 80},    {1301, 5, 2, 25000}, {1302, 2, 1, 90},
        {2101, 5, 1, 150},  {2105, 5, 1, 150},  {2109, 5, 1, 150},   {1104, 1, 2, 30000}, {1203, 1, 1, 140},
    };
    return stock;
}

Roll secureRoll()
{
    // `randombytes_uniform` avoids the bias towards low numbers that a plain remainder has.
    // Another `Roll` must also stay below its bound, because the result is used directly as an
    // index.
    return [](uint32_t bound) { return bound == 0 ? 0 : randombytes_uniform(bound); };
}

void stockMysteriousShop(Role& role, const Roll& roll)
{
    auto& shops = role.shops;
    std::vector<StockLine> pool = mysteriousStock();
    // Ids go on from the highest one shown: goods 1 to 8 are followed by 9 to 16, and an empty
    // shop starts at 1. This has to run before the `clear` below.
    int32_t nextId = 1;
    for (const Good& g : shops.mysterious)
        nextId = std::max(nextId, g.id + 1);
    shops.mysterious.clear();
    // Each picked line leaves the pool, so no line is shown twice and the bound shrinks from 15 to
    // 8 over the eight picks. A stock shorter than `kMysteriousGoods` would just give fewer goods.
    for (size_t k = 0; k < kMysteriousGoods && !pool.empty(); ++k) {
        const size_t pick = roll(static_cast<uint32_t>(pool.size()));
        const StockLine line = pool[pick];
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
        shops.mysterious.push_back({nextId++, line.itemCode, line.count, line.currency, line.price, 0});
    }
    // This replaces a price of the role's own, whereas a caption that is already set stays.
    shops.mysteriousRefreshPrice = kMysteriousRefreshPrice;
    if (shops.mysteriousCaption.empty())
        shops.mysteriousCaption = "A travelling merchant. New goods with every refresh.";
}

namespace {

/// An exchange line: item code, count, exchange limit, price.
struct ExchangeLine {
    int32_t itemCode;
    int32_t count;
    int32_t limit;
    int32_t price;
};

const std::vector<ExchangeLine>& exchangeStock(int32_t shopType)
{
    static const std::vector<ExchangeLine> rift{
        {1001, 2, 3, 50}, {1102, 1, 2, 80}, {1202, 1, 2, 80}, {1302, 1, 1, 120}};
    static const std::vector<ExchangeLine> honour{{1001, 2, 5, 100}, {1003, 2, 3, 200}, {1101, 3, 3, 150},
                                                  {1102, 1, 2, 300}, {1201, 3, 3, 150}, {1202, 1, 2, 300},
                                                  {2101, 5, 2, 400}, {1104, 1, 1, 800}};
    static const std::vector<ExchangeLine> badges{{1001, 1, 5, 20}, {1003, 1, 5, 30},  {1301, 2, 3, 40},
                                                  {1302, 1, 2, 80}, {2105, 5, 2, 120}, {1203, 1, 1, 200}};
    // Static like the others, since the function returns a reference.
    static const std::vector<ExchangeLine> none;
    switch (shopType) {
    case kRiftShop: return rift;
    case kHonourShop: return honour;
    case kBadgeShop: return badges;
    default: return none;
    }
}

int32_t nextGoodsId(const std::vector<Good>& goods)
{
    int32_t next = 1;
    for (const Good& g : goods)
        next = std::max(next, g.id + 1);
    return next;
}

}

// The shop types are told apart here, in `exchangePurse`, in `exchangeStock` and in the price
// choice of `stockExchangeShop`; a new type has to be added to all four.
std::vector<Good>* exchangeGoods(Role& role, int32_t shopType)
{
    switch (shopType) {
    case kRiftShop: return &role.shops.spaceRift;
    case kHonourShop: return &role.shops.arenaExchange;
    case kBadgeShop: return &role.shops.exploreExchange;
    default: return nullptr;
    }
}

int64_t* exchangePurse(Role& role, int32_t shopType)
{
    switch (shopType) {
    case kRiftShop: return &role.profile.spaceRiftCurrency;
    case kHonourShop: return &role.profile.arenaHonour;
    case kBadgeShop: return &role.profile.badges;
    default: return nullptr;
    }
}

// The reference leads into the role's lists, and a later call that adds a list for another shop
// may move them, so fetch it again rather than keep it.
std::vector<int32_t>& exchangeCounts(Role& role, int32_t shopType)
{
    auto& lists = role.shops.exchangeCounts;
    auto found = std::ranges::find(lists, shopType, &ExchangeCounts::shopType);
    if (found == lists.end()) {
        lists.push_back({shopType, {}});
        // `push_back` may have moved the lists, so the iterator is taken anew.
        found = lists.end() - 1;
    }
    return found->counts;
}

void stockExchangeShop(Role& role, int32_t shopType)
{
    std::vector<Good>* goods = exchangeGoods(role, shopType);
    if (!goods)
        return;
    int32_t id = nextGoodsId(*goods);
    goods->clear();
    // A `Good` is filled differently here than in the other shops: the exchange limit stands in
    // the currency's place, the shop type in the price's, and the price comes last.
    for (const ExchangeLine& line : exchangeStock(shopType))
        goods->push_back({id++, line.itemCode, line.count, line.limit, shopType, line.price});
    // Ids that pass a multiple of 193 change the order: 190 to 197 are kept as 193 to 197, then
    // 190, 191, 192. The ids are consecutive and few, so no two share a remainder.
    std::ranges::sort(*goods, {}, [](const Good& g) { return g.id % 193; });
    exchangeCounts(role, shopType).assign(goods->size(), 0);
    // Any type but these three has already returned above, so the last branch is the badge shop.
    int32_t& price = shopType == kRiftShop     ? role.shops.spaceShopRefreshPrice
                     : shopType == kHonourShop ? role.shops.arenaExchangeRefreshPrice
                                               : role.shops.exploreExchangeRefreshPrice;
    price = kExchangeRefreshPrice;
}

void stockSoulStoneShop(Role& role, int64_t nowMs)
{
    static const std::vector<StockLine> stones{{2101, 5, 5, 60}, {2105, 5, 5, 60}, {2109, 5, 5, 60}, {1104, 1, 5, 120},
                                               {1203, 1, 5, 90}, {1003, 3, 5, 40}, {1302, 2, 5, 70}, {1102, 2, 5, 50}};
    auto& goods = role.shops.soulStone;
    int32_t id = nextGoodsId(goods);
    goods.clear();
    for (const StockLine& line : stones)
        goods.push_back({id++, line.itemCode, line.count, line.currency, line.price, 0});
    role.shops.soulStoneRefreshPrice = kSoulStoneRefreshPrice;
    // Stored as a point in time, not as a duration: 10800000 ms after `nowMs`.
    role.shops.soulStoneRefreshMs = nowMs + kSoulStoneRenewMs;
}

void giveItems(Role& role, int32_t itemCode, int32_t count)
{
    // A kind already in the bag grows its first entry; otherwise a new entry is added.
    const auto found = std::ranges::find(role.items, itemCode, &Item::code);
    if (found != role.items.end())
        found->count += count;
    else
        role.items.push_back({0, itemCode, count});
}

}
