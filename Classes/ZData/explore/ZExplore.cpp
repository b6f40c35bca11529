/*
 * Keeps the resource and friend-visit records in step with server messages and runs their
 * countdowns in between. A refresh reads the counters and then both lists through one template,
 * which refills known records and erases those the message left out. Every advance turns the frame
 * time into milliseconds once and applies it to both maps, moving records from UnderWay to
 * Finished.
 */
#include "ZData/explore/ZExplore.h"

#include "ZData/format/ZByteBuffer.h"

#include <set>

namespace {

// Reads `count` entries, refilling the object of an id the map already holds.
template <class Entry>
void refreshEntries(ZByteBuffer* buf, ZBucketMap<int32_t, std::unique_ptr<Entry>>& entries)
{
    std::set<int32_t> seen;
    const int32_t count = buf->readInt();
    for (int64_t i = 0; buf->hasEntry(i, count); ++i) {
        // The id is only peeked, because initInfo reads it again as its first field. Consuming it
        // here would shift each later field by four bytes.
        const int32_t id = buf->getInt();
        seen.insert(id);
        // Refilling in place keeps pointers to this record, such as those from getResourceMap,
        // valid across a refresh. An id that comes twice in one message ends up with the later
        // data.
        if (auto* kept = entries.find(id)) {
            (*kept)->initInfo(buf);
            continue;
        }
        auto fresh = std::make_unique<Entry>();
        fresh->initInfo(buf);
        entries.set(id, std::move(fresh));
    }
    // Erasing waits until the whole list is read; a count of 0 therefore empties the map.
    entries.eraseIf([&](int32_t id, auto&) { return !seen.contains(id); });
}

// Reports a finish once per run, since a finished entry is skipped from then on. With 9990 of
// 10000 ms elapsed, a 16 ms step gives 10006, which is cut to 10000 and marked Finished.
template <class Entry>
bool advance(ZBucketMap<int32_t, std::unique_ptr<Entry>>& entries, int64_t ms)
{
    bool finished = false;
    for (auto& [id, entry] : entries) {
        if (entry->state != ZExplore::UnderWay)
            continue;
        entry->elapsedTime += ms;
        if (entry->elapsedTime >= entry->totalTime) {
            entry->elapsedTime = entry->totalTime;
            entry->state = ZExplore::Finished;
            finished = true;
        }
    }
    return finished;
}

template <class Entry>
int countUnderWay(const ZBucketMap<int32_t, std::unique_ptr<Entry>>& entries)
{
    int count = 0;
    for (const auto& [id, entry] : entries)
        count += entry->state == ZExplore::UnderWay ? 1 : 0;
    return count;
}

}

void ZExplore::SEResourceInfo::initInfo(ZByteBuffer* buf)
{
    id = buf->readInt();
    kind = buf->readInt();
    state = buf->readInt();
    recommendedPower = buf->readLong();
    // The three places are sent without a count, so the array size is part of the message format.
    for (auto& heroId : heroIds)
        heroId = buf->readLong();
    startPower = buf->readLong();
    successBand = buf->readInt();
    rewardKind = buf->readShort();
    // The order of this list is the order on the wire, so a new or moved member changes which
    // value lands where.
    for (int32_t* value : {&rewardItemCode, &rewardAmount, &result, &baseDurationSecs, &savingPercent})
        *value = buf->readInt();
    totalTime = buf->readLong();
    elapsedTime = buf->readLong();
}

void ZExplore::SEFriendInfo::initInfo(ZByteBuffer* buf)
{
    id = buf->readInt();
    state = buf->readInt();
    friendId = buf->readLong();
    friendName = buf->readStringFromServer();
    for (auto& hero : heroes) {
        hero.heroCode = buf->readInt();
        hero.level = buf->readShort();
        hero.grade = buf->readShort();
    }
    for (auto& item : items) {
        item.itemCode = buf->readInt();
        item.count = buf->readShort();
    }
    durationMinutes = buf->readInt();
    totalTime = buf->readLong();
    elapsedTime = buf->readLong();
}

void ZExplore::refreshInfo(ZByteBuffer* buf)
{
    badges = buf->readLong();
    resourceRefreshes = buf->readInt();
    resourceRefreshPrice = buf->readInt();
    resourceMapId = buf->readInt();
    friendRefreshes = buf->readInt();
    friendRefreshPrice = buf->readInt();
    friendMapId = buf->readInt();
    refreshEntries(buf, resources);
    refreshEntries(buf, friendVisits);
}

bool ZExplore::advanceExploreTime(float dt)
{
    const int64_t ms = frameMs_.advance(dt);
    // Both maps are advanced before the results are joined; calling the second one inside the ||
    // would skip its time whenever the first had a finish.
    const bool resourceDone = advance(resources, ms);
    const bool visitDone = advance(friendVisits, ms);
    return resourceDone || visitDone;
}

int ZExplore::getNowExploreResourceNum() const
{
    return countUnderWay(resources);
}

int ZExplore::getNowExploreFriendNum() const
{
    return countUnderWay(friendVisits);
}

void ZExplore::deleteMapInfo()
{
    resources.clear();
    friendVisits.clear();
}

// The map is a snapshot of plain pointers: a record erased by a later refresh or by deleteMapInfo
// leaves a dangling entry in it.
std::map<int32_t, ZExplore::SEResourceInfo*> ZExplore::getResourceMap() const
{
    std::map<int32_t, SEResourceInfo*> copy;
    for (const auto& [id, record] : resources)
        if (record)
            copy.emplace(id, record.get());
    return copy;
}
