// What the battle's views and result screens compute from the battle's data: the drops a fallen enemy shows, the
// items of a won battle, the experience gained and the chapter a victory returns to.
#pragma once

#include "ZData/ZBattle/ZBattleManager.h"

#include <cstdint>
#include <string>

namespace zbattle {

using DropList = ZBattleManager::DropList;

/// What the enemy at position 3..5 drops when it falls in the 1-based wave; empty for the player's side and for
/// a wave or place that the battle-start reply gave no list.
DropList killingBlowDrops(int waveNum, int pos);

/// The drop animation for a list: 2 when an item is among the entries with a count, else 20 for energy and gold,
/// 7 for energy, 4 otherwise; 0 for an empty list.
int dropAnimationType(const DropList& drops);

/// The items (kind 2) of every wave's drops and then the extra drops, with entries of one item merged into the
/// first one's place.
DropList collectItemDrops();

/// Experience gained between two levels and amounts, with each level's need from the player-level table; a level
/// without a row needs 0.
struct SExperienceGain {
    int64_t gained = 0;
    bool levelledUp = false;
};
SExperienceGain experienceGained(int oldLevel, int64_t oldExp, int newLevel, int64_t newExp);

/// The first text (the name) and the third text of a chapter's row; empty texts without a row.
struct SChapterTexts {
    std::string name;
    std::string third;
};
SChapterTexts chapterTexts(int mapId);

}
