// Handing out, running and expiring the buffs of a fighter.
#include "ZData/ZBattle/ZBattleScreens.h"
#include "ZData/ZBattle/ZBattleUnit.h"
#include "ZData/state/ZArith32.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace {

using Buffs = ZBattleUnit::Buffs;

// Gives a fighter its buffs, runs their effects at the moments of a round and takes them away
// again. A skill's buff serves as a template: the receivers are chosen by its target kind, and
// each gets its own copy, with rounds and formula value set for this attack. Effects run by
// moment, buffs of moment 2 are then parked in `delayBuffs` while their animation plays out, and
// the round count removes expired ones. Removal here calls `removeAllArmature` before the buff is
// destroyed, so that no icon or animation outlives its owner.
void removeFirstOfKind(Buffs& list, int32_t kind)
{
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& b) { return b->buffType == kind; });
    if (found == list.end())
        return;
    (*found)->removeAllArmature();
    list.erase(found);
}

/// Removes the buffs that match, with their icons and animations; true when any went.
template <class Match>
bool removeWhere(Buffs& list, Match match)
{
    const auto before = list.size();
    std::erase_if(list, [&](const std::unique_ptr<ZSkillBuff>& b) {
        if (!match(*b))
            return false;
        b->removeAllArmature();
        return true;
    });
    return list.size() != before;
}

// The duration of these kinds never grows for the side that acts second.
bool keepsItsRounds(int32_t kind)
{
    return kind == ZSkillBuff::AngerDown || kind == ZSkillBuff::Bleed || kind == ZSkillBuff::Drain ||
           kind == ZSkillBuff::HealOverTime;
}

}

// Takes ownership; a null buff is ignored. Kinds without `replaceSameKind` pile up, and each copy
// then acts on its own.
void ZBattleUnit::addSkillBuff(std::unique_ptr<ZSkillBuff> buff)
{
    if (!buff)
        return;
    // Must come before the push, or a buff with no predecessor would find and delete itself.
    if (buff->replaceSameKind)
        removeFirstOfKind(skillBuffs, buff->buffType);
    // Stays valid after the move, since the list holds pointers and the buff itself does not
    // change its address.
    ZSkillBuff& added = *buff;
    skillBuffs.push_back(std::move(buff));
    if (!added.armature && !added.armatureInfo.empty()) {
        if (const auto view = role.lock()) {
            // The text is "file;movement": "a;b" gives file "a" and movement "b", while "a" alone
            // gives an empty movement.
            const auto split = added.armatureInfo.find(';');
            const std::string_view info = added.armatureInfo;
            const auto file = info.substr(0, split);
            const auto movement = split == std::string_view::npos ? std::string_view() : info.substr(split + 1);
            if (!view->addSkillBuffArmature(added, file, movement))
                engine::logError("==========={} is null", added.armatureInfo);
            view->refreshSkilBuff();
        }
    }
    if (!added.icon && !added.iconName.empty()) {
        if (const auto card = roleInfo.lock()) {
            card->addSkillBuffIcon(added);
            card->refreshSkilBuff();
        }
    }
    // A buff without a row has no sound at all, not even "0".
    if (added.soundName != "0" && !added.soundName.empty())
        ZBattleScreens::playBattleEffect(added.soundName);
}

void ZBattleUnit::addSelfBuff(std::unique_ptr<ZSkillBuff> buff)
{
    if (!buff)
        return;
    removeFirstOfKind(selfBuffs, buff->buffType);
    selfBuffs.push_back(std::move(buff));
}

void ZBattleUnit::addSkillBuffToBattleUnit(ZBattleUnit* user, ZBattleUnit* receiver, const ZSkill* skill, bool atStart)
{
    if (!user || !receiver || !skill || !skill->buff)
        return;
    // Each receiver needs a copy of its own, because rounds and formula value differ between
    // receivers and the skill keeps its template for later attacks.
    auto copy = std::make_unique<ZSkillBuff>(skill->buff.get());
    // The side that acts second in the round would lose a round of the buff to the round's end.
    bool actsSecond = false;
    // The user's side decides here, not the receiver's. The battle friend at position 6 matches
    // neither range and never gets the extra round.
    if (const auto scene = user->battleLayer.lock()) {
        if (user->pos >= 0 && user->pos <= 2)
            actsSecond = !scene->leftFirst();
        else if (user->pos >= 3 && user->pos <= 5)
            actsSecond = scene->leftFirst();
    }
    // Both counts grow together: a buff of 2 rounds becomes one of 3 with 3 left.
    if (actsSecond && !keepsItsRounds(copy->buffType)) {
        copy->roundNum = zstate::add32(copy->roundNum, 1);
        copy->roundLeft = zstate::add32(copy->roundLeft, 1);
    }
    ZSkillBuff& given = *copy;
    // The receiver owns the buff from here on; `given` still reaches it to set the formula value.
    receiver->addSkillBuff(std::move(copy));
    // A buff handed out at the start takes its formula value from the user's previous attack.
    int32_t formula = 0;
    // Heal over time works from the user's attack. A drain given at the end takes the sum over all
    // rows and targets, so entries of 100, 80 and 20 make 200. Other kinds, except poison with 0,
    // take only what the current step did to this receiver.
    if (given.buffType == ZSkillBuff::HealOverTime) {
        formula = zstate::low32(user->getAttack());
    } else if (given.buffType == ZSkillBuff::Poison) {
        formula = 0;
    } else if (given.buffType == ZSkillBuff::Drain && !atStart) {
        // Summed in 64 bits, as many 32-bit values together can exceed the range of one.
        int64_t total = 0;
        for (const auto& row : user->battleStep.defenseRows)
            for (const auto& entry : row)
                total += entry.value;
        formula = zstate::low32(total);
    } else {
        formula = user->getBattleUnitHurtValue(receiver->pos);
    }
    given.setFormulaValue(formula);
}

// Kinds 3 to 6 skip empty places and fallen fighters, and 5 and 6 also require the buff's element.
// Kind 2 takes the attack's targets as they are, even those the attack has just brought down. An
// unknown kind reaches nobody.
void ZBattleUnit::addAttackSkillBuff(const ZSkill* skill, bool atStart, const Units& ownSide, const Units& otherSide)
{
    if (!skill || !skill->buff)
        return;
    const ZSkillBuff& buff = *skill->buff;
    Units receivers;
    const auto living = [&](const Units& side, bool byElement) {
        for (ZBattleUnit* unit : side)
            if (unit && unit->isLiving() && (!byElement || unit->element == buff.buffElement))
                receivers.push_back(unit);
    };
    switch (buff.targetKind) {
    case 1: receivers.push_back(this); break;
    case 2: receivers = curDefenseUnitList; break;
    case 3: living(ownSide, false); break;
    case 4: living(otherSide, false); break;
    case 5: living(ownSide, true); break;
    case 6: living(otherSide, true); break;
    default: break;
    }
    for (ZBattleUnit* receiver : receivers)
        addSkillBuffToBattleUnit(this, receiver, skill, atStart);
}

// A buff with nothing to do at this moment returns before the card is refreshed.
void ZBattleUnit::runBuffMoment(ZSkillBuff& buff, int moment)
{
    using E = ZSkillBuff::SMomentEffect;
    const E effect = buff.momentEffect(moment);
    if (effect.type == E::None)
        return;
    const auto view = role.lock();
    switch (effect.type) {
    case E::Anger:
        if (effect.unlessNoAnger && isNotAddAnger())
            break;
        if (hasAngerSkill())
            addAnger(effect.amount);
        else
            curAnger = 0;
        break;
    // HP stops at 0: 30 HP less 50 gives 0. The number on screen is `effect.shown`, which is
    // independent of this limit.
    case E::Damage: setCurHp(std::max(zstate::sub32(curHp, effect.amount), 0)); break;
    case E::Heal: {
        // Compared with the maximum in 64 bits, then capped: 950 plus 100 under a maximum of 1000
        // gives 1000.
        const int32_t healed = zstate::add32(curHp, effect.amount);
        setCurHp(int64_t{healed} > getHp() ? zstate::low32(getHp()) : healed);
        break;
    }
    case E::None: break;
    }
    refreshCard();
    if (view && effect.type == E::Damage)
        view->playSubHpAnimation(effect.shown, false);
    if (view && effect.type == E::Heal)
        view->playAddHpAnimation(effect.shown);
}

void ZBattleUnit::buffExecution(int moment)
{
    for (size_t i = 0; i < selfBuffs.size(); ++i)
        runBuffMoment(*selfBuffs[i], moment);
    // Cleansing comes before the skill buffs act, so a bad buff removed here no longer has its
    // effect at this moment. Moment 2 does not cleanse.
    if (moment == 0 || moment == 1) {
        if (std::any_of(skillBuffs.begin(), skillBuffs.end(), [](const auto& b) { return b->isClearBadBuff(); }))
            removeWhere(skillBuffs, [](const ZSkillBuff& b) { return !b.isGood; });
    }
    for (size_t i = 0; i < skillBuffs.size(); ++i)
        runBuffMoment(*skillBuffs[i], moment);
    if (moment != 2)
        return;
    // Buffs of this moment have acted; they leave the card but their animation plays out.
    for (auto it = skillBuffs.begin(); it != skillBuffs.end();) {
        if ((*it)->execMoment != 2) {
            ++it;
            continue;
        }
        // Only the icon goes. The buff lives on in `delayBuffs`, because destroying it now would
        // cut its animation short.
        if (auto* icon = (*it)->icon.get())
            icon->removeFromParent();
        (*it)->icon = {};
        delayBuffs.push_back(std::move(*it));
        // The entry is already empty after the move, so this drops a null pointer and yields the
        // next position.
        it = skillBuffs.erase(it);
    }
}

void ZBattleUnit::buffCdSubOne()
{
    // This test also changes the buff, which works because `std::erase_if` calls it exactly once
    // per element. A buff with 2 rounds left stays with 1; one with 1 left reaches 0 and goes.
    const auto countDown = [](ZSkillBuff& b) {
        b.roundLeft = zstate::sub32(b.roundLeft, 1);
        return b.roundLeft <= 0;
    };
    removeWhere(selfBuffs, countDown);
    // Only skill buffs have icons, so the card is refreshed just when one of those expired.
    if (removeWhere(skillBuffs, countDown))
        if (const auto card = roleInfo.lock())
            card->refreshSkilBuff();
}

void ZBattleUnit::deleteDelaySkillBuffVector()
{
    removeWhere(delayBuffs, [](const ZSkillBuff& b) { return !b.isGood; });
}

void ZBattleUnit::clearAllSkillBuff()
{
    // Goes through `removeWhere` instead of a plain clear, which would skip the removal of icons
    // and animations. Parked buffs in `delayBuffs` are not touched.
    removeWhere(selfBuffs, [](const ZSkillBuff&) { return true; });
    removeWhere(skillBuffs, [](const ZSkillBuff&) { return true; });
}
