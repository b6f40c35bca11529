/*
 * Checks that row classes take their columns from raw bytes in file order and with the right
 * widths, and that a row which ends early still reads. The small column readers are tested first
 * on hand-written hex, then whole rows built with hex or ZRowWriter go through readRow. Test
 * values mostly differ from column to column, so a skipped or swapped column shows up as a wrong
 * value in a named field.
 */
#include "tests/ZData/TableFixture.h"

using namespace datatest;

namespace {

// Expects read to return 0, which it must also do for a row that ends early; what was cut off
// shows in the fields, not in the result.
template <class Row>
Row readRow(const std::string& bytes)
{
    ZByteBuffer buffer(bytes);
    Row row;
    EXPECT_EQ(row.read(&buffer), 0);
    return row;
}

using Ints = std::vector<int32_t>;
using Texts = std::vector<std::string>;

TEST(RowColumns, ListsFollowTheirCountsAndPadWhatTheRowCutsOff)
{
    // A list is a 16-bit count followed by 32-bit values, both low byte first: 0200 is two
    // entries, and ffffffff reads as -1.
    ZByteBuffer ints(hex("0200 01000000 ffffffff"));
    EXPECT_EQ(ZRowColumns::intList(&ints), (Ints{1, -1}));

    // The count is signed, so ffff is -1 and gives an empty list, not 65535 entries.
    ZByteBuffer negative(hex("ffff 07000000"));
    EXPECT_EQ(ZRowColumns::intList(&negative), Ints{});
    EXPECT_EQ(negative.readInt(), 7) << "only the count is consumed";

    // The count promises three values but the bytes hold one; the list keeps its promised length
    // and the rest are zeros.
    ZByteBuffer cut(hex("0300 05000000"));
    EXPECT_EQ(ZRowColumns::intList(&cut), (Ints{5, 0, 0}));

    // Three lists are promised. The first is whole, the second has its count of 2 but no values
    // and is filled with zeros, and the third lacks even its count and is empty.
    ZByteBuffer nested(hex("0300 0100 05000000 0200"));
    EXPECT_EQ(ZRowColumns::intLists(&nested), (std::vector<Ints>{{5}, {0, 0}, {}}));

    // A text cut off by the end is empty, and reading goes on behind its length.
    ZByteBuffer texts(hex("0300 0000 0500 6162"));
    // The first text has length 0. The second claims five bytes where two are left, so it is
    // empty, and its bytes 61 62 are then taken as the third text's length, 25185, which can't be
    // met either.
    EXPECT_EQ(ZRowColumns::textList(&texts), (Texts{"", "", ""}));

    // kinds starts with a 9 to show that triples replaces what the lists held and doesn't append
    // to it.
    Ints kinds{9}, ids, levels;
    // Two triples are promised and the bytes end after the first number of the second, so the
    // three lists stay equally long, with 0 for the missing id and level.
    ZByteBuffer triples(hex("0200 01000000 02000000 03000000 04000000"));
    ZRowColumns::triples(&triples, kinds, ids, levels);
    EXPECT_EQ(kinds, (Ints{1, 4}));
    EXPECT_EQ(ids, (Ints{2, 0}));
    EXPECT_EQ(levels, (Ints{3, 0}));
}

TEST(TableRows, APlayerLevelReadsItsSixtyFourBitNeedLowHalfFirst)
{
    const auto level = readRow<ZPlayerTable>(hex("03000000 01000000 02000000 3c000000 0a000000 14000000"
                                                 "02000000 1e000000 01000000 02000000 01000000"));
    EXPECT_EQ(level.level, 3);
    // The halves are 1 and then 2, so the value is 2 * 2^32 + 1; reading the high half first would
    // give 0x100000002.
    EXPECT_EQ(level.expNeed, 0x200000001);
    EXPECT_EQ(level.maxStamina, 60);
    EXPECT_EQ(level.levelUpStamina, 10);
    EXPECT_EQ(level.shownValue, 20);
    EXPECT_EQ(level.formationCount, 2);
    EXPECT_EQ(level.heroLevelCap, 30);
    EXPECT_EQ(level.friendVisits, 1);
    EXPECT_EQ(level.explorations, 2);
    EXPECT_EQ(level.sweepOpen, 1);
}

TEST(TableRows, AnExplorationMapReadTwiceKeepsOnlyTheSecondPoints)
{
    ZExplorePosTable map;
    ZByteBuffer first(hex("05000000 07000000 0200 0300 312c32 0300 332c34"));
    map.read(&first);
    EXPECT_EQ(map.id, 5);
    EXPECT_EQ(map.value1, 7);
    EXPECT_EQ(map.points, (Texts{"1,2", "3,4"}));
    // The second read goes into the same object with a shorter list, so points left from the first
    // read would show as extra entries.
    ZByteBuffer second(hex("05000000 07000000 0100 0300 352c36"));
    map.read(&second);
    EXPECT_EQ(map.points, (Texts{"5,6"}));
}

// Every column of a hero row, each with a value of its own, up to and with the column given.
ZRowWriter heroRow(int lastColumn = 47)
{
    ZRowWriter row;
    int column = 0;
    // Steps to the next column and tells whether it is still wanted. It must be called exactly
    // once per column, also for the unwanted ones, since the count is what ties the code below to
    // column numbers.
    const auto more = [&] { return ++column <= lastColumn; };
    if (more())
        row.int32(108);
    if (more())
        row.textList({"Ann", "Ann+"});
    for (const Ints& list : {Ints{10, 20}, Ints{10}, Ints{1, 0}, Ints{901}})
        if (more())
            row.intList(list);
    if (more())
        row.int32(7001);
    if (more())
        row.intList({10, 20, 30});
    if (more())
        row.intList({100, 200, 300});
    for (int32_t value : {3, 2401, 2402, 2403, 2404})
        if (more())
            row.int32(value);
    if (more())
        row.text("1|2|3");
    // Columns 16 to 31 hold their own number times 100, so a wrong value names the column it came
    // from: 2300 is column 23. Columns 41, 42 and 47 follow the same pattern.
    for (int32_t value = 16; value <= 31; ++value)
        if (more())
            row.int32(value * 100);
    for (const Ints& list : {Ints{5, 0}, Ints{301, 302}, Ints{0, 1}})
        if (more())
            row.intList(list);
    if (more())
        row.text("4|5|6");
    // One call of more() per list, so these are columns 36 to 40.
    for (const auto& texts : {Texts{"fx"}, Texts{"ea/ann"}, Texts{"head,ann"}, Texts{"show,ann"}, Texts{"0,0,90,120"}})
        if (more())
            row.textList(texts);
    if (more())
        row.int32(4100);
    if (more())
        row.int32(4200);
    if (more())
        row.intList({100, 110});
    if (more())
        row.intList({100, 105, 110, 115});
    if (more())
        row.text("A swift archer.");
    if (more())
        row.textList({"face,ann"});
    if (more())
        row.int32(4700);
    return row;
}

TEST(TableRows, AHeroReadsItsFortySevenColumnsInFileOrder)
{
    const auto hero = readRow<ZHeroTable>(heroRow().bytes());
    EXPECT_EQ(hero.heroCode, 108);
    EXPECT_EQ(hero.names, (Texts{"Ann", "Ann+"}));
    EXPECT_EQ(hero.levelCaps, (Ints{10, 20}));
    EXPECT_EQ(hero.evolveLevels, Ints{10});
    EXPECT_EQ(hero.levelsAfterEvolve, (Ints{1, 0}));
    EXPECT_EQ(hero.evolveConditionIds, Ints{901});
    EXPECT_EQ(hero.soulStoneCode, 7001);
    EXPECT_EQ(hero.starStoneNeeds, (Ints{10, 20, 30}));
    EXPECT_EQ(hero.starGoldCosts, (Ints{100, 200, 300}));
    EXPECT_EQ(hero.element, 3);
    EXPECT_EQ(hero.normalSkillId, 2401);
    EXPECT_EQ(hero.leaderSkillId, 2402);
    EXPECT_EQ(hero.angerSkillId, 2403);
    EXPECT_EQ(hero.passiveSkillId, 2404);
    EXPECT_EQ(hero.extraList1, "1|2|3");
    EXPECT_EQ(hero.hpBase, 1600);
    EXPECT_EQ(hero.rateGrowth, 2300);
    EXPECT_EQ(hero.gradeCoef, 2400);
    EXPECT_EQ(hero.toughness, 2900);
    EXPECT_EQ(hero.angerGainPercent, 3100);
    EXPECT_EQ(hero.groupIds, (Ints{5, 0}));
    EXPECT_EQ(hero.equipCodes, (Ints{301, 302}));
    EXPECT_EQ(hero.equipUnlockGrades, (Ints{0, 1}));
    EXPECT_EQ(hero.extraList2, "4|5|6");
    EXPECT_EQ(hero.effectArmatures, Texts{"fx"});
    EXPECT_EQ(hero.armatures, Texts{"ea/ann"});
    EXPECT_EQ(hero.headIcons, Texts{"head,ann"});
    EXPECT_EQ(hero.gradeTexts1, Texts{"show,ann"});
    EXPECT_EQ(hero.gradeTexts2, Texts{"0,0,90,120"});
    EXPECT_EQ(hero.powerBase, 4100);
    EXPECT_EQ(hero.powerGrowth, 4200);
    EXPECT_EQ(hero.powerGradeCoefs, (Ints{100, 110}));
    EXPECT_EQ(hero.powerStarCoefs, (Ints{100, 105, 110, 115}));
    EXPECT_EQ(hero.rowText, "A swift archer.");
    EXPECT_EQ(hero.talkPictures, Texts{"face,ann"});
    EXPECT_EQ(hero.lastValue, 4700);
}

TEST(TableRows, AHeroRowThatEndsAfterColumnThirtyLeavesTheRestZeroOrEmpty)
{
    const auto hero = readRow<ZHeroTable>(heroRow(30).bytes());
    // Column 30 is the last one written and must arrive whole; angerGainPercent is column 31 and
    // the first to be missing.
    EXPECT_EQ(hero.startAnger, 3000);
    EXPECT_EQ(hero.angerGainPercent, 0);
    EXPECT_TRUE(hero.groupIds.empty());
    EXPECT_TRUE(hero.equipCodes.empty());
    EXPECT_TRUE(hero.extraList2.empty());
    EXPECT_EQ(hero.names.size(), 2u);
    EXPECT_TRUE(hero.talkPictures.empty());
    EXPECT_EQ(hero.powerBase, 0);
    EXPECT_TRUE(hero.rowText.empty());
    EXPECT_EQ(hero.lastValue, 0);
}

TEST(TableRows, AStageDealsItsShownMonstersToThreeListsAndEndsWithItsSweeps)
{
    ZRowWriter row;
    row.int32(1001).text("Gate").int32(2).intList({}).intList({9});
    // Five columns come before, so 6 to 16 are also the column numbers of these values, and a
    // field's expected value says where it sits in the row.
    for (int32_t value = 6; value <= 16; ++value)
        row.int32(value);
    row.text("1,Halt!");
    // Four lists for each of three places: monster ids, levels and two more. Ids and levels differ
    // from place to place, so mixing up two places would be noticed.
    for (const Ints& list : {Ints{1601, 0}, Ints{1, 0}, Ints{1000, 0}, Ints{0, 0}, Ints{1602, 0}, Ints{2, 0},
                             Ints{1000, 0}, Ints{0, 0}, Ints{1603, 0}, Ints{3, 0}, Ints{1000, 0}, Ints{0, 0}})
        row.intList(list);
    // Written monster by monster but read into three parallel lists: {1, 1601, 1} and {2, 1602, 2}
    // become kinds {1, 2}, ids {1601, 1602} and levels {1, 2}.
    const std::array<int32_t, 3> shown[] = {{1, 1601, 1}, {2, 1602, 2}};
    row.triples(shown).intList({1301, 1302}).int32(5);

    const auto stage = readRow<ZFbPointTable>(row.bytes());
    EXPECT_EQ(stage.name, "Gate");
    EXPECT_EQ(stage.kind, 2);
    EXPECT_EQ(stage.list2, Ints{9});
    EXPECT_EQ(stage.musicIndex, 6);
    EXPECT_EQ(stage.value1, 9);
    EXPECT_EQ(stage.backgroundId, 13);
    EXPECT_EQ(stage.bossWave, 16);
    EXPECT_EQ(stage.bossTalk, "1,Halt!");
    EXPECT_EQ(stage.place1MonsterIds, (Ints{1601, 0}));
    EXPECT_EQ(stage.place2Levels, (Ints{2, 0}));
    EXPECT_EQ(stage.place3MonsterIds, (Ints{1603, 0}));
    EXPECT_EQ(stage.place3Extra, (Ints{0, 0}));
    EXPECT_EQ(stage.shownMonsterKinds, (Ints{1, 2}));
    EXPECT_EQ(stage.shownMonsterIds, (Ints{1601, 1602}));
    EXPECT_EQ(stage.shownMonsterLevels, (Ints{1, 2}));
    // The drops and the sweep count lie behind the triples, so they come out right only if the
    // triples used up exactly their own bytes.
    EXPECT_EQ(stage.dropItemCodes, (Ints{1301, 1302}));
    EXPECT_EQ(stage.sweepTimes, 5);
}

}
