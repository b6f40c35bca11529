// What the arena and activity battle starts share: the opponent record and the start reply's tail of rewards,
// random values, battle friend and drops.
#pragma once

#include "ZData/format/ZByteBuffer.h"
#include "localserver/state/Role.h"

#include <string>

namespace localserver {
class Tables;
}

namespace localserver::battles {

/// Arena fights have no stage of their own; the client takes the id as the battle's.
inline constexpr int32_t kArenaStage = 0;
/// How many random values a battle start carries.
inline constexpr int16_t kRandomValues = 200;

/// An arena opponent as the client reads one: id, name, level, VIP level, score, power and the teams.
void writeOpponentRecord(ZByteBuffer& body, const Role& opponent);
/// The record of no opponent: id 0, a blank name, level 1 and no teams.
void writeEmptyOpponent(ZByteBuffer& body);
/// The payload of a battle-start reply after its status: the stage id and the tail. The arena's scores are in
/// hundredths of a point; `honour` is what a victory brings (a defeat half of it).
std::string battleStart(int32_t stageId, int32_t winScore = 0, int32_t lossScore = 0, int32_t honour = 0);

/// What the result of a battle that the arena or the space rift started counts for.
enum class Kind { Stage, Arena, Revenge, Rift };
struct Expected {
    Kind kind = Kind::Stage;
    int32_t stage = 0;
    /// The arena opponent, or the attacker being avenged.
    int64_t opponentId = 0;
    int32_t winScore = 0;
    int32_t lossScore = 0;
    int32_t honour = 0;
};
/// Remembers the player's battle in play, whose result 4.3 the battle handler counts once.
void expectResult(int64_t playerId, const Expected& expected);

/// The arena band of a score in hundredths (a band holds low <= points < high); 0 for none.
int32_t arenaBandOf(const Tables& tables, int64_t score);
/// Raises the best band reached to the band of the score, granting the band reward that the arena push has shown.
/// A result leaves the best band as it was, so that the promotion popup still offers the reward; the arena's next
/// request settles it.
void settleBestBand(Role& role, const Tables& tables);

}
