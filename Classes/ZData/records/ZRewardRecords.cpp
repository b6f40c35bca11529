/*
 * Reads reward entries from the server's buffer, each record taking its own fields in wire order.
 * The reward list is the shared part: login and online rewards both use it.
 */
#include "ZData/records/ZRewardRecords.h"

#include "ZData/format/ZByteBuffer.h"

void SPItemInf::initInfo(ZByteBuffer* buf)
{
    kind = buf->readShort();
    id = buf->readInt();
    amount = buf->readInt();
}

// Each reward is added first and then filled in place.
std::vector<SPItemInf> readRewardList(ZByteBuffer* buf, int64_t count)
{
    std::vector<SPItemInf> rewards;
    for (int64_t i = 0; buf->hasEntry(i, count); ++i)
        rewards.emplace_back().initInfo(buf);
    return rewards;
}

void SPSignInReward::initInfo(ZByteBuffer* buf)
{
    day = buf->readShort();
    state = buf->readShort();
    kind = buf->readShort();
    id = buf->readInt();
    amount = buf->readInt();
}

void SPAchieveMentReward::initInfo(ZByteBuffer* buf)
{
    id = buf->readInt();
    value = buf->readInt();
    text = buf->readStringFromServer();
    state = buf->readShort();
}

void SPDailyTask::initInfo(ZByteBuffer* buf)
{
    taskId = buf->readInt();
    progress = buf->readLong();
    state = buf->readShort();
}
