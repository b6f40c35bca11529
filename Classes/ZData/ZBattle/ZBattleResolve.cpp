// Attack resolution: hits, dodge, crit, defence and element rules, drawing from the server's random list. The
// server replays every battle from the same list, so each width, rounding and draw below is part of the protocol.
#include "ZData/ZBattle/ZBattleManager.h"
#include "ZData/state/ZArith32.h"

#include <cmath>
#include <limits>

namespace {

using Entry = ZBattleRecord::SBRBSDefenseInfo;

// 64-bit products and sums wrap as the server's do, without undefined behaviour.
int64_t mul64(int64_t a, int64_t b)
{
    return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

int64_t add64(int64_t a, int64_t b)
{
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

// Truncation toward zero that saturates and takes NaN to 0, as the phones' processors convert. A defence of -3000
// divides by zero and yields an infinite damage, which must not be converted undefined.
int64_t truncToInt64(float f)
{
    constexpr float kTwoTo63 = 9223372036854775808.0f;
    if (std::isnan(f))
        return 0;
    if (f >= kTwoTo63)
        return std::numeric_limits<int64_t>::max();
    if (f < -kTwoTo63)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(f);
}

// The defence reduction in per cent, capped at 80, then the attack reduced by it. Each operation is rounded to its
// own precision; -ffp-contract=off keeps them unfused.
int64_t baseDamage(int64_t attack, int64_t defense)
{
    const double df = static_cast<double>(static_cast<float>(defense)) * 0.001;
    float reduction = static_cast<float>((df * 100.0) / (df + 3.0));
    if (reduction > 80.0f)
        reduction = 80.0f;
    const float a = static_cast<float>(attack);
    const float kept = 100.0f - reduction;
    const float scaled = a * kept;
    const float damage = scaled / 100.0f;
    return truncToInt64(damage);
}

enum class ElementRule { Restraint, ThreeQuarters, Half, Nothing };

// Special dungeons weaken the player side's attackers of some elements.
ElementRule specialDungeonRule(int battleType, int element)
{
    const bool low = element >= 1 && element <= 3;
    switch (battleType) {
    case 3:
        return low            ? ElementRule::ThreeQuarters
               : element == 4 ? ElementRule::Half
               : element == 5 ? ElementRule::Restraint
                              : ElementRule::Nothing;
    case 4:
        return low            ? ElementRule::ThreeQuarters
               : element == 4 ? ElementRule::Restraint
               : element == 5 ? ElementRule::Half
                              : ElementRule::Nothing;
    case 5: return element == 1 ? ElementRule::Half : ElementRule::Restraint;
    case 6: return element == 2 ? ElementRule::Half : ElementRule::Restraint;
    default: return element == 3 ? ElementRule::Half : ElementRule::Restraint;
    }
}

ElementRule elementRule(int battleType, const ZBattleUnit& attacker)
{
    if (battleType == ZBattleManager::Dungeon || battleType == ZBattleManager::Arena)
        return ElementRule::Restraint;
    if (battleType >= 3 && battleType <= 7) {
        if (attacker.pos >= 3 && attacker.pos <= 5)
            return ElementRule::Restraint;
        return specialDungeonRule(battleType, attacker.element);
    }
    return ElementRule::Nothing;
}

}

int ZBattleManager::getBattleRandomValue()
{
    // Nothing in a battle draws from an empty list; should one come, it draws 0.
    if (randomValues.empty())
        return 0;
    if (randomCursor < 0 || static_cast<size_t>(randomCursor) >= randomValues.size())
        randomCursor = 0;
    return randomValues[static_cast<size_t>(randomCursor++)];
}

int ZBattleManager::battleUnitAttributeRestrain(int attackerElement, int targetElement)
{
    const auto is = [&](int a, int t) { return attackerElement == a && targetElement == t; };
    if (is(1, 3) || is(3, 2) || is(2, 1) || is(4, 5) || is(5, 4))
        return 1;
    if (is(1, 2) || is(2, 3) || is(3, 1))
        return -1;
    return 0;
}

int32_t ZBattleManager::hitCount(const ZBattleUnit& attacker, const ZSkill& skill)
{
    if (skill.hitsFromRate != 1)
        return skill.hits;
    // The quotient is by 2000 and the remainder by 1000, as the server computes it.
    const int32_t rate = zstate::low32(attacker.getRate());
    const int draw = getBattleRandomValue();
    return rate / 2000 + (draw <= (rate % 1000) * 10 ? 2 : 1);
}

Entry ZBattleManager::damageEntry(const ZBattleUnit& attacker, const ZBattleUnit& target, const ZSkill& skill,
                                  int battleType)
{
    Entry entry{target.pos, ZBattleRecord::Hit, 0, 0, 0};
    const int64_t dodge = target.getDodge();
    if (dodge != 0) {
        const int64_t chance = attacker.getHitRate() - dodge + 10000;
        const bool dodged = chance <= 0 || (chance < 10000 && int64_t{getBattleRandomValue()} > chance);
        if (dodged) {
            entry.resultType = ZBattleRecord::Dodge;
            return entry;
        }
    }
    int64_t damage = baseDamage(attacker.getAttack(), target.getDefense());
    damage = skill.perMille == 1 ? mul64(damage, skill.value) / 1000 : add64(damage, skill.value);
    const int32_t perMille = zstate::add32(attacker.getCurePer(), target.getByCurePer());
    damage = add64(damage, mul64(damage, perMille) / 1000);
    if (damage < 0)
        damage = 0;

    const int32_t crit = zstate::sub32(zstate::low32(attacker.getCrit()), zstate::low32(target.getToughness()));
    if (crit > 9999 || (crit > 0 && getBattleRandomValue() <= crit)) {
        damage = mul64(damage, 150) / 100;
        entry.resultType = ZBattleRecord::Crit;
    }

    switch (elementRule(battleType, attacker)) {
    case ElementRule::Restraint: {
        const int f = battleUnitAttributeRestrain(attacker.element, target.element);
        if (f == 1)
            damage = mul64(damage, 130) / 100;
        else if (f == -1)
            damage = mul64(damage, 70) / 100;
        break;
    }
    case ElementRule::ThreeQuarters: damage = mul64(damage, 3) / 4; break;
    case ElementRule::Half:
        // Half shows a crit as a plain hit, though it keeps the crit's damage.
        damage /= 2;
        entry.resultType = ZBattleRecord::Hit;
        break;
    case ElementRule::Nothing: break;
    }

    if (damage < 0)
        return entry;
    int64_t final = add64(damage, mul64(damage, attacker.getHurtPer()) / 100);
    final = add64(final, -int64_t{target.getSubHurtValue()});
    entry.value = final < 0 ? 0 : zstate::low32(final);
    return entry;
}

std::unique_ptr<ZBattleRecord::SBRBattleStep>
ZBattleManager::calcAttackResult(ZBattleUnit* attacker, std::vector<ZBattleUnit*> targets, int kind, int battleType)
{
    auto step = std::make_unique<ZBattleRecord::SBRBattleStep>();
    step->attackPos = attacker->pos;
    step->skillType = kind;
    const ZSkill* skill = attacker->getSkill(kind);
    if (!skill)
        return step;
    step->angerCost = skill->angerCost;
    step->angerGain = skill->angerGain;
    step->angerGiven = skill->angerGiven;
    const int32_t hits = hitCount(*attacker, *skill);
    switch (skill->effectKind) {
    case 1:
    case 2:
        for (int32_t r = 0; r < hits; ++r) {
            auto& row = step->defenseRows.emplace_back();
            for (const ZBattleUnit* target : targets)
                row.push_back(damageEntry(*attacker, *target, *skill, battleType));
        }
        break;
    case 3:
    case 4:
        for (int32_t r = 0; r < hits; ++r) {
            auto& row = step->defenseRows.emplace_back();
            for (const ZBattleUnit* target : targets) {
                int64_t heal = skill->perMille == 1 ? mul64(attacker->getAttack(), skill->value) / 1000 : skill->value;
                const int32_t perMille = zstate::add32(attacker->getCurePer(), target->getByCurePer());
                heal = add64(heal, mul64(heal, perMille) / 1000);
                row.push_back({target->pos, ZBattleRecord::Hit, zstate::low32(heal), 0, 0});
            }
        }
        break;
    case 5: {
        // A revive is one row, whatever the hit count.
        auto& row = step->defenseRows.emplace_back();
        for (const ZBattleUnit* target : targets) {
            const int64_t value =
                skill->perMille == 1 ? mul64(attacker->getAttack(), skill->value) / 1000 : skill->value;
            row.push_back({target->pos, ZBattleRecord::Hit, zstate::low32(value), 0, 0});
        }
        break;
    }
    default: break;
    }
    return step;
}
