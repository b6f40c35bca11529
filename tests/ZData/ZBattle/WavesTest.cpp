/*
 * Checks how the two sides of a battle are built and buffed before it starts. Player teams come
 * from the lists of hero ids in ZPlayer, stage enemies from the lists of a stage row, arena
 * opponents from their record; a team or wave with nobody in it is left out, and an empty place in
 * a kept one is a null pointer. The buff tests put fighters on the cards and check whom a leader,
 * group or passive buff reaches by its target kind. Table rows have to be registered before the
 * code that looks them up runs.
 */
#include "BattleFixture.h"

#include "ZData/ZBattle/ZBattleWaves.h"
#include "ZData/objects/ZHero.h"
#include "ZData/records/ZArenaRecords.h"
#include "ZData/rows/ZDungeonRows.h"
#include "ZData/state/ZPlayer.h"

using namespace battletest;

namespace {

class Sides : public BattleTest {
protected:
    Sides()
    {
        buffRules({{ZSkillBuff::DefenseUp, 0, 1, 0}});
        // Hero 7 at grade 0 and star 0 keeps a tenth of its bases: HP 1000, attack 200, defence 150, speed 90.
        statetest::HeroRow hero;
        hero.heroCode = 7;
        // The last six values reach the fighter as they stand: hit rate, dodge, crit, toughness,
        // start anger and anger gain percent.
        hero.stats = {10000, 0, 2000, 0, 1500, 0, 900, 0, 100, 100, 1000, 500, 600, 50, 40, 80};
        hero.groupIds = {4};
        heroes({hero});
    }

    std::unique_ptr<ZHero> hero(int64_t id) const
    {
        return std::make_unique<ZHero>(id, 7, 1, 0, 0, 0, ZHero::SGrowthValues{});
    }

    /// A skill row 80 whose buff 90 raises defence by 100 per mille, for the target kind given.
    void groupSkill(int targetKind)
    {
        statetest::SkillRow row;
        row.id = 80;
        row.buffId = 90;
        row.buffRounds = 99;
        rows<ZSkillTable>({{80, row.write()}});
        rows<ZSkillBuffTable>({{90, statetest::BuffRow{.targetKind = targetKind}.write()}});
        // The ids form a chain: hero 7 lists group 4, group 4 names skill 80, and skill 80 names
        // buff 90.
        rows<ZHeroGroupTable>({{4, ZRowWriter().int32(4).text("Four").intList({7}).intList({0}).int32(80).text("")}});
    }
};

TEST_F(Sides, AHeroFighterTakesTheHerosValues)
{
    const auto h = hero(1001);
    const ZBattleUnit unit(h.get());
    EXPECT_EQ(unit.unitType, 1);
    EXPECT_EQ(unit.unitId, 1001);
    EXPECT_EQ(unit.tableId, 7);
    EXPECT_EQ((std::array{unit.hpBase, unit.attackBase, unit.defenseBase, unit.rateBase, unit.hitRateBase,
                          unit.dodgeBase, unit.critBase, unit.toughnessBase}),
              (std::array{1000, 200, 150, 90, 1000, 500, 600, 50}));
    EXPECT_EQ(unit.curHp, 1000);
    EXPECT_EQ((std::array{unit.startAnger, unit.curAnger, unit.angerGainPercent}), (std::array{40, 40, 80}));
    EXPECT_EQ(unit.groupId, 4);
    EXPECT_EQ(unit.tintColor, "255,255,255");
    EXPECT_TRUE(unit.leaderSkill && unit.passiveSkill && unit.normalSkill && unit.angerSkill);
    EXPECT_NE(unit.normalSkill.get(), h->normalSkill.get()) << "copies";
}

TEST_F(Sides, OnlyTeamsWithSomebodyInTheirFirstThreePlacesAreKept)
{
    ZPlayer player;
    player.heroes.set(1001, hero(1001));
    player.heroes.set(1002, hero(1002));
    // The count says 4 but only three rows exist, so the walk has to be bounded by the rows as
    // well. Formation row 2 ends up as team 1, because skipping the empty row closes the gap.
    player.formationCount = 4;
    player.formations = {{1001, 0, 0}, {0, 0, 0}, {0, 1002, 0}};
    player.spaceRiftTeams = {{0, 0, 1002}};
    player.arenaTeams = {{0, 0, 0}, {1002, 1001, 0}};

    const auto teams = zbattle::buildPlayerTeams(player, ZBattleManager::Dungeon);
    ASSERT_EQ(teams.size(), 2u) << "the empty row and the row past the formations are left out";
    EXPECT_EQ(teams[0][0]->unitId, 1001);
    EXPECT_FALSE(teams[0][1]);
    EXPECT_EQ(teams[1][1]->unitId, 1002);

    // The player's own list of a row's fighters keeps the empty places as blank fighters.
    const auto row2 = player.getBattleUnitVector(2);
    ASSERT_EQ(row2.size(), 3u);
    EXPECT_EQ((std::array{row2[0]->unitType, row2[1]->unitType, row2[2]->unitType}), (std::array{0, 1, 0}));
    EXPECT_TRUE(player.getBattleUnitVector(4).empty() && player.getBattleUnitVector(-1).empty());

    const auto rift = zbattle::buildPlayerTeams(player, ZBattleManager::SpaceRift);
    ASSERT_EQ(rift.size(), 1u);
    EXPECT_EQ(rift[0][2]->unitId, 1002);

    auto arena = zbattle::buildPlayerTeams(player, ZBattleManager::ArenaRevenge);
    ASSERT_EQ(arena.size(), 1u);
    EXPECT_EQ(arena[0][1]->unitId, 1001);

    // Arena fighters start with three times their base HP; the bonus is not tripled.
    arena[0][1]->hpAdd = 5;
    zbattle::prepareArenaFighters(arena);
    EXPECT_EQ(arena[0][1]->hpBase, 3000);
    EXPECT_EQ(arena[0][1]->curHp, 3005);
}

TEST_F(Sides, AStageRowWithShortListsGivesZeroesAndEmptyPlaces)
{
    MonsterRow imp;
    imp.growing = {2000, 100, 1000, 0, 1000, 0, 800, 0};
    rows<ZMonsterTable>({{501, imp.write()}});
    ZFbPointTable stage;
    stage.bossWave = 2;
    // Each wave takes the entry at its own index from every place's lists. Place 1 names a monster
    // for two waves but a level only for the first; place 2 is empty in the first wave.
    stage.place1MonsterIds = {501, 501, 0};
    stage.place1Levels = {3};
    stage.place1PerMilles = {500, 1000};
    stage.place2MonsterIds = {0, 501};
    stage.place2Levels = {0, 2};
    // The second place has no per mille for its second wave, the third place no lists at all.
    stage.place3MonsterIds = {};

    const auto enemies = zbattle::buildStageEnemyWaves(stage);
    ASSERT_EQ(enemies.waves.size(), 2u) << "the third wave's ids are all 0";
    const auto& first = enemies.waves[0];
    ASSERT_TRUE(first[0]);
    EXPECT_EQ(first[0]->level, 3);
    // HP is (level - 1) * growth + base, scaled by the per mille: (200 + 2000) * 500 / 1000 =
    // 1100. A level of 0 therefore takes one growth step off, which gives 1900 in the second wave.
    EXPECT_EQ(first[0]->hpBase, (2 * 100 + 2000) * 500 / 1000);
    EXPECT_FALSE(first[1]);
    EXPECT_FALSE(first[2]);
    const auto& second = enemies.waves[1];
    ASSERT_TRUE(second[0] && second[1]);
    EXPECT_EQ(second[0]->level, 0) << "a missing level reads as 0";
    EXPECT_EQ(second[0]->hpBase, (-1 * 100 + 2000) * 1000 / 1000);
    EXPECT_EQ(second[1]->level, 2);
    // The fighter still takes its place, with a base HP of 0: a monster id fills a place even when
    // the level or the per mille is missing.
    EXPECT_EQ(second[1]->hpBase, 0) << "a missing per mille reads as 0";
    EXPECT_EQ(enemies.bossName, "Imp");
}

TEST_F(Sides, ArenaOpponentsComeFromTheirRecord)
{
    SPArenaBattlePlayerInfo opponent;
    SPHeroInfo first;
    first.heroId = 5;
    first.heroCode = 7;
    first.level = 1;
    opponent.teams = {{first, SPHeroInfo{}}, {SPHeroInfo{}, SPHeroInfo{}, SPHeroInfo{}}};
    const auto waves = zbattle::buildArenaEnemyWaves(opponent);
    ASSERT_EQ(waves.size(), 1u) << "a group without heroes is no wave";
    // The wave is as long as the opponent's group, two entries here, and is not filled up to
    // three.
    ASSERT_EQ(waves[0].size(), 2u);
    EXPECT_EQ(waves[0][0]->unitId, 5);
    EXPECT_EQ(waves[0][0]->hpBase, 1000);
    EXPECT_FALSE(waves[0][1]) << "an entry without a hero id is an empty place";
}

TEST_F(Sides, LeaderAndGroupBuffsGoByTheirTargetKind)
{
    groupSkill(3);
    std::array<std::unique_ptr<ZBattleUnit>, 6> units;
    zbattle::Cards cards{};
    for (int pos = 0; pos < 6; ++pos) {
        units[static_cast<size_t>(pos)] = fighter(pos, {.hp = 1000, .defense = 1000}, pos == 4 ? 2 : 1);
        units[static_cast<size_t>(pos)]->groupId = 4;
        units[static_cast<size_t>(pos)]->curHp = 10;
        cards[static_cast<size_t>(pos)] = units[static_cast<size_t>(pos)].get();
    }
    // The leader in the middle place carries a flat defence buff for the other side of element 2.
    auto& leader = *units[1];
    leader.leaderSkill = skill({});
    leader.leaderSkill->buff = buff(ZSkillBuff::DefenseUp, 2, 30);
    leader.leaderSkill->buff->targetKind = 6;
    leader.leaderSkill->buff->buffElement = 2;

    // The flag picks the side whose buffs are given: true for cards 0 to 2, false for 3 to 5. Own
    // defence becomes 1000 + 1000 * 100 / 1000 = 1100; on the other side only fighter 4 is of
    // element 2 and gets the flat 30.
    zbattle::giveLeaderAndGroupBuffs(cards, true);
    // The group of three with a row in table 10: the group skill's buff (100 per mille of defence) for the own side.
    for (int pos : {0, 1, 2}) {
        EXPECT_EQ(cards[static_cast<size_t>(pos)]->getDefense(), 1100) << pos;
        EXPECT_EQ(cards[static_cast<size_t>(pos)]->curHp, 1000) << "full HP after the buffs";
    }
    EXPECT_EQ(units[4]->getDefense(), 1030) << "the leader's buff for element 2 on the other side";
    EXPECT_EQ(units[3]->getDefense(), 1000);
    EXPECT_EQ(units[3]->curHp, 10) << "the other side is not reset";

    // The enemy side: a group needs heroes, held by place 3.
    zbattle::giveLeaderAndGroupBuffs(cards, false);
    EXPECT_EQ(units[5]->getDefense(), 1000) << "monsters form no group";
    // Only place 3 becomes a hero. Fighters 4 and 5 keep their type and still get the buff, so
    // that one place decides for the whole side.
    units[3]->unitType = 1;
    zbattle::giveLeaderAndGroupBuffs(cards, false);
    EXPECT_EQ(units[5]->getDefense(), 1100);
    // Adding both up would give 1130; the later buff of the same kind takes the place of the
    // earlier one.
    EXPECT_EQ(units[4]->getDefense(), 1100) << "the group's buff replaced the leader's of its kind";
    EXPECT_EQ(units[4]->selfBuffs.size(), 1u);
}

TEST_F(Sides, BuffsForTheUsersTargetsGoToNobody)
{
    auto holder = fighter(1, {});
    zbattle::Cards cards{nullptr, holder.get()};
    const auto s = skill({});
    s->skillId = 321;
    s->buff = buff(ZSkillBuff::DefenseUp, 2, 30);
    // Target kinds 2 and 8 are both refused, and each logs a text of its own: the second has
    // ZSkillId where the first has skillId.
    s->buff->targetKind = 2;
    zbattle::addBattleUnitLeaderAndPassiveSkill(cards, holder.get(), s.get());
    s->buff->targetKind = 8;
    zbattle::addBattleUnitLeaderAndPassiveSkill(cards, holder.get(), s.get());
    EXPECT_TRUE(holder->selfBuffs.empty());
    EXPECT_EQ(errors, (std::vector<std::string>{"addBattleUnitLeaderAndPassiveSkill error skillId : 321",
                                                "addBattleUnitLeaderAndPassiveSkill error ZSkillId : 321"}));
    // Kind 1 is the holder itself: the same skill now lands, and the flat 30 is the holder's whole
    // defence.
    s->buff->targetKind = 1;
    zbattle::addBattleUnitLeaderAndPassiveSkill(cards, holder.get(), s.get());
    EXPECT_EQ(holder->getDefense(), 30);
}

}
