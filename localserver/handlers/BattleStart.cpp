#include "localserver/handlers/BattleStart.h"

#include "localserver/pushes/Push.h"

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
        for (const int64_t id : teams[g].heroes)
            if (const Hero* hero = opponent.hero(id))
                heroes.push_back(hero);
        b.writeShort(static_cast<int16_t>(heroes.size()));
        for (const Hero* hero : heroes)
            push::writeHeroRecord(b, *hero);
    }
}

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

std::string battleStart(int32_t stageId, int32_t winScore, int32_t lossScore)
{
    ZByteBuffer b;
    b.writeInt(stageId);
    // Rewards: unused, wave gold, wave energy, the arena's loss and win scores and its second value.
    for (const int32_t value : {0, 0, 0, lossScore, winScore, 0})
        b.writeInt(value);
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

}
