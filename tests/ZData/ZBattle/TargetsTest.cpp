/*
 * Checks which fighters an attack hits, and the turn rules, on a bare field without a scene. Cards
 * 0 to 2 are the player's side, 3 to 5 the enemy's, and position 6 is the battle friend, who
 * fights for the player's side. The single-target tests change buffs, HP and field flags step by
 * step and ask again in between, so an expectation depends on the steps above it and reordering
 * them changes the answers.
 */
#include "BattleFixture.h"

using namespace battletest;

namespace {

/// Six fighters on the cards and the battle friend, all living unless a case says otherwise.
class Targets : public BattleTest {
protected:
    Targets()
    {
        buffRules({});
        for (int pos = 0; pos < 7; ++pos) {
            units[static_cast<size_t>(pos)] = fighter(pos, {});
            if (pos < 6)
                field.cards[static_cast<size_t>(pos)] = units[static_cast<size_t>(pos)].get();
        }
        field.friendUnit = units[6].get();
    }

    ZBattleUnit* at(int pos) { return units[static_cast<size_t>(pos)].get(); }
    void kill(std::initializer_list<int> positions)
    {
        for (int pos : positions)
            at(pos)->curHp = 0;
    }
    void give(int pos, int kind) { at(pos)->skillBuffs.push_back(buff(kind)); }

    /// The positions of the targets of an attack with a skill of the effect kind.
    std::vector<int> targetsOf(int attacker, int effectKind)
    {
        const auto s = skill({.effectKind = effectKind});
        std::vector<int> positions;
        for (const ZBattleUnit* u : zbattle::getByAttackUnitList(field, at(attacker), s.get()))
            positions.push_back(u->pos);
        return positions;
    }

    // units owns the fighters and the field only points at them, so units must live as long as the
    // field is used.
    std::array<std::unique_ptr<ZBattleUnit>, 7> units;
    ZBattleField field;
};

using P = std::vector<int>;

TEST_F(Targets, OneEnemyForThePlayerSide)
{
    // Opposite means three places on: 0 faces 3, 1 faces 4 and 2 faces 5.
    EXPECT_EQ(targetsOf(0, 1), P{3}) << "the enemy opposite";
    EXPECT_EQ(targetsOf(2, 1), P{5});
    give(5, ZSkillBuff::AttractAttack);
    EXPECT_EQ(targetsOf(0, 1), P{5}) << "a taunt draws it";
    give(0, ZSkillBuff::IgnoreTarget);
    EXPECT_EQ(targetsOf(0, 1), P{3}) << "unless the attacker ignores taunts";
    field.manualPlay = true;
    field.greyCover[4] = true;
    EXPECT_EQ(targetsOf(0, 1), P{4}) << "the enemy the player marked";
    // greyCover[4] stays set to the end of the test, but with manualPlay off none of the answers
    // of 4 below come from it.
    field.manualPlay = false;
    EXPECT_EQ(targetsOf(0, 1), P{3}) << "marks count in manual play only";
    at(5)->skillBuffs.clear();
    kill({5});
    EXPECT_EQ(targetsOf(2, 1), P{4}) << "position 2 turns to the middle";
    EXPECT_EQ(targetsOf(1, 1), P{4});
    kill({4});
    EXPECT_EQ(targetsOf(2, 1), P{3}) << "then the first living";
    EXPECT_EQ(targetsOf(1, 1), P{3});
    kill({3});
    EXPECT_EQ(targetsOf(0, 1), P{});
    field.oneKeyRunning = true;
    // Fighter 4 is at 0 HP by now; it becomes a target through oneKeyRunning and figureShown, for
    // a single-target and a whole-side skill alike.
    field.figureShown[4] = true;
    EXPECT_EQ(targetsOf(0, 1), P{4}) << "a one-key attack may still aim at a falling enemy";
    EXPECT_EQ(targetsOf(0, 2), P{4});
}

TEST_F(Targets, OneFighterForTheEnemySide)
{
    EXPECT_EQ(targetsOf(4, 1), P{1});
    give(2, ZSkillBuff::AttractAttack);
    EXPECT_EQ(targetsOf(4, 1), P{2});
    at(2)->skillBuffs.clear();
    kill({2});
    EXPECT_EQ(targetsOf(5, 1), P{1}) << "position 5 turns to the middle";
    kill({1});
    EXPECT_EQ(targetsOf(5, 1), P{0});
    field.manualPlay = true;
    field.greyCover[0] = false;
    field.oneKeyRunning = true;
    kill({0});
    field.figureShown = {true, true, true, true, true, true};
    EXPECT_EQ(targetsOf(3, 1), P{}) << "enemies mark nothing and see no falling fighter";
}

TEST_F(Targets, TheBattleFriendsOneEnemy)
{
    give(6, ZSkillBuff::IgnoreTarget);
    give(4, ZSkillBuff::AttractAttack);
    EXPECT_EQ(targetsOf(6, 1), P{4}) << "the friend obeys every taunt";
    at(4)->skillBuffs.clear();
    field.manualPlay = true;
    field.greyCover[5] = true;
    EXPECT_EQ(targetsOf(6, 1), P{5});
    field.manualPlay = false;
    EXPECT_EQ(targetsOf(6, 1), P{3}) << "during the guide the first living";
    // With guideLastStep at 72 the friend's pick becomes the draw modulo the number of living
    // enemies, counted in card order: 7 mod 3 = 1 gives the second one, position 4.
    field.guideLastStep = 72;
    long drawn = 0;
    field.platformRandom = [&] { return drawn; };
    drawn = 5;
    EXPECT_EQ(targetsOf(6, 1), P{5}) << "after it one of the living: 5 mod 3";
    drawn = 7;
    EXPECT_EQ(targetsOf(6, 1), P{4});
    kill({3, 4});
    drawn = 1;
    EXPECT_EQ(targetsOf(6, 1), P{5}) << "a single enemy draws nothing";
}

TEST_F(Targets, WholeSidesByTheSkillsKind)
{
    kill({1, 4});
    EXPECT_EQ(targetsOf(0, 2), (P{3, 5}));
    EXPECT_EQ(targetsOf(3, 2), (P{0, 2}));
    EXPECT_EQ(targetsOf(6, 2), (P{3, 5}));
    // Fighter 1 is fallen and still its own target: kind 3 does not look at HP. Kind 5 likewise
    // names the own side's middle place, 1 or 4, although both are dead here.
    EXPECT_EQ(targetsOf(1, 3), P{1});
    EXPECT_EQ(targetsOf(6, 3), P{6});
    EXPECT_EQ(targetsOf(0, 4), (P{0, 2}));
    EXPECT_EQ(targetsOf(5, 4), (P{3, 5}));
    EXPECT_EQ(targetsOf(6, 4), (P{0, 2}));
    EXPECT_EQ(targetsOf(2, 5), P{1});
    EXPECT_EQ(targetsOf(3, 5), P{4});
    EXPECT_EQ(targetsOf(6, 5), P{1});
    EXPECT_EQ(targetsOf(0, 6), P{});
    EXPECT_TRUE(zbattle::getByAttackUnitList(field, at(0), nullptr).empty()) << "no skill, no target";
}

TEST_F(Targets, TurnRulesWithoutAScene)
{
    auto& f = *at(0);
    f.curAnger = 100;
    EXPECT_EQ(zbattle::attackKindFor(f), 2);
    f.skillBuffs.push_back(buff(ZSkillBuff::NoSkill));
    EXPECT_EQ(zbattle::attackKindFor(f), 1) << "a fighter barred from its special attacks normally";
    f.skillBuffs.clear();
    f.curAnger = 99;
    EXPECT_EQ(zbattle::attackKindFor(f), 1);

    // Speeds: 100 each on both sides is a tie, which the player's side takes; the fallen do not count.
    EXPECT_TRUE(zbattle::playerStrikesFirst(field.cards));
    // Rates are added up over the living: 100 + 100 against 300 loses the first strike; with 200
    // for fighter 0 it is 300 against 300, a tie again.
    kill({2});
    EXPECT_FALSE(zbattle::playerStrikesFirst(field.cards));
    at(0)->rateBase = 200;
    EXPECT_TRUE(zbattle::playerStrikesFirst(field.cards));

    EXPECT_EQ(zbattle::sideFallen(field.cards), 0);
    kill({3, 4, 5});
    EXPECT_EQ(zbattle::sideFallen(field.cards), 2);
    kill({0, 1});
    EXPECT_EQ(zbattle::sideFallen(field.cards), 1) << "the player's side is tested first";

    // Dead player fighters count for the result only on the last team.
    EXPECT_EQ(zbattle::leftBattleUnitDeadNum(0, 2, field.cards), 0);
    // Team index 1 of 2 is the last one: all three player cards are down, and the three fallen
    // enemies do not count.
    EXPECT_EQ(zbattle::leftBattleUnitDeadNum(1, 2, field.cards), 3);
    at(1)->curHp = 5;
    // An empty place is no dead fighter: with fighter 1 back at 5 HP, only fighter 0 is left to
    // count.
    field.cards[2] = nullptr;
    EXPECT_EQ(zbattle::leftBattleUnitDeadNum(0, 1, field.cards), 1);
}

}
