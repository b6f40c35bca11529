/*
 * Fetches display texts and formats them. Prices go through `format` to `formatArgs` too, so a
 * mismatch ends in a log line and not in an exception.
 */
#include "ZUtility/ui/ZText.h"

#include "ZUtility/caches/ZStringManager.h"
#include "engine/core/Log.h"

namespace ui {

std::string text(std::string_view key)
{
    return ZStringManager::instance()->getStr(key);
}

std::string priceText(int64_t price, std::string_view unit, Precision precision)
{
    constexpr int64_t kTenThousand = 10000;
    // Negative amounts also take this branch and are shown in full.
    if (price < kTenThousand)
        return format("%d", price);
    const std::string wan(unit);
    if (price % kTenThousand == 0)
        return format("%d%s", price / kTenThousand, wan);
    // 10500 / 10000 is 1.05, which a float holds slightly below and a double slightly above. The
    // format rounds, so 99999 shows as "10.0" with the unit.
    const double tenThousands = precision == Precision::Single
                                    ? static_cast<double>(static_cast<float>(price) / kTenThousand)
                                    : static_cast<double>(price) / kTenThousand;
    return format("%.1lf%s", tenThousands, wan);
}

std::string priceText(int64_t price, Precision precision)
{
    return priceText(price, text("wan"), precision);
}

std::string formatArgs(std::string_view pattern, fmt::printf_args args)
{
    try {
        return fmt::vsprintf(pattern, args);
    } catch (const fmt::format_error& error) {
        engine::logError("text \"{}\" does not fit its arguments: {}", pattern, error.what());
        return std::string(pattern);
    }
}

}
