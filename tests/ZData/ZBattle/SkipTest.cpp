#include "BattleFixture.h"

#include "ZData/ZBattle/ZBattleSkip.h"

using namespace battletest;

namespace {

using zbattle::ZBattleSkip;

/// Fighters without dodge or crit, so that nothing is drawn, and of one element, so that arena restraint is neutral.
class Skip : public BattleTest {
protected:
    Skip()
    {
        buffRules({});
        randoms({0});
        manager().getBattleRecord()->startNewBattle();
        manager().getBattleRecord()->startNewRound();
        state.layer = scene.get();
    }

    /// A fighter whose normal attack deals its attack in full and gains 50 anger, with a special on all enemies.
    static std::unique_ptr<ZBattleUnit> fighterOf(int pos, int hp, int attack, int rate)
    {
        auto u = fighter(pos, {.hp = hp, .attack = attack, .rate = rate});
        u->normalSkill = skill({.angerGain = 50});
        u->angerSkill = skill({.effectKind = 2, .angerCost = 100});
        return u;
    }

    ZBattleManager::Wave wave(std::vector<std::unique_ptr<ZBattleUnit>> units)
    {
        ZBattleManager::Wave w;
        for (auto& u : units)
            w.push_back(std::move(u));
        return w;
    }

    ZBattleUnit& mine(size_t team, size_t place) { return *manager().myWaves[team][place]; }
    ZBattleUnit& theirs(size_t w, size_t place) { return *manager().enemyWaves[w][place]; }
    const ZBattleRecord::SBRBattle& battle(size_t i) { return manager().getBattleRecord()->battles.at(i); }

    engine::Ref<FakeScene> scene = engine::makeRef<FakeScene>();
    zbattle::SSkipState state;
};

std::vector<int> attackers(const ZBattleRecord::SBRRound& round)
{
    std::vector<int> positions;
    for (const auto& step : round)
        positions.push_back(step->attackPos);
    return positions;
}

TEST_F(Skip, FinishesTheTurnThenPlaysHalvesToTheEnd)
{
    ZBattleManager::Waves teams;
    std::vector<std::unique_ptr<ZBattleUnit>> t;
    t.push_back(fighterOf(0, 1000, 1000, 200));
    t.push_back(fighterOf(1, 500, 500, 100));
    teams.push_back(wave(std::move(t)));
    ZBattleManager::Waves waves;
    std::vector<std::unique_ptr<ZBattleUnit>> w1;
    w1.push_back(fighterOf(3, 1200, 400, 100));
    w1.push_back(fighterOf(4, 300, 100, 100));
    waves.push_back(wave(std::move(w1)));
    std::vector<std::unique_ptr<ZBattleUnit>> w2;
    w2.push_back(fighterOf(0, 800, 400, 100));
    waves.push_back(wave(std::move(w2)));
    manager().initMyBattleUnit(std::move(teams));
    manager().initEnemyBattleUnit(std::move(waves));

    // The player's turn is under way and nobody has acted. A hits X (1200 - 1000), B kills Y (300 - 500 is 0);
    // the enemy half: X hits A (1000 - 400), Y is dead. The player's half: A kills X, which brings wave 2: Z
    // takes place 0 as position 3; speed 300 against 100 gives the player the first strike. B hits Z (800 - 500);
    // the enemy half: Z hits A (600 - 400); the player's half: A's anger is 50 + 50, so it uses its special on
    // every enemy and wins.
    EXPECT_TRUE(ZBattleSkip::leapfrogBattle(state));
    EXPECT_EQ(state.waveNum, 2);
    EXPECT_EQ(theirs(1, 0).pos, 3);
    EXPECT_EQ(theirs(1, 0).battleLayer.get(), scene.get());
    EXPECT_EQ(
        (std::array{mine(0, 0).curHp, mine(0, 1).curHp, theirs(0, 0).curHp, theirs(0, 1).curHp, theirs(1, 0).curHp}),
        (std::array{200, 500, 0, 0, 0}));
    EXPECT_EQ(mine(0, 0).curAnger, 0) << "one anger change per attack: gain 0 - cost 100";
    EXPECT_EQ(mine(0, 1).curAnger, 100);
    // Each wave is a battle of the record, and the rest of a wave lands in one round.
    ASSERT_EQ(manager().getBattleRecord()->battles.size(), 2u);
    ASSERT_EQ(battle(0).size(), 1u);
    EXPECT_EQ(attackers(battle(0)[0]), (std::vector<int>{0, 1, 3, 0}));
    ASSERT_EQ(battle(1).size(), 1u);
    EXPECT_EQ(attackers(battle(1)[0]), (std::vector<int>{1, 3, 0}));
    EXPECT_EQ(battle(1)[0][2]->skillType, 2);
    EXPECT_EQ(state.friendCountdown, 3 - 4) << "one less after each of the four halves";
}

TEST_F(Skip, AFallenTeamGivesWayToTheNextAndTheLastLoses)
{
    ZBattleManager::Waves teams;
    for (int hp : {100, 100}) {
        std::vector<std::unique_ptr<ZBattleUnit>> t;
        t.push_back(fighterOf(0, hp, 10, 100));
        teams.push_back(wave(std::move(t)));
    }
    manager().myWaves = std::move(teams);
    ZBattleManager::Waves waves;
    std::vector<std::unique_ptr<ZBattleUnit>> w;
    w.push_back(fighterOf(3, 5000, 600, 100));
    waves.push_back(wave(std::move(w)));
    manager().enemyWaves = std::move(waves);
    manager().myWaves[1][0]->pos = 7;

    // The enemy's turn: its blow fells the first team, the second takes the field at place 0 and a new battle
    // opens; equal speeds give the player the first strike. Its 10 is no match: the next enemy blow ends it.
    state.leftTurn = false;
    state.leftFirst = false;
    EXPECT_FALSE(ZBattleSkip::leapfrogBattle(state));
    EXPECT_EQ(state.teamIndex, 1);
    EXPECT_EQ(mine(1, 0).pos, 0);
    EXPECT_EQ(mine(1, 0).curHp, 0);
    EXPECT_EQ(theirs(0, 0).curHp, 4990);
    ASSERT_EQ(manager().getBattleRecord()->battles.size(), 2u);
    EXPECT_EQ(attackers(battle(1)[0]), (std::vector<int>{0, 3}));
}

TEST_F(Skip, TheFriendNeedsFullAngerAndItsCountdown)
{
    ZBattleManager::Waves teams;
    std::vector<std::unique_ptr<ZBattleUnit>> t;
    t.push_back(fighterOf(0, 1000, 100, 100));
    teams.push_back(wave(std::move(t)));
    manager().myWaves = std::move(teams);
    ZBattleManager::Waves waves;
    std::vector<std::unique_ptr<ZBattleUnit>> w;
    w.push_back(fighterOf(3, 2500, 0, 100));
    waves.push_back(wave(std::move(w)));
    manager().enemyWaves = std::move(waves);
    manager().friendUnit = fighterOf(6, 1000, 1000, 100);
    manager().friendUnit->curAnger = 100;
    manager().friendUnit->angerSkill->angerCost = 0;

    // The countdown starts at 2 and falls by one a half; the friend strikes when it is below 1 and sets it to 3.
    // The player's fighter deals 100 a half, the friend 1000 to the only enemy.
    state.friendCountdown = 2;
    state.hasActed = {true, false, false, false, false, false};
    EXPECT_TRUE(ZBattleSkip::leapfrogBattle(state));
    const auto& steps = battle(0)[0];
    std::vector<int> order;
    for (const auto& s : steps)
        order.push_back(s->attackPos);
    // The turn under way ends at once, the fighter having acted. Halves, with the countdown after each: enemy (1),
    // player (0), enemy (-1), friend and player (3, then 2), enemy (1), player (0), enemy (-1), friend and player
    // (2), enemy (1), player: 2500 - 100 - 1100 - 100 - 1100 - 100 is 0.
    EXPECT_EQ(order, (std::vector<int>{3, 0, 3, 6, 0, 3, 0, 3, 6, 0, 3, 0}));
    EXPECT_EQ(theirs(0, 0).curHp, 0);
}

TEST_F(Skip, ABattleNobodyCanFinishIsLostAfterTwentyRounds)
{
    ZBattleManager::Waves teams;
    std::vector<std::unique_ptr<ZBattleUnit>> t;
    t.push_back(fighterOf(0, 1000, 0, 100));
    teams.push_back(wave(std::move(t)));
    manager().myWaves = std::move(teams);
    ZBattleManager::Waves waves;
    std::vector<std::unique_ptr<ZBattleUnit>> w;
    w.push_back(fighterOf(3, 1000, 0, 100));
    // Stunned for good: buffs neither act nor count down in the skip.
    w.back()->skillBuffs.push_back(buff(ZSkillBuff::NoAttack, 2, 0, 1));
    waves.push_back(wave(std::move(w)));
    manager().enemyWaves = std::move(waves);
    mine(0, 0).normalSkill = skill({.value = 0});
    mine(0, 0).angerSkill.reset();

    state.hasActed = {true, false, false, false, false, false};
    EXPECT_FALSE(ZBattleSkip::leapfrogBattle(state));
    EXPECT_EQ(battle(0)[0].size(), 20u) << "twenty player halves, the enemy never acts";
}

// The space rift pays by the damage total, which the skip must count as the animated hits do: the player's blows
// only, and only in a rift battle.
TEST_F(Skip, ARiftSkipCountsThePlayersBlowsIntoTheDamageTotal)
{
    for (const auto& [type, expected] : {std::pair{ZBattleManager::SpaceRift, 2000}, {ZBattleManager::Arena, 0}}) {
        SCOPED_TRACE(type);
        manager().getBattleRecord()->battles.clear();
        manager().getBattleRecord()->startNewBattle();
        manager().getBattleRecord()->startNewRound();
        ZBattleManager::Waves teams;
        std::vector<std::unique_ptr<ZBattleUnit>> t;
        t.push_back(fighterOf(0, 1000, 1000, 200));
        teams.push_back(wave(std::move(t)));
        manager().myWaves = std::move(teams);
        ZBattleManager::Waves waves;
        std::vector<std::unique_ptr<ZBattleUnit>> w;
        w.push_back(fighterOf(3, 1500, 100, 100));
        waves.push_back(wave(std::move(w)));
        manager().enemyWaves = std::move(waves);
        manager().setAllHurtValue(0);

        // A hits X for 1000, X answers with 100, A's special on every enemy deals 1000 more and wins.
        zbattle::SSkipState rift;
        rift.layer = scene.get();
        rift.battleType = type;
        EXPECT_TRUE(ZBattleSkip::leapfrogBattle(rift));
        EXPECT_EQ(manager().allHurtValue, expected);
    }
}

TEST_F(Skip, StatusesAndSpeeds)
{
    auto a = fighterOf(0, 10, 0, 300);
    auto b = fighterOf(1, 0, 0, 900);
    auto c = fighterOf(3, 10, 0, 300);
    const ZBattleSkip::Units own{a.get(), b.get(), nullptr};
    const ZBattleSkip::Units other{c.get()};
    EXPECT_EQ(ZBattleSkip::retBattleUnitIsAllDead(own, other), 0);
    EXPECT_EQ(ZBattleSkip::battleUnitRateCompare(own, other), 0) << "the fallen do not count";
    c->curHp = 0;
    EXPECT_EQ(ZBattleSkip::retBattleUnitIsAllDead(own, other), 1);
    a->curHp = 0;
    EXPECT_EQ(ZBattleSkip::retBattleUnitIsAllDead(own, other), 2) << "the own side is tested first";
    EXPECT_EQ(ZBattleSkip::battleUnitRateCompare(own, other), 0);
    c->curHp = 1;
    EXPECT_EQ(ZBattleSkip::battleUnitRateCompare(own, other), -1);
}

}
