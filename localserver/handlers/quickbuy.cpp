// Quick purchases: one batch of stamina, gold or energy for diamonds, at a price that rises with the purchases of the
// day, within a daily limit that the VIP level sets.
#include "ZData/rows/ZShopRows.h"
#include "ZData/rows/ZVipArenaRows.h"
#include "localserver/core/Core.h"
#include "localserver/handlers/Handler.h"
#include "localserver/pushes/Push.h"
#include "localserver/shop/Tasks.h"

#include <algorithm>
#include <limits>
#include <sodium.h>

namespace localserver {

namespace {

constexpr MessageId kQuickBuy{11, 3};

// The goods ids are the keys of the quick-buy table.
constexpr int32_t kStamina = 1;
constexpr int32_t kGold = 2;
constexpr int32_t kEnergy = 3;

enum Status : int32_t { kNotForSale = 1, kLimitReached = 2, kDiamondsShort = 3 };

/// What the next purchase of a good costs and brings, by the same rule as the client's dialog.
struct Offer {
    int32_t limit = 0;
    int32_t bought = 0;
    int32_t price = 0;
    int32_t amount = 0;
    bool tierFound = false;
};

int32_t dailyLimit(const ZVipTable* vip, int32_t good)
{
    if (!vip)
        return 0;
    switch (good) {
    case kStamina: return vip->staminaBuys;
    case kGold: return vip->goldBuys;
    default: return vip->energyBuys;
    }
}

int32_t boughtToday(const Shops& shops, int32_t good)
{
    const auto found = std::ranges::find(shops.purchases, good, &PurchaseCount::kind);
    return found == shops.purchases.end() ? 0 : found->count;
}

void countPurchase(Shops& shops, int32_t good)
{
    auto found = std::ranges::find(shops.purchases, good, &PurchaseCount::kind);
    if (found == shops.purchases.end())
        shops.purchases.push_back({good, 1});
    else
        ++found->count;
}

// During the double event the limit doubles and two purchases share one price tier. The last tier that holds the
// purchase number counts; tier lists of unequal length are walked as far as the shortest.
Offer offerFor(const Tables& tables, const Role& role, int32_t good, int32_t bought)
{
    Offer offer;
    offer.bought = bought;
    offer.limit = dailyLimit(tables.row<ZVipTable>(role.profile.vipLevel + 1), good);
    int32_t tierCount = bought;
    if (role.rewards.doubles[RewardState::kPurchaseDoubles] != 0) {
        offer.limit *= 2;
        tierCount = bought / 2;
    }
    const ZShopTable* row = tables.row<ZShopTable>(good);
    if (!row)
        return offer;
    const size_t tiers =
        std::min({row->countFrom.size(), row->countTo.size(), row->amounts.size(), row->prices.size()});
    const int64_t number = int64_t{tierCount} + 1;
    for (size_t k = 0; k < tiers; ++k) {
        if (row->countFrom[k] <= number && number <= row->countTo[k]) {
            offer.price = row->prices[k];
            offer.amount = row->amounts[k];
            offer.tierFound = true;
        }
    }
    return offer;
}

/// A multiple of the amount: mostly 1, now and then 2, 3 or, rarely, 10.
int32_t luckyMultiplier()
{
    const uint32_t roll = randombytes_uniform(100);
    if (roll < 1)
        return 10;
    if (roll < 4)
        return 3;
    if (roll < 12)
        return 2;
    return 1;
}

void grant(Profile& profile, int32_t good, int64_t amount)
{
    constexpr int64_t kMaxStamina = std::numeric_limits<int16_t>::max(); // the client's width
    switch (good) {
    case kStamina: profile.stamina = static_cast<int32_t>(std::min(kMaxStamina, profile.stamina + amount)); break;
    case kGold: profile.gold += amount; break;
    default: profile.energy += amount; break;
    }
}

void quickBuy(Request& request)
{
    const int32_t good = request.body.readInt();
    if (good != kStamina && good != kGold && good != kEnergy) {
        request.refuse(kNotForSale, "That is not for sale.");
        return;
    }
    Role& role = request.role();
    const Offer offer = offerFor(request.tables(), role, good, boughtToday(role.shops, good));
    if (offer.bought >= offer.limit) {
        request.refuse(kLimitReached, "You have bought all you may today.");
        return;
    }
    if (!offer.tierFound || offer.amount <= 0) {
        request.refuse(kNotForSale, "None is on sale right now.");
        return;
    }
    if (role.profile.diamonds < offer.price) {
        request.refuse(kDiamondsShort, "You need more diamonds.");
        return;
    }
    const auto& pinned = request.core().purchaseMultiplier;
    const int32_t multiplier = pinned ? *pinned : luckyMultiplier();
    role.profile.diamonds -= offer.price;
    grant(role.profile, good, int64_t{offer.amount} * multiplier);
    countPurchase(role.shops, good);
    const bool taskMoved = good == kGold && progressTask(role, kBuyGoldTask, kBuyGoldTaskTarget);

    // The reply refreshes red points and runs the caller's callback, which read the totals and the counts: both
    // must be in before it.
    request.push(push::kCurrencies);
    if (good == kStamina)
        request.push(push::kStamina);
    request.push(push::kTreasureDraw);
    if (taskMoved)
        request.push(push::kDailyTasks);
    ZByteBuffer payload;
    payload.writeInt(multiplier);
    request.reply(payload.bytes());
}

const Handler::Register kRegister{kQuickBuy, Access::Role, StatusWidth::Int, quickBuy};

}

}
