/*
 * Serves wall time from the system or a replacement source, and random numbers from a private
 * state that the clock's mutex does not cover.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

std::mutex clockMutex;
std::function<int64_t()> clockSource;

// Our own state, so that no library that draws from the shared generator disturbs a seeded run.
unsigned short randomState[3] = {0x330E, 0, 0};

}

int64_t wallClockMs()
{
    // The source runs under this lock, so it must not call back into either clock function.
    const std::lock_guard lock(clockMutex);
    if (clockSource)
        return clockSource();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void setWallClock(std::function<int64_t()> source)
{
    const std::lock_guard lock(clockMutex);
    clockSource = std::move(source);
}

int32_t nextRandom()
{
    return static_cast<int32_t>(nrand48(randomState));
}

void seedRandom(int64_t seed)
{
    // The seed's low 32 bits fill the upper words; higher bits are dropped, so 1 and 2^32 + 1
    // start the same sequence.
    randomState[0] = 0x330E;
    randomState[1] = static_cast<unsigned short>(seed);
    randomState[2] = static_cast<unsigned short>(seed >> 16);
}

}
