/*
 * Overrides the numbers of an attack while a scripted guide lesson is running. applyGuideScript
 * picks a step from the open and last guide steps, reads that row's comma-separated numbers and
 * rewrites the battle step from them. Picking can move the last step on, so it belongs once to
 * each attack.
 */
#include "ZData/ZBattle/ZBattleGuide.h"

#include "ZData/ZBattle/ZBattleScreens.h"
#include "ZData/ZBattle/ZBattleUnit.h"
#include "ZData/state/ZArith32.h"
#include "ZData/state/ZRows.h"
#include "ZData/state/ZStateSupport.h"

#include <algorithm>
#include <array>

namespace zbattle {

namespace {

constexpr std::array kScriptedOpenSteps{25, 26, 27, 28, 29, 30, 32, 33, 34, 55, 56, 57};
constexpr std::array kScriptedLastSteps{31, 59, 60, 61};
constexpr int kChargeAnger = 50;

template <size_t N>
bool among(const std::array<int, N>& steps, int step)
{
    return std::find(steps.begin(), steps.end(), step) != steps.end();
}

std::vector<int32_t> scriptNumbers(int step)
{
    const auto* row = zstate::findRow<ZNewGuideTable>(static_cast<unsigned>(step));
    return row ? zstate::splitNumbers(row->battleScript, ',') : std::vector<int32_t>{};
}

// hits must not be zero; applyGuideScript calls this only inside its loop over the hits. In mode 1
// an amount of 100 over 3 hits gives 33 + 3 + 1 = 37 for each; otherwise 50 percent of 1000 HP
// over 2 hits gives 250 + 2 + 1 = 253.
int32_t scriptedValue(const SGuideScript& script, const ZBattleUnit& target, int32_t hits)
{
    using zstate::add32;
    if (script.mode == 1)
        return add32(add32(script.amount / hits, hits), 1);
    // 64-bit and wrapping, as a maximum HP raised by buffs may be large.
    const auto product =
        static_cast<int64_t>(static_cast<uint64_t>(int64_t{script.amount}) * static_cast<uint64_t>(target.getHp()));
    return add32(add32(zstate::low32(product / hits / 100), hits), 1);
}

}

std::optional<int> guideScriptStep()
{
    const int open = ZBattleScreens::guideOpenStep();
    const int last = ZBattleScreens::guideLastStep();
    if (!among(kScriptedOpenSteps, open) && !among(kScriptedLastSteps, last))
        return std::nullopt;
    if (last == 59 || last == 60)
        ZBattleScreens::setGuideLastStep(last + 1);
    // last was read before the move, so step 59 still plays its own script. A scripted last step
    // wins over the open one.
    return among(kScriptedLastSteps, last) ? last : open;
}

std::optional<SGuideScript> guideScript(int step)
{
    const auto n = scriptNumbers(step);
    if (n.size() < 6)
        return std::nullopt;
    return SGuideScript{n[0], n[1], n[2], n[3], n[4], n[5]};
}

void applyGuideScript(ZBattleRecord::SBRBattleStep& step, const ZSkill* skill, const std::vector<ZBattleUnit*>& targets)
{
    // Picked before the skill is tested, so an attack without a skill also moves 59 or 60 on.
    const auto scriptStep = guideScriptStep();
    if (!scriptStep || !skill)
        return;
    const auto script = guideScript(*scriptStep);
    if (!script)
        return;
    step.angerCost = script->angerCost;
    step.angerGain = script->angerGain;
    step.angerGiven = script->angerGiven;
    step.defenseRows.clear();
    const int32_t hits = skill->hits;
    for (int32_t r = 0; r < hits; ++r) {
        auto& row = step.defenseRows.emplace_back();
        for (const ZBattleUnit* target : targets)
            row.push_back({target->pos, script->resultType, scriptedValue(*script, *target, hits), 0, 0});
    }
}

int chargeAngerGain()
{
    const int last = ZBattleScreens::guideLastStep();
    // Only last steps 52 to 54 read the table, and a row with fewer than two numbers falls back to
    // 50.
    if (last < 52 || last > 54)
        return kChargeAnger;
    const auto n = scriptNumbers(last);
    return n.size() >= 2 ? n[1] : kChargeAnger;
}

}
