// Battles of all nine types with teams, levels, stages and random lists drawn from a seed, played through the real
// scene by themselves and, in the arena, skipped. Whatever the draw, each battle ends, and with exactly one battle
// result that the server reads without a structural fault.
#include "tests/journeys/battle/BattleJourney.h"

#include "ZBattle/ZBattleLayer.h"
#include "ZBattle/views/ZBattleRole.h"
#include "ZData/ZBattle/ZBattleManager.h"
#include "ZData/ZBattle/ZBattleUnit.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureAnimation.h"
#include "localserver/rules/BattleResult.h"
#include "tests/support/engine/Screen.h"

#include <array>
#include <fmt/format.h>
#include <random>

namespace battle_journey {
namespace {

constexpr localserver::MessageId kBattleOver{4, 3};
constexpr std::array kHeroCodes{101, 102, 103, 104, 105, 106, 107, 108, 109,
                                110, 111, 112, 113, 114, 115, 116, 117, 118};
constexpr std::array kStages{10101, 10102, 10103, 10104, 10201, 10202, 10203, 10204, 20101,
                             20102, 20103, 20104, 30101, 30102, 30103, 30104, 10301, 10304};

struct Case {
    int type = 0;
    bool skip = false;
    uint32_t seed = 0;
};

std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    // googletest accepts letters, digits and underscores in these names and needs each to be
    // unique. Case{2, true, 22} becomes Type2SkippedSeed22.
    return fmt::format("Type{}{}Seed{}", info.param.type, info.param.skip ? "Skipped" : "ByItself", info.param.seed);
}

bool isArena(int type)
{
    return type == ZBattleManager::Arena || type == ZBattleManager::ArenaRevenge;
}

SPHeroInfo opponent(int64_t id, int32_t code, int16_t level)
{
    SPHeroInfo hero;
    hero.heroId = id;
    hero.heroCode = code;
    hero.level = level;
    return hero;
}

}

class SeededBattle : public BattleJourney, public ::testing::WithParamInterface<Case> {
protected:
    SeededBattle() : BattleJourney(Undrawn{}) {}

    // The generator starts from the case's seed, so adding, removing or reordering a draw changes
    // what the later draws yield for the same seed.
    std::mt19937 random{GetParam().seed};

    // Both ends are included, which is why callers pass size - 1 for an index.
    int draw(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    int heroCode() { return kHeroCodes.at(static_cast<size_t>(draw(0, kHeroCodes.size() - 1))); }

    /// Six heroes of drawn codes and levels in two teams; one place of the second team may stay empty.
    void signInWithDrawnTeams()
    {
        std::array<int32_t, 6> codes{};
        std::array<int32_t, 6> levels{};
        // All the team draws happen before signIn, so the random sequence does not depend on when
        // the two callbacks run.
        for (size_t i = 0; i < codes.size(); ++i) {
            codes[i] = heroCode();
            levels[i] = draw(1, 30);
        }
        const bool gap = draw(0, 1) == 1;
        signIn(
            [&](localserver::Role& role) {
                role.profile.level = 30;
                role.profile.stamina = 200;
                // Empties the list first, so that indices 0 to 5 in the second callback are the
                // drawn heroes.
                role.heroes.clear();
                for (size_t i = 0; i < codes.size(); ++i)
                    role.heroes.push_back({.id = 0, .code = codes[i], .level = levels[i]});
            },
            [&](localserver::Role& role) {
                const auto id = [&role](size_t i) { return role.heroes.at(i).id; };
                const localserver::Team first{{id(0), id(1), id(2)}};
                // Id 0 marks an empty place. With a gap the second team is hero 3, nobody, hero 5.
                const localserver::Team second{{id(3), gap ? 0 : id(4), id(5)}};
                // The list may grow but never shrinks: one formation becomes two, three stay
                // three. Without this, at(1) would throw on a role with a single formation.
                role.formations.resize(std::max<size_t>(role.formations.size(), 2));
                role.formations.at(0) = first;
                role.formations.at(1) = second;
                role.arena.teams.resize(std::max<size_t>(role.arena.teams.size(), 1));
                role.arena.teams.at(0) = first;
                role.activities.spaceRiftTeams = {first, second};
            });
    }

    /// What the start reply would have left in the battle manager, and the opponent of an arena battle.
    void prepareBattle(int type)
    {
        auto* manager = ZBattleManager::instance();
        manager->randomValues.clear();
        const int count = draw(1, 60);
        for (int i = 0; i < count; ++i)
            manager->randomValues.push_back(static_cast<int16_t>(draw(0, 9999)));
        // The manager is one shared instance, so the cursor, the friend and the damage total are
        // set afresh along with the list.
        manager->randomCursor = 0;
        manager->setFriendBattleUnit(std::unique_ptr<ZBattleUnit>{});
        manager->setAllHurtValue(0);
        auto& player = *ZPlayerManager::instance()->player;
        // The opponents are drawn for every type, which keeps the number of draws before the stage
        // draw independent of the type. Types other than Arena get the team in revengeEnemy, even
        // those that are no arena battle.
        std::vector<SPHeroInfo> team;
        for (int i = 0; i < 3; ++i)
            team.push_back(opponent(9001 + i, heroCode(), static_cast<int16_t>(draw(1, 30))));
        (type == ZBattleManager::Arena ? player.arenaEnemy : player.revengeEnemy).teams = {team};
    }

    /// Steps until the battle result has gone out and its screen or popup stands, or the battle has left.
    bool playToTheEnd(int type, bool skip)
    {
        // Arena battles start as automatic, so the loop does not look for the automatic button
        // there. For the other types the flag limits it to a single tap.
        bool automatic = isArena(type);
        // At 60 steps a second this allows four minutes, 14400 passes, before the battle counts as
        // stuck.
        for (int frame = 0; frame < 240 * 60; ++frame) {
            ZBattleLayer* layer = battle();
            // The null test comes first because the other terms use the layer. A battle that has
            // ended without its result having reached the server keeps stepping, so that the
            // result can still go out.
            if (!layer || layer->resultNode() || (layer->ended() && server.requests(kBattleOver) > 0))
                return true;
            if (!automatic && layer->leftTurn() && layer->isTouchEnabled() && layer->autoButton() &&
                layer->autoButton()->isVisible()) {
                tapButton("battleAutoButton");
                automatic = true;
            }
            // A boss dialogue waits for the player's taps.
            if (frame % 30 == 0 && support::findByName("battleBossTalk"))
                player.tapAt(layer->convertToWorldSpace({0, 0}));
            // The button may not be clickable from the first frame, so it is tried on each pass
            // until the battle has ended.
            if (skip && layer->skipButton() && layer->skipButton()->isCanClick() && !layer->ended())
                tapButton("battleSkipButton");
            player.app().step();
        }
        // Reached when the frames ran out. The failure text names the wave, the round, whose turn
        // it is and the attacks still in the map, with the movement each figure is playing, so
        // that a stuck seed can be traced.
        if (ZBattleLayer* layer = battle()) {
            std::string attacks;
            for (const auto& [unit, count] : ZBattleManager::instance()->attackUnitMap) {
                attacks += fmt::format(" {}x{} at {}", unit->tableId, count, unit->pos);
                // Figures are looked up for positions 0 to 6; a unit with another position is
                // listed without its animation.
                if (ZBattleRole* figure = unit->pos >= 0 && unit->pos <= 6 ? layer->role(unit->pos) : nullptr)
                    if (figure->mainArmature())
                        attacks += " playing " + figure->mainArmature()->animation().currentMovement();
            }
            ADD_FAILURE() << "stuck in wave " << layer->waveNum() << ", round " << layer->roundCounter()
                          << (layer->leftTurn() ? ", the player's turn" : ", the enemy's turn")
                          << (layer->isTouchEnabled() ? ", touches on" : ", touches off") << "; attacks:" << attacks;
        }
        return false;
    }
};

TEST_P(SeededBattle, EndsWithOneResultThatTheServerReads)
{
    const Case c = GetParam();
    signInWithDrawnTeams();
    prepareBattle(c.type);
    // Arena battles pass stage 0 and make no draw here.
    const int stage = isArena(c.type) ? 0 : kStages.at(static_cast<size_t>(draw(0, kStages.size() - 1)));
    ZBattleLayer::startBattle(static_cast<ZBattleManager::EBMBattleType>(c.type), stage, "", false);
    ASSERT_NE(battle(), nullptr);
    ASSERT_TRUE(playToTheEnd(c.type, c.skip)) << "the battle never ended";
    ASSERT_TRUE(server.waitForRequests(kBattleOver, 1)) << "no battle result went out";
    // Three seconds' worth of steps give a second result time to go out, so that the count below
    // would show it.
    player.app().step(180);
    const auto bodies = server.requestBodies(kBattleOver);
    ASSERT_EQ(bodies.size(), 1u) << "a battle sends its result once";

    ZByteBuffer body(bodies.front());
    std::string fault;
    const auto result = localserver::BattleResult::read(body, c.type, &fault);
    ASSERT_TRUE(result) << fault;
    // A win carries a record whatever the type, while a space rift battle carries one even when it
    // is lost.
    EXPECT_EQ(result->hasRecord, result->won || c.type == ZBattleManager::SpaceRift);
    if (result->hasRecord) {
        EXPECT_GT(result->stepCount(), 0) << "a recorded battle holds its attacks";
        EXPECT_FALSE(result->playerTeams.empty());
        EXPECT_FALSE(result->enemyWaves.empty());
        EXPECT_LE(result->deadNum, 6);
    }
    if (c.type == ZBattleManager::SpaceRift)
        EXPECT_EQ(result->damageTotal, result->playerRowTotal()) << "the total is what the player's rows carry";
}

// Types 2 and 8 run both by themselves and skipped. Each seed begins with its type's digit, so 82
// is the second case of type 8.
INSTANTIATE_TEST_SUITE_P(AllTypes, SeededBattle,
                         ::testing::Values(Case{1, false, 11}, Case{1, false, 12}, Case{2, false, 21},
                                           Case{2, true, 22}, Case{3, false, 31}, Case{4, false, 41},
                                           Case{5, false, 51}, Case{6, false, 61}, Case{7, false, 71},
                                           Case{8, false, 81}, Case{8, true, 82}, Case{9, false, 91},
                                           Case{9, false, 92}),
                         caseName);

}
