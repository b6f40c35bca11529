#include "ZData/ZBattle/ZBattleTargets.h"

#include "ZData/ZBattle/ZBattleUnit.h"

#include <cstdlib>

namespace zbattle {

namespace {

constexpr int kPlayerCards[] = {0, 1, 2};
constexpr int kEnemyCards[] = {3, 4, 5};

template <class Match>
Units matching(const ZBattleField& field, const int (&cards)[3], Match match)
{
    Units list;
    for (int card : cards)
        if (ZBattleUnit* unit = field.cards[static_cast<size_t>(card)]; unit && match(*unit, card))
            list.push_back(unit);
    return list;
}

Units living(const ZBattleField& field, const int (&cards)[3])
{
    return matching(field, cards, [](const ZBattleUnit& u, int) { return u.isLiving(); });
}

Units dead(const ZBattleField& field, const int (&cards)[3])
{
    return matching(field, cards, [](const ZBattleUnit& u, int) { return !u.isLiving(); });
}

Units firstOf(Units list)
{
    if (list.size() > 1)
        list.resize(1);
    return list;
}

ZBattleUnit* livingAt(const ZBattleField& field, int card)
{
    if (card < 0 || card > 5)
        return nullptr;
    ZBattleUnit* unit = field.cards[static_cast<size_t>(card)];
    return unit && unit->isLiving() ? unit : nullptr;
}

Units taunting(const ZBattleField& field, const int (&cards)[3])
{
    return firstOf(
        matching(field, cards, [](const ZBattleUnit& u, int) { return u.isLiving() && u.isAttractAttackAll(); }));
}

Units marked(const ZBattleField& field)
{
    if (!field.manualPlay)
        return {};
    return firstOf(matching(field, kEnemyCards, [&](const ZBattleUnit& u, int card) {
        return u.isLiving() && field.greyCover[static_cast<size_t>(card)];
    }));
}

// Enemies still shown while they fall: a one-key attack may still aim at them.
Units falling(const ZBattleField& field)
{
    return matching(field, kEnemyCards,
                    [&](const ZBattleUnit&, int card) { return field.figureShown[static_cast<size_t>(card)]; });
}

Units oneEnemyForPlayer(const ZBattleField& field, const ZBattleUnit& attacker)
{
    if (!attacker.isIgnoreTarget())
        if (auto list = taunting(field, kEnemyCards); !list.empty())
            return list;
    if (auto list = marked(field); !list.empty())
        return list;
    if (ZBattleUnit* opposite = livingAt(field, attacker.pos + 3))
        return {opposite};
    if (attacker.pos == 2)
        if (ZBattleUnit* middle = livingAt(field, 4))
            return {middle};
    if (auto list = firstOf(living(field, kEnemyCards)); !list.empty())
        return list;
    return field.oneKeyRunning ? firstOf(falling(field)) : Units{};
}

Units onePlayerForEnemy(const ZBattleField& field, const ZBattleUnit& attacker)
{
    if (!attacker.isIgnoreTarget())
        if (auto list = taunting(field, kPlayerCards); !list.empty())
            return list;
    if (ZBattleUnit* opposite = livingAt(field, attacker.pos - 3))
        return {opposite};
    if (attacker.pos == 5)
        if (ZBattleUnit* middle = livingAt(field, 1))
            return {middle};
    return firstOf(living(field, kPlayerCards));
}

Units oneEnemyForFriend(const ZBattleField& field)
{
    // The friend obeys every taunt.
    if (auto list = taunting(field, kEnemyCards); !list.empty())
        return list;
    if (auto list = marked(field); !list.empty())
        return list;
    const Units enemies = living(field, kEnemyCards);
    if (enemies.size() >= 2 && field.guideLastStep > 71) {
        const long draw = field.platformRandom ? field.platformRandom() : lrand48();
        return {enemies[static_cast<size_t>(draw % static_cast<long>(enemies.size()))]};
    }
    return firstOf(enemies);
}

}

Units getLeftAttackList(const ZBattleField& field, ZBattleUnit* attacker, const ZSkill* skill)
{
    if (!attacker || !skill)
        return {};
    switch (skill->effectKind) {
    case 1: return oneEnemyForPlayer(field, *attacker);
    case 2: {
        Units list = living(field, kEnemyCards);
        return list.empty() && field.oneKeyRunning ? falling(field) : list;
    }
    case 3: return {attacker};
    case 4: return living(field, kPlayerCards);
    case 5: return dead(field, kPlayerCards);
    default: return {};
    }
}

Units getRightAttackList(const ZBattleField& field, ZBattleUnit* attacker, const ZSkill* skill)
{
    if (!attacker || !skill)
        return {};
    switch (skill->effectKind) {
    case 1: return onePlayerForEnemy(field, *attacker);
    case 2: return living(field, kPlayerCards);
    case 3: return {attacker};
    case 4: return living(field, kEnemyCards);
    case 5: return dead(field, kEnemyCards);
    default: return {};
    }
}

Units getFriendAttackList(const ZBattleField& field, ZBattleUnit* attacker, const ZSkill* skill)
{
    if (!skill)
        return {};
    switch (skill->effectKind) {
    case 1: return oneEnemyForFriend(field);
    case 2: return living(field, kEnemyCards);
    case 3: return field.friendUnit ? Units{field.friendUnit} : attacker ? Units{attacker} : Units{};
    case 4: return living(field, kPlayerCards);
    case 5: return dead(field, kPlayerCards);
    default: return {};
    }
}

Units getByAttackUnitList(const ZBattleField& field, ZBattleUnit* attacker, const ZSkill* skill)
{
    if (!attacker || !skill)
        return {};
    if (attacker->pos == ZBattleUnit::kFriendPos)
        return getFriendAttackList(field, attacker, skill);
    if (attacker->pos >= 0 && attacker->pos <= 2)
        return getLeftAttackList(field, attacker, skill);
    if (attacker->pos >= 3 && attacker->pos <= 5)
        return getRightAttackList(field, attacker, skill);
    return {};
}

int attackKindFor(const ZBattleUnit& unit)
{
    return unit.curAnger >= ZBattleUnit::kMaxAnger && unit.isCanUseSkill() ? 2 : 1;
}

int sideFallen(const std::array<ZBattleUnit*, 6>& cards)
{
    const auto anyLiving = [&](int from) {
        for (int i = from; i < from + 3; ++i)
            if (cards[static_cast<size_t>(i)] && cards[static_cast<size_t>(i)]->isLiving())
                return true;
        return false;
    };
    if (!anyLiving(0))
        return 1;
    return anyLiving(3) ? 0 : 2;
}

bool playerStrikesFirst(const std::array<ZBattleUnit*, 6>& cards)
{
    int64_t player = 0;
    int64_t enemy = 0;
    for (size_t i = 0; i < cards.size(); ++i)
        if (cards[i] && cards[i]->isLiving())
            (i < 3 ? player : enemy) += cards[i]->getRate();
    return player >= enemy;
}

int leftBattleUnitDeadNum(int teamIndex, int teamCount, const std::array<ZBattleUnit*, 6>& cards)
{
    if (teamIndex < teamCount - 1)
        return 0;
    int fallen = 0;
    for (size_t i = 0; i < 3; ++i)
        if (cards[i] && !cards[i]->isLiving())
            ++fallen;
    return fallen;
}

}
