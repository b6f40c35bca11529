/*
 * Rebuilds the kind-to-rule map from the buff-type rows and hands rules out by value, so a
 * ZSkillBuff keeps its own copy of the flags.
 */
#include "ZData/skills/ZBuffTypeMap.h"

#include "ZData/state/ZRows.h"

void ZBuffTypeMap::loadFromTable()
{
    rules_.clear();
    zstate::forEachRow<ZSkillBuffOnlyTable>([this](const ZSkillBuffOnlyTable& row) {
        setRule({row.buffType, row.replaceSameKind != 0, row.execMoment, row.applyAtStart != 0});
    });
}

ZBuffTypeMap::SBuffTypeRule ZBuffTypeMap::getBuffTypeOnly(int32_t kind) const
{
    const auto found = rules_.find(kind);
    return found != rules_.end() ? found->second : SBuffTypeRule{};
}
