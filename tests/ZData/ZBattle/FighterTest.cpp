#include "BattleFixture.h"

using namespace battletest;

namespace {

class Fighters : public BattleTest {};

struct MonsterCase {
    int level;
    int perMille;
    std::array<int32_t, 8> growing; // base and growth of HP, attack, defence, speed
    std::array<int32_t, 4> bases;   // HP, attack, defence, speed
    int32_t hpGrowth;
};

TEST_F(Fighters, MonstersScaleByLevelAndPerMille)
{
    const MonsterCase cases[] = {
        // Level 1 at 1000 per mille: the row's bases.
        {1, 1000, {2000, 100, 300, 10, 50, 5, 800, 1}, {2000, 300, 50, 800}, 100},
        // Level 3 at 500: (2 x growth + base) x 500 / 1000; growth 500 x 100 / 1000 = 50.
        {3, 500, {2000, 100, 300, 10, 50, 5, 800, 1}, {1100, 160, 30, 401}, 50},
        // The bracket wraps as unsigned 32 bits: 2 x 10^9 + 2 x 10^9 = 4 x 10^9, whose low 32 bits are negative. The
        // growth wraps too: 1000 x 10^9 is 3567587328 in 32 bits, / 1000.
        {3, 1000, {2000000000, 1000000000, 0, 0, 0, 0, 0, 0}, {-294967296, 0, 0, 0}, 3567587},
        // A negative per mille: the product is signed and the division truncates toward zero.
        {1, -1500, {1001, 0, 0, 0, 0, 0, 0, 0}, {-1501, 0, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        MonsterRow row;
        row.growing = c.growing;
        row.angerSkillId = 602;
        row.angerSkillLevel = 1;
        rows<ZMonsterTable>({{501, row.write()}});
        const ZBattleUnit unit(501, c.level, c.perMille);
        EXPECT_EQ((std::array{unit.hpBase, unit.attackBase, unit.defenseBase, unit.rateBase}), c.bases) << c.level;
        EXPECT_EQ(unit.hpGrowth, c.hpGrowth);
        EXPECT_EQ(unit.curHp, unit.hpBase);
        EXPECT_EQ(unit.unitType, 2);
        EXPECT_EQ(unit.level, c.level);
        EXPECT_EQ((std::array{unit.hitRateBase, unit.dodgeBase, unit.critBase, unit.toughnessBase}),
                  (std::array{800, 1500, 300, 100}))
            << "not scaled";
    }
    const ZBattleUnit monster(501, 1, 1000);
    ASSERT_TRUE(monster.normalSkill && monster.angerSkill);
    EXPECT_EQ(monster.angerSkill->level, 1);
    EXPECT_FALSE(monster.passiveSkill) << "passive id 0";
    EXPECT_FALSE(monster.leaderSkill);
    EXPECT_EQ(monster.tintColor, "255,200,200");

    const ZBattleUnit missing(999, 5, 1000);
    EXPECT_EQ(missing.unitType, 0) << "a missing row leaves the blank fighter";
    EXPECT_EQ(missing.name, "name");
    EXPECT_EQ(missing.level, 1);
    EXPECT_FALSE(missing.normalSkill);
}

TEST_F(Fighters, ALevelAddsTheGrowth)
{
    MonsterRow row;
    row.growing = {2000, 100, 300, 10, 50, 5, 800, 1};
    rows<ZMonsterTable>({{501, row.write()}});
    ZBattleUnit unit(501, 1, 500);
    unit.addLevel();
    // Growth at 500 per mille: 50, 5, 2, 0.
    EXPECT_EQ((std::array{unit.level, unit.hpBase, unit.attackBase, unit.defenseBase, unit.rateBase}),
              (std::array{2, 1050, 155, 27, 400}));
}

TEST_F(Fighters, AngerChangesScaleAndStayWithin0To100)
{
    struct Case {
        int32_t anger, amount, percent, expected;
    };
    const Case cases[] = {
        {50, 30, 100, 80},
        {90, 30, 100, 100},
        {10, -30, 100, 0},
        {0, 33, 50, 16},   // 16.5 truncated
        {40, -33, 50, 24}, // -16.5 truncated toward zero
        // The product wraps in 32 bits: (2^31 - 1) x 200 is -200, so -2.
        {10, 0x7fffffff, 200, 8},
    };
    for (const auto& c : cases) {
        ZBattleUnit unit;
        unit.curAnger = c.anger;
        unit.angerGainPercent = c.percent;
        unit.addAnger(c.amount);
        EXPECT_EQ(unit.curAnger, c.expected) << c.anger << " + " << c.amount << " at " << c.percent;
    }
}

TEST_F(Fighters, AttributesAddBuffsAndThePassive)
{
    buffRules({});
    auto unit = fighter(0, {.hp = 1000, .attack = 200});
    unit->hpAdd = 200;
    unit->attackAdd = 50;
    // Own buff: +10% attack of base and bonus (250 x 100 / 1000 = 25); received: -30 flat; passive: +5%.
    unit->selfBuffs.push_back(buff(ZSkillBuff::AttackUp, 1, 100));
    unit->skillBuffs.push_back(buff(ZSkillBuff::AttackDown, 2, 30));
    unit->passiveSkill = skill({});
    unit->passiveSkill->buff = buff(ZSkillBuff::AttackUp, 1, 50);
    EXPECT_EQ(unit->getAttack(), 250 + 25 - 30 + 12);
    // Maximum HP: 20% of base and bonus.
    unit->skillBuffs.push_back(buff(ZSkillBuff::MaxHpUp, 1, 200));
    EXPECT_EQ(unit->getHp(), 1200 + 240);
    unit->resetData();
    EXPECT_EQ(unit->curHp, 1440);
    // Percentages count the two buff lists, not the passive.
    unit->passiveSkill->buff = buff(ZSkillBuff::HurtUp, 40);
    EXPECT_EQ(unit->getHurtPer(), 0);
    unit->skillBuffs.push_back(buff(ZSkillBuff::CureUpToo, 15));
    unit->selfBuffs.push_back(buff(ZSkillBuff::CureDown, 5));
    EXPECT_EQ(unit->getCurePer(), 10);
    // Control flags count received buffs only.
    unit->selfBuffs.push_back(buff(ZSkillBuff::NoAttack));
    EXPECT_TRUE(unit->isCanAttack());
    unit->skillBuffs.push_back(buff(ZSkillBuff::NoAttack));
    EXPECT_FALSE(unit->isCanAttack());
}

/// A player fighter at 0 against enemies at 3 and 4, bound to one scene, with figures and cards.
class Attacks : public BattleTest {
protected:
    Attacks()
    {
        buffRules({});
        attacker = fighter(0, {.hp = 1000, .attack = 1000});
        enemy = fighter(3, {.hp = 2000, .defense = 3000});
        other = fighter(4, {.hp = 2000, .defense = 3000});
        bind(*attacker, scene, roles[0], cards[0]);
        bind(*enemy, scene, roles[3], cards[3]);
        bind(*other, scene, roles[4], cards[4]);
        randoms({0});
    }

    ZBattleRecord::SBRBattleStep& lastRecorded()
    {
        auto& battles = manager().getBattleRecord()->battles;
        return *battles.back().back().back();
    }

    void openRound()
    {
        manager().getBattleRecord()->startNewBattle();
        manager().getBattleRecord()->startNewRound();
    }

    engine::Ref<FakeScene> scene = engine::makeRef<FakeScene>();
    std::array<engine::Ref<FakeRole>, 7> roles{engine::makeRef<FakeRole>(), engine::makeRef<FakeRole>(),
                                               engine::makeRef<FakeRole>(), engine::makeRef<FakeRole>(),
                                               engine::makeRef<FakeRole>(), engine::makeRef<FakeRole>(),
                                               engine::makeRef<FakeRole>()};
    std::array<engine::Ref<FakeCard>, 6> cards{engine::makeRef<FakeCard>(), engine::makeRef<FakeCard>(),
                                               engine::makeRef<FakeCard>(), engine::makeRef<FakeCard>(),
                                               engine::makeRef<FakeCard>(), engine::makeRef<FakeCard>()};
    std::unique_ptr<ZBattleUnit> attacker;
    std::unique_ptr<ZBattleUnit> enemy;
    std::unique_ptr<ZBattleUnit> other;
};

TEST_F(Attacks, AnAttackIsRecordedBeforeItsHitsLand)
{
    openRound();
    attacker->normalSkill = skill({.angerGain = 10});
    attacker->attackBattleUnit(1);
    EXPECT_EQ(attacker->curDefenseUnitList, (ZBattleUnit::Units{enemy.get()})) << "the opposite enemy";
    EXPECT_TRUE(manager().isInAttackBattlelUnit(attacker.get()));
    EXPECT_TRUE(manager().isInDefenseBattleUnit(enemy.get()));
    EXPECT_EQ(roles[0]->moves, (std::vector<ZBattleMovePoint>{{3, false}})) << "melee runs to the target";

    attacker->defenseBattleUnitHurt(0);
    // 1000 against defence 3000 gives 500.
    EXPECT_EQ(enemy->curHp, 1500);
    EXPECT_EQ(attacker->battleStep.defenseRows[0][0].hpAfter, 1500);
    EXPECT_EQ(lastRecorded().defenseRows[0][0].hpAfter, 0) << "the record keeps the step as resolved";
    EXPECT_EQ(lastRecorded().defenseRows[0][0].value, 500);
    EXPECT_EQ(roles[3]->calls, (Calls{"sub 500"}));
    EXPECT_EQ(scene->leftHits, 1);

    attacker->attackBattleUnitComplete();
    EXPECT_FALSE(manager().isInAttackBattlelUnit(attacker.get()));
    EXPECT_FALSE(manager().isInDefenseBattleUnit(enemy.get()));
    EXPECT_EQ(roles[3]->calls, (Calls{"sub 500"})) << "a living target does not fall";
    attacker->attackBattleUnitComplete();
    EXPECT_EQ(manager().getBattleRecord()->stepCount(), 1) << "a second end changes nothing";
}

struct AngerCase {
    const char* name;
    bool special;
    int32_t start;
    SkillSetup skill;
    std::vector<int16_t> draws;
    int32_t enemyDodge;
    bool noAngerBuff;
    int32_t expected;
};

TEST_F(Attacks, TheAttackersAngerFollowsItsFirstRow)
{
    const AngerCase cases[] = {
        {"without a special skill it ends at 0", false, 70, {.angerCost = 10, .angerGain = 30}, {}, 0, false, 0},
        {"cost then gain", true, 60, {.angerCost = 10, .angerGain = 30}, {}, 0, false, 80},
        {"gain capped at 100", true, 90, {.angerGain = 30}, {}, 0, false, 100},
        // Dodge 10000 against hit 0: the first target dodges, so only the cost applies.
        {"a dodge loses the gain", true, 60, {.angerCost = 10, .angerGain = 30}, {}, 10000, false, 50},
        {"no gain under a no-anger buff", true, 60, {.angerCost = 10, .angerGain = 30}, {}, 0, true, 50},
        // A revive with nobody dead has no target: the cost is paid and the gain still comes.
        {"no targets", true, 60, {.effectKind = 5, .angerCost = 10, .angerGain = 30}, {}, 0, false, 80},
        {"cost below 0 stops at 0", true, 5, {.angerCost = 50, .angerGain = 0}, {}, 0, false, 0},
    };
    for (const auto& c : cases) {
        openRound();
        attacker->normalSkill = skill(c.skill);
        attacker->angerSkill = c.special ? skill({}) : nullptr;
        attacker->curAnger = c.start;
        attacker->skillBuffs.clear();
        if (c.noAngerBuff)
            attacker->skillBuffs.push_back(buff(ZSkillBuff::NoAnger));
        enemy->dodgeBase = c.enemyDodge;
        enemy->curHp = 2000;
        attacker->attackBattleUnit(1);
        attacker->defenseBattleUnitHurt(0);
        EXPECT_EQ(attacker->curAnger, c.expected) << c.name;
        attacker->attackBattleUnitComplete();
    }
}

TEST_F(Attacks, TargetsReceiveAngerOnTheFirstRowOnly)
{
    openRound();
    // All enemies, two rows: one with a special skill gains the anger given, one without falls to 0.
    attacker->normalSkill = skill({.effectKind = 2, .hits = 2, .angerGiven = 25});
    enemy->angerSkill = skill({});
    enemy->curAnger = 10;
    other->curAnger = 50;
    attacker->attackBattleUnit(1);
    EXPECT_EQ(attacker->curDefenseUnitList, (ZBattleUnit::Units{enemy.get(), other.get()}));
    attacker->defenseBattleUnitHurt(0);
    EXPECT_EQ(enemy->curAnger, 35);
    EXPECT_EQ(other->curAnger, 0);
    attacker->normalAttackMoreAttackUpdate();
    EXPECT_EQ(enemy->curAnger, 35) << "row 1 gives nothing";
    attacker->attackBattleUnitComplete();

    // A receiver that may gain no anger keeps it.
    other->angerSkill = skill({});
    other->curAnger = 50;
    other->skillBuffs.push_back(buff(ZSkillBuff::NoAnger));
    attacker->attackBattleUnit(1);
    attacker->defenseBattleUnitHurt(0);
    EXPECT_EQ(other->curAnger, 50);
}

TEST_F(Attacks, AnAttackersOwnAngerWinsOverWhatItReceives)
{
    openRound();
    // A heal on the own side: the attacker is its own target and is given 40, but ends with 60 - 10 + 30.
    attacker->normalSkill = skill({.effectKind = 4, .value = 100, .angerCost = 10, .angerGain = 30, .angerGiven = 40});
    attacker->angerSkill = skill({});
    attacker->curAnger = 60;
    attacker->attackBattleUnit(1);
    attacker->defenseBattleUnitHurt(0);
    EXPECT_EQ(attacker->curAnger, 80);
}

TEST_F(Attacks, FurtherRowsOfANormalAttackPlayOnePerTick)
{
    openRound();
    attacker->normalSkill = skill({.hits = 3, .angerGain = 10});
    attacker->angerSkill = skill({});
    attacker->attackBattleUnit(1);
    attacker->normalAttackMoreAttackUpdate();
    EXPECT_EQ(enemy->curHp, 2000) << "nothing before the hit frame";
    attacker->defenseBattleUnitHurt(0);
    EXPECT_EQ(attacker->moreAttackRow, 1);
    EXPECT_EQ(enemy->curHp, 1500);
    EXPECT_EQ(attacker->curAnger, 10);
    attacker->normalAttackMoreAttackUpdate();
    EXPECT_EQ(enemy->curHp, 1000);
    EXPECT_TRUE(scene->attacksOver.empty());
    attacker->normalAttackMoreAttackUpdate();
    EXPECT_EQ(enemy->curHp, 500);
    EXPECT_EQ(attacker->moreAttackRow, 0);
    EXPECT_EQ(scene->attacksOver, (std::vector<ZBattleUnit*>{attacker.get()})) << "after the last row";
    EXPECT_EQ(attacker->curAnger, 10) << "anger changes on row 0 only";
    EXPECT_EQ(scene->leftHits, 3);
    attacker->normalAttackMoreAttackUpdate();
    EXPECT_EQ(enemy->curHp, 500);
}

TEST_F(Attacks, EachRowLandsOnceWhetherByHitEventOrTick)
{
    openRound();
    attacker->normalSkill = skill({.hits = 3});
    attacker->attackBattleUnit(1);
    attacker->defenseBattleUnitHurt(0);
    // The animation's second hit event plays row 1; the tick that follows must not play it again.
    attacker->defenseBattleUnitHurt(1);
    attacker->defenseBattleUnitHurt(1);
    EXPECT_EQ(enemy->curHp, 1000);
    attacker->normalAttackMoreAttackUpdate();
    EXPECT_EQ(enemy->curHp, 500) << "the tick plays row 2";
    EXPECT_EQ(scene->attacksOver.size(), 1u);
    EXPECT_EQ(roles[3]->calls, (Calls{"sub 500", "sub 500", "sub 500"}));
}

TEST_F(Attacks, RowsThatNoHitEventDeliveredLandAtTheEnd)
{
    openRound();
    // A special of four rows whose animation has one hit event: the rest lands when it ends, and the target that
    // this kills falls.
    attacker->angerSkill = skill({.hits = 4});
    attacker->curAnger = 100;
    enemy->curHp = 1800;
    attacker->attackBattleUnit(2);
    attacker->defenseBattleUnitHurt(0);
    EXPECT_EQ(enemy->curHp, 1300);
    attacker->attackBattleUnitComplete();
    EXPECT_EQ(enemy->curHp, 0);
    EXPECT_EQ(attacker->battleStep.defenseRows[3][0].hpAfter, 0);
    EXPECT_EQ(roles[3]->calls, (Calls{"sub 500", "sub 500", "sub 500", "sub 500", "dead", "drop"}));
    EXPECT_EQ(cards[3]->calls, (Calls{"dark"})) << "the fourth row took HP below 0";

    // A normal attack that ends before its ticks: the pending rows land, and no tick plays them again.
    enemy->curHp = 2000;
    attacker->normalSkill = skill({.hits = 3});
    attacker->attackBattleUnit(1);
    attacker->defenseBattleUnitHurt(0);
    attacker->attackBattleUnitComplete();
    EXPECT_EQ(enemy->curHp, 500);
    EXPECT_EQ(attacker->moreAttackRow, 0);
    attacker->normalAttackMoreAttackUpdate();
    EXPECT_EQ(enemy->curHp, 500);
}

TEST_F(Attacks, HealsReachTheLivingAndRevivesTheFallen)
{
    openRound();
    auto ally = fighter(1, {.hp = 1000});
    bind(*ally, scene, roles[1], cards[1]);
    // A heal of 300 on the own side: the fallen ally is no target; the attacker is, and is capped at its maximum.
    ally->curHp = 0;
    attacker->normalSkill = skill({.effectKind = 4, .perMille = 0, .value = 300});
    attacker->curHp = 900;
    attacker->attackBattleUnit(1);
    EXPECT_EQ(attacker->curDefenseUnitList, (ZBattleUnit::Units{attacker.get()}));
    // Even named in the row, a fallen target takes no heal.
    attacker->curDefenseUnitList.push_back(ally.get());
    attacker->battleStep.defenseRows[0].push_back({1, 0, 300, 0, 0});
    attacker->defenseBattleUnitHurt(0);
    EXPECT_EQ(ally->curHp, 0);
    EXPECT_TRUE(roles[1]->calls.empty());
    EXPECT_EQ(attacker->curHp, 1000);
    EXPECT_EQ(roles[0]->calls, (Calls{"attackStart", "show", "add 300"}));
    attacker->attackBattleUnitComplete();
    roles[1]->calls.clear();

    // A revive brings the fallen ally back: the figure shows, a death under way is cancelled, it stands.
    attacker->normalSkill = skill({.effectKind = 5, .perMille = 0, .value = 400});
    attacker->attackBattleUnit(1);
    EXPECT_EQ(attacker->curDefenseUnitList, (ZBattleUnit::Units{ally.get()}));
    attacker->defenseBattleUnitHurt(0);
    EXPECT_EQ(ally->curHp, 400);
    EXPECT_EQ(roles[1]->calls, (Calls{"show", "cancelDeath", "stand", "add 400"}));
    EXPECT_EQ(cards[1]->calls, (Calls{"light"}));
    attacker->attackBattleUnitComplete();

    // A revive on the living changes nothing, even when the row names it.
    roles[1]->calls.clear();
    attacker->attackBattleUnit(1);
    EXPECT_TRUE(attacker->curDefenseUnitList.empty()) << "nobody is dead";
    attacker->curDefenseUnitList.push_back(ally.get());
    attacker->battleStep.defenseRows[0].push_back({1, 0, 400, 0, 0});
    attacker->defenseBattleUnitHurt(0);
    EXPECT_EQ(ally->curHp, 400);
    EXPECT_TRUE(roles[1]->calls.empty());
}

TEST_F(Attacks, TheSpaceRiftTotalCountsEveryValueOfThePlayersRows)
{
    openRound();
    scene->type = ZBattleManager::SpaceRift;
    manager().setAllHurtValue(0);
    attacker->attackBattleUnit(1);
    attacker->defenseBattleUnitHurt(0);
    attacker->attackBattleUnitComplete();
    attacker->normalSkill = skill({.effectKind = 4, .perMille = 0, .value = 70});
    attacker->attackBattleUnit(1);
    attacker->defenseBattleUnitHurt(0);
    attacker->attackBattleUnitComplete();
    EXPECT_EQ(manager().allHurtValue, 570) << "heals included";
    enemy->attackBattleUnit(1);
    enemy->defenseBattleUnitHurt(0);
    enemy->attackBattleUnitComplete();
    EXPECT_EQ(manager().allHurtValue, 570) << "enemy attacks add nothing";
    EXPECT_LT(attacker->curHp, 1000);
}

TEST_F(Attacks, ATargetFallsWhenTheLastAttackOnItEnds)
{
    openRound();
    enemy->curHp = 400;
    auto second = fighter(1, {.attack = 1000});
    bind(*second, scene, roles[1], cards[1]);
    second->normalSkill = skill({});
    // The second attacker's opposite is card 4; both aim at card 3 through a taunt.
    enemy->skillBuffs.push_back(buff(ZSkillBuff::AttractAttack));
    attacker->attackBattleUnit(1);
    second->attackBattleUnit(1);
    EXPECT_EQ(second->curDefenseUnitList, (ZBattleUnit::Units{enemy.get()}));
    attacker->defenseBattleUnitHurt(0);
    attacker->attackBattleUnitComplete();
    EXPECT_EQ(enemy->curHp, 0);
    EXPECT_EQ(roles[3]->calls, (Calls{"sub 500"})) << "still aimed at by the second attack";
    second->defenseBattleUnitHurt(0);
    second->attackBattleUnitComplete();
    EXPECT_EQ(roles[3]->calls, (Calls{"sub 500", "sub 500", "dead", "drop"})) << "resolved while it still stood";
}

TEST_F(Attacks, TheOneKeyAttacksLastBlowShowsOnlyTheDrop)
{
    openRound();
    scene->field.oneKeyRunning = true;
    other.reset();
    scene->field.cards[4] = nullptr;
    enemy->curHp = 100;
    attacker->attackBattleUnit(1);
    attacker->defenseBattleUnitHurt(0);
    attacker->attackBattleUnitComplete();
    EXPECT_EQ(roles[3]->calls, (Calls{"sub 500", "drop"}));
}

TEST_F(Attacks, TheFigureRunsByTheSkillsReach)
{
    struct Case {
        int pos;
        int effectKind;
        bool withTarget;
        ZBattleMovePoint to;
    };
    const Case cases[] = {
        {0, 1, true, {3, false}},                           // melee: the target's place
        {0, 2, true, {4, false}},                           // area: the middle of the other side
        {0, 4, true, {0, false}},                           // own side: stays
        {3, 1, false, {1, false}},                          // melee without a target: the other side's middle
        {3, 2, true, {1, false}},  {6, 3, true, {4, true}}, // the friend casts from the middle of the field
        {6, 1, true, {3, false}},  {6, 2, true, {4, false}},
    };
    for (const auto& c : cases) {
        auto unit = fighter(c.pos, {});
        auto role = engine::makeRef<FakeRole>();
        unit->role = role.get();
        unit->battleLayer = scene.get();
        unit->normalSkill = skill({.effectKind = c.effectKind});
        if (!c.withTarget) {
            enemy->curHp = attacker->curHp = 0;
            other->curHp = 0;
        }
        unit->attackBattleUnit(1);
        EXPECT_EQ(role->moves, (std::vector<ZBattleMovePoint>{c.to})) << c.pos << " " << c.effectKind;
        enemy->curHp = attacker->curHp = other->curHp = 1000;
    }
}

}
