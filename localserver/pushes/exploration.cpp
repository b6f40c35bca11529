// Resource explorations and friend visits, with the time each has run.
#include "localserver/pushes/Push.h"

namespace localserver {

namespace {

using namespace push;

// Turns a start time into time run, judged by the state first. With a total of 60000 and a start
// at 10000, a now of 30000 gives 20000 and a now of 100000 is held at 60000. A now before the
// start gives 0. The total must not be negative, since std::clamp needs its lower bound to be no
// higher than its upper.
int64_t elapsedOf(int32_t state, int64_t totalMs, int64_t startedMs, int64_t nowMs)
{
    switch (static_cast<ExploreState>(state)) {
    case ExploreState::Underway: return std::clamp<int64_t>(nowMs - startedMs, 0, totalMs);
    case ExploreState::Finished: return totalMs;
    default: return 0;
    }
}

void writeResource(ZByteBuffer& b, const ResourcePoint& r, int64_t nowMs)
{
    keepRoom(b);
    b.writeInt(r.id);
    b.writeInt(r.kind);
    b.writeInt(r.state);
    b.writeLong(r.recommendedPower);
    // No count goes out before the heroes, nor before the values below, so the reader must know
    // both lengths beforehand.
    for (const int64_t id : r.heroes)
        b.writeLong(id);
    b.writeLong(r.startPower);
    b.writeInt(r.band);
    b.writeShort(static_cast<int16_t>(r.rewardKind));
    for (const int32_t value : r.values)
        b.writeInt(value);
    b.writeLong(r.totalMs);
    b.writeLong(elapsedOf(r.state, r.totalMs, r.startedMs, nowMs));
}

void writeVisit(ZByteBuffer& b, const FriendVisit& v, int64_t nowMs)
{
    keepRoom(b);
    b.writeInt(v.id);
    b.writeInt(v.state);
    b.writeLong(v.friendId);
    b.writeString(v.friendName);
    // Hero by hero, not column by column: code, level and grade of one, then of the next.
    for (size_t k = 0; k < 3; ++k) {
        b.writeInt(v.heroCodes[k]);
        b.writeShort(static_cast<int16_t>(v.heroLevels[k]));
        b.writeShort(static_cast<int16_t>(v.heroGrades[k]));
    }
    for (size_t k = 0; k < 3; ++k) {
        b.writeInt(v.itemCodes[k]);
        b.writeShort(static_cast<int16_t>(v.itemCounts[k]));
    }
    b.writeInt(v.minutes);
    b.writeLong(v.totalMs);
    // A finished visit runs past its end: that is what tells the client's visit map to lay itself out again.
    const bool finished = v.state == static_cast<int32_t>(ExploreState::Finished);
    // A finished visit of 60000 ms is sent as 60001, while one underway is clamped and reaches
    // 60000 at most.
    b.writeLong(elapsedOf(v.state, v.totalMs, v.startedMs, nowMs) + (finished ? 1 : 0));
}

bool writeExploration(const PushContext& c, ZByteBuffer& b)
{
    const auto& e = c.role.exploration;
    b.writeLong(c.role.profile.badges);
    b.writeInt(e.resourceRefreshes);
    b.writeInt(e.resourceRefreshPrice);
    b.writeInt(e.resourceMapId);
    b.writeInt(e.friendRefreshes);
    b.writeInt(e.friendRefreshPrice);
    b.writeInt(e.friendMapId);
    // The loop runs to the count that writeIntCount returns and not to size(), so the rows written
    // follow that count.
    const size_t n = writeIntCount(b, e.resources.size());
    for (size_t k = 0; k < n; ++k)
        writeResource(b, e.resources[k], c.nowMs);
    const size_t m = writeIntCount(b, e.visits.size());
    for (size_t k = 0; k < m; ++k)
        writeVisit(b, e.visits[k], c.nowMs);
    return true;
}

const Push::Register kWriter{kExploration, writeExploration};

}

}
