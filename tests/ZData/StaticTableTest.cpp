/*
 * Checks how the store finds, reads, replaces and walks its tables when the files are sound,
 * absent or overridden. Tests put files in the package or update folder, trigger a full,
 * single-table or partial read, and compare the stored rows and their order. The two aliases name
 * one fixture, so look-up tests and walk-order tests are reported as separate suites. The walk
 * tests pin down the bucket layout, because callers see rows in that order.
 */
#include "tests/ZData/TableFixture.h"

using namespace datatest;

namespace {

using TableFiles = TableStore;
using TableWalks = TableStore;

TEST_F(TableFiles, EachTableHasItsIdAndFileNameAndOtherIdsHaveNone)
{
    EXPECT_EQ(store().getTable(0), nullptr);
    EXPECT_EQ(store().getTable(36), nullptr);
    for (unsigned id = 1; id <= 35; ++id) {
        ASSERT_NE(store().getTable(id), nullptr) << id;
        EXPECT_EQ(store().getTable(id)->id, id);
    }
    EXPECT_EQ(store().getTable(8)->getFileName(true), "data/8.dat");
    EXPECT_EQ(store().getTable(8)->getFileName(false), "8.dat");
    // Compares addresses: the look-up by row class and the one by number must hand out the same
    // table object, or a read through one would not show in the other.
    EXPECT_EQ(&table<ZHeroTable>(), store().getTable(8));
    EXPECT_EQ(&table<ZFixedShopTable>(), store().getTable(35));
}

// A file with a header and no rows is sound, so it logs neither a miss nor an error; the other 34
// of the 35 tables log a miss each.
TEST_F(TableFiles, NoRowsOrNoFileGiveAnEmptyTableAndOnlyAMissingFileIsLogged)
{
    package(ZTableId::Tips, ZDataFileWriter().write());
    store().readAllTableAllRecord();
    EXPECT_EQ(table<ZTipsTable>().getCount(), 0);
    EXPECT_EQ(store().getRecord<ZTipsTable>(0), nullptr);
    EXPECT_EQ(store().getRecord<ZTipsTable>(1), nullptr);
    EXPECT_EQ(table<ZHeroTable>().getCount(), 0);
    EXPECT_EQ(store().getRecord<ZHeroTable>(1), nullptr);

    EXPECT_EQ(misses.size(), 34u) << "every table but the tips has no file";
    EXPECT_NE(std::find(misses.begin(), misses.end(), "missing table: data/8.dat"), misses.end());
    EXPECT_TRUE(errors.empty());
}

TEST_F(TableFiles, ACopyInTheUpdateFolderIsReadInsteadOfThePackagedOne)
{
    package(ZTableId::Tips, tipsFile({1, 2}));
    update(ZTableId::Tips, ZDataFileWriter().addRow(1, tip(1, "newer")).write());
    table<ZTipsTable>();
    store().getTable(26)->readAll();
    // One row, not two: the update file replaces the packaged file as a whole, and its rows are
    // not merged with the packaged ones.
    ASSERT_EQ(table<ZTipsTable>().getCount(), 1);
    EXPECT_EQ(store().getRecord<ZTipsTable>(1)->text, "newer");
}

// Repeats are settled on the index key before the row is read, so the second entry for key 4 is
// dropped. Rows with different index keys but one id behave the other way round, as the next test
// shows.
TEST_F(TableFiles, ARepeatedIndexKeyKeepsTheFirstRow)
{
    readKeys<ZTipsTable>(ZDataFileWriter().addRow(4, tip(4, "first")).addRow(4, tip(4, "second")).write());
    ASSERT_EQ(table<ZTipsTable>().getCount(), 1);
    EXPECT_EQ(store().getRecord<ZTipsTable>(4)->text, "first");
}

TEST_F(TableFiles, RowsAreStoredUnderTheirOwnIdNotUnderTheIndexKey)
{
    const auto keys = readKeys<ZTipsTable>(ZDataFileWriter()
                                               .addRow(10, tip(3, "three"))
                                               .addRow(11, tip(5, "five"))
                                               .addRow(12, tip(5, "five again"))
                                               .write());
    EXPECT_EQ(keys, (std::vector<unsigned>{3, 5}));
    EXPECT_EQ(store().getRecord<ZTipsTable>(10), nullptr);
    EXPECT_EQ(store().getRecord<ZTipsTable>(3)->text, "three");
    // The index keys differ, so the third row is read, and it replaces the row of the same id.
    EXPECT_EQ(store().getRecord<ZTipsTable>(5)->text, "five again");
}

TEST_F(TableFiles, ReadingAgainKeepsOnlyTheNewRowsAndAVanishedFileLeavesItsTableEmpty)
{
    package(ZTableId::Tips, tipsFile({1, 2, 3}));
    package(ZTableId::Rules, ZDataFileWriter().addRow(1, ZRowWriter().int32(1).int32(2).text("rule")).write());
    store().readAllTableAllRecord();
    ASSERT_EQ(table<ZTipsTable>().getCount(), 3);
    ASSERT_EQ(table<ZRulesTable>().getCount(), 1);

    package(ZTableId::Tips, tipsFile({7}));
    // With its file gone, the rules table must lose the row from the first read and not go on
    // serving it.
    removePackaged(ZTableId::Rules);
    store().readAllTableAllRecord();
    EXPECT_EQ(table<ZTipsTable>().getRecordKeys(), (std::vector<unsigned>{7}));
    EXPECT_EQ(table<ZRulesTable>().getCount(), 0);
}

TEST_F(TableFiles, ResetEmptiesEveryTable)
{
    package(ZTableId::Tips, tipsFile({1, 2, 3}));
    store().readAllTableAllRecord();
    store().reset();
    EXPECT_EQ(table<ZTipsTable>().getCount(), 0);
    EXPECT_EQ(store().getRecord<ZTipsTable>(1), nullptr);
}

TEST_F(TableFiles, ReadPartLoadsOnlyTheAskedKeys)
{
    package(ZTableId::Tips, tipsFile({1, 2, 3, 4, 5, 6}));
    struct Case {
        std::vector<unsigned> asked;
        std::vector<unsigned> stored;
    } cases[] = {
        {{2, 5}, {2, 5}},
        {{}, {}},
        {{0, 3, 9}, {3}},
        {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},
    };
    // The cases share one table and run in order, so each call must first drop what the last one
    // stored: asking for nothing after {2, 5} leaves no rows. Keys the file lacks, such as 0 and
    // 9, are skipped and the call still returns 0; -1 is for a table that doesn't exist.
    for (const Case& c : cases) {
        EXPECT_EQ(store().readPart(26, c.asked), 0);
        EXPECT_EQ(table<ZTipsTable>().getRecordKeys(), c.stored) << ::testing::PrintToString(c.asked);
    }
    EXPECT_EQ(store().readPart(36, cases[0].asked), -1);
}

TEST_F(TableWalks, SmallKeysWalkInAscendingOrderWhateverTheFileOrder)
{
    // The table starts with 193 buckets and a key's bucket is its remainder by that count, so keys
    // 0 to 192 have a bucket each and come out ascending.
    EXPECT_EQ(readKeys<ZTipsTable>(tipsFile({5, 3, 1, 4, 2})), (std::vector<unsigned>{1, 2, 3, 4, 5}));
    EXPECT_EQ(readKeys<ZTipsTable>(tipsFile({192, 0, 100})), (std::vector<unsigned>{0, 100, 192}));
}

TEST_F(TableWalks, KeysThatShareABucketWalkNewestFirst)
{
    // 194 leaves remainder 1 and so shares the bucket of key 1. A later row goes to the front of
    // its bucket: 194 precedes 1 here, and 1 precedes 194 when the file order is turned round.
    EXPECT_EQ(readKeys<ZTipsTable>(tipsFile({1, 194, 2})), (std::vector<unsigned>{194, 1, 2}));
    EXPECT_EQ(readKeys<ZTipsTable>(tipsFile({194, 1, 2})), (std::vector<unsigned>{1, 194, 2}));
    EXPECT_EQ(table<ZTipsTable>().getRecord().bucketCount(), 193u);
    // A walk and a look-up agree on every row.
    for (const auto& [key, row] : table<ZTipsTable>().getRecord())
        EXPECT_EQ(store().getRecord<ZTipsTable>(key), row);
}

TEST_F(TableWalks, TheBucketsGrowAlongTheSeriesAndStayNewestFirst)
{
    // 1 and 75078 share a bucket both of 193 and of 389; both are stored before the 194th row makes the buckets
    // grow, and moving them must not turn their bucket round.
    ZDataFileWriter file;
    // 75078 is 193 * 389 + 1, so its remainder is 1 for both bucket counts.
    file.addRow(1, tip(1, "")).addRow(75078, tip(75078, ""));
    // These 192 keys and the two rows above make 194 rows, one more than the 193 buckets hold
    // before growing.
    for (int32_t key = 1000; key < 1192; ++key)
        file.addRow(static_cast<uint32_t>(key), tip(key, ""));
    const auto keys = readKeys<ZTipsTable>(file.write());
    EXPECT_EQ(table<ZTipsTable>().getRecord().bucketCount(), 389u);
    ASSERT_EQ(keys.size(), 194u);
    // The pair is searched for because its place isn't fixed: 1168 is 3 * 389 + 1, lands in the
    // same bucket and, being newer, walks ahead of both.
    const auto at = std::find(keys.begin(), keys.end(), 75078u);
    ASSERT_NE(at, keys.end());
    ASSERT_NE(at + 1, keys.end());
    EXPECT_EQ(at[1], 1u);

    // Emptying keeps the grown buckets.
    store().reset();
    EXPECT_EQ(table<ZTipsTable>().getRecord().bucketCount(), 389u);
    // Asks the series directly, which saves storing 1544 rows to see a later growth step.
    EXPECT_EQ(ZStaticTableMap<int>::bucketCountFor(1544), 3079u);
}

}
