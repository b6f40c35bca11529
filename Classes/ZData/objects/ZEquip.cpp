/*
 * Copies one equipment row into the piece and computes from it what the piece gives at its level
 * and strengthen count. Attribute values are worked out here, step totals and combat power by
 * `zpower` from the same lists.
 */
#include "ZData/objects/ZEquip.h"

#include "ZData/power/ZCombatPower.h"
#include "ZData/state/ZArith32.h"
#include "ZData/state/ZRows.h"
#include "ZData/state/ZStateSupport.h"

using zstate::add32;
using zstate::entryOr;
using zstate::mul32;

ZEquip::ZEquip(unsigned code, int lvl, int strengthen)
    : itemCode(static_cast<int32_t>(code)), strengthenCount(strengthen), level(lvl)
{
    const auto* row = zstate::findRow<ZEquipTable>(code);
    if (!row)
        return;
    name = entryOr(row->names, level, std::string());
    icon = entryOr(row->icons, level, std::string());
    strengthenSteps = row->strengthenSteps;
    strengthenEnergy = row->strengthenEnergy;
    strengthenGrowthPercents = row->strengthenGrowthPercents;
    evolveEnergy = row->evolveEnergy;
    evolveMaterialCodes = row->evolveMaterialCodes;
    evolveMaterialCounts = row->evolveMaterialCounts;
    attrTypes = row->attrTypes;
    attrBases = row->attrBases;
    attrGrowth = row->attrGrowth;
    attrUnlockLevels = row->attrUnlockLevels;
    levelPercents = row->levelPercents;
    powerBase = row->powerBase;
    powerPerStep = row->powerPerStep;
    powerPercents = row->powerPercents;
}

int32_t ZEquip::getAttributeValue(EEquipAttributeType type) const
{
    int32_t v = 0;
    for (size_t i = 0; i < attrTypes.size(); ++i) {
        // An entry without an unlock level counts from level 0.
        const int32_t unlock = entryOr(attrUnlockLevels, static_cast<int64_t>(i), 0);
        if (attrTypes[i] != type || unlock > level)
            continue;
        static const std::vector<int32_t> kNoGrowth;
        const auto& growth = i < attrGrowth.size() ? attrGrowth[i] : kNoGrowth;
        int32_t x = add32(v, entryOr(attrBases, static_cast<int64_t>(i), 0));
        // Replays the piece's history from the unlock level. With unlock 0, level 2, base 100,
        // growth 10, 20, 30, 5 steps per level, 10 percent for level 0 and 2 current steps: 100 +
        // 50 = 150, plus 10 percent is 165, plus 100 is 265, and the last line adds 2 * 30 for
        // 325. An entry unlocked at the current level skips the loop.
        for (int j = unlock; j < level; ++j) {
            // The percent of a level counts once the piece has evolved past it, so the current level's does not.
            if (j > unlock)
                x = add32(x, mul32(x, entryOr(levelPercents, j - 1, 0)) / 100);
            x = add32(x, mul32(entryOr(growth, j - unlock, 0), entryOr(strengthenSteps, j, 0)));
        }
        v = add32(x, mul32(strengthenCount, entryOr(growth, level - unlock, 0)));
    }
    return v;
}

int32_t ZEquip::getStrengthenCount() const
{
    return zpower::strengthenTotal(strengthenSteps, level, strengthenCount);
}

int64_t ZEquip::getCombatPower() const
{
    return zpower::equipPower(powerBase, strengthenSteps, powerPerStep, powerPercents, level, strengthenCount);
}
