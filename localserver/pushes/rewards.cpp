// Login rewards, sign-in, achievements, daily tasks, double events and the online reward.
#include "localserver/pushes/Push.h"
#include "localserver/state/Timers.h"

namespace localserver {

namespace {

using namespace push;

// Also decides the length of an entry in writeLoginRewards, so it has to agree with the state
// value at which the reader stops.
constexpr int32_t kReceived = 2;

// Entries differ in length: one in state 2 is a single 16-bit number, any other goes on with its
// id, value and a counted reward list. The reader has to look at the state before it can find the
// next entry.
bool writeLoginRewards(const PushContext& c, ZByteBuffer& b)
{
    const auto& r = c.role.rewards;
    const size_t n = writeShortCount(b, r.loginRewards.size());
    for (size_t k = 0; k < n; ++k) {
        const auto& entry = r.loginRewards[k];
        keepRoom(b);
        b.writeShort(static_cast<int16_t>(entry.state));
        // A received entry is its state alone.
        if (entry.state == kReceived)
            continue;
        b.writeShort(static_cast<int16_t>(entry.id));
        b.writeShort(static_cast<int16_t>(entry.value));
        const size_t m = writeShortCount(b, entry.rewards.size());
        for (size_t i = 0; i < m; ++i) {
            keepRoom(b);
            b.writeShort(static_cast<int16_t>(entry.rewards[i].kind));
            b.writeInt(entry.rewards[i].id);
            b.writeInt(entry.rewards[i].amount);
        }
    }
    // These two follow the list, so they are found only after every entry has been read at its
    // right length.
    b.writeShort(static_cast<int16_t>(r.loginRewardCount1));
    b.writeShort(static_cast<int16_t>(r.loginRewardCount2));
    return true;
}

bool writeSignIn(const PushContext& c, ZByteBuffer& b)
{
    const auto& r = c.role.rewards;
    // The one 64-bit value stands ahead of the count, and the days follow in stored order, each
    // carrying its own day number.
    b.writeLong(r.signInValue);
    const size_t n = writeShortCount(b, r.signIns.size());
    for (size_t k = 0; k < n; ++k) {
        const auto& day = r.signIns[k];
        keepRoom(b);
        b.writeShort(static_cast<int16_t>(day.day));
        b.writeShort(static_cast<int16_t>(day.state));
        b.writeShort(static_cast<int16_t>(day.kind));
        b.writeInt(day.id);
        b.writeInt(day.amount);
    }
    return true;
}

bool writeAchievements(const PushContext& c, ZByteBuffer& b)
{
    const auto& r = c.role.rewards;
    // Taken as stored and not counted from the list below, so whatever changes an achievement's
    // state has to keep this number in step.
    b.writeInt(r.achievementsWaiting);
    // The client counts these in 16 bits.
    const size_t n = std::min(r.achievements.size(), kMaxShortCount);
    writeIntCount(b, n);
    for (size_t k = 0; k < n; ++k) {
        const auto& a = r.achievements[k];
        keepRoom(b);
        b.writeInt(a.id);
        b.writeInt(a.value);
        b.writeString(a.progress);
        b.writeShort(static_cast<int16_t>(a.state));
    }
    return true;
}

bool writeDailyTasks(const PushContext& c, ZByteBuffer& b)
{
    const auto& r = c.role.rewards;
    // Sent as the time left until the refresh, measured from the context's clock, not as the
    // stored moment.
    b.writeLong(msUntil(r.taskRefreshMs, c.nowMs));
    b.writeInt(1); // rebuild open task screens
    const size_t n = writeIntCount(b, r.tasks.size());
    for (size_t k = 0; k < n; ++k) {
        keepRoom(b);
        b.writeInt(r.tasks[k].id);
        b.writeLong(r.tasks[k].progress);
        b.writeShort(static_cast<int16_t>(r.tasks[k].state));
    }
    return true;
}

bool writeDoubles(const PushContext& c, ZByteBuffer& b)
{
    // No count goes first: the reader must already know how many flags there are and what each
    // position means.
    for (const int32_t flag : c.role.rewards.doubles)
        b.writeInt(flag);
    return true;
}

// The two times here go out as stored, without the conversion against the clock that the daily
// tasks get.
bool writeOnlineReward(const PushContext& c, ZByteBuffer& b)
{
    const auto& r = c.role.rewards;
    b.writeInt(r.onlineValue);
    b.writeLong(r.onlineDoneMs);
    b.writeInt(r.onlineRemaining);
    b.writeInt(r.onlineStep);
    b.writeLong(r.onlineRequiredMs);
    const size_t m = writeIntCount(b, r.onlineRewards.size());
    for (size_t k = 0; k < m; ++k) {
        keepRoom(b);
        b.writeShort(static_cast<int16_t>(r.onlineRewards[k].kind));
        b.writeInt(r.onlineRewards[k].id);
        b.writeInt(r.onlineRewards[k].amount);
    }
    return true;
}

const Push::Register kWriters[] = {{kLoginRewards, writeLoginRewards}, {kSignIn, writeSignIn},
                                   {kAchievements, writeAchievements}, {kDailyTasks, writeDailyTasks},
                                   {kDoubles, writeDoubles},           {kOnlineReward, writeOnlineReward}};

}

}
