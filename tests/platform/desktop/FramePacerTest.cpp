/*
 * Drives FramePacer with a clock the tests move by hand, so waits can be checked exactly and
 * nothing sleeps. The clock and the waits are in milliseconds, while the interval and beginFrame()
 * are in seconds.
 */
#include "platform/desktop/FramePacer.h"

#include <gmock/gmock.h>

using desktop::FramePacer;

namespace {

constexpr double kInterval = 1.0 / 60;
constexpr double kIntervalMs = 1000.0 / 60;

class Pacing : public testing::Test {
protected:
    double now = 5000;
    FramePacer pacer{kInterval, [this] { return now; }};
};

TEST_F(Pacing, FramesAreDueOneIntervalApartAndMeasureTheTimeBetween)
{
    EXPECT_EQ(pacer.millisecondsToWait(), 0);
    EXPECT_FLOAT_EQ(pacer.beginFrame(), kInterval) << "the first frame takes one interval";
    now += 5;
    EXPECT_NEAR(pacer.millisecondsToWait(), kIntervalMs - 5, 1e-9);
    now += pacer.millisecondsToWait() + 1; // woke up late
    EXPECT_NEAR(pacer.beginFrame(), (kIntervalMs + 1) / 1000, 1e-6);
    // Frames are due at 0, 16.67 and 33.33 ms. The second began at 17.67, so 15.67 ms remain, not
    // a whole interval.
    EXPECT_NEAR(pacer.millisecondsToWait(), kIntervalMs - 1, 1e-9) << "the schedule, not the late start, counts";
}

TEST_F(Pacing, ALongStallIsNotFollowedByABurstOfFrames)
{
    pacer.beginFrame();
    now += 1000;
    EXPECT_EQ(pacer.millisecondsToWait(), 0);
    EXPECT_NEAR(pacer.beginFrame(), 1.0, 1e-6) << "the game sees how long the frame took";
    // Frames missed in the stall are dropped: the schedule starts again from now.
    EXPECT_NEAR(pacer.millisecondsToWait(), kIntervalMs, 1e-9);
}

TEST_F(Pacing, AfterARestartTheNextFrameTakesOneInterval)
{
    pacer.beginFrame();
    now += 60000; // in the background
    pacer.restart();
    EXPECT_EQ(pacer.millisecondsToWait(), 0);
    EXPECT_FLOAT_EQ(pacer.beginFrame(), kInterval);
}

}
