// The second badge exchange of the exploration area: it shows the mysterious shop's goods priced in exploration
// badges. A refresh picks new goods for the mysterious shop's refresh price in diamonds; a purchase pays the good's
// price in badges. A refused request changes nothing.
#include "localserver/handlers/Handler.h"
#include "localserver/handlers/ShopSales.h"
#include "localserver/pushes/Push.h"

namespace localserver {

namespace {

constexpr MessageId kRefresh{11, 30};
constexpr MessageId kBuy{11, 32};

void refresh(Request& request)
{
    if (sales::restockMysteriousShop(request))
        request.reply();
}

void buy(Request& request)
{
    const int32_t goodsId = request.body.readInt();
    Role& role = request.role();
    Good* good = sales::goodOnSale(request, role.shops.mysterious, goodsId);
    if (!good || !sales::pay(request, role.profile.badges, good->value5, sales::kPurseShort, "You need more badges."))
        return;
    sales::handOver(role, *good);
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
