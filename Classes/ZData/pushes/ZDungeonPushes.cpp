// The dungeon record pushes and the exploration push.
#include "ZData/state/ZPlayer.h"

#include "ZData/pushes/ZPushReaders.h"

void ZPlayer::refreshFbRecordInfo(ZByteBuffer* buf)
{
    zpush::readPairs<int16_t>(buf, buf->readShort(), stageStars);
    zpush::readPairs<int16_t>(buf, buf->readShort(), stageStories);
    bossTalks.clear();
    const int16_t talks = buf->readShort();
    for (int64_t i = 0; buf->hasEntry(i, talks); ++i)
        bossTalks.insert(buf->readInt());
    zpush::readPairs<int16_t>(buf, buf->readShort(), chapterStarRewards);
    dungeonFlag1 = buf->readInt();
    dungeonFlag2 = buf->readInt();
}

void ZPlayer::updateFbRecordInfo(ZByteBuffer* buf)
{
    // Only the stages in the message change.
    const int16_t count = buf->readShort();
    for (int64_t i = 0; buf->hasEntry(i, count); ++i) {
        const int32_t stage = buf->readInt();
        stageStars.set(stage, buf->readShort());
    }
}

void ZPlayer::playerFBAttackNumMsgFunc(ZByteBuffer* buf)
{
    zpush::readPairs<int16_t>(buf, buf->readShort(), stageAttackCounts);
    // The same two values as in the dungeon records, here in 16 bits.
    dungeonFlag1 = buf->readShort();
    dungeonFlag2 = buf->readShort();
}

void ZPlayer::refreshExploreInfo(ZByteBuffer* buf)
{
    if (!explore)
        explore = std::make_unique<ZExplore>();
    explore->refreshInfo(buf);
}
