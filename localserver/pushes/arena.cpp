// The arena: teams, counters and defence records, and the matched opponent.
#include "localserver/pushes/Push.h"
#include "localserver/state/Timers.h"

namespace localserver {

namespace {

using namespace push;

constexpr size_t kArenaTeams = 3;

/// The attacker as a defence record shows them: the player and the three heroes of their arena team.
void writeArenaSummary(ZByteBuffer& b, const Role& other)
{
    b.writeLong(other.playerId);
    b.writeString(other.profile.name);
    b.writeShort(static_cast<int16_t>(other.profile.level));
    b.writeShort(static_cast<int16_t>(other.profile.vipLevel));
    b.writeLong(other.arena.score);
    b.writeLong(other.profile.power);
    const Hero none;
    for (const Hero* hero : arenaHeroesOf(other)) {
        const Hero& h = hero ? *hero : none;
        b.writeLong(h.id);
        b.writeInt(h.code);
        b.writeShort(static_cast<int16_t>(h.level));
        b.writeShort(static_cast<int16_t>(h.star()));
        b.writeShort(static_cast<int16_t>(h.grade()));
    }
}

bool writeArena(const PushContext& c, ZByteBuffer& b)
{
    const auto& arena = c.role.arena;
    const auto teams = padded(arena.teams, kArenaTeams);
    for (size_t k = 0; k < kArenaTeams; ++k)
        for (const int64_t id : teams[k].heroes)
            b.writeLong(id);
    b.writeShort(static_cast<int16_t>(arena.challengesLeft));
    b.writeShort(static_cast<int16_t>(arena.challengesBought));
    b.writeInt(arena.challengePrice);
    b.writeLong((msUntil(arena.freeChallengeMs, c.nowMs) + 999) / 1000); // rounded up, as stamina
    b.writeShort(static_cast<int16_t>(arena.freeRefreshes));
    b.writeInt(arena.refreshPrice);
    b.writeShort(static_cast<int16_t>(arena.bestBand));
    b.writeInt(arena.bandReward);

    std::vector<std::pair<const DefenceRecord*, const Role*>> records;
    for (const auto& record : arena.defences)
        if (const Role* attacker = c.other(record.attackerId))
            records.emplace_back(&record, attacker);
    const size_t n = writeShortCount(b, records.size());
    for (size_t k = 0; k < n; ++k) {
        const auto& [record, attacker] = records[k];
        keepRoom(b);
        b.writeLong(record->id);
        writeArenaSummary(b, *attacker);
        b.writeInt(record->revenged);
        b.writeInt(record->scoreChange);
        b.writeShort(static_cast<int16_t>(record->won));
        b.writeLong(record->attackMs);
    }
    return true;
}

/// The opponent's arena teams, each with the heroes that stand in it, in place order.
void writeOpponentTeams(ZByteBuffer& b, const Role& opponent)
{
    const auto teams = padded(opponent.arena.teams, 1);
    const size_t groups = writeShortCount(b, teams.size());
    for (size_t g = 0; g < groups; ++g) {
        std::vector<const Hero*> heroes;
        for (const int64_t id : teams[g].heroes)
            if (const Hero* hero = opponent.hero(id))
                heroes.push_back(hero);
        b.writeShort(static_cast<int16_t>(heroes.size()));
        for (const Hero* hero : heroes)
            writeHeroRecord(b, *hero);
    }
}

bool writeOpponent(const PushContext& c, ZByteBuffer& b)
{
    const Role* opponent = c.other(c.role.arena.opponentId);
    if (!opponent || opponent == &c.role) {
        b.writeShort(1); // no opponent: the client clears its record
        return true;
    }
    b.writeShort(0);
    b.writeLong(opponent->playerId);
    b.writeString(opponent->profile.name);
    b.writeInt(opponent->profile.level);
    b.writeShort(static_cast<int16_t>(opponent->profile.vipLevel));
    b.writeLong(opponent->arena.score);
    b.writeLong(opponent->profile.power);
    writeOpponentTeams(b, *opponent);
    return true;
}

const Push::Register kWriters[] = {{kArena, writeArena}, {kArenaOpponent, writeOpponent}};

}

}
