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
    return [](uint32_t bound) { return bound == 0 ? 0 : randombytes_uniform(bound); };
}

void stockMysteriousShop(Role& role, const Roll& roll)
{
    auto& shops = role.shops;
    std::vector<StockLine> pool = mysteriousStock();
    int32_t nextId = 1;
    for (const Good& g : shops.mysterious)
        nextId = std::max(nextId, g.id + 1);
    shops.mysterious.clear();
    for (size_t k = 0; k < kMysteriousGoods && !pool.empty(); ++k) {
        const size_t pick = roll(static_cast<uint32_t>(pool.size()));
        const StockLine line = pool[pick];
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
        shops.mysterious.push_back({nextId++, line.itemCode, line.count, line.currency, line.price, 0});
    }
    shops.mysteriousRefreshPrice = kMysteriousRefreshPrice;
    if (shops.mysteriousCaption.empty())
        shops.mysteriousCaption = "A travelling merchant. New goods with every refresh.";
}

void giveItems(Role& role, int32_t itemCode, int32_t count)
{
    const auto found = std::ranges::find(role.items, itemCode, &Item::code);
    if (found != role.items.end())
        found->count += count;
    else
        role.items.push_back({0, itemCode, count});
}

}
