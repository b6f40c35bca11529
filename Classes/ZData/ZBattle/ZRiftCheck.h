// The check value that a space-rift battle result carries beside its damage total. The game server computes the
// same from the same two numbers, so this header stands alone: the local server may include it.
#pragma once

#include <cstdint>

namespace zbattle {

inline constexpr int64_t kRiftCheckMultiplier = 7919;
inline constexpr int64_t kRiftCheckDivisor = 13;

/// total x multiplier / divisor, with a product that wraps in 64 bits.
inline int64_t riftCheckValue(int64_t damageTotal)
{
    const auto product =
        static_cast<int64_t>(static_cast<uint64_t>(damageTotal) * static_cast<uint64_t>(kRiftCheckMultiplier));
    return product / kRiftCheckDivisor;
}

}
