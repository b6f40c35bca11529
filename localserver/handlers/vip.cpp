// The VIP gift packs: one per VIP level, bought once for the diamonds of the VIP table, once the level is reached.
#include "ZData/rows/ZVipArenaRows.h"
#include "localserver/core/Core.h"
#include "localserver/handlers/Handler.h"
#include "localserver/pushes/Push.h"
#include "localserver/shop/ShopStock.h"

#include <algorithm>
#include <charconv>

namespace localserver {

namespace {

constexpr MessageId kBuyGift{3, 36};

// Each refusal has its own code; buyGift tests them in this order and changes the role after the
// last test.
enum Status : int32_t { kNoGift = 1, kLevelTooLow = 2, kBought = 3, kDiamondsShort = 4 };

// Reads the leading digits: "12x" gives 12. from_chars leaves the value untouched on failure, so
// empty text, a leading space or a number too large for 32 bits gives 0.
int32_t number(std::string_view text)
{
    int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

/// Grants the entries "kind,id,amount" joined by ";": 2 items, 4 gold, 5 diamonds, 7 energy.
void grantRewards(Role& role, std::string_view list)
{
    // The list is cut down before the entry is looked at, so skipping a malformed one cannot stall
    // the loop. "4,0,500;2,1101,3" adds 500 gold, then gives three of item 1101.
    while (!list.empty()) {
        const size_t end = list.find(';');
        const std::string_view entry = list.substr(0, end);
        list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
        const size_t a = entry.find(',');
        // A missing first comma carries over into b, so the single test below catches entries with
        // fewer than two commas.
        const size_t b = a == std::string_view::npos ? a : entry.find(',', a + 1);
        if (b == std::string_view::npos)
            continue;
        const int32_t kind = number(entry.substr(0, a));
        const int32_t id = number(entry.substr(a + 1, b - a - 1));
        const int32_t amount = number(entry.substr(b + 1));
        switch (kind) {
        case 2: shop::giveItems(role, id, amount); break;
        case 4: role.profile.gold += amount; break;
        case 5: role.profile.diamonds += amount; break;
        case 7: role.profile.energy += amount; break;
        default: break;
        }
    }
}

void buyGift(Request& request)
{
    const int32_t level = request.body.readInt();
    // The row id is the level plus one: the gift of level 1 is in row 2. Without the lower bound,
    // level 0 would reach row 1.
    const ZVipTable* row = level >= 1 ? request.tables().row<ZVipTable>(level + 1) : nullptr;
    // A reward text of "0" marks a level that has no gift.
    if (!row || row->rewards == "0") {
        request.refuse(kNoGift, "There is no gift for that level.");
        return;
    }
    Role& role = request.role();
    auto& bought = role.shops.vipGiftsBought;
    if (role.profile.vipLevel < level) {
        request.refuse(kLevelTooLow, "Your VIP level is too low for that gift.");
        return;
    }
    if (std::ranges::find(bought, level) != bought.end()) {
        request.refuse(kBought, "You have bought that gift already.");
        return;
    }
    if (role.profile.diamonds < row->value1) {
        request.refuse(kDiamondsShort, "You need more diamonds.");
        return;
    }
    // The price goes before the rewards are added, so diamonds inside the pack cannot help to pay
    // for it.
    role.profile.diamonds -= row->value1;
    // This record is what the check for a repeated purchase looks up.
    bought.push_back(level);
    grantRewards(role, row->rewards);
    request.push(push::kVipGifts);
    request.push(push::kCurrencies);
    request.push(push::kItems);
    request.reply();
}

const Handler::Register kRegister{kBuyGift, Access::Role, StatusWidth::Int, buyGift};

}

}
