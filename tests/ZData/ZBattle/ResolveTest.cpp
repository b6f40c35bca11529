#include "BattleFixture.h"

using namespace battletest;

namespace {

class Resolve : public BattleTest {
protected:
    std::unique_ptr<ZBattleRecord::SBRBattleStep> attack(ZBattleUnit& attacker, std::vector<ZBattleUnit*> targets,
                                                         int type = ZBattleManager::ArenaRevenge, int kind = 1)
    {
        return manager().calcAttackResult(&attacker, std::move(targets), kind, type);
    }
};

struct DamageCase {
    const char* name;
    Stats attacker;
    Stats target;
    SkillSetup skill;
    std::vector<int16_t> draws;
    int battleType = ZBattleManager::ArenaRevenge;
    int attackerPos = 0;
    int attackerElement = 1;
    int targetElement = 1;
    int32_t value = 0;
    int32_t result = ZBattleRecord::Hit;
    int drawsTaken = 0;
};

// Defence 3000: df = 3.0, reduction = 300 / 6 = 50, so attack 1000 gives 500 before the skill's value. Type 8 (arena
// revenge) applies no element rule, so most cases isolate one step.
const Stats kAttack1000{.attack = 1000};
const Stats kDefence3000{.defense = 3000};

const DamageCase kDamage[] = {
    {"Defence3000HalvesTheAttack", kAttack1000, kDefence3000, {}, {}, 8, 0, 1, 1, 500},
    // 1e6 x 0.001 = 1000; 100000 / 1003 is above 80, so 80 applies: 1000 x 20 / 100.
    {"ReductionStopsAt80", kAttack1000, {.defense = 1000000}, {}, {}, 8, 0, 1, 1, 200},
    // 250 / 5.5 = 45.4545... rounds to 45.454544f; 100 - it = 54.545456f; x 10000 = 545454.5625f; / 100 =
    // 5454.5454f, truncated.
    {"SinglePrecisionReduction", {.attack = 10000}, {.defense = 2500}, {}, {}, 8, 0, 1, 1, 5454},
    {"NoDefenceKeepsTheAttack", kAttack1000, {}, {}, {}, 8, 0, 1, 1, 1000},
    // A defence lowered to -2000: df = -2, reduction = -200 / 1 = -200, so the attack is tripled.
    {"NegativeDefenceRaisesDamage", kAttack1000, {.defense = -2000}, {}, {}, 8, 0, 1, 1, 3000},
    // -3000 divides by zero: the reduction is -inf and the damage +inf, saturated to the largest int64. The
    // conversion must be defined; nothing else changes. With a flat value of 0 the low 32 bits of 2^63 - 1 are all
    // ones.
    {"DefenceMinus3000SaturatesInsteadOfUndefined",
     kAttack1000,
     {.defense = -3000},
     {.perMille = 0, .value = 0},
     {},
     8,
     0,
     1,
     1,
     -1},
    // The per-mille value then wraps: (2^63 - 1) x 1000 is -1000 in 64 bits, / 1000 = -1, and a negative damage
    // is 0.
    {"DefenceMinus3000WrapsThePerMilleValue", kAttack1000, {.defense = -3000}, {}, {}, 8, 0, 1, 1, 0},
    // With attack 0 the product is 0 x inf, NaN, which converts to 0.
    {"DefenceMinus3000WithoutAttackIsNaNAndZero", {.attack = 0}, {.defense = -3000}, {}, {}, 8, 0, 1, 1, 0},
    {"FlatSkillValueAdds", kAttack1000, kDefence3000, {.perMille = 0, .value = 55}, {}, 8, 0, 1, 1, 555},
    {"PerMilleSkillValueScales", kAttack1000, kDefence3000, {.value = 1500}, {}, 8, 0, 1, 1, 750},
    // Dodge 0: a hit without a draw, however low the attacker's hit.
    {"NoDodgeNoDraw", kAttack1000, kDefence3000, {}, {0}, 8, 0, 1, 1, 500, 0, 0},
    // Hit 3000 against dodge 500: 12500 is at least 10000, a hit without a draw.
    {"SureHitNoDraw", {.attack = 1000, .hit = 3000}, {.defense = 3000, .dodge = 500}, {}, {0}, 8, 0, 1, 1, 500, 0, 0},
    // Hit 1000 against dodge 1500: chance 9500; a draw above it dodges, and a dodge draws no crit.
    {"DrawAboveChanceDodges",
     {.attack = 1000, .hit = 1000, .crit = 5000},
     {.defense = 3000, .dodge = 1500},
     {},
     {9501, 0},
     8,
     0,
     1,
     1,
     0,
     2,
     1},
    {"DrawEqualToChanceHits",
     {.attack = 1000, .hit = 1000},
     {.defense = 3000, .dodge = 1500},
     {},
     {9500},
     8,
     0,
     1,
     1,
     500,
     0,
     1},
    // Hit 0 against dodge 10000: chance 0, dodged without a draw.
    {"NoChanceDodgesWithoutDraw", kAttack1000, {.defense = 3000, .dodge = 10000}, {}, {0}, 8, 0, 1, 1, 0, 2, 0},
    // Crit 600 against toughness 100: c = 500; a draw of 500 crits, 500 x 150 / 100.
    {"CritByDraw",
     {.attack = 1000, .crit = 600},
     {.defense = 3000, .toughness = 100},
     {},
     {500},
     8,
     0,
     1,
     1,
     750,
     1,
     1},
    {"DrawAboveCritChance",
     {.attack = 1000, .crit = 600},
     {.defense = 3000, .toughness = 100},
     {},
     {501},
     8,
     0,
     1,
     1,
     500,
     0,
     1},
    // c = 11000 is above 9999: a crit without a draw.
    {"SureCritNoDraw",
     {.attack = 1000, .crit = 12000},
     {.defense = 3000, .toughness = 1000},
     {},
     {0},
     8,
     0,
     1,
     1,
     750,
     1,
     0},
    {"ToughnessAboveCritNoDraw",
     {.attack = 1000, .crit = 100},
     {.defense = 3000, .toughness = 100},
     {},
     {0},
     8,
     0,
     1,
     1,
     500,
     0,
     0},
    // Element 1 over 3: x 130 / 100; 1 against 2: x 70 / 100.
    {"DungeonAdvantage", kAttack1000, kDefence3000, {}, {}, 1, 0, 1, 3, 650},
    {"DungeonDisadvantage", kAttack1000, kDefence3000, {}, {}, 1, 0, 1, 2, 350},
    {"ArenaAdvantage", kAttack1000, kDefence3000, {}, {}, 2, 3, 5, 4, 650},
    {"ArenaRevengeHasNoRestraint", kAttack1000, kDefence3000, {}, {}, 8, 0, 1, 3, 500},
    {"SpaceRiftHasNoRestraint", kAttack1000, kDefence3000, {}, {}, 9, 0, 1, 3, 500},
    // Type 5 halves element 1 of the player's side: 750 / 2 = 375, and the crit shows as a plain hit.
    {"HalfHidesTheCrit", {.attack = 1000, .crit = 12000}, kDefence3000, {}, {}, 5, 0, 1, 3, 375, 0},
    {"EnemiesInSpecialDungeonsUseRestraint", kAttack1000, kDefence3000, {}, {}, 5, 3, 1, 3, 650},
    {"FriendCountsAsPlayerSide", kAttack1000, kDefence3000, {}, {}, 5, 6, 1, 3, 250},
    // Three quarters replaces restraint: element 2 would beat element 1.
    {"ThreeQuartersWithoutRestraint", kAttack1000, kDefence3000, {}, {}, 3, 1, 2, 1, 375},
    {"Type3Element4Halves", kAttack1000, kDefence3000, {}, {}, 3, 2, 4, 5, 250},
    {"Type3Element5UsesRestraint", kAttack1000, kDefence3000, {}, {}, 3, 0, 5, 4, 650},
    {"Type3OtherElementNothing", kAttack1000, kDefence3000, {}, {}, 3, 0, 0, 1, 500},
    {"Type4Element4UsesRestraint", kAttack1000, kDefence3000, {}, {}, 4, 0, 4, 5, 650},
    {"Type4Element5Halves", kAttack1000, kDefence3000, {}, {}, 4, 0, 5, 4, 250},
    {"Type6Element2Halves", kAttack1000, kDefence3000, {}, {}, 6, 0, 2, 1, 250},
    {"Type7Element3Halves", kAttack1000, kDefence3000, {}, {}, 7, 0, 3, 2, 250},
    {"Type7OtherElementUsesRestraint", kAttack1000, kDefence3000, {}, {}, 7, 0, 1, 3, 650},
};

class DamageCases : public Resolve, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamageCases, GiveTheServersNumber)
{
    const auto& c = GetParam();
    auto attacker = fighter(c.attackerPos, c.attacker, c.attackerElement);
    attacker->normalSkill = skill(c.skill);
    auto target = fighter(3, c.target, c.targetElement);
    std::vector<int16_t> draws = c.draws;
    draws.push_back(7777);
    manager().randomValues = draws;
    manager().randomCursor = 0;

    const auto step = attack(*attacker, {target.get()}, c.battleType);
    ASSERT_EQ(step->defenseRows.size(), 1u);
    ASSERT_EQ(step->defenseRows[0].size(), 1u);
    const auto& entry = step->defenseRows[0][0];
    EXPECT_EQ(entry.value, c.value);
    EXPECT_EQ(entry.resultType, c.result);
    EXPECT_EQ(entry.defensePos, 3);
    EXPECT_EQ(entry.hpAfter, 0);
    EXPECT_EQ(manager().randomCursor, c.drawsTaken) << "draws taken";
}

INSTANTIATE_TEST_SUITE_P(Attacks, DamageCases, ::testing::ValuesIn(kDamage),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Resolve, BuffsChangeTheOutputAndTheDamageTaken)
{
    buffRules({});
    auto attacker = fighter(0, kAttack1000);
    auto target = fighter(3, kDefence3000);
    // Damage percent +20 (amount = valueMode), absorb 30: 500 + 500 x 20 / 100 - 30.
    attacker->skillBuffs.push_back(buff(ZSkillBuff::HurtUp, 20));
    target->skillBuffs.push_back(buff(ZSkillBuff::Absorb, 30));
    EXPECT_EQ(attack(*attacker, {target.get()})->defenseRows[0][0].value, 570);

    // Output +100 per mille and received -300: 500 + 500 x (100 - 300) / 1000 = 400, before the percent.
    attacker->skillBuffs.clear();
    target->skillBuffs.clear();
    attacker->skillBuffs.push_back(buff(ZSkillBuff::CureUp, 100));
    target->skillBuffs.push_back(buff(ZSkillBuff::ByCureDown, 300));
    EXPECT_EQ(attack(*attacker, {target.get()})->defenseRows[0][0].value, 400);

    // An absorb larger than the damage leaves 0, never a heal.
    target->skillBuffs.clear();
    target->skillBuffs.push_back(buff(ZSkillBuff::Absorb, 1000));
    EXPECT_EQ(attack(*attacker, {target.get()})->defenseRows[0][0].value, 0);
}

TEST_F(Resolve, DrawsGoRowByRowAndTargetByTarget)
{
    // Each of two targets takes a dodge draw (chance 9500) and, unless dodged, a crit draw (c = 500).
    auto attacker = fighter(0, {.attack = 1000, .hit = 1000, .crit = 600});
    attacker->normalSkill = skill({.hits = 2});
    auto first = fighter(3, {.defense = 3000, .dodge = 1500, .toughness = 100});
    auto second = fighter(4, {.defense = 3000, .dodge = 1500, .toughness = 100});
    second->pos = 4;
    randoms({100, 400, 9600, 9999, 600, 5, 5});
    const auto step = attack(*attacker, {first.get(), second.get()});
    // Row 0: first hit (100) and crit (400); second dodged (9600). Row 1: first dodged (9999); second hit (600),
    // crit (5).
    ASSERT_EQ(step->defenseRows.size(), 2u);
    const auto types = [](const ZBattleRecord::SBRBSDefenseRow& row) {
        return std::vector<int32_t>{row[0].resultType, row[1].resultType};
    };
    EXPECT_EQ(types(step->defenseRows[0]), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(types(step->defenseRows[1]), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(step->defenseRows[1][1].defensePos, 4);
    EXPECT_EQ(manager().randomCursor, 6);
}

struct HitCountCase {
    int32_t rate;
    int16_t draw;
    size_t rows;
};

TEST_F(Resolve, SpeedGivesTheHitCountWithOneDraw)
{
    // n = rate / 2000 + 2 when the draw is at most (rate % 1000) x 10, else + 1.
    const HitCountCase cases[] = {
        {1500, 0, 2},    // 0 <= 5000
        {999, 9990, 2},  // 9990 <= 9990
        {999, 9991, 1},  //
        {1000, 0, 2},    // 0 <= 0
        {1000, 1, 1},    //
        {2000, 1, 2},    // 1 + 1
        {2000, -5, 3},   // a negative draw is at most 0
        {4500, 5001, 3}, // 2 + 1
    };
    for (const auto& c : cases) {
        auto attacker = fighter(0, {.attack = 1000, .rate = c.rate});
        attacker->normalSkill = skill({.hits = 9, .hitsFromRate = 1});
        auto target = fighter(3, {});
        randoms({c.draw, 0});
        EXPECT_EQ(attack(*attacker, {target.get()})->defenseRows.size(), c.rows) << c.rate << " " << c.draw;
        EXPECT_EQ(manager().randomCursor, 1);
    }
}

TEST_F(Resolve, HealsScaleByPerMilleAndReviveIsOneRow)
{
    auto healer = fighter(0, {.attack = 1000});
    healer->normalSkill = skill({.effectKind = 3, .hits = 3, .value = 500, .angerGain = 25});
    healer->skillBuffs.push_back(buff(ZSkillBuff::CureUp, 100));
    auto ally = fighter(1, {});
    ally->skillBuffs.push_back(buff(ZSkillBuff::ByCureUp, 100));
    randoms({0});
    // 1000 x 500 / 1000 = 500, then 500 + 500 x (100 + 100) / 1000 = 600, in each of three rows; no draw.
    const auto heal = attack(*healer, {ally.get()});
    ASSERT_EQ(heal->defenseRows.size(), 3u);
    for (const auto& row : heal->defenseRows)
        EXPECT_EQ(row, (ZBattleRecord::SBRBSDefenseRow{{1, 0, 600, 0, 0}}));
    EXPECT_EQ(heal->angerGain, 25);
    EXPECT_EQ(manager().randomCursor, 0);

    // A revive takes no per mille and has one row whatever its hit count.
    healer->normalSkill = skill({.effectKind = 5, .hits = 3, .perMille = 0, .value = 300});
    const auto revive = attack(*healer, {ally.get()});
    EXPECT_EQ(revive->defenseRows, (std::vector<ZBattleRecord::SBRBSDefenseRow>{{{1, 0, 300, 0, 0}}}));

    healer->normalSkill = skill({.effectKind = 7});
    EXPECT_TRUE(attack(*healer, {ally.get()})->defenseRows.empty()) << "another kind gives no rows";
}

TEST_F(Resolve, AnAttackWithoutItsSkillHasNoRows)
{
    auto attacker = fighter(2, kAttack1000);
    auto target = fighter(3, {});
    const auto step = attack(*attacker, {target.get()}, 1, ZBattleRecord::AngerAttack);
    EXPECT_EQ(step->attackPos, 2);
    EXPECT_EQ(step->skillType, 2);
    EXPECT_TRUE(step->defenseRows.empty());
    EXPECT_EQ(step->angerCost + step->angerGain + step->angerGiven, 0);
}

TEST_F(Resolve, TheRandomListGoesRoundInACircle)
{
    randoms({5, -2, 30000});
    EXPECT_EQ(manager().getBattleRandomValue(), 5);
    EXPECT_EQ(manager().getBattleRandomValue(), -2) << "signed 16 bits";
    EXPECT_EQ(manager().getBattleRandomValue(), 30000);
    EXPECT_EQ(manager().getBattleRandomValue(), 5) << "after the last value the first comes again";
    EXPECT_EQ(manager().randomCursor, 1);
    randoms({});
    EXPECT_EQ(manager().getBattleRandomValue(), 0) << "an empty list draws 0";
    EXPECT_EQ(manager().randomCursor, 0);
}

TEST_F(Resolve, ElementsRestrainInACircleOfThreeAndAPair)
{
    // Rows: attacker element 1..5; columns: target element 1..5.
    const int expected[5][5] = {
        {0, -1, 1, 0, 0}, {1, 0, -1, 0, 0}, {-1, 1, 0, 0, 0}, {0, 0, 0, 0, 1}, {0, 0, 0, 1, 0},
    };
    for (int a = 1; a <= 5; ++a)
        for (int t = 1; t <= 5; ++t)
            EXPECT_EQ(ZBattleManager::battleUnitAttributeRestrain(a, t), expected[a - 1][t - 1]) << a << " on " << t;
    EXPECT_EQ(ZBattleManager::battleUnitAttributeRestrain(0, 1), 0);
}

}
