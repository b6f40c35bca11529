/*
 * Writes the shared pieces of battle-start messages in a fixed field order and places arena scores
 * in bands. The client reads the fields by position, so order and widths must stay as they are,
 * and a block with nothing to tell is still written as zeros. settleBestBand uses arenaBandOf to
 * decide whether the stored band reward is due.
 */
#include "localserver/handlers/BattleStart.h"

#include "ZData/rows/ZVipArenaRows.h"
#include "localserver/pushes/Push.h"
#include "localserver/tables/Tables.h"

#include <charconv>

#include <sodium.h>

namespace localserver::battles {

void writeOpponentRecord(ZByteBuffer& b, const Role& opponent)
{
    b.writeLong(opponent.playerId);
    b.writeString(opponent.profile.name);
    b.writeInt(opponent.profile.level);
    b.writeShort(static_cast<int16_t>(opponent.profile.vipLevel));
    b.writeLong(opponent.arena.score);
    b.writeLong(opponent.profile.power);
    const auto teams = push::padded(opponent.arena.teams, 1);
    const size_t groups = push::writeShortCount(b, teams.size());
    for (size_t g = 0; g < groups; ++g) {
        std::vector<const Hero*> heroes;
        // Ids that match no hero of the opponent are left out, so the count below is taken from
        // the gathered list and agrees with the records that follow it.
        for (const int64_t id : teams[g].heroes)
            if (const Hero* hero = opponent.hero(id))
                heroes.push_back(hero);
        b.writeShort(static_cast<int16_t>(heroes.size()));
        for (const Hero* hero : heroes)
            push::writeHeroRecord(b, *hero);
    }
}

// Follows writeOpponentRecord field by field up to the number of teams, whose 0 ends the record.
void writeEmptyOpponent(ZByteBuffer& b)
{
    b.writeLong(0);
    b.writeString(" ");
    b.writeInt(1);
    b.writeShort(0);
    b.writeLong(0);
    b.writeLong(0);
    b.writeShort(0);
}

std::string battleStart(int32_t stageId, int32_t winScore, int32_t lossScore, int32_t honour)
{
    ZByteBuffer b;
    b.writeInt(stageId);
    // Rewards: unused, wave gold, wave energy, the arena's loss and win scores and its second value.
    for (const int32_t value : {0, 0, 0, lossScore, winScore, honour})
        b.writeInt(value);
    // The count goes ahead of the values, which libsodium draws evenly from 0 to 9999, so each
    // fits a short.
    b.writeShort(kRandomValues);
    for (int16_t k = 0; k < kRandomValues; ++k)
        b.writeShort(static_cast<int16_t>(randombytes_uniform(10000)));
    // No battle friend: id, table id, an unused value and eight base values.
    b.writeLong(0);
    b.writeInt(0);
    b.writeInt(0);
    for (int k = 0; k < 8; ++k)
        b.writeInt(0);
    // No drops: no waves, no extra drops.
    b.writeInt(0);
    b.writeInt(0);
    return b.toData();
}

int32_t arenaBandOf(const Tables& tables, int64_t score)
{
    // The division drops the fraction: a score of 129950 gives 1299 points, which a range of
    // "1200-1300" holds, while 130000 gives 1300 and falls to the next range.
    const int64_t points = score / 100;
    for (const auto& [id, band] : tables.rows<ZAreanTable>()) {
        // A range without a dash, or without a number after it or at its start, is passed over and
        // the search goes on.
        const auto dash = band.range.find('-');
        if (dash == std::string::npos)
            continue;
        int64_t low = 0;
        int64_t high = 0;
        const char* text = band.range.data();
        if (std::from_chars(text, text + dash, low).ec != std::errc{} ||
            std::from_chars(text + dash + 1, text + band.range.size(), high).ec != std::errc{})
            continue;
        if (low <= points && points < high)
            return id;
    }
    return 0;
}

void settleBestBand(Role& role, const Tables& tables)
{
    const int32_t band = arenaBandOf(tables, role.arena.score);
    // Band ids are compared as ranks, a higher id being the better band, so a fallen score changes
    // nothing here.
    if (band <= role.arena.bestBand)
        return;
    if (role.arena.bandReward > 0)
        role.profile.diamonds += role.arena.bandReward;
    // Raising the band and clearing the reward together keeps a repeated call from paying twice:
    // it finds the same band and returns above.
    role.arena.bestBand = band;
    role.arena.bandReward = 0;
}

}
