// The second badge exchange of the exploration area: it shows the mysterious shop's goods priced in exploration
// badges. A refresh picks new goods for the mysterious shop's refresh price in diamonds; a purchase pays the good's
// price in badges. A refused request changes nothing.
#include "localserver/core/Core.h"
#include "localserver/handlers/Handler.h"
#include "localserver/pushes/Push.h"
#include "localserver/shop/ShopStock.h"

#include <algorithm>

namespace localserver {

namespace {

constexpr MessageId kRefresh{11, 30};
constexpr MessageId kBuy{11, 32};

enum Status : int16_t { kDiamondsShort = 3, kNotForSale = 4, kSoldOut = 5, kBadgesShort = 6 };

void refresh(Request& request)
{
    Role& role = request.role();
    auto& shops = role.shops;
    const int32_t price =
        shops.mysteriousRefreshPrice > 0 ? shops.mysteriousRefreshPrice : shop::kMysteriousRefreshPrice;
    if (role.profile.diamonds < price) {
        request.refuse(kDiamondsShort, "You need more diamonds.");
        return;
    }
    role.profile.diamonds -= price;
    const auto& pinned = request.core().drawRoll;
    shop::stockMysteriousShop(role, pinned ? shop::Roll(pinned) : shop::secureRoll());
    request.push(push::kMysteriousShop);
    request.push(push::kCurrencies);
    request.reply();
}

void buy(Request& request)
{
    const int32_t goodsId = request.body.readInt();
    Role& role = request.role();
    const auto good = std::ranges::find(role.shops.mysterious, goodsId, &Good::id);
    if (good == role.shops.mysterious.end()) {
        request.refuse(kNotForSale, "That is no longer on sale.");
        return;
    }
    if (good->value6 == 1) {
        request.refuse(kSoldOut, "That is sold out.");
        return;
    }
    if (role.profile.badges < good->value5) {
        request.refuse(kBadgesShort, "You need more badges.");
        return;
    }
    role.profile.badges -= good->value5;
    good->value6 = 1;
    shop::giveItems(role, good->itemCode, good->count);
    request.push(push::kMysteriousShop);
    request.push(push::kItems);
    request.push(push::kCurrencies);
    request.push(push::kExploration);
    request.reply();
}

const Handler::Register kRegisterRefresh{kRefresh, Access::Role, StatusWidth::Short, refresh};
const Handler::Register kRegisterBuy{kBuy, Access::Role, StatusWidth::Short, buy};

}

}
