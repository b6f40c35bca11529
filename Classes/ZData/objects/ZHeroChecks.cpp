// Whether a hero can be improved now, and whether heroes form a group.
#include "ZData/objects/ZHero.h"

#include "ZData/power/ZCombatPower.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"
#include "ZData/state/ZStateSupport.h"

namespace {

// A piece or skill below the hero's colour, with its material in hand and the level's steps done. Data without an
// entry for the level cannot be raised.
bool canRaise(const ZPlayer& owner, int level, int colour, int materialCode, int materialCount, int strengthen,
              const std::vector<int32_t>& steps)
{
    if (level >= colour || level < 0 || level >= static_cast<int64_t>(steps.size()))
        return false;
    return owner.getItemNum(materialCode) >= materialCount && strengthen >= steps[static_cast<size_t>(level)];
}

}

int ZHero::heroCenterShowPonint() const
{
    const auto* manager = ZPlayerManager::existing();
    return manager ? heroCenterShowPonint(*manager->player) : 0;
}

int ZHero::heroCenterShowPonint(const ZPlayer& owner) const
{
    if (star < starCount && owner.getItemNum(soulStoneCode) >= starStoneNeed)
        return 1;
    // Unlike the evolution check of the evolution screen, gold plays no part in the red point.
    if (grade < maxGrade && level >= evolveLevel) {
        const auto* condition = zstate::findRow<ZHeroEvConTable>(static_cast<unsigned>(evolveConditionId));
        if (!condition)
            return 1;
        bool enough = true;
        for (size_t i = 0; i < condition->materialCodes.size(); ++i)
            enough = enough && owner.getItemNum(condition->materialCodes[i]) >=
                                   zstate::entryOr(condition->materialCounts, static_cast<int64_t>(i), 0);
        if (enough)
            return 1;
    }
    const int colour = zstate::heroColorFromGrade(grade);
    for (const auto& piece : equips) {
        const int at = piece->level;
        if (at >= 0 && canRaise(owner, at, colour, zstate::entryOr(piece->evolveMaterialCodes, at, 0),
                                zstate::entryOr(piece->evolveMaterialCounts, at, 0), piece->strengthenCount,
                                piece->strengthenSteps))
            return 1;
    }
    for (const auto* skill : {leaderSkill.get(), angerSkill.get(), passiveSkill.get()})
        if (skill && canRaise(owner, skill->level, colour, skill->materialCode, skill->materialCount,
                              skill->strengthenCount, skill->strengthenSteps))
            return 1;
    return 0;
}

int ZHero::heroIsInSameGroup(const ZHero* a, const ZHero* b, const ZHero* c)
{
    if (!a || !b || !c)
        return 0;
    return zpower::trioGroup({a->groupId, a->heroCode}, {b->groupId, b->heroCode}, {c->groupId, c->heroCode});
}

int ZHero::isHaveTwoInSameGroup(const ZHero* a, const ZHero* b, const ZHero* c, int grade)
{
    // The grade is always tested on the first hero, whichever pair is looked at.
    const auto pair = [&](const ZHero* x, const ZHero* y) {
        return x && y && a && x->groupId == y->groupId && x->heroCode != y->heroCode && a->grade == grade;
    };
    if (pair(a, b))
        return a->groupId;
    if (pair(b, c))
        return b->groupId;
    if (pair(c, a))
        return c->groupId;
    return 0;
}

int ZHero::heroIsInSameGroup(const ZHero* a, const ZHero* b, const ZHero* c, const ZHero* d)
{
    const ZHero* all[] = {a, b, c, d};
    const ZHero* present[4] = {};
    int count = 0;
    for (const auto* hero : all)
        if (hero)
            present[count++] = hero;
    if (count == 3)
        return heroIsInSameGroup(present[0], present[1], present[2]);
    if (count < 3)
        return 0;
    for (int first = 0; first < 4; ++first)
        if (int group = heroIsInSameGroup(all[first], all[(first + 1) % 4], all[(first + 2) % 4]))
            return group;
    // A hero of element 4 or 5 makes a group of two of the other three, at its own grade.
    for (int i = 0; i < 4; ++i) {
        if (all[i]->element != 4 && all[i]->element != 5)
            continue;
        const ZHero* others[3] = {};
        for (int j = 0, k = 0; j < 4; ++j)
            if (j != i)
                others[k++] = all[j];
        if (int group = isHaveTwoInSameGroup(others[0], others[1], others[2], all[i]->grade))
            return group;
    }
    return 0;
}

int ZHero::heroIsInSameGroup(const std::vector<ZHero*>& heroes)
{
    const auto at = [&](size_t i) -> const ZHero* { return i < heroes.size() ? heroes[i] : nullptr; };
    return heroIsInSameGroup(at(0), at(1), at(2), at(3));
}
