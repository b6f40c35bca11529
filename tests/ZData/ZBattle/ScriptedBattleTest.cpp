// A short stage battle played end to end: from the literal battle-start reply with its random list to the literal
// battle result with its record. Every number is worked out below.
#include "BattleFixture.h"

#include "ZData/ZBattle/ZBattleOver.h"
#include "ZData/ZBattle/ZBattleResults.h"
#include "ZData/ZBattle/ZBattleWaves.h"

using namespace battletest;

namespace {

class ScriptedBattle : public BattleTest {
protected:
    ScriptedBattle()
    {
        buffRules({});
        // The enemy: monster 501 at level 1 and 1000 per mille, HP 4000, attack 1000, defence 1000, speed 800, hit
        // 800, dodge 1500, crit 300, toughness 100, element 3, with claw 601 (per mille 1000, gain 20, given 15).
        MonsterRow imp;
        imp.growing = {4000, 0, 1000, 0, 1000, 0, 800, 0};
        rows<ZMonsterTable>({{501, imp.write()}});
        rows<ZSkillTable>({{601, BattleSkillRow{}.write()}});
    }

    /// One played attack: started, its first row on the hit frame, the rest at its end.
    void attack(ZBattleUnit& unit)
    {
        const int kind = zbattle::attackKindFor(unit);
        unit.attackBattleUnit(kind);
        unit.defenseBattleUnitHurt(0);
        unit.attackBattleUnitComplete();
    }

    engine::Ref<FakeScene> scene = engine::makeRef<FakeScene>();
};

// The battle-start reply 4.2: status, stage id, then the shared tail.
Wire startReply()
{
    Wire w;
    w.i32(0).i32(1101);
    w.i32(0).i32(250).i32(30).i32(0).i32(0).i32(0); // rewards: gold 250 and energy 30 a wave
    w.i16(6).i16(9500).i16(200).i16(8000).i16(100).i16(50).i16(9999);
    w.raw(std::string(48, '\0'));                                 // no battle friend
    w.i32(1).i32(3).i32(1).i32(2001).i32(2).i32(1).i32(0).i32(0); // wave 1: the first place drops item 2001
    w.i32(0);
    return w;
}

// A fighter entry: type, id, table id, level, then HP, attack, defence, speed, start anger, hit, dodge, crit and
// toughness.
Wire& entry(Wire& w, int type, int64_t id, int tableId, int level, std::array<int64_t, 9> values)
{
    w.i16(type).i64(id).i32(tableId).i16(level);
    for (int64_t v : values)
        w.i64(v);
    return w;
}

Wire& stepBytes(Wire& w, std::array<int, 5> head, int rows, int pos, int value, std::string_view verification)
{
    for (int v : head)
        w.i16(v);
    w.i16(rows);
    for (int r = 0; r < rows; ++r)
        w.i16(1).i16(pos).i32(value).i32(0);
    return w.text(verification);
}

TEST_F(ScriptedBattle, FromTheStartReplyToTheBattleResult)
{
    auto reply = startReply().buffer();
    ASSERT_EQ(reply.readInt(), 0);
    ASSERT_EQ(reply.readInt(), 1101);
    manager().readBattleStartTail(&reply);

    // The player's hero, level 5: HP 1500, attack 1200, defence 1000, speed 900, hit 1000, dodge 500, crit 600;
    // element 1; starting anger 50. Normal attack: per mille 1000, gain 30, given 10. Special: two rows at 1500 per
    // mille, cost 100, given 20.
    ZBattleManager::Waves teams(1);
    auto hero =
        fighter(0, {.hp = 1500, .attack = 1200, .defense = 1000, .rate = 900, .hit = 1000, .dodge = 500, .crit = 600});
    hero->unitType = 1;
    hero->unitId = 1001;
    hero->tableId = 7;
    hero->level = 5;
    hero->startAnger = hero->curAnger = 50;
    hero->normalSkill = skill({.angerGain = 30, .angerGiven = 10});
    hero->angerSkill = skill({.hits = 2, .value = 1500, .angerCost = 100, .angerGiven = 20});
    teams[0].push_back(std::move(hero));
    manager().initMyBattleUnit(std::move(teams));

    // The stage names only its first place: the other lists are short and read as 0.
    ZFbPointTable stage;
    stage.place1MonsterIds = {501};
    stage.place1Levels = {1};
    stage.place1PerMilles = {1000};
    auto enemies = zbattle::buildStageEnemyWaves(stage);
    ASSERT_EQ(enemies.waves.size(), 1u);
    ASSERT_EQ(enemies.waves[0].size(), 3u);
    manager().initEnemyBattleUnit(std::move(enemies.waves));

    auto* record = manager().getBattleRecord();
    record->clearData();
    record->initBattleUnitInfo(manager().myWaves, manager().enemyWaves, manager().friendUnit.get());
    ZBattleUnit& p = *manager().myWaves[0][0];
    ZBattleUnit& e = *manager().enemyWaves[0][0];
    e.pos = 3;
    bind(p, scene.get());
    bind(e, scene.get());
    record->startNewBattle();
    ASSERT_TRUE(zbattle::playerStrikesFirst(scene->field.cards)) << "speed 900 against 800";

    // Round 1.
    // The hero: chance 1000 - 1500 + 10000 = 9500, draw 9500 hits; defence 1000 gives 1200 x 75 / 100 = 900;
    // crit 600 - 100 = 500, draw 200 crits: 1350; element 1 over 3: 1755. The imp: 4000 - 1755 = 2245. Anger 50 +
    // 30 = 80.
    record->startNewRound();
    attack(p);
    EXPECT_EQ(e.curHp, 2245);
    EXPECT_EQ(p.curAnger, 80);
    // The imp: chance 800 - 500 + 10000 is sure; 1000 x 75 / 100 = 750; crit 300, draw 8000 misses; element 3
    // against 1: 525. The hero: 975, anger 80 + 15 = 95.
    attack(e);
    EXPECT_EQ(p.curHp, 975);
    EXPECT_EQ(p.curAnger, 95);

    // Round 2: draws 100 (hit) and 50 (crit) give 1755 again, the imp has 490; anger 95 + 30 stops at 100. The
    // imp's draw 9999 is no crit: 525, the hero has 450.
    record->startNewRound();
    attack(p);
    attack(e);
    EXPECT_EQ(e.curHp, 490);
    EXPECT_EQ((std::array{p.curHp, p.curAnger}), (std::array{450, 100}));

    // Round 3: the special. The list wraps: 9500 hits, 200 crits, 8000 hits, 100 crits. Each row: 900 x 1500 /
    // 1000 = 1350, crit 2025, restraint 2632. The animation has one hit event; the second row lands at the end.
    record->startNewRound();
    ASSERT_EQ(zbattle::attackKindFor(p), 2);
    attack(p);
    EXPECT_EQ(e.curHp, 0);
    EXPECT_EQ(p.curAnger, 0) << "cost 100, gain 0";
    EXPECT_EQ(manager().randomCursor, 4);
    EXPECT_EQ(zbattle::sideFallen(scene->field.cards), 2) << "the only wave is cleared: won";
    EXPECT_EQ(zbattle::killingBlowDrops(1, e.pos), (ZBattleManager::DropList{{2, 2001, 1}}));

    const int deadNum = zbattle::leftBattleUnitDeadNum(0, 1, scene->field.cards);
    const auto sent = zbattle::battleOverRequest(true, ZBattleManager::Dungeon, false, deadNum);

    Wire expected;
    expected.i16(4).i16(3).i32(0).i32(0); // battle over: not adding a friend, won
    expected.i16(1).text("0");            // the record, nobody fell
    expected.i16(1).i16(1);
    entry(expected, 1, 1001, 7, 5, {1500, 1200, 1000, 900, 50, 1000, 500, 600, 0});
    expected.i16(1).i16(3);
    entry(expected, 2, 501, 501, 1, {4000, 1000, 1000, 800, 0, 800, 1500, 300, 100});
    expected.raw(std::string(2 * 88, '\0')).i16(0); // two empty places, no friend
    expected.i16(1).i16(3);                         // one battle of three rounds
    // "0" "1" "0" "30" "10" "1", "1", "3" "1755" "0" and "3" "1" "0" "20" "15" "1", "1", "0" "525" "0".
    for (int round = 0; round < 2; ++round) {
        expected.i16(2);
        stepBytes(expected, {0, 1, 0, 30, 10}, 1, 3, 1755, "MDEwMzAxMDExMzE3NTUw");
        stepBytes(expected, {3, 1, 0, 20, 15}, 1, 0, 525, "MzEwMjAxNTExMDUyNTA=");
    }
    // "0" "2" "100" "0" "20" "2", then twice "1", "3" "2632" "0".
    expected.i16(1);
    stepBytes(expected, {0, 2, 100, 0, 20}, 2, 3, 2632, "MDIxMDAwMjAyMTMyNjMyMDEzMjYzMjA=");
    EXPECT_EQ(std::string(sent->bytes()), expected.bytes());
}

TEST_F(ScriptedBattle, StageWavesSkipEmptyWavesAndFindTheBoss)
{
    MonsterRow boss;
    boss.id = 502;
    rows<ZMonsterTable>({{501, MonsterRow{}.write()}, {502, boss.write()}});
    ZFbPointTable stage;
    stage.bossWave = 3;
    // Wave 2 names no monster and is left out; wave 4 names only monsters without rows and is left out too.
    stage.place1MonsterIds = {501, 0, 501, 999};
    stage.place1Levels = {1, 1, 2};
    stage.place1PerMilles = {1000, 1000, 500};
    stage.place2MonsterIds = {0, 0, 502};
    stage.place2Levels = {0, 0, 3};
    stage.place2PerMilles = {0, 0, 1000};
    const auto built = zbattle::buildStageEnemyWaves(stage);
    ASSERT_EQ(built.waves.size(), 2u);
    EXPECT_TRUE(built.waves[0][0] && !built.waves[0][1] && !built.waves[0][2]);
    EXPECT_EQ(built.waves[1][1]->tableId, 502);
    EXPECT_EQ(built.waves[1][1]->level, 3);
    EXPECT_EQ(built.waves[1][0]->hpBase, 1000) << "level 2 at 500 per mille of 2000";
    EXPECT_EQ(built.bossName, "Imp");
    EXPECT_EQ(built.bossPicture, "imp_talk.png");
}

}
