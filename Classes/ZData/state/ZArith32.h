// 32-bit arithmetic that wraps, as the server computes the formulas of heroes, equipment and skills.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace zstate {

inline int32_t mul32(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

inline int32_t add32(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

inline int32_t sub32(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

/// The float truncated to an int; one beyond the 32-bit range (a star or grade far beyond the tables', as a damaged
/// push can carry, makes the formulas infinite) stops at its end, and one that is no number reads as 0.
inline int32_t truncate32(float v)
{
    if (std::isnan(v))
        return 0;
    if (v >= 2147483648.0f)
        return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0f)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

/// The float truncated toward zero to 64 bits, stopping at the ends of the range like `truncate32`.
inline int64_t truncate64(float v)
{
    if (std::isnan(v))
        return 0;
    if (v >= 9223372036854775808.0f)
        return std::numeric_limits<int64_t>::max();
    if (v <= -9223372036854775808.0f)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

/// 64-bit addition that wraps: sums of combat power far beyond any table's must not be undefined.
inline int64_t add64(int64_t a, int64_t b)
{
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

/// The low 32 bits.
inline int32_t low32(int64_t v)
{
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}

}
