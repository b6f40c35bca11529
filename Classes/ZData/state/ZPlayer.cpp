/*
 * Answers questions about the player's state from the fields of ZPlayer, mostly without changing
 * them. Look-ups lend raw pointers to heroes and items that the maps own, and a missing record
 * turns into a fixed fallback such as null, 0 or -1. The formation getters share one row resolver,
 * and combat power is summed on top of its result. The two refresh functions near the end write
 * derived limits, so level and vipLevel must be set before they run.
 */
#include "ZData/state/ZPlayer.h"

#include "ZData/power/ZCombatPower.h"
#include "ZData/state/ZArith32.h"
#include "ZData/state/ZRows.h"

#include <algorithm>

ZPlayer::ZPlayer() = default;
ZPlayer::~ZPlayer() = default;

// The map keeps ownership, so the pointer is good only while that hero stays in the list.
ZHero* ZPlayer::getHeroByHeroId(long long id) const
{
    const auto* hero = heroes.find(id);
    return hero ? hero->get() : nullptr;
}

// Scans the whole list, as heroes are keyed by id and not by code. If several share the code, the
// first in map order wins.
ZHero* ZPlayer::getHeroFromHeroCode(int code) const
{
    for (const auto& [id, hero] : heroes)
        if (hero->heroCode == code)
            return hero.get();
    return nullptr;
}

ZItem* ZPlayer::getItemFromId(long long id) const
{
    const auto* item = items.find(id);
    return item ? item->get() : nullptr;
}

// One code can be spread over several entries, so their counts are added: stacks of 5 and 3 give
// 8, and no stack gives 0.
int ZPlayer::getItemNum(int code) const
{
    int total = 0;
    for (const auto& [id, item] : items)
        if (item->itemCode == code)
            total += item->count;
    return total;
}

std::vector<ZItem*> ZPlayer::getItemFromItemCode(int code) const
{
    std::vector<ZItem*> found;
    for (const auto& [id, item] : items)
        if (item->itemCode == code)
            found.push_back(item.get());
    return found;
}

// A stored 5 reads as 3, while a stored 0 stays 0 and so remains distinct from the -1 of a missing
// record.
int ZPlayer::getFBPointState(int stage) const
{
    const auto* stars = stageStars.find(stage);
    return stars ? std::min(*stars, 3) : -1;
}

int ZPlayer::getFBStoryState(int stage) const
{
    const auto* state = stageStories.find(stage);
    return state ? *state : 0;
}

int ZPlayer::getFBAttackNum(int stage) const
{
    const auto* count = stageAttackCounts.find(stage);
    return count ? *count : 0;
}

int ZPlayer::fbBossIsTalk(int stage) const
{
    return bossTalks.contains(stage) ? 1 : 0;
}

int ZPlayer::getBigFBStarRewardState(int chapter) const
{
    const auto* state = chapterStarRewards.find(chapter);
    return state ? *state : 0;
}

int ZPlayer::getTaskRewardNum() const
{
    int waiting = 0;
    for (const auto& [id, task] : dailyTasks)
        waiting += task.state == 1 ? 1 : 0;
    return waiting;
}

int ZPlayer::isGetVipLevelItem(int id) const
{
    return std::find(vipItemsGot.begin(), vipItemsGot.end(), id) != vipItemsGot.end() ? 1 : 0;
}

bool ZPlayer::getActiveIsDouble(int kind) const
{
    // The range test must come first, because kind indexes a fixed array of DoubleKinds entries.
    return kind >= 0 && kind < DoubleKinds && doubleFlags[kind] == 1;
}

// Searches every stored row, including those at or above formationCount. An id of 0 would match
// the first row with an empty place.
int ZPlayer::heroInFormationIndex(long long heroId) const
{
    for (size_t row = 0; row < formations.size(); ++row)
        if (std::find(formations[row].begin(), formations[row].end(), heroId) != formations[row].end())
            return static_cast<int>(row);
    return -1;
}

// Folds "in no row" into row 0. Callers that must tell the two apart need heroInFormationIndex.
int ZPlayer::getHeroInFormationIndex(long long heroId) const
{
    return std::max(heroInFormationIndex(heroId), 0);
}

std::vector<ZHero*> ZPlayer::rowHeroes(const std::vector<SFormationRow>& rows, int row) const
{
    // Both limits matter: formationCount comes from the level table and the rows are stored
    // separately, so either may be the smaller. With a count of 2 and three rows, row 2 yields an
    // empty list.
    if (row < 0 || row >= formationCount || row >= static_cast<int>(rows.size()))
        return {};
    std::vector<ZHero*> team;
    // Empty places are kept as null so that an index in the result is still the place number.
    for (const auto id : rows[row])
        team.push_back(id != 0 ? getHeroByHeroId(id) : nullptr);
    return team;
}

std::vector<ZHero*> ZPlayer::getFormationHero(int row) const
{
    return rowHeroes(formations, row);
}

std::vector<ZHero*> ZPlayer::getSpaceCracksFormation(int row) const
{
    return rowHeroes(spaceRiftTeams, row);
}

std::vector<ZHero*> ZPlayer::getWorldBossFormation(int row) const
{
    return rowHeroes(worldBossTeams, row);
}

// Resolves every arena row without the formationCount limit that rowHeroes applies.
std::vector<std::vector<ZHero*>> ZPlayer::getArenaHero() const
{
    std::vector<std::vector<ZHero*>> teams;
    for (const auto& row : arenaTeams) {
        auto& team = teams.emplace_back();
        for (const auto id : row)
            team.push_back(getHeroByHeroId(id));
    }
    return teams;
}

std::vector<ZHero*> ZPlayer::getIsFightingList() const
{
    // Records name their hero by id, so a hero that a later hero list dropped reads as an empty place.
    std::vector<ZHero*> fighting;
    for (const auto id : endlessFightList)
        fighting.push_back(endlessHeroes.contains(id) ? getHeroByHeroId(id) : nullptr);
    return fighting;
}

// Returns 0 both for a hero at 0 hp and for one without a record.
int ZPlayer::getIsFightHpToHeroId(long long id) const
{
    const auto* record = endlessHeroes.find(id);
    return record ? record->hp : 0;
}

// One listed hero with hp above 0 settles the answer as 0. Places without a record are skipped, so
// an empty list counts as all dead and gives 1.
int ZPlayer::getHeroIsAllDead() const
{
    for (const auto id : endlessFightList) {
        const auto* record = endlessHeroes.find(id);
        if (record && record->hp > 0)
            return 0;
    }
    return 1;
}

// Builds a new map of copied records, so editing the result does not touch the stored friends.
ZBucketMap<int64_t, SFVFriendInfo> ZPlayer::getFriendMap() const
{
    return friends.transformed([](const auto& entry) { return *entry; });
}

ZBucketMap<int64_t, SFVFriendInfo> ZPlayer::getAddFriendAddMap() const
{
    return addFriendList.transformed([](const auto& entry) { return *entry; });
}

// Goes from group to skill to power value. Group 0, or a missing row at either step, adds no
// power.
int64_t ZPlayer::groupSkillPower(int groupId) const
{
    if (groupId == 0)
        return 0;
    const auto* group = zstate::findRow<ZHeroGroupTable>(static_cast<unsigned>(groupId));
    const auto* skill = group ? zstate::findRow<ZSkillTable>(static_cast<unsigned>(group->skillId)) : nullptr;
    return skill ? zpower::groupSkillPower(skill->powerValue) : 0;
}

// Null heroes add nothing to the sum but are still passed to the group check, which supplies the
// bonus added last.
int64_t ZPlayer::getCombatPower(const ZHero* a, const ZHero* b, const ZHero* c) const
{
    int64_t total = 0;
    for (const auto* hero : {a, b, c})
        if (hero)
            total = zstate::add64(total, hero->combatPower);
    return zstate::add64(total, groupSkillPower(ZHero::heroIsInSameGroup(a, b, c)));
}

int64_t ZPlayer::getFormationCombatPower(int row) const
{
    const auto team = getFormationHero(row);
    int64_t total = 0;
    for (const auto* hero : team)
        if (hero)
            total = zstate::add64(total, hero->combatPower);
    return zstate::add64(total, groupSkillPower(ZHero::heroIsInSameGroup(team)));
}

int64_t ZPlayer::getAllCombatPower() const
{
    int64_t total = 0;
    for (int row = 0; row < formationCount; ++row)
        total = zstate::add64(total, getFormationCombatPower(row));
    return total;
}

// Returns 1 only when level, gold, grade and materials all allow evolution. It spends nothing.
int ZPlayer::heroIsCanEvolution(const ZHero* hero) const
{
    if (!hero || hero->levelAfterEvolve == 0 || hero->level < hero->evolveLevel)
        return 0;
    const auto* condition = zstate::findRow<ZHeroEvConTable>(static_cast<unsigned>(hero->evolveConditionId));
    const auto* row = zstate::findRow<ZHeroTable>(static_cast<unsigned>(hero->heroCode));
    if (!condition || !row || gold < condition->goldCost)
        return 0;
    // With five evolveLevels, grade 3 passes and grade 4 is refused. The signed cast keeps an
    // empty list at -1; an unsigned size would wrap to a huge limit.
    if (hero->grade >= static_cast<int64_t>(row->evolveLevels.size()) - 1)
        return 0;
    for (size_t i = 0; i < condition->materialCodes.size(); ++i)
        if (getItemNum(condition->materialCodes[i]) <
            zstate::entryOr(condition->materialCounts, static_cast<int64_t>(i), 0))
            return 0;
    return 1;
}

// Without a table row for the level, every limit keeps its old value.
void ZPlayer::changeLevelRefreshData()
{
    const auto* row = zstate::findRow<ZPlayerTable>(static_cast<unsigned>(level));
    if (!row)
        return;
    formationCount = row->formationCount;
    changeVipLevelRefreshData();
}

void ZPlayer::changeVipLevelRefreshData()
{
    const auto* row = zstate::findRow<ZPlayerTable>(static_cast<unsigned>(level));
    if (!row)
        return;
    expNeed = row->expNeed;
    // The bonus is read from row vipLevel + 1, so vipLevel 1 uses row 2. If that row is missing,
    // the level's own maximum stands alone.
    const auto* vip = zstate::findRow<ZVipTable>(static_cast<unsigned>(vipLevel + 1));
    maxStamina = static_cast<int16_t>(row->maxStamina + (vip ? vip->staminaMaxBonus : 0));
}

// Both maps are written under the same id, and adding an id again replaces its name and type.
void ZPlayer::addFileName(int id, std::string text, int battleType)
{
    fileNames_[id] = std::move(text);
    fileBattleTypes_[id] = battleType;
}

std::string ZPlayer::getFileName(int id) const
{
    const auto found = fileNames_.find(id);
    return found != fileNames_.end() ? found->second : std::string();
}

// An id that was never added counts as battle type 1.
int ZPlayer::getActiveFbBattleType(int id) const
{
    const auto found = fileBattleTypes_.find(id);
    return found != fileBattleTypes_.end() ? found->second : 1;
}
