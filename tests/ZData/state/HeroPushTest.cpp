/*
 * Applies server pushes for heroes, items, formations and the endless trial to one player and
 * checks what stays, what is replaced and what is dropped. Entries are matched by id: one that
 * comes again is updated in place, so pointers to it remain valid, and one that is left out is
 * deleted. Formations and endless records name heroes by id, so a hero list is pushed before them.
 */
#include "StateFixture.h"

using namespace statetest;
using datatest::hex;

namespace {

class HeroPush : public StateTest {
protected:
    HeroPush()
    {
        HeroRow ash;
        ash.powerBase = 100;
        // The bases 100 and 250 differ so that a power sum tells which heroes were counted.
        HeroRow bo = ash;
        bo.heroCode = 2;
        bo.powerBase = 250;
        heroes({ash, bo});
    }

    /// One hero of the hero list: its level and energy, then grade, star and the fourteen growth values.
    static Wire& heroEntry(Wire& w, int64_t id, int32_t code, int16_t level, int64_t energy)
    {
        w.i64(id).i32(code).i16(level).i64(energy);
        for (int v = 0; v < 16; ++v)
            w.i16(0);
        return w;
    }

    // Builds a whole list, not an addition: a hero missing from it is removed from the player. The
    // level applies to each hero in it.
    void heroList(std::initializer_list<std::pair<int64_t, int32_t>> list, int16_t level = 1)
    {
        Wire w;
        w.i16(static_cast<int16_t>(list.size()));
        for (const auto& [id, code] : list)
            heroEntry(w, id, code, level, 0);
        apply(player, &ZPlayer::refreshHeroInfo, w);
    }

    ZPlayer player;
};

TEST_F(HeroPush, TheHeroListKeepsHeroesThatComeAgainAndDeletesTheRest)
{
    heroList({{11, 1}, {12, 2}});
    ZHero* kept = player.getHeroByHeroId(11);
    ASSERT_NE(kept, nullptr);
    EXPECT_FALSE(player.newHeroFlag) << "the list was empty before";

    // 11 comes again with another code and level, 12 is left out, 13 and 14 are new. Only the
    // level of 11 may change.
    heroList({{11, 2}, {13, 1}, {14, 1}}, 5);
    EXPECT_EQ(player.getHeroByHeroId(11), kept);
    EXPECT_EQ(kept->heroCode, 1) << "a hero that stays keeps its code";
    EXPECT_EQ(kept->level, 5);
    EXPECT_EQ(player.getHeroByHeroId(12), nullptr);
    EXPECT_TRUE(player.newHeroFlag);
    EXPECT_EQ(player.heroes.keys(), (std::vector<int64_t>{11, 13, 14}));
    // 11, 13 and 14 all have code 1 now; the lookup gives the first of them in walk order.
    EXPECT_EQ(player.getHeroFromHeroCode(1), kept);
}

TEST_F(HeroPush, ANewHeroKeepsSixtyFourBitsOfEnergy)
{
    Wire w;
    w.i16(1);
    // Cut to 32 bits, this energy would arrive as 7.
    heroEntry(w, 11, 1, 1, (int64_t{1} << 32) + 7);
    apply(player, &ZPlayer::refreshHeroInfo, w);
    EXPECT_EQ(player.getHeroByHeroId(11)->energy, (int64_t{1} << 32) + 7);
}

TEST_F(HeroPush, TheItemListKeepsStacksThatComeAgain)
{
    apply(player, &ZPlayer::refreshItemInfo,
          Wire().raw(hex("0200 0700000000000000 20030000 05000000 0800000000000000 20030000 02000000")));
    EXPECT_EQ(player.getItemNum(800), 7);
    ZItem* kept = player.getItemFromId(7);
    apply(player, &ZPlayer::refreshItemInfo, Wire().raw(hex("0100 0700000000000000 21030000 09000000")));
    // The stack is updated in place, so a pointer taken before the push still holds as long as its
    // id is sent again.
    EXPECT_EQ(player.getItemFromId(7), kept);
    EXPECT_EQ(kept->count, 9);
    EXPECT_EQ(kept->itemCode, 800) << "a stack that stays keeps its code";
    EXPECT_EQ(player.getItemFromId(8), nullptr);
    EXPECT_EQ(player.getItemList(800).size(), 1u);
}

TEST_F(HeroPush, FormationsReplaceTheirRowsAndRefuseBadPlaces)
{
    heroList({{11, 1}, {12, 2}, {13, 1}});
    player.formationCount = 2;
    // Head 1, two rows, then three places a row: 11, empty, 12 and 13, empty, empty.
    apply(player, &ZPlayer::refreshFormationInfo, Wire().i16(1).i16(2).i64(11).i64(0).i64(12).i64(13).i64(0).i64(0));
    EXPECT_EQ(player.formationHead, 1);
    ASSERT_EQ(player.formations.size(), 2u);
    EXPECT_EQ(player.getFormationCombatPower(0), 100 + 250);
    EXPECT_EQ(player.getAllCombatPower(), 100 + 250 + 100);
    EXPECT_EQ(player.heroInFormationIndex(13), 1);
    // The two lookups with similar names answer differently for a hero in no row: -1 here, 0 from
    // the next one.
    EXPECT_EQ(player.heroInFormationIndex(99), -1);
    EXPECT_EQ(player.getHeroInFormationIndex(99), 0);

    EXPECT_EQ(player.setHeroFormation(0, 1, 12), 0) << "12 already stands at another place of the row";
    EXPECT_EQ(player.setHeroFormation(0, 2, 12), 1) << "the place it already holds";
    EXPECT_EQ(player.setHeroFormation(0, 1, 99), 0) << "not the player's hero";
    EXPECT_EQ(player.setHeroFormation(2, 0, 11), 0) << "a row the level does not open";
    EXPECT_EQ(player.setHeroFormation(0, 3, 13), 0) << "a place outside the row";
    EXPECT_EQ(player.setHeroFormation(0, -1, 13), 0);
    // 13 already stands in row 1, yet row 0 takes it: a hero is refused only for a second place in
    // the same row.
    EXPECT_EQ(player.setHeroFormation(0, 1, 13), 1);
    EXPECT_EQ(player.getFormationCombatPower(0), 100 + 100 + 250);
    EXPECT_EQ(player.setHeroFormation(0, 0, 0), 1) << "0 empties a place";
    const auto team = player.getFormationHero(0);
    ASSERT_EQ(team.size(), 3u);
    // An emptied place stays in the team as null, so the places keep their positions; callers must
    // check each pointer.
    EXPECT_EQ(team[0], nullptr);
    EXPECT_TRUE(player.getFormationHero(-1).empty());
    EXPECT_TRUE(player.getFormationHero(2).empty());
}

TEST_F(HeroPush, AGroupAddsItsSkillsPowerToTheTeam)
{
    HeroRow a, b, c;
    a.groupIds = b.groupIds = c.groupIds = {3};
    b.heroCode = 2;
    c.heroCode = 4;
    a.powerBase = b.powerBase = c.powerBase = 10;
    heroes({a, b, c});
    // Group 3 asks for the codes 1, 2 and 4 and gives skill 75, whose power is -1.
    rows<ZHeroGroupTable>({{3, ZRowWriter().int32(3).text("Trio").intList({1, 2, 4}).intList({0, 0, 0}).int32(75)}});
    rows<ZSkillTable>({{75, SkillRow{.id = 75, .powerValue = -1}.write()}});
    heroList({{11, 1}, {12, 2}, {13, 4}});
    const auto* x = player.getHeroByHeroId(11);
    const auto* y = player.getHeroByHeroId(12);
    const auto* z = player.getHeroByHeroId(13);
    // 3 x 10 = 30 from the heroes, plus -1 read as an unsigned 32-bit number, 2^32 - 1, in a
    // 64-bit sum.
    EXPECT_EQ(player.getCombatPower(x, y, z), 30 + 4294967295LL) << "the group skill's power, as unsigned";
    EXPECT_EQ(player.getCombatPower(x, y, nullptr), 20);
}

// The endless trial names its heroes by id: a hero that a later hero list drops leaves an empty place, never a
// pointer to a deleted hero.
TEST_F(HeroPush, EndlessRecordsGoWithTheirHeroes)
{
    heroList({{11, 1}, {12, 2}});
    Wire activity;
    activity.i32(0).text("").text("").i16(3).i16(0).i16(1).text("11,12,0");
    for (int enemy = 0; enemy < 3; ++enemy)
        activity.text("");
    // 11 has no entry and counts as 100, 12 has 40, 99 is not the player's hero and is dropped,
    // and the part without a colon is skipped.
    activity.text("12:40,99:10,bad");
    apply(player, &ZPlayer::refreshActivityFBInfo, activity);
    EXPECT_EQ(player.getIsFightHpToHeroId(11), 100);
    EXPECT_EQ(player.getIsFightHpToHeroId(12), 40);
    EXPECT_EQ(player.getIsFightHpToHeroId(99), 0);

    heroList({{11, 1}});
    // The stored list still holds the id 12, as the check further down shows; the heroes are
    // looked up from the ids, so a missing one gives null.
    const auto fighting = player.getIsFightingList();
    ASSERT_EQ(fighting.size(), 3u);
    EXPECT_EQ(fighting[0], player.getHeroByHeroId(11));
    EXPECT_EQ(fighting[1], nullptr);
    EXPECT_EQ(player.getIsFightHpToHeroId(12), 0);
    player.setIsFightHeroId(1, 12);
    EXPECT_EQ(player.endlessFightList[1], 12) << "unchanged: 12 has no record any more";
    player.setIsFightHeroId(1, 0);
    EXPECT_EQ(player.endlessFightList[1], 0);
    EXPECT_EQ(player.getHeroIsAllDead(), 0);
}

}
