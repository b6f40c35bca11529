// The shop's rules that need no screen: countdown texts, when a treasure draw is free, what it costs,
// and which recharge offers the charge list shows in which order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ZPlayer;
struct ZChargeShopTable;
struct ZFindTreasureTable;

namespace shoprules {

/// The draw page's countdown to `target`: whole hours, minutes and seconds, two digits at least each, "00:00:00"
/// once the time has come. Hours are never folded, so 61 hours show as 61.
std::string countdownText(int64_t nowMs, int64_t targetMs);

enum class DrawType { Gold = 1, Diamond = 2 };
enum class DrawCount { Once = 1, Ten = 2 };

/// Whether a single draw costs nothing now: gold needs a free draw left and its time; diamonds only the time.
bool singleDrawFree(const ZPlayer& player, bool currencyIsGold, int64_t nowMs);

/// What a draw asks of the player's purse: free, affordable (with the price) or short of its currency.
struct DrawCost {
    enum class Verdict { Free, Pay, ShortOfGold, ShortOfDiamonds, BadChoice } verdict = Verdict::BadChoice;
    int32_t price = 0;
};
DrawCost drawCost(const ZPlayer& player, bool currencyIsGold, int32_t priceOne, int32_t priceTen, int numType,
                  int64_t nowMs);

/// The charge list's offers in display order: only those of the sub-channel; placement 1 goes before all listed
/// so far, 2 only until the growth fund is bought, 3 only until the permanent gift is bought.
std::vector<const ZChargeShopTable*> chargeOffers(const std::vector<const ZChargeShopTable*>& rowsByKey,
                                                  const std::string& subChannel, bool growthFundBought,
                                                  bool permanentGiftBought);

/// A charge fraction for a value bar; a level that needs nothing is reached, so the bar is full.
float chargeFraction(int64_t total, int64_t needed);

}
