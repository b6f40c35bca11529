/*
 * Pure arithmetic for the exploration popups: each function turns its arguments into a figure, or
 * a text with a colour, and keeps no state. The results chain: savingPercent feeds savedSeconds,
 * whose seconds go to getMinute, and visitFraction supplies what visitPercent shows and
 * visitRunning tests.
 */
#include "explore/ZExploreRules.h"

#include <algorithm>

namespace explore {

namespace {

constexpr engine::Color kRed{255, 0, 0};
constexpr engine::Color kGreen{0, 255, 0};
constexpr engine::Color kBlue{0, 0, 255};
constexpr engine::Color kPurple{167, 87, 168};
constexpr engine::Color kOrange{255, 127, 0};
constexpr float kSliver = 0.011f;

}

Success successOfPower(int32_t team, int64_t recommended)
{
    const auto r32 = static_cast<int32_t>(recommended);
    if (r32 == 0)
        return {"", engine::kWhite};
    const float f = static_cast<float>(team) / static_cast<float>(r32);
    // The float ratio is compared with double limits. 200 against 1000 becomes slightly more than
    // 0.2, so an exact fifth falls into the upper band, here di.
    const double r = f;
    if (r == 0)
        return {"", kRed};
    if (r < 0.2)
        return {"jidi", kRed};
    if (r < 0.4)
        return {"di", kRed};
    if (r < 0.6)
        return {"yiban", kGreen};
    if (r < 0.8)
        return {"gao", kBlue};
    if (r < 1)
        return {"jigao", kPurple};
    return {"100%", kOrange};
}

Success successOfBand(int32_t band)
{
    switch (band) {
    case 1: return {"jidi", kRed};
    case 2: return {"di", kRed};
    case 3: return {"yiban", kGreen};
    case 4: return {"gao", kBlue};
    case 5: return {"jigao", kPurple};
    case 6: return {"100%", kOrange};
    default: return {"", engine::kWhite};
    }
}

int32_t goldReward(int32_t team, int32_t level, int64_t recommended)
{
    if (recommended == 0)
        return 0;
    // The product is taken in 64 bits before the division: 5000 * 30 * 800 / 10000 gives 12000.
    return static_cast<int32_t>(int64_t{team} * level * 800 / recommended);
}

int32_t energyReward(int32_t team, int32_t level, int64_t recommended)
{
    if (recommended == 0)
        return 0;
    return static_cast<int32_t>(int64_t{team} * level * 600 / recommended);
}

int32_t itemReward(int32_t team, int64_t recommended)
{
    int64_t a = 0;
    if (recommended != 0) {
        // The tenfold power is a 32-bit product, as the server works it out.
        const auto tenfold = static_cast<int32_t>(static_cast<uint32_t>(team) * 10u);
        a = tenfold / recommended;
    }
    // a is the ratio in tenths, rounded half up: 1500 against 1000 gives 15, raised to 25, hence
    // 2, while 1400 gives 14, hence 1.
    if (a % 10 >= 5)
        a += 10;
    return std::max<int32_t>(static_cast<int32_t>(a / 10), 1);
}

int32_t savingPercent(int64_t totalSpeed)
{
    return static_cast<int32_t>(static_cast<float>(totalSpeed) / 20000.f * 100.f);
}

int32_t savedSeconds(int32_t baseSeconds, int32_t savingPercent)
{
    return std::max<int32_t>((100 - savingPercent) * baseSeconds / 100, 0);
}

int32_t getMinute(int32_t seconds)
{
    return seconds / 60 + (seconds % 60 != 0 ? 1 : 0);
}

int32_t finishCost(int64_t totalMs, int64_t elapsedMs)
{
    return static_cast<int32_t>(std::max<int64_t>((totalMs - elapsedMs) / 60000, 1));
}

float visitFraction(int64_t elapsedMs, int64_t totalMs)
{
    if (totalMs == 0)
        return 0;
    auto f = static_cast<float>(static_cast<double>(elapsedMs) / static_cast<double>(totalMs));
    if (f >= 0 && f < 0.01f)
        f = kSliver;
    return f;
}

bool visitRunning(int64_t elapsedMs, int64_t totalMs)
{
    // A zero length is tested separately, because visitFraction returns 0 for it and that would
    // count as running.
    return totalMs != 0 && visitFraction(elapsedMs, totalMs) <= 1;
}

int32_t visitPercent(float fraction)
{
    return std::max(static_cast<int32_t>(fraction * 100), 1);
}

}
