// Stamina grows by itself: the client's countdown and the server's clock give the same points at the same times,
// up to the cap of the player's level. The info bar will show the points and the countdown.
#include "tests/journeys/data/DataJourney.h"

namespace datajourney {
namespace {

constexpr localserver::MessageId kStamina{3, 7};

constexpr int64_t kFrameMs = 17;

class StaminaJourney : public DataJourney {
protected:
    /// Two below the cap of level 1 (61 in the sample pack), the next point two seconds away, then one every three.
    LocalServer::Account ann = server.newAccount("Ann", kAurel, [this](Role& role) {
        role.profile.stamina = 59;
        role.profile.staminaIntervalSeconds = 3;
        role.profile.staminaNextMs = server.clockMs() + 2000;
    });
    LocalAccount account{server, ann};
    const int64_t firstPointMs = server.role(ann).profile.staminaNextMs;

    /// Frames until the client's stamina changes; the time of the frame that changed it.
    int64_t playUntilStaminaChanges()
    {
        const int16_t before = state().stamina;
        for (int frame = 0; frame < 600 && state().stamina == before; ++frame)
            player.app().step();
        EXPECT_NE(state().stamina, before) << "no point in ten seconds";
        return player.app().wallClockMs();
    }

    /// Frames until the clock has reached `atMs`.
    void playUntil(int64_t atMs)
    {
        while (player.app().wallClockMs() < atMs)
            player.app().step();
    }

    /// What the server says now, in its own stamina push.
    int16_t staminaThatTheServerPushes()
    {
        EXPECT_TRUE(server->push(ann.id, kStamina));
        catchUpWith(ann);
        return state().stamina;
    }
};

TEST_F(StaminaJourney, TheCountdownAddsOnePointWhenTheServerDoesAndStopsAtTheCap)
{
    signIn(account);
    ASSERT_EQ(state().stamina, 59);
    ASSERT_EQ(state().maxStamina, 61);
    EXPECT_GT(state().staminaTimeLeft, 0);
    EXPECT_LE(state().staminaTimeLeft, 2);

    // The client counts in whole seconds of its clock, the server in milliseconds: the point comes within the
    // second before the server's.
    const int64_t first = playUntilStaminaChanges();
    EXPECT_EQ(state().stamina, 60);
    EXPECT_GE(first, firstPointMs - 1000);
    EXPECT_LE(first, firstPointMs + kFrameMs);
    playUntil(firstPointMs);
    EXPECT_EQ(staminaThatTheServerPushes(), 60);
    EXPECT_EQ(server.role(ann).profile.stamina, 60);
    EXPECT_EQ(server.role(ann).profile.staminaNextMs, firstPointMs + 3000);

    // The next one an interval later, and then the cap holds on both sides: no countdown, no more points.
    const int64_t second = playUntilStaminaChanges();
    EXPECT_EQ(state().stamina, 61);
    EXPECT_GE(second, firstPointMs + 3000 - 1000);
    EXPECT_LE(second, firstPointMs + 3000 + kFrameMs);
    play(5);
    EXPECT_EQ(state().stamina, 61);
    EXPECT_EQ(state().staminaTimeLeft, 0);
    EXPECT_EQ(staminaThatTheServerPushes(), 61);
    const auto stored = server.role(ann).profile;
    EXPECT_EQ(stored.stamina, 61);
    EXPECT_EQ(stored.staminaNextMs, 0) << "the server counts on past the cap";
}

}
}
