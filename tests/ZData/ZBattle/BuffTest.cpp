#include "BattleFixture.h"

using namespace battletest;

namespace {

enum Moment { RoundEnd = 0, RoundStart = 1, AfterAttack = 2 };

/// The player's fighter at 0 with figures and cards, against a wave of two enemies at 3 and 4 that the battle
/// manager holds.
class Buffs : public BattleTest {
protected:
    Buffs()
    {
        // Kind, replaces its kind, moment, given at the start.
        buffRules({{ZSkillBuff::AttackUp, 1, 1, 0},
                   {ZSkillBuff::DefenseUp, 0, 1, 0},
                   {ZSkillBuff::DefenseDown, 1, 1, 1},
                   {ZSkillBuff::AngerUp, 1, 1, 0},
                   {ZSkillBuff::AngerDown, 1, 1, 0},
                   {ZSkillBuff::Bleed, 1, 1, 0},
                   {ZSkillBuff::Poison, 1, 0, 0},
                   {ZSkillBuff::NoAttack, 1, 2, 0},
                   {ZSkillBuff::Cleanse, 1, 1, 0},
                   {ZSkillBuff::NoAnger, 1, 1, 0},
                   {ZSkillBuff::Drain, 1, 0, 0},
                   {ZSkillBuff::HealOverTime, 1, 1, 0}});
        ZBattleManager::Waves players(1);
        players[0].push_back(fighter(0, {.hp = 1000, .attack = 1000}));
        ZBattleManager::Waves enemies(1);
        enemies[0].push_back(fighter(3, {.hp = 2000}, 2));
        enemies[0].push_back(fighter(4, {.hp = 2000}, 3));
        manager().initMyBattleUnit(std::move(players));
        manager().initEnemyBattleUnit(std::move(enemies));
        user = manager().myWaves[0][0].get();
        enemy = manager().enemyWaves[0][0].get();
        other = manager().enemyWaves[0][1].get();
        bind(*user, scene, roles[0], cards[0]);
        bind(*enemy, scene, roles[3], cards[3]);
        bind(*other, scene, roles[4], cards[4]);
        manager().getBattleRecord()->startNewBattle();
        manager().getBattleRecord()->startNewRound();
        randoms({0});
        // No element rule, so that damage is the attack against the defence alone.
        scene->type = ZBattleManager::ArenaRevenge;
    }

    /// A normal skill of the user that carries a buff.
    void skillWithBuff(std::unique_ptr<ZSkillBuff> b, int targetKind, SkillSetup setup = {})
    {
        b->targetKind = targetKind;
        user->normalSkill = skill(setup);
        user->normalSkill->buff = std::move(b);
    }

    void strike()
    {
        user->attackBattleUnit(1);
        user->defenseBattleUnitHurt(0);
        user->attackBattleUnitComplete();
    }

    engine::Ref<FakeScene> scene = engine::makeRef<FakeScene>();
    std::array<engine::Ref<FakeRole>, 5> roles{engine::makeRef<FakeRole>(), engine::makeRef<FakeRole>(),
                                               engine::makeRef<FakeRole>(), engine::makeRef<FakeRole>(),
                                               engine::makeRef<FakeRole>()};
    std::array<engine::Ref<FakeCard>, 5> cards{engine::makeRef<FakeCard>(), engine::makeRef<FakeCard>(),
                                               engine::makeRef<FakeCard>(), engine::makeRef<FakeCard>(),
                                               engine::makeRef<FakeCard>()};
    ZBattleUnit* user = nullptr;
    ZBattleUnit* enemy = nullptr;
    ZBattleUnit* other = nullptr;
};

TEST_F(Buffs, ABleedGrowsWithTheDamageItsHolderTakes)
{
    // Handed out at the end of an attack that dealt 1000: value + extra = 100 per mille of 1000 is 100.
    auto bleed = buff(ZSkillBuff::Bleed, 1, 90, 3);
    bleed->extraValue = 10;
    skillWithBuff(std::move(bleed), 2);
    strike();
    EXPECT_EQ(enemy->curHp, 1000);
    ASSERT_EQ(enemy->skillBuffs.size(), 1u);
    EXPECT_EQ(enemy->skillBuffs[0]->formulaValue, 1000);
    roles[3]->calls.clear();
    enemy->buffExecution(RoundStart);
    EXPECT_EQ(enemy->curHp, 900);
    EXPECT_EQ(roles[3]->calls, (Calls{"sub 100"}));

    // 500 more damage from an attack without a buff: the bleed now deals (1000 + 500) x 100 / 1000.
    user->normalSkill = skill({.value = 500});
    strike();
    EXPECT_EQ(enemy->skillBuffs[0]->formulaValue, 1500);
    enemy->buffExecution(RoundEnd);
    EXPECT_EQ(enemy->curHp, 400) << "not its moment";
    enemy->buffExecution(RoundStart);
    EXPECT_EQ(enemy->curHp, 250);
    // Never below 0.
    enemy->curHp = 30;
    enemy->buffExecution(RoundStart);
    EXPECT_EQ(enemy->curHp, 0);
}

TEST_F(Buffs, APoisonInTheWrongModeDealsNothingButShowsItsValue)
{
    enemy->addSkillBuff(buff(ZSkillBuff::Poison, 1, 80));
    enemy->buffExecution(RoundEnd);
    EXPECT_EQ(enemy->curHp, 2000);
    EXPECT_EQ(roles[3]->calls, (Calls{"sub 80"}));
    enemy->skillBuffs[0]->valueMode = 2;
    enemy->skillBuffs[0]->extraValue = 1000;
    enemy->buffExecution(RoundEnd);
    EXPECT_EQ(enemy->curHp, 1920) << "the flat value, without the extra value";
}

TEST_F(Buffs, ReplacingFollowsTheKindsRule)
{
    // Defence up does not replace its kind: both count. Attack up does: only the newest stays.
    enemy->addSkillBuff(buff(ZSkillBuff::DefenseUp, 2, 10));
    enemy->addSkillBuff(buff(ZSkillBuff::DefenseUp, 2, 20));
    EXPECT_EQ(enemy->getDefense(), 30);
    enemy->addSkillBuff(buff(ZSkillBuff::AttackUp, 2, 10));
    enemy->addSkillBuff(buff(ZSkillBuff::AttackUp, 2, 20));
    EXPECT_EQ(enemy->getAttack(), 100 + 20);
    EXPECT_EQ(enemy->skillBuffs.size(), 3u);
    // Own buffs always replace their kind.
    enemy->addSelfBuff(buff(ZSkillBuff::DefenseUp, 2, 5));
    enemy->addSelfBuff(buff(ZSkillBuff::DefenseUp, 2, 7));
    EXPECT_EQ(enemy->selfBuffs.size(), 1u);
    EXPECT_EQ(enemy->getDefense(), 37);
}

TEST_F(Buffs, ABuffArrivesWithItsAnimationIconAndSound)
{
    auto shield = buff(ZSkillBuff::DefenseUp, 2, 10);
    shield->armatureInfo = "ea/shield.ExportJson,100;loop";
    shield->iconName = "shield.png";
    shield->soundName = "music/buff.mp3";
    enemy->addSkillBuff(std::make_unique<ZSkillBuff>(shield.get()));
    EXPECT_EQ(roles[3]->calls, (Calls{"armature ea/shield.ExportJson,100 loop", "refreshBuffs"}));
    EXPECT_EQ(cards[3]->calls, (Calls{"icon", "refreshBuffs"}));
    EXPECT_EQ(sounds, (std::vector<std::string>{"music/buff.mp3"}));

    // A file that cannot be loaded is logged; the buff works on. A sound "0" is none.
    roles[3]->loads = false;
    shield->soundName = "0";
    enemy->addSkillBuff(std::make_unique<ZSkillBuff>(shield.get()));
    EXPECT_EQ(errors, (std::vector<std::string>{"===========ea/shield.ExportJson,100;loop is null"}));
    EXPECT_EQ(sounds.size(), 1u);
    EXPECT_EQ(enemy->getDefense(), 20);
}

TEST_F(Buffs, ACleanseActsAtRoundMomentsOnly)
{
    enemy->addSkillBuff(buff(ZSkillBuff::Cleanse));
    enemy->addSkillBuff(buff(ZSkillBuff::AttackUp, 2, 10));
    enemy->addSkillBuff(buff(ZSkillBuff::DefenseDown, 2, 5));
    enemy->addSkillBuff(buff(ZSkillBuff::NoAttack));
    enemy->buffExecution(AfterAttack);
    EXPECT_EQ(enemy->getDefense(), -5) << "no cleanse after an attack";
    EXPECT_EQ(enemy->delayBuffs.size(), 1u) << "the stun of moment 2 moved to the delayed list";
    enemy->buffExecution(RoundEnd);
    ASSERT_EQ(enemy->skillBuffs.size(), 2u);
    EXPECT_TRUE(enemy->skillBuffs[0]->isClearBadBuff());
    EXPECT_EQ(enemy->skillBuffs[1]->buffType, ZSkillBuff::AttackUp) << "good buffs stay";
    // The delayed list loses its bad buffs at the next round start.
    enemy->deleteDelaySkillBuffVector();
    EXPECT_TRUE(enemy->delayBuffs.empty());
}

TEST_F(Buffs, AngerBuffsAndTheNoAngerBuff)
{
    enemy->angerSkill = skill({});
    enemy->curAnger = 50;
    enemy->addSkillBuff(buff(ZSkillBuff::AngerUp, 2, 30));
    enemy->buffExecution(RoundStart);
    EXPECT_EQ(enemy->curAnger, 80);
    // Under a no-anger buff the gain does nothing, the loss still lowers.
    enemy->addSkillBuff(buff(ZSkillBuff::NoAnger));
    enemy->addSkillBuff(buff(ZSkillBuff::AngerDown, 2, 45));
    enemy->buffExecution(RoundStart);
    EXPECT_EQ(enemy->curAnger, 35);
    // A holder without a special skill ends at 0 either way.
    other->curAnger = 40;
    other->addSkillBuff(buff(ZSkillBuff::AngerUp, 2, 30));
    other->buffExecution(RoundStart);
    EXPECT_EQ(other->curAnger, 0);
    // Another value mode does nothing.
    enemy->skillBuffs.clear();
    enemy->addSkillBuff(buff(ZSkillBuff::AngerDown, 1, 45));
    enemy->buffExecution(RoundStart);
    EXPECT_EQ(enemy->curAnger, 35);
}

TEST_F(Buffs, BuffsCountDownAndExpire)
{
    enemy->addSelfBuff(buff(ZSkillBuff::AttackUp, 2, 10, 1));
    enemy->addSkillBuff(buff(ZSkillBuff::DefenseUp, 2, 10, 2));
    enemy->buffCdSubOne();
    EXPECT_TRUE(enemy->selfBuffs.empty());
    EXPECT_EQ(enemy->skillBuffs.size(), 1u);
    EXPECT_TRUE(cards[3]->calls.empty()) << "no received buff went";
    enemy->buffCdSubOne();
    EXPECT_TRUE(enemy->skillBuffs.empty());
    EXPECT_EQ(cards[3]->calls, (Calls{"refreshBuffs"}));
    enemy->addSkillBuff(buff(ZSkillBuff::DefenseUp));
    enemy->addSelfBuff(buff(ZSkillBuff::DefenseUp));
    enemy->clearAllSkillBuff();
    EXPECT_TRUE(enemy->skillBuffs.empty() && enemy->selfBuffs.empty());
}

TEST_F(Buffs, TheSideThatActsSecondKeepsItsBuffsARoundLonger)
{
    struct Case {
        int userPos;
        bool playerFirst;
        int kind;
        int32_t rounds;
    };
    const Case cases[] = {
        {0, true, ZSkillBuff::DefenseUp, 2},     // the player first: its buffs keep their rounds
        {0, false, ZSkillBuff::DefenseUp, 3},    // the player second: one more
        {3, true, ZSkillBuff::DefenseUp, 3},     // the enemy second
        {6, false, ZSkillBuff::DefenseUp, 2},    // the friend never
        {0, false, ZSkillBuff::AngerDown, 2},    // these kinds never
        {0, false, ZSkillBuff::Bleed, 2},        //
        {0, false, ZSkillBuff::Drain, 2},        //
        {0, false, ZSkillBuff::HealOverTime, 2}, //
    };
    for (const auto& c : cases) {
        user->pos = c.userPos;
        scene->playerFirst = c.playerFirst;
        user->normalSkill = skill({});
        user->normalSkill->buff = buff(c.kind, 2, 10, 2);
        other->skillBuffs.clear();
        user->addSkillBuffToBattleUnit(user, other, user->normalSkill.get(), false);
        ASSERT_EQ(other->skillBuffs.size(), 1u);
        EXPECT_EQ(other->skillBuffs[0]->roundNum, c.rounds) << c.userPos << " " << c.kind;
        EXPECT_EQ(other->skillBuffs[0]->roundLeft, c.rounds);
    }
}

TEST_F(Buffs, FormulaValuesComeFromTheUsersStep)
{
    // The user's current step dealt 300 to position 3 and 200 to position 4.
    user->battleStep.defenseRows = {{{3, 0, 300, 0, 0}, {4, 0, 200, 0, 0}}};
    const auto formulaOf = [&](int kind, bool atStart) {
        user->normalSkill = skill({});
        user->normalSkill->buff = buff(kind, 2, 10, 2);
        enemy->skillBuffs.clear();
        user->addSkillBuffToBattleUnit(user, enemy, user->normalSkill.get(), atStart);
        return enemy->skillBuffs[0]->formulaValue;
    };
    EXPECT_EQ(formulaOf(ZSkillBuff::Bleed, false), 300) << "what the receiver took";
    EXPECT_EQ(formulaOf(ZSkillBuff::Drain, false), 500) << "all the step put out";
    EXPECT_EQ(formulaOf(ZSkillBuff::Drain, true), 300) << "at the start: the receiver's share of the last attack";
    EXPECT_EQ(formulaOf(ZSkillBuff::HealOverTime, true), 1000) << "the user's attack";
    EXPECT_EQ(formulaOf(ZSkillBuff::Poison, false), 0);
}

TEST_F(Buffs, ADrainHealsByWhatItsHoldersAttacksPutOut)
{
    user->curHp = 100;
    user->skillBuffs.push_back(buff(ZSkillBuff::Drain, 1, 500, 3));
    // Each attack starts the gathering anew; a strike of 1000 heals 1000 x 500 / 1000 at the round's end.
    strike();
    strike();
    EXPECT_EQ(user->skillBuffs[0]->formulaValue, 1000);
    user->buffExecution(RoundEnd);
    EXPECT_EQ(user->curHp, 600);
    EXPECT_EQ(roles[0]->calls.back(), "add 500");
    user->skillBuffs[0]->formulaValue = 4000;
    user->buffExecution(RoundEnd);
    EXPECT_EQ(user->curHp, 1000) << "up to the maximum";
}

TEST_F(Buffs, TargetKindsNameTheReceivers)
{
    struct Case {
        int targetKind;
        int element;
        std::vector<ZBattleUnit*> receivers;
    };
    // The user strikes enemy 3; its side is the player's team, the other side the enemy wave (elements 2 and 3).
    other->curHp = 0;
    const Case cases[] = {
        {1, 0, {user}},  {2, 0, {enemy}}, {3, 0, {user}}, {4, 0, {enemy}}, // the fallen enemy 4 gets nothing
        {6, 2, {enemy}}, {6, 3, {}},      {5, 1, {user}}, {7, 0, {}},
    };
    for (const auto& c : cases) {
        enemy->curHp = 2000;
        for (ZBattleUnit* u : {user, enemy, other})
            u->skillBuffs.clear();
        auto b = buff(ZSkillBuff::DefenseUp, 2, 10);
        b->buffElement = c.element;
        skillWithBuff(std::move(b), c.targetKind);
        user->attackBattleUnit(1);
        user->attackBattleUnitComplete();
        std::vector<ZBattleUnit*> got;
        for (ZBattleUnit* u : {user, enemy, other})
            if (!u->skillBuffs.empty())
                got.push_back(u);
        EXPECT_EQ(got, c.receivers) << "target kind " << c.targetKind;
    }
}

TEST_F(Buffs, ABuffGivenAtTheStartCountsForTheResolution)
{
    // Defence down by 2000 is handed to the target before the attack is resolved: defence 1000 gives 750.
    enemy->defenseBase = 3000;
    skillWithBuff(buff(ZSkillBuff::DefenseDown, 2, 2000), 2);
    user->attackBattleUnit(1);
    EXPECT_EQ(user->battleStep.defenseRows[0][0].value, 750);
    user->attackBattleUnitComplete();
    // An attack-up given at the end counts from the next attack on.
    enemy->skillBuffs.clear();
    enemy->curHp = 2000;
    skillWithBuff(buff(ZSkillBuff::AttackUp, 2, 1000), 1);
    strike();
    EXPECT_EQ(enemy->curHp, 1500);
    strike();
    EXPECT_EQ(enemy->curHp, 500) << "attack 2000 against defence 3000";
}

TEST_F(Buffs, BuffsActAndExpireOverRounds)
{
    // Three rounds as the turn loop runs them: at the round start the delayed bad buffs go, then moment 1 for the
    // living; every attack ends with moment 2 for every card; at the round end moment 0, then the countdown.
    scene->field.cards = {user, nullptr, nullptr, enemy, other, nullptr};
    const auto roundStart = [&] {
        for (ZBattleUnit* u : scene->field.cards)
            if (u) {
                u->deleteDelaySkillBuffVector();
                if (u->isLiving())
                    u->buffExecution(RoundStart);
            }
    };
    const auto roundEnd = [&] {
        for (ZBattleUnit* u : scene->field.cards)
            if (u) {
                if (u->isLiving())
                    u->buffExecution(RoundEnd);
                u->buffCdSubOne();
            }
    };
    // Round 1: a strike of 1000 hands enemy 3 a bleed of 100 per mille for two rounds, acting at round starts.
    skillWithBuff(buff(ZSkillBuff::Bleed, 1, 100, 2), 2);
    roundStart();
    strike();
    EXPECT_EQ(enemy->curHp, 1000);
    roundEnd();
    ASSERT_EQ(enemy->skillBuffs.size(), 1u);
    EXPECT_EQ(enemy->skillBuffs[0]->roundLeft, 1);
    // Round 2: the bleed deals 100, then runs out at the round's end.
    roundStart();
    EXPECT_EQ(enemy->curHp, 900);
    roundEnd();
    EXPECT_TRUE(enemy->skillBuffs.empty());
    // Round 3: nothing acts. A stun of moment 2 given now leaves the received list after its own attack.
    roundStart();
    EXPECT_EQ(enemy->curHp, 900);
    skillWithBuff(buff(ZSkillBuff::NoAttack, 2, 0, 1), 2, {.value = 0});
    strike();
    EXPECT_TRUE(enemy->isCanAttack()) << "a delayed buff no longer counts";
    EXPECT_EQ(enemy->delayBuffs.size(), 1u);
    roundEnd();
    roundStart();
    EXPECT_TRUE(enemy->delayBuffs.empty());
}

}
