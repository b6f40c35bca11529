// Stage and chapter records: one table, a kind per list.
#include "localserver/state/store/Sections.h"

namespace localserver {

namespace {

// Keeps five lists of the role's dungeons in the single table stage_values. Each section below
// joins that table to an accessor for its list and to a kind number, and the kind is what keeps
// the lists apart.
const ListTable<StageValue> kStageValues{"stage_values",
                                         {column("id", &StageValue::id), column("value", &StageValue::value)}};

// Stars is 0 and AttacksToday is 4, and these numbers go to the table as the kind. A name inserted
// before the end would shift the ones after it, so rows saved as 1 for the stories would load into
// a different list.
enum Kind : int64_t { Stars, Stories, BossTalks, ChapterBoxes, AttacksToday };

const RoleSection kStars = listSection(
    kStageValues, [](auto& role) -> auto& { return role.dungeons.stars; }, Stars);
const RoleSection kStories = listSection(
    kStageValues, [](auto& role) -> auto& { return role.dungeons.stories; }, Stories);
const RoleSection kBossTalks = listSection(
    kStageValues, [](auto& role) -> auto& { return role.dungeons.bossTalks; }, BossTalks);
const RoleSection kChapterBoxes = listSection(
    kStageValues, [](auto& role) -> auto& { return role.dungeons.chapterBoxes; }, ChapterBoxes);
const RoleSection kAttacks = listSection(
    kStageValues, [](auto& role) -> auto& { return role.dungeons.attacksToday; }, AttacksToday);

}

}
