/*
 * Fills a skill from its table row and works out what its level and strengthen count add. The
 * table constructor stores id, level and count first, because readRow indexes the row's per-level
 * lists with them. The strengthen and power lists are copied into the skill, so its totals and
 * combat power need no further row lookup. value is computed once in readRow; changing level or
 * strengthenCount afterwards leaves it as it was.
 */
#include "ZData/skills/ZSkill.h"

#include "ZData/power/ZCombatPower.h"
#include "ZData/state/ZArith32.h"
#include "ZData/state/ZRows.h"
#include "ZData/state/ZStateSupport.h"

using zstate::add32;
using zstate::mul32;

ZSkill::ZSkill() : hits(1) {}

ZSkill::ZSkill(int id, int lvl, int strengthen) : skillId(id), strengthenCount(strengthen), level(lvl)
{
    // Without a row, id, level and count are still kept and hits stays 0, not the 1 of the default
    // constructor.
    if (const auto* row = zstate::findRow<ZSkillTable>(static_cast<unsigned>(id)))
        readRow(*row);
}

ZSkill::ZSkill(const ZSkill* other)
{
    if (!other)
        return;
    buffId = other->buffId;
    skillId = other->skillId;
    strengthenCount = other->strengthenCount;
    level = other->level;
    materialCode = other->materialCode;
    materialCount = other->materialCount;
    evolveEnergy = other->evolveEnergy;
    name = other->name;
    hitsFromRate = other->hitsFromRate;
    description = other->description;
    angerCost = other->angerCost;
    angerGain = other->angerGain;
    angerGiven = other->angerGiven;
    icon = other->icon;
    text2 = other->text2;
    hits = other->hits;
    effectKind = other->effectKind;
    perMille = other->perMille;
    value = other->value;
    strengthenSteps = other->strengthenSteps;
    stepValues = other->stepValues;
    strengthenEnergy = other->strengthenEnergy;
    strengthenGrowthPercents = other->strengthenGrowthPercents;
    // The buff has a single owner, so the copy gets a second object, whose rounds start afresh and
    // whose formula value is 0.
    if (other->buff)
        buff = std::make_unique<ZSkillBuff>(other->buff.get());
    powerValue = other->powerValue;
    powerFactor = other->powerFactor;
    powerLevelPercents = other->powerLevelPercents;
    sound = other->sound;
}

ZSkill::~ZSkill() = default;

void ZSkill::readRow(const ZSkillTable& row)
{
    name = row.name;
    hitsFromRate = row.hitsFromRate;
    description = row.description;
    angerCost = row.angerCost;
    angerGain = row.angerGain;
    angerGiven = row.angerGiven;
    icon = row.icon;
    text2 = row.text2;
    hits = zstate::entryOr(row.hits, level, 0);
    effectKind = row.effectKind;
    perMille = row.perMille;
    value = add32(row.baseValue, getSkillAddValue(&row, level, strengthenCount));
    buffId = row.buffId;
    if (buffId != 0) {
        buff = std::make_unique<ZSkillBuff>(buffId, level, strengthenCount);
        // The buff's constructor leaves roundNum at 0; the duration comes from the skill row, and
        // roundLeft is filled from it when the buff is copied.
        buff->roundNum = row.buffExtra;
    }
    sound = row.sound;
    // Past the last level the costs of the last one apply, taken at one index from all three lists.
    if (!row.materialCodes.empty()) {
        const auto last = static_cast<int64_t>(row.materialCodes.size()) - 1;
        // With three codes, level 5 uses index 2 and a negative level uses index 0.
        const int64_t at = level < 0 ? 0 : std::min<int64_t>(level, last);
        materialCode = row.materialCodes[static_cast<size_t>(at)];
        materialCount = zstate::entryOr(row.materialCounts, at, 0);
        evolveEnergy = zstate::entryOr(row.evolveEnergy, at, 0);
    }
    strengthenSteps = row.strengthenSteps;
    stepValues = row.stepValues;
    strengthenEnergy = row.strengthenEnergy;
    strengthenGrowthPercents = row.strengthenGrowthPercents;
    powerValue = row.powerValue;
    powerFactor = row.powerFactor;
    powerLevelPercents = row.powerLevelPercents;
}

int32_t ZSkill::getSkillAddValue(const ZSkillTable* row, int n, int s)
{
    // A level outside either list adds nothing at all, not even the sum of the levels below it.
    if (!row || n < 0 || n >= static_cast<int64_t>(row->strengthenSteps.size()) ||
        n >= static_cast<int64_t>(row->stepValues.size()))
        return 0;
    int32_t sum = 0;
    // Levels below n count in full, level n by its s steps: steps {5, 5}, step values {10, 20}, n
    // = 1 and s = 2 give 5 * 10 + 2 * 20 = 90.
    for (int i = 0; i < n; ++i)
        sum = add32(sum, mul32(row->strengthenSteps[i], row->stepValues[i]));
    return add32(sum, mul32(s, row->stepValues[n]));
}

int32_t ZSkill::getStrengthenCount() const
{
    return zpower::strengthenTotal(strengthenSteps, level, strengthenCount);
}

int64_t ZSkill::getCombatPower() const
{
    return zpower::skillPower(strengthenSteps, level, strengthenCount, powerValue, powerFactor, powerLevelPercents);
}
