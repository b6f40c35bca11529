// Dungeon records and today's attacks.
#include "localserver/pushes/Push.h"

namespace localserver {

namespace {

using namespace push;

void writeValues(ZByteBuffer& b, const std::vector<StageValue>& values)
{
    const size_t n = writeShortCount(b, values.size());
    for (size_t k = 0; k < n; ++k) {
        keepRoom(b);
        b.writeInt(values[k].id);
        b.writeShort(static_cast<int16_t>(values[k].value));
    }
}

bool writeRecords(const PushContext& c, ZByteBuffer& b)
{
    const auto& d = c.role.dungeons;
    writeValues(b, d.stars);
    writeValues(b, d.stories);
    const size_t talks = writeShortCount(b, d.bossTalks.size());
    for (size_t k = 0; k < talks; ++k) {
        keepRoom(b);
        b.writeInt(d.bossTalks[k].id);
    }
    writeValues(b, d.chapterBoxes);
    b.writeInt(c.role.profile.eliteDungeonValue);
    b.writeInt(c.role.profile.heroDungeonValue);
    return true;
}

/// Sent on its own it carries every stage's stars; the client sets them over what it has.
bool writeStageUpdate(const PushContext& c, ZByteBuffer& b)
{
    writeValues(b, c.role.dungeons.stars);
    return true;
}

bool writeAttacks(const PushContext& c, ZByteBuffer& b)
{
    writeValues(b, c.role.dungeons.attacksToday);
    b.writeShort(static_cast<int16_t>(c.role.profile.eliteDungeonValue));
    b.writeShort(static_cast<int16_t>(c.role.profile.heroDungeonValue));
    return true;
}

const Push::Register kWriters[] = {
    {kDungeons, writeRecords}, {kStageUpdate, writeStageUpdate}, {kAttacksToday, writeAttacks}};

}

}
