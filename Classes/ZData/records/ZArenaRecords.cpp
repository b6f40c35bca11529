/*
 * Fills arena records from a server buffer by reading their fields one after another. The order
 * and width of the reads are the wire format, so neither can change on its own. A defence record
 * passes the same buffer to its attacker summary in the middle of its own fields, and an opponent
 * passes it to one hero record after another.
 */
#include "ZData/records/ZArenaRecords.h"

#include "ZData/format/ZByteBuffer.h"

void SPArenaPlayerInfo::initInfo(ZByteBuffer* buf)
{
    playerId = buf->readLong();
    name = buf->readStringFromServer();
    level = buf->readShort();
    vipLevel = buf->readShort();
    arenaScore = buf->readLong();
    value2 = buf->readLong();
    for (auto& hero : heroes) {
        hero.heroId = buf->readLong();
        hero.heroCode = buf->readInt();
        hero.level = buf->readShort();
        hero.star = buf->readShort();
        hero.grade = buf->readShort();
    }
}

void SPArenaBattlePlayerInfo::initInfo(ZByteBuffer* buf)
{
    playerId = buf->readLong();
    name = buf->readStringFromServer();
    // The level takes 32 bits here but 16 in SPArenaPlayerInfo, so the two layouts cannot share a
    // reader.
    level = buf->readInt();
    vipLevel = buf->readShort();
    arenaScore = buf->readLong();
    combatPower = buf->readLong();
    // The same record is filled again by later pushes, and teams are appended below.
    teams.clear();
    const int16_t teamCount = buf->readShort();
    for (int64_t t = 0; buf->hasEntry(t, teamCount); ++t) {
        auto& team = teams.emplace_back();
        const int16_t heroCount = buf->readShort();
        for (int64_t h = 0; buf->hasEntry(h, heroCount); ++h)
            team.emplace_back().initHeroInfo(buf);
    }
}

void SPArenaBattlePlayerInfo::clearData()
{
    playerId = 0;
    name.clear();
    level = 1;
    vipLevel = 0;
    teams.clear();
}

void SPArenaDefensePlayerInfo::initInfo(ZByteBuffer* buf)
{
    recordId = buf->readLong();
    attacker.initInfo(buf);
    revenged = buf->readInt();
    scoreChange = buf->readInt();
    won = buf->readShort();
    attackTime = buf->readLong();
}
