#include "ZData/ZBattle/ZBattleResults.h"

#include "ZData/state/ZRows.h"

#include <algorithm>

namespace zbattle {

namespace {

constexpr int32_t kItem = 2;
constexpr int32_t kGold = 4;
constexpr int32_t kEnergy = 7;

int64_t levelNeed(int level)
{
    const auto* row = zstate::findRow<ZPlayerTable>(static_cast<unsigned>(level));
    return row ? row->expNeed : 0;
}

void mergeItems(DropList& into, const DropList& drops)
{
    for (const auto& drop : drops) {
        if (drop.kind != kItem)
            continue;
        const auto same = std::find_if(into.begin(), into.end(),
                                       [&](const auto& d) { return d.kind == drop.kind && d.id == drop.id; });
        if (same == into.end())
            into.push_back(drop);
        else
            same->count += drop.count;
    }
}

}

DropList killingBlowDrops(int waveNum, int pos)
{
    if (pos < 3 || pos > 5)
        return {};
    return ZBattleManager::instance()->getDropItems(waveNum, pos - 3);
}

int dropAnimationType(const DropList& drops)
{
    if (drops.empty())
        return 0;
    const auto has = [&](int32_t kind) {
        return std::any_of(drops.begin(), drops.end(), [&](const auto& d) { return d.kind == kind && d.count != 0; });
    };
    if (has(kItem))
        return 2;
    if (has(kEnergy))
        return has(kGold) ? 20 : 7;
    return 4;
}

DropList collectItemDrops()
{
    const auto* manager = ZBattleManager::instance();
    DropList items;
    for (const auto& wave : manager->dropItems)
        for (const auto& fighter : wave)
            mergeItems(items, fighter);
    mergeItems(items, manager->extraDropItems);
    return items;
}

SExperienceGain experienceGained(int oldLevel, int64_t oldExp, int newLevel, int64_t newExp)
{
    if (oldLevel == newLevel)
        return {newExp - oldExp, false};
    int64_t gained = levelNeed(oldLevel) - oldExp + newExp;
    // The levels in between are summed over the table's rows, so a level jump sent by the server cannot make the
    // walk longer than the table.
    zstate::forEachRow<ZPlayerTable>([&](const ZPlayerTable& row) {
        if (row.level > oldLevel && row.level < newLevel)
            gained += row.expNeed;
    });
    return {gained, true};
}

SChapterTexts chapterTexts(int mapId)
{
    const auto* row = zstate::findRow<ZfbMapPointTable>(static_cast<unsigned>(mapId));
    if (!row)
        return {};
    return {row->name, row->stages};
}

}
