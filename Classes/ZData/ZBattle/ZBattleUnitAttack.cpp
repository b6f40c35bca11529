// The attack cycle of a fighter: start, hit rows, further rows of a multi-hit normal attack, and the end.
#include "ZData/ZBattle/ZBattleGuide.h"
#include "ZData/ZBattle/ZBattleManager.h"
#include "ZData/ZBattle/ZBattleUnit.h"
#include "ZData/state/ZArith32.h"

#include <algorithm>

namespace {

// Plays out one attack of a fighter in three stages: start, hit rows and end. The start picks
// skill and targets, lets the manager resolve every hit in advance, files that step in the battle
// record and keeps a working copy in `battleStep`. Hit events, timer ticks or a final flush then
// apply the copy's rows to HP and anger, with `rowApplied_` making sure that each row lands once.
// The end lands leftover rows before it hands out end buffs, runs after-attack buffs and lets dead
// targets fall, so that each stage sees final HP.
bool isEnemyPos(int pos)
{
    return pos >= 3 && pos <= 5;
}

bool hasCard(int pos)
{
    return pos >= 0 && pos <= 5;
}

int32_t clampAnger(int64_t anger)
{
    return static_cast<int32_t>(std::clamp<int64_t>(anger, 0, ZBattleUnit::kMaxAnger));
}

}

// The battle friend at position 6 fails the enemy test and so sees the player's side as its own.
// Without a scene both lists are empty, and a buff meant for a side then reaches nobody.
std::pair<ZBattleUnit::Units, ZBattleUnit::Units> ZBattleUnit::currentSides() const
{
    const auto scene = battleLayer.lock();
    if (!scene)
        return {};
    const auto* manager = ZBattleManager::instance();
    // The wave number counts from 1 and the wave list from 0, hence the minus one; the team index
    // is used as it is.
    auto enemies = ZBattleManager::units(manager->enemyWaves, scene->waveNum() - 1);
    auto players = ZBattleManager::units(manager->myWaves, scene->teamIndex());
    if (isEnemyPos(pos))
        return {std::move(enemies), std::move(players)};
    return {std::move(players), std::move(enemies)};
}

void ZBattleUnit::attackBattleUnit(int type)
{
    auto* manager = ZBattleManager::instance();
    const auto scene = battleLayer.lock();
    // The skill has to be set first: target selection, start buffs and the figure's destination
    // all read it.
    curSkill = getSkill(type);
    const int kind = curSkill && curSkill == normalSkill.get() ? ZBattleRecord::NormalAttack : type;

    curDefenseUnitList = scene ? scene->getByAttackUnitList(this, curSkill) : Units{};
    // Later loops dereference the targets without a test, so empty places must go here.
    std::erase(curDefenseUnitList, nullptr);

    // Start buffs are handed out before the attack is resolved, so the fighters already hold them
    // when the result is computed. `attackBattleUnitComplete` tests the opposite condition, which
    // gives each skill's buff exactly one of the two moments.
    if (curSkill && curSkill->buff && manager->getBuffTypeOnly(curSkill->buff->buffType).applyAtStart) {
        const auto [own, other] = currentSides();
        addAttackSkillBuff(curSkill, true, own, other);
    }

    const int battleType = scene ? scene->battleType() : ZBattleManager::Dungeon;
    auto step = manager->calcAttackResult(this, curDefenseUnitList, kind, battleType);
    // The guide's changes go in before the step is copied and recorded, so that the record and the
    // played attack agree.
    zbattle::applyGuideScript(*step, curSkill, curDefenseUnitList);

    // The record keeps the step as resolved; the HP after each hit goes into this copy only.
    battleStep.resetData(step.get());
    battleStep.verification.clear();
    // The move leaves `step` null, so the working copy has to be taken before this line.
    manager->getBattleRecord()->addBattleStep(std::move(step));
    // One flag per hit row, under the same index. Flags, row counter and `attacking_` are reset
    // before the figure starts, because its hit events depend on them.
    rowApplied_.assign(battleStep.defenseRows.size(), false);
    moreAttackRow = 0;
    attacking_ = true;

    manager->addAttackBattleUnit(this);
    for (ZBattleUnit* target : curDefenseUnitList)
        manager->addDefenseBattleUnit(target);

    if (const auto figure = role.lock()) {
        // A drain gathers what one played attack puts out; the skip, which shows nothing, never clears it.
        for (const auto& buff : skillBuffs)
            if (buff->buffType == ZSkillBuff::Drain)
                buff->formulaValue = 0;
        figure->attackStart(attackPoint());
    }
}

// A charge and effects 0, 3, 4 and 5 stay in place. Effect 1 goes to the first target, and the
// remaining effects go to the middle of the opposing side. For example, a fighter at 0 with effect
// 1 and first target 5 moves to 5, with no target to 4; an enemy with effect 2 moves to 1.
ZBattleMovePoint ZBattleUnit::attackPoint() const
{
    const int effect = curSkill ? curSkill->effectKind : 0;
    const bool inPlace = !curSkill || effect == 0 || (effect >= 3 && effect <= 5);
    const int firstTarget = curDefenseUnitList.empty() ? -1 : curDefenseUnitList.front()->pos;
    if (pos == kFriendPos) {
        if (inPlace)
            return {4, true};
        return {effect == 1 && firstTarget >= 0 ? firstTarget : 4, false};
    }
    const int middle = isEnemyPos(pos) ? 1 : 4;
    if (inPlace)
        return {pos, false};
    return {effect == 1 && firstTarget >= 0 ? firstTarget : middle, false};
}

// Cost and gain are settled once, with row 0; later rows of an attack with targets return the
// anger unchanged. The cost is clamped before the gain is added: anger 100, cost 100 and gain 20
// end at 20. A fighter barred from gaining anger still pays the cost, and one without an anger
// skill stays at 0.
int32_t ZBattleUnit::attackerAngerAfter(int row) const
{
    const int64_t anger = curAnger;
    if (!curDefenseUnitList.empty() && row > 0)
        return curAnger;
    if (!hasAngerSkill())
        return 0;
    int64_t after = clampAnger(anger - battleStep.angerCost);
    if (isNotAddAnger())
        return static_cast<int32_t>(after);
    if (curDefenseUnitList.empty())
        return clampAnger(after + battleStep.angerGain);
    // Only the first target's dodge counts.
    const auto& rows = battleStep.defenseRows;
    if (!rows.empty() && !rows.front().empty() && rows.front().front().resultType != ZBattleRecord::Dodge)
        after = clampAnger(after + battleStep.angerGain);
    return static_cast<int32_t>(after);
}

void ZBattleUnit::defenseBattleUnitHurt(int row)
{
    if (row < 0 || row >= static_cast<int>(rowApplied_.size()) || rowApplied_[static_cast<size_t>(row)])
        return;
    // Marked before any hit lands, so a repeated call for this row returns at once even while its
    // targets are being processed.
    rowApplied_[static_cast<size_t>(row)] = true;
    const ZSkill* skill = getSkill(battleStep.skillType);
    // The hit counter grows by one per row, however many targets the row has.
    if (const auto scene = battleLayer.lock(); scene && skill) {
        if (isEnemyPos(pos))
            scene->addRightHitNum(1);
        else
            scene->addLeftHitNum(1);
    }
    // Worked out before the targets are hit, since the attacker may be among them and `hurtTarget`
    // changes a target's anger.
    const int32_t anger = attackerAngerAfter(row);
    // A copy: a target's figure may end the attack's scene while the row lands.
    const Units targets = curDefenseUnitList;
    for (ZBattleUnit* target : targets)
        hurtTarget(*target, row, skill);
    // The attacker's own anger wins over what it received as its own target in this row.
    curAnger = anger;
    if (hasCard(pos))
        refreshCard();
    // Arms the timer path: `normalAttackMoreAttackUpdate` does nothing until row 0 has landed and
    // set this to 1.
    if (battleStep.skillType == ZBattleRecord::NormalAttack && battleStep.defenseRows.size() > 1 && row == 0)
        moreAttackRow = 1;
}

void ZBattleUnit::hurtTarget(ZBattleUnit& target, int row, const ZSkill* skill)
{
    int32_t value = 0;
    int32_t result = ZBattleRecord::Hit;
    ZBattleRecord::SBRBSDefenseInfo* entry = nullptr;
    auto& entries = battleStep.defenseRows[static_cast<size_t>(row)];
    // Entries are matched by position, not by order in the target list. A target without an entry
    // counts as a hit of value 0.
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.defensePos == target.pos; });
    if (found != entries.end()) {
        entry = &*found;
        value = entry->value;
        result = entry->resultType;
    }
    // Adds the resolved value for each target in turn, so targets taking 100 and 80 leave 180 in
    // the drain.
    for (const auto& buff : skillBuffs)
        if (buff->buffType == ZSkillBuff::Drain)
            buff->addFormulaValue(value);
    const auto scene = battleLayer.lock();
    if (scene && scene->battleType() == ZBattleManager::SpaceRift && pos >= 0 && pos <= 2)
        ZBattleManager::instance()->addAllHurtValue(value);

    const auto view = target.role.lock();
    const int effect = skill ? skill->effectKind : 0;
    if (effect == 1 || effect == 2) {
        if (result == ZBattleRecord::Hit || result == ZBattleRecord::Crit) {
            if (view)
                view->playSubHpAnimation(value, result == ZBattleRecord::Crit);
            if (view && result == ZBattleRecord::Crit)
                view->playCritOrDodgeAnimation(0);
            target.curHp = zstate::sub32(target.curHp, value);
            target.setAddHurtPerRoundValue(value);
        } else if (result == ZBattleRecord::Dodge || result == ZBattleRecord::Immune) {
            if (view) {
                view->armaturePlayDodge();
                view->playCritOrDodgeAnimation(result == ZBattleRecord::Dodge ? 1 : 2);
            }
        }
    } else if ((effect == 3 || effect == 4) && target.curHp > 0) {
        healTarget(target, value, false);
    } else if (effect == 5 && target.curHp <= 0) {
        healTarget(target, value, true);
    }

    if (target.curHp < 0) {
        target.curHp = 0;
        if (const auto card = target.roleInfo.lock())
            card->setDarkCoverVisible(true);
    }
    // `healTarget` adds without a limit and relies on this cap: 900 HP healed by 300 under a
    // maximum of 1000 passes through 1200 and ends at 1000.
    if (int64_t{target.curHp} > target.getHp())
        target.curHp = zstate::low32(target.getHp());
    // Written after both limits, so it holds the HP the target really has: 30 HP hit for 50 is
    // noted as 0, not -20.
    if (entry)
        entry->hpAfter = target.curHp;
    // Targets gain anger with the first row only, whatever its result, so a multi-hit attack does
    // not pay them several times.
    if (row == 0 && !target.isNotAddAnger()) {
        if (target.hasAngerSkill())
            target.addAnger(battleStep.angerGiven);
        else
            target.curAnger = 0;
    }
    if (hasCard(pos))
        refreshCard();
    if (hasCard(target.pos))
        target.refreshCard();
}

void ZBattleUnit::healTarget(ZBattleUnit& target, int value, bool revive)
{
    if (const auto view = target.role.lock()) {
        view->setVisible(true);
        if (revive) {
            view->cancelDeath();
            view->armaturePlayStand();
        }
    }
    if (const auto card = target.roleInfo.lock(); card && !card->isInOneKeyAttack())
        card->setDarkCoverVisible(false);
    if (const auto view = target.role.lock())
        view->playAddHpAnimation(value);
    target.curHp = zstate::add32(target.curHp, value);
}

void ZBattleUnit::refreshCard() const
{
    if (const auto card = roleInfo.lock(); card && card->hasBattleUnit())
        card->refreshBattleUnitProperty();
}

// With three rows, row 0 sets the counter to 1, the first tick plays row 1, and the second plays
// row 2, resets the counter and reports the attack over.
void ZBattleUnit::normalAttackMoreAttackUpdate()
{
    const int rows = static_cast<int>(battleStep.defenseRows.size());
    if (moreAttackRow == 0 || moreAttackRow >= rows)
        return;
    // A row that a second hit event of the animation already played is not played again.
    while (moreAttackRow < rows && rowApplied_[static_cast<size_t>(moreAttackRow)])
        ++moreAttackRow;
    if (moreAttackRow < rows)
        defenseBattleUnitHurt(moreAttackRow++);
    if (moreAttackRow >= rows) {
        moreAttackRow = 0;
        if (const auto scene = battleLayer.lock())
            scene->attackOver(this);
    }
}

void ZBattleUnit::flushAttackRows()
{
    for (size_t r = 0; r < rowApplied_.size(); ++r)
        if (!rowApplied_[r])
            defenseBattleUnitHurt(static_cast<int>(r));
    // Has to follow the loop, because landing row 0 there can arm the counter again.
    moreAttackRow = 0;
}

// The flag makes a second call harmless: rows, end buffs and falls are handled once per attack.
void ZBattleUnit::attackBattleUnitComplete()
{
    if (!attacking_)
        return;
    // Rows that no hit event or timer tick delivered still land: the record holds them.
    flushAttackRows();
    attacking_ = false;
    auto* manager = ZBattleManager::instance();
    if (curSkill && curSkill->buff && !manager->getBuffTypeOnly(curSkill->buff->buffType).applyAtStart) {
        const auto [own, other] = currentSides();
        addAttackSkillBuff(curSkill, false, own, other);
    }
    // Runs after the end buffs are given, so a new buff of moment 2 already acts now, and before
    // the falls, so a target whose last HP a buff takes falls as well.
    const auto scene = battleLayer.lock();
    if (scene)
        for (ZBattleUnit* unit : scene->cardUnits())
            if (unit)
                unit->buffExecution(2);
    manager->removeAttackBattleUnit(this);
    fallAfterAttack();
}

void ZBattleUnit::fallAfterAttack()
{
    auto* manager = ZBattleManager::instance();
    const auto scene = battleLayer.lock();
    bool enemiesGone = false;
    if (scene && scene->oneKeyRunning()) {
        // The first three card entries are the player's side, so the search starts at the fourth;
        // empty places count as gone.
        const auto cards = scene->cardUnits();
        enemiesGone =
            std::none_of(cards.begin() + 3, cards.end(), [](const ZBattleUnit* u) { return u && u->isLiving(); });
    }
    const Units targets = curDefenseUnitList;
    for (size_t i = 0; i < targets.size(); ++i) {
        ZBattleUnit* target = targets[i];
        // This attack's claim on the target is dropped first. A target that is still registered
        // afterwards is left standing for now.
        manager->removeDefenseBattleUnit(target);
        if (target->isLiving() || manager->isInDefenseBattleUnit(target))
            continue;
        const auto view = target->role.lock();
        if (!view)
            continue;
        // The one-key attack's last blow on the last enemy shows the drop alone.
        const bool dropOnly = enemiesGone && isEnemyPos(target->pos) && i + 1 == targets.size();
        if (!dropOnly)
            view->playDeadAnimation();
        view->playDropAnimation();
    }
}

void ZBattleUnit::addChargeAnger()
{
    // The bar on gaining anger blocks only the gain; the line below still holds the value in
    // 0..100, or at 0 without an anger skill.
    if (!isNotAddAnger())
        addAnger(zbattle::chargeAngerGain());
    curAnger = hasAngerSkill() ? clampAnger(curAnger) : 0;
    if (hasCard(pos))
        refreshCard();
}
