#include "ZData/ZBattle/ZBattleSkip.h"

#include "ZData/ZBattle/ZBattleTargets.h"
#include "ZData/state/ZArith32.h"

#include <algorithm>

namespace zbattle {

namespace {

using Units = ZBattleSkip::Units;

bool living(const ZBattleUnit* u)
{
    return u && u->isLiving();
}

ZBattleUnit* at(const Units& list, size_t i)
{
    return i < list.size() ? list[i] : nullptr;
}

/// The halves of rounds after the turn under way, until one side has no team or wave left.
class SkipRun {
public:
    explicit SkipRun(SSkipState& state) : s(state), m(*ZBattleManager::instance())
    {
        team = ZBattleManager::units(m.myWaves, s.teamIndex);
        wave = ZBattleManager::units(m.enemyWaves, s.waveNum - 1);
    }

    bool run()
    {
        // A change of team or wave that ends the turn under way leaves the next side to its first strike.
        finishTurn();
        while (!decided && halves < 2 * ZBattleSkip::kMaxRoundsPerWave) {
            ++halves;
            if (s.leftTurn)
                playerHalf();
            else
                enemyHalf();
            s.friendCountdown = zstate::sub32(s.friendCountdown, 1);
        }
        return decided && won;
    }

private:
    int attack(ZBattleUnit* attacker, bool playerSide)
    {
        return playerSide ? ZBattleSkip::leapfrogBattle(s, attacker, team, wave)
                          : ZBattleSkip::leapfrogBattle(s, attacker, wave, team);
    }

    // The turn under way: the fighters that have not acted finish it.
    void finishTurn()
    {
        const bool player = s.leftTurn;
        for (size_t i = 0; i < 3; ++i) {
            ZBattleUnit* fighter = at(player ? team : wave, i);
            if (!fighter || s.hasActed[player ? i : i + 3])
                continue;
            if (settle(attack(fighter, player), player)) {
                s.friendCountdown = zstate::sub32(s.friendCountdown, 1);
                return;
            }
        }
        s.leftTurn = !s.leftTurn;
    }

    void playerHalf()
    {
        if (s.leftFirst)
            m.getBattleRecord()->startNewRoundVerify();
        ZBattleUnit* helper = m.friendUnit.get();
        if (helper && helper->curAnger >= ZBattleUnit::kMaxAnger && settle(attack(helper, true), true))
            return;
        // A change of team or wave does not end the half: the places that follow act on the new lists.
        for (size_t i = 0; i < 3 && !decided; ++i)
            settle(attack(at(team, i), true), true);
        s.leftTurn = false;
    }

    void enemyHalf()
    {
        if (!s.leftFirst)
            m.getBattleRecord()->startNewRoundVerify();
        for (size_t i = 0; i < 3 && !decided; ++i)
            settle(attack(at(wave, i), false), false);
        s.leftTurn = true;
    }

    // Brings in the next wave or team when an attack left a side without a living fighter. True when it did, or
    // when the battle is decided.
    bool settle(int status, bool playerAttacker)
    {
        if (status == ZBattleSkip::Going)
            return false;
        const bool enemiesFallen = status == (playerAttacker ? ZBattleSkip::OtherFallen : ZBattleSkip::OwnFallen);
        if (enemiesFallen) {
            if (static_cast<size_t>(s.waveNum) >= m.enemyWaves.size())
                return decide(true);
            ++s.waveNum;
            wave = ZBattleManager::units(m.enemyWaves, s.waveNum - 1);
            bind(wave, 3);
            halves = 0;
        } else {
            if (static_cast<size_t>(s.teamIndex) + 1 >= m.myWaves.size())
                return decide(false);
            ++s.teamIndex;
            team = ZBattleManager::units(m.myWaves, s.teamIndex);
            bind(team, 0);
        }
        auto* record = m.getBattleRecord();
        record->startNewBattle();
        record->startNewRound();
        s.leftFirst = s.leftTurn = ZBattleSkip::battleUnitRateCompare(team, wave) >= 0;
        return true;
    }

    void bind(const Units& list, int firstPos)
    {
        for (size_t i = 0; i < list.size(); ++i) {
            if (!list[i])
                continue;
            list[i]->pos = firstPos + static_cast<int>(i);
            list[i]->battleLayer = s.layer;
        }
    }

    bool decide(bool result)
    {
        decided = true;
        won = result;
        return true;
    }

    SSkipState& s;
    ZBattleManager& m;
    Units team;
    Units wave;
    bool decided = false;
    bool won = false;
    int halves = 0;
};

}

bool ZBattleSkip::leapfrogBattle(SSkipState& state)
{
    return SkipRun(state).run();
}

int ZBattleSkip::retBattleUnitIsAllDead(const Units& a, const Units& b)
{
    if (std::none_of(a.begin(), a.end(), living))
        return OwnFallen;
    return std::none_of(b.begin(), b.end(), living) ? OtherFallen : Going;
}

int ZBattleSkip::battleUnitRateCompare(const Units& a, const Units& b)
{
    const auto speed = [](const Units& list) {
        int64_t sum = 0;
        for (const ZBattleUnit* u : list)
            if (living(u))
                sum += u->getRate();
        return sum;
    };
    const int64_t sa = speed(a);
    const int64_t sb = speed(b);
    return sa > sb ? 1 : sa < sb ? -1 : 0;
}

Units ZBattleSkip::targetsFor(ZBattleUnit* attacker, int place, const ZSkill& skill, const Units& own,
                              const Units& other)
{
    Units list;
    const auto add = [&](const Units& side, bool alive) {
        for (ZBattleUnit* u : side)
            if (u && u->isLiving() == alive)
                list.push_back(u);
    };
    switch (skill.effectKind) {
    case 1: {
        if (!attacker->isIgnoreTarget()) {
            const auto taunt = std::find_if(other.begin(), other.end(),
                                            [](ZBattleUnit* u) { return living(u) && u->isAttractAttackAll(); });
            if (taunt != other.end())
                return {*taunt};
        }
        if (place >= 0 && living(at(other, static_cast<size_t>(place))))
            return {other[static_cast<size_t>(place)]};
        if (place == 2 && living(at(other, 1)))
            return {other[1]};
        const auto first = std::find_if(other.begin(), other.end(), living);
        return first != other.end() ? Units{*first} : Units{};
    }
    case 2: add(other, true); break;
    case 3: list.push_back(attacker); break;
    case 4: add(own, true); break;
    case 5: add(own, false); break;
    default: break;
    }
    return list;
}

int ZBattleSkip::leapfrogBattle(SSkipState& state, ZBattleUnit* attacker, const Units& own, const Units& other)
{
    const int status = retBattleUnitIsAllDead(own, other);
    if (!attacker)
        return status;
    const auto found = std::find(own.begin(), own.end(), attacker);
    const int place = found == own.end() ? -1 : static_cast<int>(found - own.begin());
    ZSkill* skill = nullptr;
    int kind = ZBattleRecord::NormalAttack;
    if (place < 0) {
        // The battle friend, which has no place.
        if (state.friendCountdown >= 1)
            return status;
        skill = attacker->angerSkill.get();
        state.friendCountdown = SSkipState::kFriendCountdownStart;
        kind = ZBattleRecord::AngerAttack;
    } else {
        if (!attacker->isLiving() || !attacker->isCanAttack())
            return status;
        kind = attackKindFor(*attacker);
        skill = attacker->getSkill(kind);
    }
    if (!skill)
        return status;
    const Units targets = targetsFor(attacker, place, *skill, own, other);
    if (targets.empty())
        return status;

    auto* manager = ZBattleManager::instance();
    const bool atStart = skill->buff && manager->getBuffTypeOnly(skill->buff->buffType).applyAtStart;
    attacker->setCurDefenseUnitList(targets);
    if (atStart)
        attacker->addAttackSkillBuff(skill, true, own, other);
    auto step = manager->calcAttackResult(attacker, targets, kind, state.battleType);
    if (!atStart)
        attacker->addAttackSkillBuff(skill, false, own, other);

    attacker->addAnger(zstate::sub32(step->angerGain, step->angerCost));
    for (ZBattleUnit* target : targets)
        target->addAnger(step->angerGiven);
    const bool heals = skill->effectKind >= 3 && skill->effectKind <= 5;
    // The space rift's damage total counts the blows of the player's places as the animated hits do.
    const bool countsDamage = state.battleType == ZBattleManager::SpaceRift && attacker->pos >= 0 && attacker->pos <= 2;
    for (const auto& row : step->defenseRows) {
        for (const auto& entry : row) {
            if (countsDamage)
                manager->addAllHurtValue(entry.value);
            const auto hit = std::find_if(targets.begin(), targets.end(),
                                          [&](ZBattleUnit* t) { return t->pos == entry.defensePos; });
            if (hit == targets.end())
                continue;
            ZBattleUnit& t = **hit;
            t.curHp = heals ? zstate::add32(t.curHp, entry.value) : zstate::sub32(t.curHp, entry.value);
            if (t.curHp < 0)
                t.curHp = 0;
            if (int64_t{t.curHp} > t.getHp())
                t.curHp = zstate::low32(t.getHp());
        }
    }
    manager->getBattleRecord()->addBattleStep(std::move(step));
    return retBattleUnitIsAllDead(own, other);
}

}
