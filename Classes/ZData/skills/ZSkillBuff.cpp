/*
 * Builds a buff from its table row and turns its kind, mode and value into numbers for the fighter
 * holding it. Those numbers are computed on request and change no state; momentEffect too only
 * reports what is due. In mode 1 a bleed, drain or heal over time works from formulaValue, which
 * has to be set on the fighter's copy before momentEffect is asked, or the amount is 0.
 */
#include "ZData/skills/ZSkillBuff.h"

#include "ZData/skills/ZBuffTypeMap.h"
#include "ZData/state/ZArith32.h"
#include "ZData/state/ZRows.h"
#include "ZData/state/ZStateSupport.h"
#include "engine/scene/Node.h"

using zstate::low32;
using zstate::mul32;

namespace {

// The 64-bit product of an over-time amount, wrapping as the server's does.
int64_t wrappingProduct(int32_t perMille, int64_t formulaValue)
{
    // Signed overflow would be undefined, so the product is formed unsigned and cast back.
    return static_cast<int64_t>(static_cast<uint64_t>(int64_t{perMille}) * static_cast<uint64_t>(formulaValue));
}

}

ZSkillBuff::ZSkillBuff(int id, int level, int strengthenCount) : buffId(id)
{
    if (const auto* row = zstate::findRow<ZSkillBuffTable>(static_cast<unsigned>(id))) {
        targetKind = row->targetKind;
        buffType = row->buffType;
        valueMode = row->valueMode;
        // A row whose lists are shorter than the skill's level gives no value there.
        value = zstate::entryOr(row->levelValues, level, 0);
        buffElement = row->value2;
        // The count is raised by one, so an unstrengthened buff already gets the entry once: entry
        // 5 gives 5 at count 0 and 15 at count 2.
        extraValue = mul32(zstate::entryOr(row->levelValues2, level, 0), strengthenCount + 1);
        armatureInfo = row->armature;
        keepArmature = row->flag != 0;
        iconName = row->icon;
        soundName = row->sound;
        isGood = isGoodKind(buffType);
    }
    // The rule is copied here, so ZBuffTypeMap has to be loaded before buffs are built; a later
    // load does not reach existing ones.
    const auto rule = ZBuffTypeMap::instance()->getBuffTypeOnly(buffType);
    replaceSameKind = rule.replaceSameKind;
    execMoment = rule.execMoment;
}

ZSkillBuff::ZSkillBuff(const ZSkillBuff* other)
    : buffId(other->buffId), isGood(other->isGood), targetKind(other->targetKind), buffType(other->buffType),
      valueMode(other->valueMode), value(other->value), buffElement(other->buffElement), extraValue(other->extraValue),
      armatureInfo(other->armatureInfo), keepArmature(other->keepArmature), iconName(other->iconName),
      soundName(other->soundName), roundNum(other->roundNum), roundLeft(other->roundNum),
      replaceSameKind(other->replaceSameKind), execMoment(other->execMoment)
{}

bool ZSkillBuff::isGoodKind(int32_t kind)
{
    switch (kind) {
    case AttackDown:
    case DefenseDown:
    case RateDown:
    case HitDown:
    case DodgeDown:
    case CritDown:
    case ToughnessDown:
    case AngerDown:
    case HurtDown:
    case CureDown:
    case ByCureDown:
    case Bleed:
    case Poison:
    case NoAttack:
    case NoSkill:
    case AttractAttack:
    case NoAnger:
    case ByAttackDead:
    case MaxHpDown: return false;
    // Kinds not listed count as good, including 0 and numbers outside the enum.
    default: return true;
    }
}

int32_t ZSkillBuff::attribute(int32_t up, int64_t holderValue) const
{
    if (buffType != up && buffType != up + 1)
        return 0;
    int32_t amount = 0;
    // A holder's 2000 with value 100 and extraValue 50 gives 2000 * 150 / 1000 = 300, returned as
    // -300 for the lowering kind. The product wraps at 32 bits before the division.
    if (valueMode == 1)
        amount = mul32(low32(holderValue), zstate::add32(value, extraValue)) / 1000;
    else if (valueMode == 2)
        amount = zstate::add32(value, extraValue);
    return buffType == up ? amount : zstate::sub32(0, amount);
}

int32_t ZSkillBuff::percentage(int32_t up, int32_t down) const
{
    // The amount sits in valueMode here, not in value: valueMode 20 and extraValue 5 give 25 for
    // `up` and -25 for `down`.
    if (buffType == up)
        return zstate::add32(valueMode, extraValue);
    return buffType == down ? zstate::sub32(0, zstate::add32(valueMode, extraValue)) : 0;
}

int32_t ZSkillBuff::getCurePer() const
{
    return buffType == CureUpToo ? zstate::add32(valueMode, extraValue) : percentage(CureUp, CureDown);
}

int32_t ZSkillBuff::overTimeAmount() const
{
    if (valueMode == 1)
        return low32(wrappingProduct(zstate::add32(value, extraValue), formulaValue) / 1000);
    return valueMode == 2 ? zstate::add32(value, extraValue) : 0;
}

ZSkillBuff::SMomentEffect ZSkillBuff::momentEffect(int moment) const
{
    if (moment != execMoment)
        return {};
    switch (buffType) {
    // Anger uses value alone, without extraValue; for AngerDown the amount is negated while the
    // shown number stays value itself.
    case AngerUp: return valueMode == 2 ? SMomentEffect{SMomentEffect::Anger, value, value, true} : SMomentEffect{};
    case AngerDown:
        return valueMode == 2 ? SMomentEffect{SMomentEffect::Anger, zstate::sub32(0, value), value} : SMomentEffect{};
    case Bleed: {
        // Unlike overTimeAmount, a bleed has no flat mode, so mode 2 deals 0.
        const int32_t damage =
            valueMode == 1 ? low32(wrappingProduct(zstate::add32(value, extraValue), formulaValue) / 1000) : 0;
        return {SMomentEffect::Damage, damage, damage};
    }
    // A poison shows its value even in a mode that deals nothing.
    case Poison: return {SMomentEffect::Damage, valueMode == 2 ? value : 0, value};
    case Drain:
    case HealOverTime: {
        const int32_t heal = overTimeAmount();
        return {SMomentEffect::Heal, heal, heal};
    }
    default: return {};
    }
}

void ZSkillBuff::removeAllArmature()
{
    if (auto* node = icon.get())
        node->removeFromParent();
    if (auto* node = armature.get())
        node->removeFromParent();
    // Cleared so that a second call finds nothing left to remove.
    icon = {};
    armature = {};
}
