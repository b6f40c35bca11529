/*
 * Reads summaries of other players from the server's buffer in wire order. Friends and battle
 * friends have separate layouts, although many fields look alike.
 */
#include "ZData/records/ZSocialRecords.h"

#include "ZData/format/ZByteBuffer.h"

void SPPlayerBriefInfo::initBriefPlayerData(ZByteBuffer* buf)
{
    playerId = buf->readLong();
    name = buf->readStringFromServer();
    level = buf->readShort();
    vipLevel = buf->readShort();
    // The numbered values must be read even where nothing uses them, since the hero fields come
    // after them.
    value1 = buf->readLong();
    value2 = buf->readLong();
    value3 = buf->readInt();
    value4 = buf->readShort();
    value5 = buf->readShort();
    value6 = buf->readShort();
    heroId = buf->readLong();
    heroCode = buf->readInt();
    heroLevel = buf->readShort();
    heroStars = buf->readShort();
    heroGrade = buf->readShort();
    leaderSkillLevel = buf->readShort();
    value7 = buf->readLong();
    value8 = buf->readInt();
    value9 = buf->readShort();
    value10 = buf->readShort();
    value11 = buf->readShort();
}

// Sets every field of the record, so one that is reused for a later push keeps nothing from the
// earlier one.
void SFVFriendInfo::resetInfo(ZByteBuffer* buf)
{
    playerId = buf->readLong();
    name = buf->readStringFromServer();
    level = buf->readShort();
    vipLevel = buf->readShort();
    combatPower = buf->readLong();
    offlineTime = buf->readLong();
    requestOrder = buf->readShort();
    giftToCollect = buf->readShort();
    canGive = buf->readShort();
    heroId = buf->readLong();
    heroCode = buf->readInt();
    heroLevel = buf->readShort();
    heroStars = buf->readShort();
    heroGrade = buf->readShort();
    value4 = buf->readShort();
}

void SPBattleFriendInfo::initInfo(ZByteBuffer* buf)
{
    // Kind and price come before the summary, which takes up the rest of the entry.
    kind = buf->readShort();
    price = buf->readLong();
    brief.initBriefPlayerData(buf);
}
