// Building the two sides of a battle: the player's teams, the enemy waves of a stage or an arena opponent, and the
// leader and group buffs that a wave's fighters get when they take the field.
#pragma once

#include "ZData/ZBattle/ZBattleManager.h"

#include <array>
#include <string>

class ZPlayer;
struct SPArenaBattlePlayerInfo;
struct ZFbPointTable;

namespace zbattle {

using Waves = ZBattleManager::Waves;
using Cards = std::array<ZBattleUnit*, 6>;

/// The player's teams in formation order: the space-rift rows in a space-rift battle, the arena rows in an arena
/// battle, else the formation rows up to the player's formation count. A row with nobody in its first three places
/// is left out, so team indices count kept rows only.
Waves buildPlayerTeams(const ZPlayer& player, int battleType);

/// The enemy waves of a stage, and the boss that the boss wave holds in its middle place.
struct SStageEnemies {
    Waves waves;
    std::string bossName;
    std::string bossPicture;
};

/// A wave whose three monster ids are 0, or that finds no monster row, is left out. A list of the stage row that
/// is shorter than the wave count reads as 0 there.
SStageEnemies buildStageEnemyWaves(const ZFbPointTable& stage);

/// The opponent's teams; an entry without a hero id is an empty place.
Waves buildArenaEnemyWaves(const SPArenaBattlePlayerInfo& opponent);

/// Arena fighters start with three times their base HP (not their bonus), at full HP and starting anger.
void prepareArenaFighters(Waves& waves);

/// Gives copies of a leader or group skill's buff as own buffs, by the buff's target kind, to the fighters on the
/// cards of the holder's side or the other side.
void addBattleUnitLeaderAndPassiveSkill(const Cards& cards, ZBattleUnit* holder, const ZSkill* skill);

/// The leader buff of the middle card and the group buff of a matching team, then full HP and starting anger, for
/// the player's side (cards 0..2) or the enemy side (3..5).
void giveLeaderAndGroupBuffs(const Cards& cards, bool playerSide);

}
