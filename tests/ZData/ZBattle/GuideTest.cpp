#include "BattleFixture.h"

#include "ZData/ZBattle/ZBattleGuide.h"

using namespace battletest;

namespace {

using Rows = std::vector<ZBattleRecord::SBRBSDefenseRow>;

class GuidedBattle : public BattleTest {
protected:
    GuidedBattle()
    {
        buffRules({});
        attacker = fighter(0, {.attack = 1000});
        attacker->angerSkill = skill({.effectKind = 2, .hits = 3});
        attacker->curAnger = 100;
        enemy = fighter(3, {.hp = 2000});
        other = fighter(4, {.hp = 2000});
        bind(*attacker, scene);
        bind(*enemy, scene);
        bind(*other, scene);
        manager().getBattleRecord()->startNewBattle();
        manager().getBattleRecord()->startNewRound();
        randoms({0});
    }

    const ZBattleRecord::SBRBattleStep& recorded() { return *manager().getBattleRecord()->battles[0][0].back(); }

    engine::Ref<FakeScene> scene = engine::makeRef<FakeScene>();
    std::unique_ptr<ZBattleUnit> attacker;
    std::unique_ptr<ZBattleUnit> enemy;
    std::unique_ptr<ZBattleUnit> other;
};

TEST_F(GuidedBattle, ALessonScriptsAngerAndDamage)
{
    // Mode 1 shares out the amount: 300 / 3 + 3 + 1 = 104 for each target in each of the skill's 3 rows.
    guideRow(25, "5,10,20,1,1,300");
    guideOpen = 25;
    attacker->attackBattleUnit(2);
    const auto& step = recorded();
    EXPECT_EQ((std::array{step.angerCost, step.angerGain, step.angerGiven}), (std::array{5, 10, 20}));
    const ZBattleRecord::SBRBSDefenseRow row{{3, 1, 104, 0, 0}, {4, 1, 104, 0, 0}};
    EXPECT_EQ(step.defenseRows, (Rows{row, row, row}));
    EXPECT_EQ(attacker->battleStep.defenseRows, step.defenseRows);
    EXPECT_FALSE(step.verification.empty());

    // Mode 2 takes a percentage of each target's maximum HP: 50 x 2000 / 3 / 100 + 3 + 1 = 337.
    guideRow(26, "0,0,0,0,2,50");
    guideOpen = 26;
    attacker->attackBattleUnit(2);
    EXPECT_EQ(recorded().defenseRows[2][1], (ZBattleRecord::SBRBSDefenseInfo{4, 0, 337, 0, 0}));
}

TEST_F(GuidedBattle, TheKeyIsTheLastStepDuringTheOneKeyLesson)
{
    struct Case {
        int open;
        int last;
        int keyUsed; // 0: no override
        int lastAfter;
    };
    const Case cases[] = {
        {0, 59, 59, 60}, {0, 60, 60, 61}, {0, 61, 61, 61}, {32, 31, 31, 31},
        {33, 0, 33, 0},  {40, 0, 0, 0},   {0, 58, 0, 58},  {57, 58, 57, 58},
    };
    for (int step : {31, 33, 57, 59, 60, 61})
        guideRow(step, fmt::format("0,0,0,0,1,{}", step * 100));
    for (const auto& c : cases) {
        guideOpen = c.open;
        guideLast = c.last;
        attacker->attackBattleUnit(2);
        // Mode 1 with 3 rows: amount / 3 + 4, so the amount names the key.
        const int32_t value = recorded().defenseRows[0][0].value;
        if (c.keyUsed)
            EXPECT_EQ(value, c.keyUsed * 100 / 3 + 4) << c.open << " " << c.last;
        else
            EXPECT_EQ(value, 1000) << "as resolved: attack 1000 against no defence " << c.open << " " << c.last;
        EXPECT_EQ(guideLast, c.lastAfter);
        attacker->attackBattleUnitComplete();
        enemy->curHp = other->curHp = 2000;
    }
}

TEST_F(GuidedBattle, NoOverrideWithoutASkillOrAFullScript)
{
    // A charge at the one-key lesson's last step has no skill: it is recorded as it is, kind 0 without rows.
    guideRow(61, "0,0,0,0,1,900");
    guideLast = 61;
    attacker->attackBattleUnit(0);
    EXPECT_EQ(recorded().skillType, 0);
    EXPECT_TRUE(recorded().defenseRows.empty());
    attacker->attackBattleUnitComplete();

    // A script of five numbers, or none at all, changes nothing.
    guideLast = 0;
    guideOpen = 27;
    guideRow(27, "5,10,20,1,1");
    attacker->attackBattleUnit(2);
    EXPECT_EQ(recorded().angerCost, 0);
    EXPECT_EQ(recorded().defenseRows[0][0].value, 1000);
    attacker->attackBattleUnitComplete();
    enemy->curHp = other->curHp = 2000;
    guideOpen = 28;
    attacker->attackBattleUnit(2);
    EXPECT_EQ(recorded().defenseRows[0][0].value, 1000) << "no row";
}

TEST_F(GuidedBattle, AScriptedAttackStillDrawsFromTheList)
{
    // The resolution runs before the script replaces it, so the list advances as in any attack.
    enemy->dodgeBase = 500;
    other->dodgeBase = 500;
    randoms({1, 2, 3, 4, 5, 6, 7});
    guideRow(29, "0,0,0,0,1,30");
    guideOpen = 29;
    attacker->attackBattleUnit(2);
    EXPECT_EQ(manager().randomCursor, 6) << "a dodge draw per target and row (hit 0 against dodge 500)";
}

TEST_F(GuidedBattle, AChargeGainsTheLessonsAnger)
{
    struct Case {
        int last;
        const char* script;
        bool special;
        int32_t expected;
    };
    const Case cases[] = {
        {52, "0,35,0,0,0,0", true, 45}, // the second number of the script
        {53, "", true, 60},             // a script without a second number: the usual 50
        {54, nullptr, true, 60},        // no row
        {51, "0,35", true, 60},         // outside the lesson
        {52, "0,35", false, 0},         // no special skill, no anger
    };
    for (const auto& c : cases) {
        if (c.script)
            guideRow(c.last, c.script);
        guideLast = c.last;
        attacker->angerSkill = c.special ? skill({}) : nullptr;
        attacker->curAnger = 10;
        attacker->addChargeAnger();
        EXPECT_EQ(attacker->curAnger, c.expected) << c.last;
    }
    attacker->angerSkill = skill({});
    attacker->skillBuffs.push_back(buff(ZSkillBuff::NoAnger));
    attacker->curAnger = 10;
    attacker->addChargeAnger();
    EXPECT_EQ(attacker->curAnger, 10);
}

}
