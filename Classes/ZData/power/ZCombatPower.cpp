/*
 * Turns table values, levels and strengthen counts into combat power. Percentages are applied by
 * multiplying first and dividing by 100 afterwards, so the place of each division decides what
 * fraction is lost.
 */
#include "ZData/power/ZCombatPower.h"

#include "ZData/state/ZArith32.h"
#include "ZData/state/ZStateSupport.h"

#include <cmath>

using zstate::add32;
using zstate::entryOr;
using zstate::mul32;

namespace zpower {

int32_t strengthenTotal(const std::vector<int32_t>& steps, int32_t level, int32_t count)
{
    int32_t total = 0;
    for (int32_t i = 0; i < level; ++i)
        total = add32(total, entryOr(steps, i, 0));
    return add32(total, count);
}

int64_t skillPower(const std::vector<int32_t>& steps, int32_t level, int32_t count, int32_t powerValue,
                   int32_t powerFactor, const std::vector<int32_t>& levelPercents)
{
    // The two parts are divided separately: 750 / 100 and 250 / 100 give 7 + 2 = 9, where one
    // division of the sum would give 10.
    const int32_t a = mul32(strengthenTotal(steps, level, count), mul32(powerValue, powerFactor)) / 100;
    const int32_t b = mul32(level, mul32(powerValue, entryOr(levelPercents, level, 0))) / 100;
    return int64_t{a} + int64_t{b};
}

int64_t equipPower(int32_t powerBase, const std::vector<int32_t>& steps, const std::vector<int32_t>& perStep,
                   const std::vector<int32_t>& percents, int32_t level, int32_t count)
{
    const int32_t percent = entryOr(percents, level, 0);
    int32_t c = powerBase;
    // Each pass builds on the last result. With base 100, steps {3, 4}, perStep {10, 20, 30},
    // percent 150, level 2 and count 1: 130 becomes 195, 275 becomes 412, and the open level adds
    // 30, giving 442.
    for (int32_t i = 1; i <= level; ++i)
        c = mul32(add32(c, mul32(entryOr(steps, i - 1, 0), entryOr(perStep, i - 1, 0))), percent) / 100;
    return add32(c, mul32(count, entryOr(perStep, level, 0)));
}

int64_t heroOwnPower(int32_t starCoef, int32_t star, int32_t gradeCoef, int32_t grade, int32_t powerBase,
                     int32_t powerGrowth, int32_t level)
{
    const double s = std::pow(static_cast<double>(static_cast<float>(starCoef) / 100.0f), static_cast<double>(star));
    const double g = std::pow(static_cast<double>(static_cast<float>(gradeCoef) / 100.0f), static_cast<double>(grade));
    const float f = static_cast<float>(s * g) * 100.0f;
    // Level 1 has the plain base, since growth counts from the second level.
    const float base = static_cast<float>(add32(powerBase, mul32(powerGrowth, level - 1)));
    // Cut to 64 bits, not 32: a hero's own power may pass two billion.
    return zstate::truncate64(f * base / 100.0f);
}

}
