// What the arena and activity battle starts share: the opponent record and the start reply's tail of rewards,
// random values, battle friend and drops.
#pragma once

#include "ZData/format/ZByteBuffer.h"
#include "localserver/state/Role.h"

#include <string>

namespace localserver::battles {

/// Arena fights have no stage of their own; the client takes the id as the battle's.
inline constexpr int32_t kArenaStage = 0;
/// How many random values a battle start carries.
inline constexpr int16_t kRandomValues = 200;

/// An arena opponent as the client reads one: id, name, level, VIP level, score, power and the teams.
void writeOpponentRecord(ZByteBuffer& body, const Role& opponent);
/// The record of no opponent: id 0, a blank name, level 1 and no teams.
void writeEmptyOpponent(ZByteBuffer& body);
/// The payload of a battle-start reply after its status: the stage id and the tail.
std::string battleStart(int32_t stageId, int32_t winScore = 0, int32_t lossScore = 0);

}
