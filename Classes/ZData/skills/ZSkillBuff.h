// One buff of a skill: a timed effect on a fighter's attributes, actions, anger or HP.
#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <string>

namespace engine {
class Node;
}

/// A skill's own buff is a template; every fighter that receives it gets a copy. The attribute contributions take
/// the holder's base plus bonus of that attribute; the effects due at a moment of the round are returned for the
/// holder to apply, since only the fighter knows its anger, HP and views.
class ZSkillBuff {
public:
    /// The 40 kinds. A raising attribute kind is odd and its lowering partner the next number.
    enum EKind {
        AttackUp = 1,
        AttackDown,
        DefenseUp,
        DefenseDown,
        RateUp,
        RateDown,
        HitUp,
        HitDown,
        DodgeUp,
        DodgeDown,
        CritUp,
        CritDown,
        ToughnessUp,
        ToughnessDown,
        AngerUp,
        AngerDown,
        HurtUp,
        HurtDown, // the damage the holder deals, in per cent
        CureUp,
        CureDown, // what the holder's attacks put out, per mille
        ByCureUp,
        ByCureDown, // what the holder receives, per mille
        Bleed,      // damage from the formula value at its moment
        Poison,     // a flat damage at its moment
        CureUpToo,
        NoAttack,
        NoSkill,
        AttractAttack,
        Absorb,
        Cleanse,
        NoAnger,
        Inert32,
        Inert33,
        BackAttack,
        ByAttackDead,
        Drain,
        MaxHpUp,
        MaxHpDown,
        IgnoreTarget,
        HealOverTime,
    };

    /// What a buff does at a moment of the round. `shown` is the number the holder's view shows.
    struct SMomentEffect {
        enum EType { None, Anger, Damage, Heal };
        EType type = None;
        int32_t amount = 0;
        int32_t shown = 0;
        /// The anger gain that a holder who may gain no anger does not get.
        bool unlessNoAnger = false;
    };

    int32_t buffId = 0;
    bool isGood = true;
    /// 1 the user, 2 its current targets, 3 and 4 the living fighters of its own and the other side, 5 and 6 those
    /// of them whose element is `buffElement`.
    int32_t targetKind = 0;
    int32_t buffType = 0;
    /// For attribute kinds: 1 per mille of the holder's attribute, 2 flat. For the percentage kinds it is itself the
    /// amount.
    int32_t valueMode = 0;
    int32_t value = 0;
    int32_t buffElement = 0;
    int32_t extraValue = 0;
    /// The base of the damage and heal over time; 0 until the buff is handed out.
    int64_t formulaValue = 0;
    /// An animation file spec and a movement name joined by ";".
    std::string armatureInfo;
    bool keepArmature = false;
    std::string iconName;
    /// "0" for none.
    std::string soundName;
    int32_t roundNum = 0;
    int32_t roundLeft = 0;
    bool replaceSameKind = false;
    int32_t execMoment = 1;
    /// The icon on the fighter's card and the animation on its view, both owned by the scene graph.
    engine::Weak<engine::Node> icon;
    engine::Weak<engine::Node> armature;

    ZSkillBuff(int buffId, int level, int strengthenCount);
    /// A copy for a fighter: no formula value, all of its rounds left, no icon and no animation.
    explicit ZSkillBuff(const ZSkillBuff* other);

    static bool isGoodKind(int32_t kind);

    int32_t getAttack(int64_t holderAttack) const { return attribute(AttackUp, holderAttack); }
    int32_t getDefense(int64_t holderDefense) const { return attribute(DefenseUp, holderDefense); }
    int32_t getRate(int64_t holderRate) const { return attribute(RateUp, holderRate); }
    int32_t getHitRate(int64_t holderHitRate) const { return attribute(HitUp, holderHitRate); }
    int32_t getDodge(int64_t holderDodge) const { return attribute(DodgeUp, holderDodge); }
    int32_t getCrit(int64_t holderCrit) const { return attribute(CritUp, holderCrit); }
    int32_t getToughness(int64_t holderToughness) const { return attribute(ToughnessUp, holderToughness); }
    /// Takes the holder's HP base plus HP bonus.
    int32_t getMaxHp(int64_t holderMaxHp) const { return attribute(MaxHpUp, holderMaxHp); }
    int32_t getHp() const { return 0; }

    int32_t getHurtPer() const { return percentage(HurtUp, HurtDown); }
    int32_t getCurePer() const;
    int32_t getByCurePer() const { return percentage(ByCureUp, ByCureDown); }
    int32_t getAbsorbHurtValue() const { return buffType == Absorb ? valueMode + extraValue : 0; }
    int32_t getVampirePer() const { return buffType == Drain ? valueMode + extraValue : 0; }

    bool isCanAttack() const { return buffType != NoAttack; }
    bool isCanUseSkill() const { return buffType != NoSkill; }
    bool isAttractAttackAll() const { return buffType == AttractAttack; }
    bool isClearBadBuff() const { return buffType == Cleanse; }
    bool isNotAddAnger() const { return buffType == NoAnger; }
    bool isBackAttack() const { return buffType == BackAttack; }
    bool isByAttackDead() const { return buffType == ByAttackDead; }
    bool isIgnoreTarget() const { return buffType == IgnoreTarget; }

    void setFormulaValue(int32_t v) { formulaValue = v; }
    /// Damage taken by the holder of a bleed, and what a drain holder's attacks put into their hit rows.
    void addFormulaValue(int64_t v) { formulaValue += v; }

    /// The effect due at `moment`: nothing unless it is the buff's moment and its kind acts then. An anger change
    /// is signed; the holder applies it through its anger rules (a fighter without a special skill keeps 0).
    SMomentEffect momentEffect(int moment) const;

    /// Removes the icon from its parent and the animation from its view, and forgets both.
    void removeAllArmature();

private:
    // The per-mille-or-flat amount of the raising kind `up`, negative for its lowering partner.
    int32_t attribute(int32_t up, int64_t holderValue) const;
    int32_t percentage(int32_t up, int32_t down) const;
    int32_t overTimeAmount() const;
};
