/*
 * Checks that the engine's seeded random numbers equal those of `srand48` and `lrand48` draw by
 * draw, while its state stays separate from theirs.
 */
#include "engine/core/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(Clock, ASeedGivesTheSequenceOfTheCLibrarysGenerator)
{
    for (const int64_t seed : {1, 42, 0x12345678}) {
        engine::seedRandom(seed);
        srand48(static_cast<long>(seed));
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(engine::nextRandom(), lrand48()) << "seed " << seed << ", draw " << i;
    }
    // Another draw from the C library's generator leaves the engine's alone.
    engine::seedRandom(7);
    // The first draw after the seed; seeding again must repeat it.
    const int32_t first = engine::nextRandom();
    engine::seedRandom(7);
    static_cast<void>(lrand48());
    EXPECT_EQ(engine::nextRandom(), first);
}

}
