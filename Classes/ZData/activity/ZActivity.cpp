/*
 * Rebuilds the activity list from a server message, dropping the old groups first and then reading
 * each group with its own counted list of dungeons. The bytes carry no field names, so the order
 * and width of the reads are the format.
 */
#include "ZData/activity/ZActivity.h"

#include "ZData/format/ZByteBuffer.h"

void ZActivity::refreshActivityInfo(ZByteBuffer* buf)
{
    deleateActivityInfo();
    const int32_t groupCount = buf->readInt();
    for (int64_t g = 0; buf->hasEntry(g, groupCount); ++g) {
        // This reference stays valid while the dungeons are read, since groups does not grow again
        // before the next round.
        auto& group = groups.emplace_back();
        group.groupId = buf->readInt();
        group.name = buf->readString();
        const int32_t count = buf->readInt();
        for (int64_t d = 0; buf->hasEntry(d, count); ++d) {
            auto& dungeon = group.dungeons.emplace_back();
            dungeon.fbId = buf->readLong();
            dungeon.name = buf->readString();
            dungeon.state = buf->readInt();
            dungeon.attacksLeft = buf->readInt();
            dungeon.stageIds = buf->readString();
            dungeon.icon = buf->readString();
            dungeon.description = buf->readString();
            dungeon.label = buf->readString();
            dungeon.battleType = buf->readInt();
            dungeon.closedText = buf->readString();
        }
    }
}
