// An arena battle in the real scene: no play buttons and no battle friend, both sides by themselves, the first
// strike banner, and the skip that an adjust battle may use at once. The battle is opened as the arena screen opens
// it, with an opponent already in the player's state.
#include "tests/journeys/battle/BattleJourney.h"

#include "ZArena/ZArenaContainer.h"
#include "ZArena/ZArenaSettlement.h"
#include "ZBattle/ZBattleLayer.h"
#include "ZBattle/views/ZBattleRoleInfo.h"
#include "ZData/ZBattle/ZBattleManager.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "engine/animation/Armature.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "mainscene/ZMainScene.h"
#include "tests/support/engine/Screen.h"

#include <algorithm>

namespace battle_journey {
namespace {

// Sets only the id, code and level; the other fields keep the defaults of SPHeroInfo.
SPHeroInfo opponentHero(int64_t id, int32_t code, int16_t level)
{
    SPHeroInfo hero;
    hero.heroId = id;
    hero.heroCode = code;
    hero.level = level;
    return hero;
}

}

// Each test calls signInWithArenaTeam first and then ZBattleLayer::startBattle, because the battle
// takes its opponent from the player's state and its random values from the battle manager. A test
// that needs another opponent changes it between the two calls.
class ArenaBattle : public BattleJourney {
protected:
    void signInWithArenaTeam()
    {
        signIn(
            [](localserver::Role& role) {
                role.profile.level = 20;
                role.heroes.push_back({.id = 0, .code = 109, .level = 20});
                role.heroes.push_back({.id = 0, .code = 105, .level = 20});
                role.heroes.front().level = 20;
            },
            [](localserver::Role& role) {
                // The ids exist only in this second callback, as the heroes were added with id 0.
                // The order 1, 0, 2 puts the first added hero in front and the role's own hero in
                // the middle; the formation and the first arena team get the same three.
                const std::array<int64_t, 3> team{role.heroes.at(1).id, role.heroes.at(0).id, role.heroes.at(2).id};
                role.formations.at(0).heroes = team;
                role.arena.teams.at(0).heroes = team;
            });
        auto& opponent = ZPlayerManager::instance()->player->arenaEnemy;
        opponent.name = "Brisk";
        // One team means one wave. Starting a battle empties this list, so it has to be filled
        // again before another one.
        opponent.teams = {{opponentHero(9001, 101, 5), opponentHero(9002, 109, 5), opponentHero(9003, 105, 5)}};
        auto* manager = ZBattleManager::instance();
        // Fixed values with the cursor back at the start let each test's fight begin from the same
        // draws.
        manager->randomValues = {17, 4242, 9000, 123, 7777, 5000, 64, 3210};
        manager->randomCursor = 0;
        manager->setFriendBattleUnit(std::unique_ptr<ZBattleUnit>{});
    }
};

TEST_F(ArenaBattle, AnAdjustBattlePlaysByItselfAndTheSkipFinishesIt)
{
    signInWithArenaTeam();
    // The last argument makes this an adjust battle; the challenges below pass false.
    ZBattleLayer::startBattle(ZBattleManager::Arena, 0, "", true);
    ASSERT_NE(battle(), nullptr);
    ASSERT_TRUE(stepUntil([this] { return battle()->roundCounter() >= 1; })) << "the first round never started";
    EXPECT_EQ(battle()->autoButton(), nullptr) << "an arena battle has no play buttons";
    EXPECT_EQ(battle()->friendButton(), nullptr);
    EXPECT_FALSE(battle()->isManualPlay());
    EXPECT_TRUE(ZPlayerManager::instance()->player->arenaEnemy.teams.empty()) << "the opponent is used up";
    ASSERT_NE(battle()->skipButton(), nullptr);
    EXPECT_TRUE(battle()->skipButton()->isCanClick()) << "an adjust battle may skip at once";
    player.app().step(40);
    shoot("arena");

    tapButton("battleSkipButton");
    player.app().step(5);
    // The layer may already have left the screen after these steps, so null counts as finished too
    // and is tested before ended().
    EXPECT_TRUE(battle() == nullptr || battle()->ended()) << "the skip finished the battle";
    // An adjust battle sends no result and opens the arena's result popup at once; a tap on it leads to the
    // arena hall in the battle's place.
    ASSERT_TRUE(stepUntil([] {
        auto* scene = engine::Director::instance().runningScene();
        return scene && std::ranges::any_of(scene->children(), [](const auto& child) {
                   return dynamic_cast<const ZArenaSettlement*>(child.get()) != nullptr;
               });
    }));
    player.wait(0.5);
    player.tapAt(engine::Director::instance().winSize().center());
    // The battle layer stays under the popup until the tap, so its going shows that the tap was
    // taken.
    ASSERT_TRUE(stepUntil([] { return ZBattleLayer::current() == nullptr; }, std::chrono::seconds(10)));
    EXPECT_NE(dynamic_cast<ZArenaContainer*>(main().curShowNode()), nullptr);
}

}

namespace battle_journey {

// Follows the client's count of attempts: 3 before the battle, 2 once the loss is sent, and still
// 2 after the same result is sent again.
TEST_F(ArenaBattle, ALostChallengeCostsOneAttemptAlsoWhenItsResultGoesAgain)
{
    signInWithArenaTeam();
    auto& me = *ZPlayerManager::instance()->player;
    me.arenaChallengesLeft = 3;
    ZBattleLayer::startBattle(ZBattleManager::Arena, 0, "", false);
    ASSERT_NE(battle(), nullptr);
    ASSERT_TRUE(stepUntil([this] { return battle()->roundCounter() >= 1; })) << "the first round never started";
    EXPECT_FALSE(battle()->skipButton()->isCanClick()) << "a challenge may skip only from the fifth round";

    battle()->sendBattleOver(false);
    // No step runs between the send and this check, so the attempt is taken off on sending,
    // without waiting for the server's answer.
    EXPECT_EQ(me.arenaChallengesLeft, 2) << "a lost challenge costs an attempt";
    // What the main layer does after a re-login while the answer was still owed: the same result goes again.
    battle()->netReConnectCallBack();
    EXPECT_EQ(me.arenaChallengesLeft, 2) << "the result sent again cost a second attempt";
}

}

namespace battle_journey {

TEST_F(ArenaBattle, AChallengeShowsWhoStrikesFirstAndMaySkipFromTheFifthRound)
{
    signInWithArenaTeam();
    ZPlayerManager::instance()->player->vipLevel = 0;
    ZBattleLayer::startBattle(ZBattleManager::Arena, 0, "", false);
    ASSERT_NE(battle(), nullptr);

    // The first-strike banner plays before the first round, on the side that opens it.
    const engine::Node* banner = nullptr;
    // The predicate also stores the node it finds, so the banner is at hand for the checks below
    // as soon as the wait ends.
    ASSERT_TRUE(stepUntil([&banner] { return (banner = support::findByName("battleFirstStrike")) != nullptr; }))
        << "no first-strike banner";
    EXPECT_EQ(battle()->roundCounter(), 0) << "the round starts when the banner has played";
    const auto* armature = dynamic_cast<const engine::Armature*>(banner);
    ASSERT_NE(armature, nullptr);
    // The movement names are spelled "Frist" in this comparison and must stay so to match. The
    // side that opens is already decided while the banner plays.
    EXPECT_EQ(armature->animation().currentMovement(), battle()->leftTurn() ? "Frist_left" : "Frist_right");
    player.app().step(20);
    shoot("arena-first-strike");

    // Both sides last long enough to reach the fifth round.
    std::vector<std::pair<ZBattleUnit*, int32_t>> hp;
    for (int pos = 0; pos < 6; ++pos)
        if (ZBattleUnit* unit = battle()->roleInfo(pos)->battleUnit()) {
            // Keeps the original base so that the doubling can be undone before the skip.
            hp.emplace_back(unit, unit->hpBase);
            unit->hpBase *= 2;
            // Refilled from getHp() after the base has changed; otherwise the fighter would keep
            // its old health under the higher maximum.
            unit->curHp = static_cast<int32_t>(unit->getHp());
        }
    for (int round = 1; round <= 4; ++round) {
        // Waits for the exact number, so the closed skip is checked in each of the rounds 1 to 4.
        ASSERT_TRUE(stepUntil([this, round] { return battle()->roundCounter() == round; }, std::chrono::seconds(40)))
            << "round " << round << " never came";
        EXPECT_FALSE(battle()->skipButton()->isCanClick()) << "the skip is closed in round " << round;
    }
    ASSERT_TRUE(stepUntil([this] { return battle()->roundCounter() == 5; }, std::chrono::seconds(40)));
    EXPECT_TRUE(battle()->skipButton()->isCanClick()) << "the fifth round opens the skip";
    shoot("arena-skip-open");

    for (const auto& [unit, base] : hp) {
        unit->hpBase = base;
        // Only caps, never raises: if the maximum falls back from 200 to 100, a fighter at 150
        // drops to 100 and one at 60 stays at 60.
        unit->curHp = std::min<int32_t>(unit->curHp, static_cast<int32_t>(unit->getHp()));
    }
    tapButton("battleSkipButton");
    // A challenge's result goes to the server first and the answer opens the popup, so it has to
    // be waited for.
    ASSERT_TRUE(stepUntil([] {
        auto* scene = engine::Director::instance().runningScene();
        return scene && std::ranges::any_of(scene->children(), [](const auto& child) {
                   return dynamic_cast<const ZArenaSettlement*>(child.get()) != nullptr;
               });
    })) << "the skipped challenge opened no result popup";
    player.wait(0.5);
    shoot("arena-result");
    player.tapAt(engine::Director::instance().winSize().center());
    ASSERT_TRUE(stepUntil([] { return ZBattleLayer::current() == nullptr; }, std::chrono::seconds(10)));
    EXPECT_NE(dynamic_cast<ZArenaContainer*>(main().curShowNode()), nullptr) << "the popup leads to the arena hall";
}

}

namespace battle_journey {

TEST_F(ArenaBattle, TheSkipWaitsOutAWaveChangeAndLandsTheBlowsInFlight)
{
    signInWithArenaTeam();
    auto& opponent = ZPlayerManager::instance()->player->arenaEnemy;
    // Two teams make two waves. They replace the fixture's single team and must be in place before
    // the battle starts.
    opponent.teams = {{opponentHero(9001, 101, 5), opponentHero(9002, 109, 5), opponentHero(9003, 105, 5)},
                      {opponentHero(9004, 101, 5), opponentHero(9005, 109, 5), opponentHero(9006, 105, 5)}};
    ZBattleLayer::startBattle(ZBattleManager::Arena, 0, "", true);
    ASSERT_NE(battle(), nullptr);
    ASSERT_TRUE(stepUntil([this] { return battle()->roundCounter() >= 1; }));
    // The first wave falls at its first blows.
    for (int pos = 3; pos < 6; ++pos)
        if (ZBattleUnit* unit = battle()->roleInfo(pos)->battleUnit())
            unit->curHp = 1;

    // Between the waves the next one is not on the field yet: the skip waits for its first round.
    ASSERT_TRUE(stepUntil([this] { return battle()->waveNum() == 2; }, std::chrono::seconds(30)));
    // The counter starts again at 0 with the new wave. Were a round already running, the skip
    // would be allowed and the refusal below could not be seen.
    ASSERT_EQ(battle()->roundCounter(), 0);
    battle()->leapfrogBattleButtonCallBack(nullptr);
    EXPECT_FALSE(battle()->ended()) << "the skip ran over a wave that was not on the field";
    EXPECT_TRUE(battle()->skipButton()->isCanClick()) << "a refused skip may be pressed again";

    // In the next round, pressed while blows are in flight: they land before the skip goes on.
    auto* manager = ZBattleManager::instance();
    // Both conditions are needed: the second wave's round must have begun, and at least one attack
    // must still be playing when the skip is pressed.
    ASSERT_TRUE(stepUntil([&] { return battle()->roundCounter() >= 1 && !manager->attackUnitMap.empty(); },
                          std::chrono::seconds(30)));
    // The attackers are noted before the skip, since afterwards nothing marks which fighters had a
    // blow under way. Positions 0 to 5 cover both sides.
    std::vector<ZBattleUnit*> attacking;
    for (int pos = 0; pos < 6; ++pos)
        if (ZBattleUnit* unit = battle()->roleInfo(pos)->battleUnit(); unit && unit->isAttacking())
            attacking.push_back(unit);
    // With an empty list the loop over the attackers further down would pass without checking
    // anything.
    ASSERT_FALSE(attacking.empty());
    const int stepsBefore = manager->getBattleRecord()->stepCount();
    tapButton("battleSkipButton");
    EXPECT_TRUE(battle() == nullptr || battle()->ended()) << "the skip finished the battle";
    EXPECT_TRUE(manager->attackUnitMap.empty()) << "an attack in flight was left playing";
    for (const ZBattleUnit* unit : attacking)
        EXPECT_FALSE(unit->isAttacking()) << "its rows never landed";
    // The battle record must have grown: an end reached by merely dropping the remaining fight
    // would leave the step count as it was.
    EXPECT_GT(manager->getBattleRecord()->stepCount(), stepsBefore) << "the skip went on with the rest";
}

}
