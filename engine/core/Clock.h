// The wall clock and the random generator, both of which a host can supply.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// Milliseconds since the epoch. Usable from any thread.
int64_t wallClockMs();

/// Replaces the wall clock; an empty source restores the system's. The source is called from any thread.
void setWallClock(std::function<int64_t()> source);

/// The next value of the 48-bit generator behind `lrand48`: 0 to 2^31 - 1.
int32_t nextRandom();

void seedRandom(int64_t seed);

}
