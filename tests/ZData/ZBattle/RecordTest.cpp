/*
 * Checks how a fight is stored and sent: attack steps are added to rounds, rounds to battles, the
 * record is written as bytes, wrapped into the battle-over request, and read again by the server's
 * BattleResult. Expected bytes are spelled out with Wire for steps and fighter entries. The larger
 * tests then reuse getData, getBattleUnitData and getBattleRecordData for the inner parts, so a
 * change to a step's layout should first show in the step tests. The BattleOver tests work on the
 * manager's own record, which their constructor clears and refills.
 */
#include "BattleFixture.h"

#include "ZData/ZBattle/ZBattleOver.h"
#include "localserver/rules/BattleResult.h"

using namespace battletest;

namespace {

using Step = ZBattleRecord::SBRBattleStep;

// Anger is fixed at 0, 10 and 20, so in the verification text the rows always follow "01020". The
// verification stays empty until addVerification runs or the step is added to a record.
std::unique_ptr<Step> step(int pos, int type, std::vector<ZBattleRecord::SBRBSDefenseRow> rows)
{
    auto s = std::make_unique<Step>();
    s->attackPos = pos;
    s->skillType = type;
    s->angerCost = 0;
    s->angerGain = 10;
    s->angerGiven = 20;
    s->defenseRows = std::move(rows);
    return s;
}

std::string bytesOf(const ZByteBuffer& buf)
{
    // The result is a copy, so it outlives the buffer. The server test relies on this when it
    // keeps the body of a request that is gone after the statement.
    return std::string(buf.bytes());
}

class Record : public BattleTest {};

// The numbers are joined in decimal without separators, and the text itself is encoded, not the
// bytes that getData writes.
TEST_F(Record, AStepIsVerifiedByTheBase64OfItsNumbers)
{
    // Attacker 0, kind 1, anger 0, 10, 20, one row of one entry (3, 150, HP after 0): "0" "1" "0" "10" "20" "1",
    // then "1", then "3" "150" "0" gives "01010201131500".
    auto s = step(0, 1, {{{3, 0, 150, 0, 0}}});
    EXPECT_EQ(s->verificationText(), "01010201131500");
    s->addVerification();
    EXPECT_EQ(s->verification, "MDEwMTAyMDExMzE1MDA=");

    ZByteBuffer out;
    s->getData(&out);
    const auto expected = Wire()
                              .i16(0)
                              .i16(1)
                              .i16(0)
                              .i16(10)
                              .i16(20) // five numbers
                              .i16(1)
                              .i16(1) // one row, one entry
                              .i16(3)
                              .i32(150)
                              .i32(0) // position, value, HP after
                              .text("MDEwMTAyMDExMzE1MDA=")
                              .bytes();
    EXPECT_EQ(bytesOf(out), expected);
}

TEST_F(Record, NumbersTravelAsTheirLow16Bits)
{
    // The second and fourth numbers of the entry, 1 and 9, appear neither in the bytes nor in the
    // verification text. 65537 would shrink to 1 in 16 bits, so it shows that the HP after is
    // written in full.
    auto s = step(3, 2, {{{70000, 1, -5, 9, 65537}}});
    s->angerCost = 65636;
    ZByteBuffer out;
    s->getData(&out);
    // 65636 is 100 in 16 bits, 70000 is 4464; the value and HP after keep 32 bits; the reserved field does not go.
    const auto expected =
        Wire().i16(3).i16(2).i16(100).i16(10).i16(20).i16(1).i16(1).i16(4464).i32(-5).i32(65537).text("").bytes();
    EXPECT_EQ(bytesOf(out), expected);
    // The text takes the numbers before they are cut to 16 bits: 65636 and 70000 here, where the
    // bytes hold 100 and 4464. The text field in the bytes above is empty because getData does not
    // create a verification by itself.
    EXPECT_EQ(s->verificationText(), "32656361020"
                                     "1"
                                     "1"
                                     "70000"
                                     "-5"
                                     "65537");
}

TEST_F(Record, ResetDataCopiesNumbersAndRowsButNotTheVerification)
{
    // Two rows of one entry each, so that the copy has to keep the row structure as well as the
    // entries.
    auto source = step(1, 2, {{{3, 1, 40, 0, 7}}, {{4, 2, 0, 0, 0}}});
    source->verification = "x";
    Step copy;
    copy.verification = "mine";
    copy.resetData(source.get());
    EXPECT_EQ(copy.attackPos, 1);
    EXPECT_EQ(copy.angerGiven, 20);
    EXPECT_EQ(copy.defenseRows, source->defenseRows);
    EXPECT_EQ(copy.verification, "mine");
    // Changing the copy must leave the source at 7; shared rows would show 99 in both.
    copy.defenseRows[0][0].hpAfter = 99;
    EXPECT_EQ(source->defenseRows[0][0].hpAfter, 7) << "the rows are copies";
}

// The size is 2 + 8 + 4 + 2 = 16 bytes for type, id, table id and level, plus nine 64-bit values,
// 72 bytes, which makes 88.
TEST_F(Record, FighterEntriesAre88BytesWithTheirBuffs)
{
    auto unit = fighter(0, {.hp = 1500,
                            .attack = 1200,
                            .defense = 1000,
                            .rate = 900,
                            .hit = 1000,
                            .dodge = 500,
                            .crit = 600,
                            .toughness = 7});
    unit->unitType = 1;
    // The id needs more than 32 bits, so a writer that cut it short would fail here.
    unit->unitId = 0x123456789;
    unit->tableId = 7;
    unit->level = 5;
    // The bonus is added into the one HP value: 1500 + 100 = 1600. In the same way the defence is
    // written as 1000 + 25 = 1025.
    unit->hpAdd = 100;
    unit->startAnger = 50;
    // A flat defence buff of 25 counts; the entry shows the values of the moment.
    unit->selfBuffs.push_back(buff(ZSkillBuff::DefenseUp, 2, 25));
    ZByteBuffer out;
    unit->getBattleUnitData(&out);
    const auto expected = Wire()
                              .i16(1)
                              .i64(0x123456789)
                              .i32(7)
                              .i16(5)
                              .i64(1600)
                              .i64(1200)
                              .i64(1025)
                              .i64(900)
                              .i64(50)
                              .i64(1000)
                              .i64(500)
                              .i64(600)
                              .i64(7)
                              .bytes();
    EXPECT_EQ(bytesOf(out), expected);
    EXPECT_EQ(out.writePos, 88);
    // An empty place takes the same 88 bytes, all zero, so the entries after it keep their
    // offsets.
    ZByteBuffer empty;
    ZBattleUnit::getEmptyBattleUnitData(&empty);
    EXPECT_EQ(bytesOf(empty), std::string(88, '\0'));
}

TEST_F(Record, BattlesRoundsAndStepsNestAsPlayed)
{
    ZBattleRecord record;
    // Each call needs its outer level first: a round needs a battle, and a step needs both. A call
    // made too early logs an error and leaves the record as it was.
    record.addBattleStep(step(0, 1, {}));
    record.startNewRound();
    record.startNewRoundVerify();
    EXPECT_TRUE(record.battles.empty()) << "without a battle nothing is kept";
    record.startNewBattle();
    record.addBattleStep(step(0, 1, {}));
    EXPECT_EQ(record.stepCount(), 0) << "without a round the step is dropped";
    // The messages are compared as a whole list, in call order. The step's error tells the cases
    // apart: error1 without a battle, error2 with a battle but no round.
    EXPECT_EQ(errors, (std::vector<std::string>{"ZBattleRecord addBattleStep: addBattleStep error1",
                                                "ZBattleRecord startNewRound: starNewRound error",
                                                "ZBattleRecord startNewRoundVerify: starNewRound error",
                                                "ZBattleRecord addBattleStep: addBattleStep error2"}));

    // Two waves of three rounds; the second wave's middle round has no attack and is written as 0 steps.
    record.startNewRoundVerify();
    // The second call finds the round opened by the first and adds none. The wave therefore ends
    // with three rounds, this one and two from startNewRound, not four.
    record.startNewRoundVerify();
    record.addBattleStep(step(0, 1, {}));
    record.startNewRound();
    record.addBattleStep(step(3, 1, {}));
    record.startNewRound();
    // The round opened just before gets no step, so the first wave also has an empty round, its
    // last. The new battle starts without rounds and needs its own startNewRound.
    record.startNewBattle();
    record.startNewRound();
    record.addBattleStep(step(1, 2, {}));
    record.startNewRound();
    record.startNewRound();
    record.addBattleStep(step(4, 1, {}));
    ASSERT_EQ(record.battles.size(), 2u);
    EXPECT_EQ(record.battles[0].size(), 3u) << "the verified round was opened once";
    EXPECT_EQ(record.battles[1].size(), 3u);
    EXPECT_EQ(record.battles[1][1].size(), 0u);
    EXPECT_FALSE(record.battles[0][0][0]->verification.empty()) << "verified when added";

    record.setDeadNum(2);
    // Without fighters this still writes three 16-bit zeros, which stand between the dead count
    // and the number of waves.
    record.initBattleUnitInfo({}, {}, nullptr);
    ZByteBuffer out;
    record.getBattleRecordData(&out);
    ZByteBuffer steps;
    // The steps are gathered in playing order, so they can be cut apart again and placed between
    // the round counts below.
    for (const auto& battle : record.battles)
        for (const auto& round : battle)
            for (const auto& s : round)
                s->getData(&steps);
    ZByteBuffer firstStep;
    record.battles[0][0][0]->getData(&firstStep);
    // One length serves for all four steps: each has no rows, a one-digit attacker and a one-digit
    // kind, so each text has 8 characters, such as "01010200", and each verification 12.
    const size_t stepBytes = firstStep.bytes().size();
    // After the fighters come the number of waves, then for each wave its number of rounds, and
    // for each round its number of steps followed by the steps. The step counts are 1, 1, 0 for
    // the first wave and 1, 0, 1 for the second.
    const auto expected = Wire()
                              .i16(1)
                              .text("2")
                              .i16(0)
                              .i16(0)
                              .i16(0) // no waves either side, no friend
                              .i16(2)
                              .i16(3)
                              .i16(1)
                              .raw(steps.bytes().substr(0, stepBytes))
                              .i16(1)
                              .raw(steps.bytes().substr(stepBytes, stepBytes))
                              .i16(0)
                              .i16(3)
                              .i16(1)
                              .raw(steps.bytes().substr(2 * stepBytes, stepBytes))
                              .i16(0)
                              .i16(1)
                              .raw(steps.bytes().substr(3 * stepBytes))
                              .bytes();
    EXPECT_EQ(bytesOf(out), expected);

    // Battles and fighter entries go but the dead count does not, so code that reuses a record
    // must set the count again before writing it.
    record.clearData();
    EXPECT_TRUE(record.battles.empty());
    EXPECT_EQ(record.unitInfo->writePos, 0);
    EXPECT_EQ(record.deadNum, "2") << "the dead count stays";
}

// Each side is a number of waves, then for each wave its number of places and their entries. A
// null place is counted and written as 88 zero bytes. The friend's entry follows with no count
// before it; without a friend a single 16-bit zero stands there.
TEST_F(Record, FighterEntriesListBothSidesAndTheFriend)
{
    ZBattleManager::Waves players;
    players.emplace_back();
    players[0].push_back(fighter(0, {.hp = 10}));
    players[0].push_back(nullptr);
    ZBattleManager::Waves enemies;
    auto helper = fighter(6, {.hp = 30});
    ZBattleRecord record;
    record.initBattleUnitInfo(players, enemies, helper.get());
    ZByteBuffer one;
    players[0][0]->getBattleUnitData(&one);
    ZByteBuffer friendEntry;
    helper->getBattleUnitData(&friendEntry);
    const auto expected =
        Wire().i16(1).i16(2).raw(one.bytes()).raw(std::string(88, '\0')).i16(0).raw(friendEntry.bytes()).bytes();
    EXPECT_EQ(std::string(record.unitInfo->bytes()), expected);
}

// A fighter stays pending until it has been removed as often as it was added. Attack and defence
// are asked for separately, and removing a fighter that was not added must not leave a count that
// a later add would have to make up for.
TEST_F(Record, PendingAttacksAreCountedPerFighter)
{
    auto a = fighter(0, {});
    auto& m = manager();
    m.addAttackBattleUnit(a.get());
    m.addAttackBattleUnit(a.get());
    m.removeAttackBattleUnit(a.get());
    EXPECT_TRUE(m.isInAttackBattlelUnit(a.get())) << "counted twice, removed once";
    m.removeAttackBattleUnit(a.get());
    EXPECT_FALSE(m.isInAttackBattlelUnit(a.get()));
    m.removeDefenseBattleUnit(a.get());
    EXPECT_FALSE(m.isInDefenseBattleUnit(a.get())) << "an absent fighter changes nothing";
    m.addDefenseBattleUnit(a.get());
    m.clearAttackDefenseMap();
    EXPECT_FALSE(m.isInDefenseBattleUnit(a.get()));
}

class BattleOver : public BattleTest {
protected:
    // The order matters: clearing first drops earlier battles and fighter entries, and the step is
    // kept only because a battle and a round are open. The damage total of 1000 is set apart from
    // the step's 150, so the tests can tell which of the two a field carries.
    BattleOver()
    {
        auto* record = manager().getBattleRecord();
        record->clearData();
        record->initBattleUnitInfo({}, {}, nullptr);
        record->startNewBattle();
        record->startNewRound();
        record->addBattleStep(step(0, 1, {{{3, 0, 150, 0, 0}}}));
        manager().setAllHurtValue(1000);
    }

    // The dead count is part of the record's bytes, so each case passes the same number here as to
    // battleOverRequest.
    std::string recordBytes(int deadNum)
    {
        manager().getBattleRecord()->setDeadNum(deadNum);
        ZByteBuffer out;
        manager().getBattleRecord()->getBattleRecordData(&out);
        return bytesOf(out);
    }
};

// The outcome is written as 0 for a win and 1 for a loss, the reverse of the bool passed in.
TEST_F(BattleOver, TheBodyDependsOnTypeAndOutcome)
{
    // Module 4, command 3, then the add-friend flag and the outcome; a lost stage or arena battle ends there.
    EXPECT_EQ(bytesOf(*zbattle::battleOverRequest(false, ZBattleManager::Dungeon, true, 0)),
              Wire().i16(4).i16(3).i32(1).i32(1).bytes());
    EXPECT_EQ(bytesOf(*zbattle::battleOverRequest(false, ZBattleManager::Arena, false, 0)),
              Wire().i16(4).i16(3).i32(0).i32(1).bytes());
    // A won battle that is not a space rift carries the record right after the outcome, without
    // damage total or check value.
    EXPECT_EQ(bytesOf(*zbattle::battleOverRequest(true, ZBattleManager::ArenaRevenge, false, 1)),
              Wire().i16(4).i16(3).i32(0).i32(0).raw(recordBytes(1)).bytes());
    // A space rift always carries the damage total, its check value (1000 x 7919 / 13 = 609153) and the record.
    EXPECT_EQ(bytesOf(*zbattle::battleOverRequest(false, ZBattleManager::SpaceRift, false, 3)),
              Wire().i16(4).i16(3).i32(0).i32(1).i64(1000).i64(609153).raw(recordBytes(3)).bytes());
    EXPECT_EQ(bytesOf(*zbattle::battleOverRequest(true, ZBattleManager::SpaceRift, true, 0)),
              Wire().i16(4).i16(3).i32(1).i32(0).i64(1000).i64(609153).raw(recordBytes(0)).bytes());
}

// After status and result come the two levels as 32-bit numbers, then four pairs of 64-bit values,
// each before and after. The second pair is the gold, 2000 to 2500, and the last is 7 to 12.
TEST_F(BattleOver, OnlyAZeroStatusAndResultWin)
{
    const auto won = Wire().i32(0).i32(0).i32(5).i32(6);
    auto reply = won;
    for (int64_t v : {100, 900, 2000, 2500, 10, 40, 7, 12})
        reply.i64(v);
    auto buf = reply.buffer();
    const auto read = zbattle::SBattleOverReply::read(&buf);
    EXPECT_TRUE(read.won);
    EXPECT_EQ(read.levelBefore, 5);
    EXPECT_EQ(read.levelAfter, 6);
    EXPECT_EQ(read.goldAfter - read.goldBefore, 500);
    EXPECT_EQ(read.fourthAfter - read.fourthBefore, 5);

    // One body has a bad status, the other a bad result; either alone is enough to lose. The 5
    // that follows would become the level if reading went on, but the level keeps its default of
    // 1.
    for (const auto& refused : {Wire().i32(3).i32(0).i32(5), Wire().i32(0).i32(1).i32(5)}) {
        auto body = refused.buffer();
        const auto lost = zbattle::SBattleOverReply::read(&body);
        EXPECT_FALSE(lost.won);
        EXPECT_EQ(lost.levelBefore, 1) << "nothing more is read";
        EXPECT_EQ(lost.fourthAfter - lost.fourthBefore, 0);
    }
}

TEST_F(BattleOver, TheServerReadsTheResultAndRefusesStructuralFaults)
{
    // The body after module and command, as the server gets it.
    const auto body = [](bool won, int type, int dead) {
        return bytesOf(*zbattle::battleOverRequest(won, type, true, dead)).substr(4);
    };
    // The buffer is built anew from the string for each call, so one body can be read several
    // times and as different battle types.
    const auto read = [](const std::string& bytes, int type, std::string* fault = nullptr) {
        ZByteBuffer buffer(bytes);
        return localserver::BattleResult::read(buffer, type, fault);
    };
    const auto rift = read(body(false, ZBattleManager::SpaceRift, 2), ZBattleManager::SpaceRift);
    ASSERT_TRUE(rift);
    EXPECT_FALSE(rift->won);
    EXPECT_TRUE(rift->addFriend);
    EXPECT_EQ(rift->damageTotal, 1000);
    EXPECT_EQ(rift->deadNum, 2);
    ASSERT_EQ(rift->stepCount(), 1);
    // This name hides the step() helper for the rest of the test. It refers into rift, and its
    // verification length is used below to find offsets in another body, which works because both
    // bodies carry the same recorded step.
    const auto& step = rift->battles.at(0).at(0).at(0);
    EXPECT_EQ(step.rows.at(0).at(0).defensePos, 3);
    EXPECT_EQ(step.rows.at(0).at(0).value, 150);
    EXPECT_EQ(rift->playerRowTotal(), 150);
    const auto lost = read(body(false, ZBattleManager::Dungeon, 0), ZBattleManager::Dungeon);
    ASSERT_TRUE(lost);
    EXPECT_FALSE(lost->hasRecord);

    const std::string won = body(true, ZBattleManager::Dungeon, 1);
    // The unchanged body must be accepted first; otherwise the refusals below would prove nothing
    // about the single change made in each copy.
    ASSERT_TRUE(read(won, ZBattleManager::Dungeon));
    // The step's verification is its last field; its value 150 sits after the attacker, kind, anger and counts.
    const size_t verificationAt = won.size() - 1;
    std::string badVerification = won;
    badVerification[verificationAt] ^= 1;
    std::string badAttacker = won;
    // Counted back from the end, past the last step: 2 bytes of text length, the verification, 10
    // for the entry (2 + 4 + 4), 2 for the entry count, 2 for the row count and 10 for the five
    // numbers. That lands on the first byte of the attacker's position. A change to the step's
    // layout must be followed here.
    const size_t stepAt = won.size() - 2 - step.verification.size() - 10 - 2 - 2 - 10;
    badAttacker[stepAt] = 9;
    std::string badRiftCheck = body(true, ZBattleManager::SpaceRift, 0);
    // Byte 16 is the first of the check value: the friend flag takes bytes 0 to 3, the outcome 4
    // to 7 and the damage total 8 to 15.
    badRiftCheck[16] ^= 1;
    // The type is the one the server is told to expect, not one found in the bytes. The last case
    // sends the accepted stage body unchanged and is refused only because it is read as a space
    // rift.
    const struct {
        const char* fault;
        std::string bytes;
        int type;
    } faults[] = {
        {"cut short", won.substr(0, won.size() - 3), ZBattleManager::Dungeon},
        {"a byte too many", won + '\0', ZBattleManager::Dungeon},
        {"a won stage without its record", won.substr(0, 8), ZBattleManager::Dungeon},
        {"a verification that does not match", badVerification, ZBattleManager::Dungeon},
        {"an attacker off the field", badAttacker, ZBattleManager::Dungeon},
        {"a check value that does not match", badRiftCheck, ZBattleManager::SpaceRift},
        {"a rift result without its total", won, ZBattleManager::SpaceRift},
    };
    // A refusal must also give a reason. Only its presence is checked, so the wording can change
    // freely.
    for (const auto& f : faults) {
        std::string why;
        EXPECT_FALSE(read(f.bytes, f.type, &why)) << f.fault;
        EXPECT_FALSE(why.empty()) << f.fault;
    }
}

}
