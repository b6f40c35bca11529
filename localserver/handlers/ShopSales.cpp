/*
 * Supplies the steps of a shop sale, which work on the role in memory and queue refusals on the
 * request. handOver checks neither stock nor payment, so goodOnSale and a charge have to succeed
 * before it.
 */
#include "localserver/handlers/ShopSales.h"

#include "localserver/core/Core.h"
#include "localserver/pushes/Push.h"

#include <algorithm>

namespace localserver::sales {

// The purse is passed by reference, so one check serves any currency; a price equal to the balance
// is accepted and leaves 0.
bool pay(Request& request, int64_t& purse, int64_t price, int32_t status, std::string_view text)
{
    if (purse < price) {
        request.refuse(status, text);
        return false;
    }
    purse -= price;
    return true;
}

bool payDiamonds(Request& request, int64_t price)
{
    return pay(request, request.role().profile.diamonds, price, kDiamondsShort, "You need more diamonds.");
}

Good* goodOnSale(Request& request, std::vector<Good>& goods, int32_t goodsId)
{
    const auto good = std::ranges::find(goods, goodsId, &Good::id);
    if (good == goods.end()) {
        request.refuse(kNotForSale, "That is no longer on sale.");
        return nullptr;
    }
    // A `value6` of 1 marks a good as sold, as handOver sets it.
    if (good->value6 == 1) {
        request.refuse(kSoldOut, "That is sold out.");
        return nullptr;
    }
    return &*good;
}

void handOver(Role& role, Good& good)
{
    good.value6 = 1;
    shop::giveItems(role, good.itemCode, good.count);
}

shop::Roll roll(Request& request)
{
    const auto& pinned = request.core().drawRoll;
    return pinned ? shop::Roll(pinned) : shop::secureRoll();
}

bool restockMysteriousShop(Request& request)
{
    Role& role = request.role();
    // Paying comes first, so a refusal leaves the old goods in place and pushes nothing. On
    // success the reply is left to the caller.
    if (!payDiamonds(request, shop::mysteriousRefreshPrice(role.shops)))
        return false;
    shop::stockMysteriousShop(role, roll(request));
    request.push(push::kMysteriousShop);
    request.push(push::kCurrencies);
    return true;
}

}
