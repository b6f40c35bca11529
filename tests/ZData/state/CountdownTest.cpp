/*
 * Drives the player's countdowns frame by frame and checks where each one stops. Two sources of
 * time are at work: stamina compares whole seconds with the test clock, while the other countdowns
 * subtract the frame length handed to updateTime. A stamina test therefore has to move the clock
 * and then run a frame, since the new time shows up in the player only after that frame.
 */
#include "StateFixture.h"

using namespace statetest;

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFramesAMinute = 60 * 60;

class Countdowns : public StateTest {
protected:
    // The clock is set and advanced in milliseconds, while kNow and the stamina times are seconds.
    Countdowns() { useClock(kNow * 1000); }

    void staminaPush(int32_t secondsLeft, int32_t interval, int16_t stamina)
    {
        apply(player, &ZPlayer::refreshTiliData, Wire().i32(secondsLeft).i32(interval).i16(stamina));
    }

    // Passes frame time to the player but leaves the clock alone, so stamina sees no time go by
    // here.
    void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            player.updateTime(kFrame);
    }

    // In single precision this second is 1760000000: epoch seconds there move in steps of 128.
    static constexpr int64_t kNow = 1'760'000'060;
    ZPlayer player;
};

TEST_F(Countdowns, StaminaTimesAreWholeSecondsOfTheClock)
{
    // The last time is the next one less the interval: 300 - 360 = -60 seconds from now.
    staminaPush(300, 360, 10);
    EXPECT_EQ(player.nextStaminaTime, kNow + 300);
    EXPECT_EQ(player.lastStaminaTime, kNow - 60);
    // In single precision 1760000000 + 30 rounds back to 1760000000, 60 s before the clock, and
    // the frame below would add a point at once.
    staminaPush(30, 360, 10);
    EXPECT_EQ(player.nextStaminaTime, kNow + 30);
    frames(1);
    EXPECT_EQ(player.stamina, 10) << "a wait of 30 s is not in the past";
    EXPECT_EQ(player.staminaTimeLeft, 30);
}

TEST_F(Countdowns, StaminaCountdownReachesZeroAndAddsOnePoint)
{
    staminaPush(2, 300, 10);
    advanceClock(1000);
    frames(1);
    EXPECT_EQ(player.stamina, 10);
    EXPECT_EQ(player.staminaTimeLeft, 1);
    advanceClock(1000);
    frames(1);
    EXPECT_EQ(player.stamina, 11);
    EXPECT_EQ(player.nextStaminaTime, kNow + 2 + 300) << "the next point is counted from the one just added";
    frames(1);
    EXPECT_EQ(player.stamina, 11);
    EXPECT_EQ(player.staminaTimeLeft, 300);
}

TEST_F(Countdowns, OneStaminaPointAFrameHoweverLongTheWaitWas)
{
    // By 240 s points were due at 10, 70, 130 and 190 s, yet the frame adds a single one: 95 + 1 =
    // 96.
    staminaPush(10, 60, 95);
    advanceClock(1000 * 60 * 4);
    frames(1);
    EXPECT_EQ(player.stamina, 96);
    frames(1);
    EXPECT_EQ(player.stamina, 96) << "the next point comes a full interval after this frame";
    EXPECT_EQ(player.staminaTimeLeft, 60);
    player.stamina = 100;
    frames(1);
    EXPECT_EQ(player.staminaTimeLeft, 0) << "full stamina has no countdown";
}

TEST_F(Countdowns, StaminaDoesNotRegenerateBeforeTheServerHasSaidWhen)
{
    player.stamina = 10;
    frames(3);
    EXPECT_EQ(player.stamina, 10);
    EXPECT_FALSE(player.staminaKnown());
    staminaPush(10, 0, 10);
    frames(3);
    EXPECT_EQ(player.stamina, 10) << "an interval of 0 would add a point every frame";
}

// At 60 frames a second each countdown moves by exactly a minute a minute: a 7-day one would never move in single
// precision, a 1-hour one would lose 61.2 s, and an exploration would gain only 57.6 s.
TEST_F(Countdowns, MillisecondCountdownsKeepTheFractionOfEachFrame)
{
    constexpr int64_t kWeek = 7 * 24 * 3600 * 1000LL;
    player.taskRefreshTime = kWeek;
    player.onlineTimeLeft = 3'600'000;
    // From 2^28 on, single precision moves in steps of 32, so the trailing 5 would already be lost
    // on storing.
    player.shopDoubleTimeLeft = (int64_t{1} << 28) + 5;
    player.soulStoneRefreshTime = 1000;
    player.explore = std::make_unique<ZExplore>();
    auto trip = std::make_unique<ZExplore::SEResourceInfo>();
    trip->state = ZExplore::UnderWay;
    trip->totalTime = 120'000;
    // The map takes ownership of the trip, so the plain pointer is taken before the move.
    auto* tripPtr = trip.get();
    player.explore->resources.set(1, std::move(trip));

    // The first minute goes to the exploration directly, the second through updateTime, which
    // advances the same trip: 60000 + 60000 reaches the total of 120000.
    for (int i = 0; i < kFramesAMinute; ++i)
        EXPECT_FALSE(player.explore->advanceExploreTime(kFrame));
    EXPECT_EQ(tripPtr->elapsedTime, 60'000);

    frames(kFramesAMinute);
    EXPECT_EQ(player.taskRefreshTime, kWeek - 60'000);
    EXPECT_EQ(player.onlineTimeLeft, 3'600'000 - 60'000);
    EXPECT_EQ(player.shopDoubleTimeLeft, (int64_t{1} << 28) + 5 - 60'000);
    EXPECT_EQ(player.soulStoneRefreshTime, 0);
    EXPECT_EQ(tripPtr->elapsedTime, 120'000);
    EXPECT_EQ(tripPtr->state, ZExplore::Finished) << "elapsed is set exactly to the total";
}

TEST_F(Countdowns, BelowZeroTaskTimeStaysAndOthersSettleAtZero)
{
    player.taskRefreshTime = 5;
    player.onlineTimeLeft = 5;
    // Both go to 5 - 16 = -11 here. They differ in the next frame, which starts below zero: one is
    // left alone, the other is set to 0.
    player.updateTime(0.016f);
    EXPECT_EQ(player.taskRefreshTime, -11);
    EXPECT_EQ(player.onlineTimeLeft, -11);
    player.updateTime(0.016f);
    EXPECT_EQ(player.taskRefreshTime, -11);
    EXPECT_EQ(player.onlineTimeLeft, 0);
}

TEST_F(Countdowns, StrengthenPointOvershootIsAddedToTheNextInterval)
{
    player.maxEquipPoints = 10;
    player.equipPoints = 3;
    player.equipPointInterval = 300;
    player.equipPointSecs = -0.01f;
    player.updateTime(0.5f);
    EXPECT_EQ(player.equipPoints, 4);
    EXPECT_FLOAT_EQ(player.equipPointSecs, 300.01f - 0.5f);
    player.equipPoints = 12;
    player.updateTime(0.5f);
    EXPECT_EQ(player.equipPoints, 10);
    EXPECT_EQ(player.equipPointSecs, 0);
}

TEST_F(Countdowns, TheFreeArenaChallengeIsGrantedOnce)
{
    player.arenaFreeChallengeSecs = 1;
    player.arenaChallengesLeft = 2;
    // 120 frames are two seconds, so about half of them run after the countdown has ended; a grant
    // on each of those would push the count far past 3.
    frames(120);
    EXPECT_EQ(player.arenaChallengesLeft, 3);
    EXPECT_LE(player.arenaFreeChallengeSecs, 0);
}

}
