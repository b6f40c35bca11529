#include "BattleFixture.h"

#include "ZData/ZBattle/ZBattleResults.h"

using namespace battletest;

namespace {

using Drops = ZBattleManager::DropList;

class Results : public BattleTest {
protected:
    /// Player levels 1..n needing the given experience for the next level.
    void playerLevels(std::initializer_list<std::pair<int32_t, int64_t>> levels)
    {
        std::vector<std::pair<uint32_t, ZRowWriter>> written;
        for (const auto& [level, need] : levels)
            written.emplace_back(level, ZRowWriter()
                                            .int32(level)
                                            .int64(need)
                                            .int32(0)
                                            .int32(0)
                                            .int32(0)
                                            .int32(1)
                                            .int32(0)
                                            .int32(0)
                                            .int32(0)
                                            .int32(0));
        rows<ZPlayerTable>(written);
    }
};

TEST_F(Results, ExperienceGainedAcrossLevels)
{
    playerLevels({{3, 100}, {4, 200}, {5, 400}, {7, 800}});
    EXPECT_EQ(zbattle::experienceGained(4, 50, 4, 170).gained, 120);
    EXPECT_FALSE(zbattle::experienceGained(4, 50, 4, 170).levelledUp);
    // From level 3 at 40 to level 6 at 30: (100 - 40) + 200 + 400 + 30.
    const auto up = zbattle::experienceGained(3, 40, 6, 30);
    EXPECT_EQ(up.gained, 690);
    EXPECT_TRUE(up.levelledUp);
    // Level 6 has no row: it needs 0. From 6 at 0 to 8 at 5: 0 + 800 (level 7) + 5.
    EXPECT_EQ(zbattle::experienceGained(6, 0, 8, 5).gained, 805);
    // A jump to a huge level walks the table, not the levels.
    EXPECT_EQ(zbattle::experienceGained(7, 0, 2000000000, 0).gained, 800);
}

TEST_F(Results, AChaptersTextsOrNothing)
{
    rows<ZfbMapPointTable>({{12, ZRowWriter()
                                     .int32(12)
                                     .text("Caves")
                                     .text("pic/caves.png")
                                     .text("1201,1202")
                                     .int32(0)
                                     .int32(0)
                                     .textList({})}});
    const auto caves = zbattle::chapterTexts(12);
    EXPECT_EQ(caves.name, "Caves");
    EXPECT_EQ(caves.third, "1201,1202");
    const auto none = zbattle::chapterTexts(13);
    EXPECT_TRUE(none.name.empty() && none.third.empty());
}

TEST_F(Results, DropsOfAFallenEnemyAndOfTheWholeBattle)
{
    auto& m = manager();
    m.dropItems = {{{{2, 2001, 1}, {4, 0, 100}}, {}, {{7, 0, 20}, {4, 0, 5}}}, {{{2, 2001, 2}, {2, 2002, 1}}}};
    m.extraDropItems = {{2, 2002, 4}, {5, 0, 9}};
    EXPECT_EQ(zbattle::killingBlowDrops(1, 5), (Drops{{7, 0, 20}, {4, 0, 5}}));
    EXPECT_TRUE(zbattle::killingBlowDrops(1, 2).empty()) << "the player's side drops nothing";
    EXPECT_TRUE(zbattle::killingBlowDrops(2, 4).empty()) << "the wave has one fighter list only";
    EXPECT_TRUE(zbattle::killingBlowDrops(3, 3).empty());

    struct Case {
        Drops drops;
        int type;
    };
    const Case cases[] = {
        {{{2, 2001, 1}, {4, 0, 100}}, 2}, // an item: the box
        {{{7, 0, 20}, {4, 0, 5}}, 20},    // energy and gold
        {{{7, 0, 20}}, 7},                // energy alone
        {{{4, 0, 5}}, 4},                 // gold alone
        {{{2, 2001, 0}, {7, 0, 0}}, 4},   // only entries with count 0
        {{}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zbattle::dropAnimationType(c.drops), c.type);

    // Items only, merged by id into the first one's place, extra drops last.
    EXPECT_EQ(zbattle::collectItemDrops(), (Drops{{2, 2001, 3}, {2, 2002, 5}}));
}

}
