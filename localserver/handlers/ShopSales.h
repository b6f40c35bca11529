// What the shops' handlers share: the statuses of a refused sale, charging a purse, finding a good that is still on
// sale, handing it over and picking new goods for the mysterious shop. Each refuses the request itself, so a handler
// stops at the first false or null.
#pragma once

#include "localserver/handlers/Handler.h"
#include "localserver/shop/ShopStock.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace localserver::sales {

/// The statuses of the shops' replies, as the client's texts know them.
enum Status : int16_t {
    kBadRequest = 1,
    kGoldShort = 2,
    kDiamondsShort = 3,
    kNotForSale = 4,
    kSoldOut = 5,
    kPurseShort = 6,
    kNoneLeft = 7
};

/// Takes `price` from `purse`, or refuses with `status` and `text` when the purse holds less.
bool pay(Request& request, int64_t& purse, int64_t price, int32_t status, std::string_view text);
/// The same for diamonds.
bool payDiamonds(Request& request, int64_t price);

/// The good of that id among `goods` that has not been sold, or null after refusing: not for sale when there is no
/// such good, sold out when it is gone.
Good* goodOnSale(Request& request, std::vector<Good>& goods, int32_t goodsId);
/// Marks a good sold and puts its items in the bag.
void handOver(Role& role, Good& good);

/// The random numbers of the draws and restocks: those a test pinned, else the sodium generator.
shop::Roll roll(Request& request);

/// Charges the mysterious shop's refresh price in diamonds and picks its new goods; the shop and the purse are
/// pushed.
bool restockMysteriousShop(Request& request);

}
