/*
 * Feeds damaged table files to the store and checks which rows survive and that one error line is
 * logged per bad file. Cases patch header or index numbers, cut the file at each length, or
 * overwrite single bytes, then go through readKeys, which packages the bytes and reads the table
 * again. The fixture's error list outlives a read, so it is emptied before each read whose errors
 * are counted.
 */
#include "tests/ZData/TableFixture.h"

using namespace datatest;

namespace {

using MalformedTables = TableStore;

std::string threeTips()
{
    return tipsFile({1, 2, 3});
}

template <class Integer>
std::string patched(size_t at, Integer value)
{
    std::string file = threeTips();
    patch(file, at, value);
    return file;
}

TEST_F(MalformedTables, ADamagedFileIsLoggedOnceAndKeepsOnlyItsSoundRows)
{
    // In an index entry the offset sits at byte 4 and the 16-bit length at byte 8. So entryAt(1) +
    // 4 is byte 24, the second row's offset, and entryAt(2) + 8 is byte 38, the third row's
    // length.
    struct Case {
        const char* fault;
        std::string file;
        std::vector<unsigned> kept;
    } cases[] = {
        {"empty file", "", {}},
        {"header cut", threeTips().substr(0, 6), {}},
        {"negative row count", patched<int32_t>(kCountAt, -3), {}},
        {"index past the end", patched<int32_t>(kIndexOffsetAt, 100000), {}},
        {"huge row count", patched<int32_t>(kCountAt, INT32_MAX), {1, 2, 3}},
        {"second row past the end", patched<int32_t>(entryAt(1) + 4, 1 << 30), {1, 3}},
        {"negative row length", patched<int16_t>(entryAt(2) + 8, -32768), {1, 2}},
    };
    for (const Case& c : cases) {
        errors.clear();
        EXPECT_EQ(readKeys<ZTipsTable>(c.file), c.kept) << c.fault;
        ASSERT_EQ(errors.size(), 1u) << c.fault;
        EXPECT_TRUE(errors[0].starts_with("data/26.dat is damaged: ")) << errors[0];
    }
    // A later sound file reads as usual.
    errors.clear();
    EXPECT_EQ(readKeys<ZTipsTable>(threeTips()), (std::vector<unsigned>{1, 2, 3}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(MalformedTables, AFileCutAnywhereKeepsTheRowsThatAreWholeAndTheyReadAsWritten)
{
    const auto textOf = [](unsigned id) { return std::string(id * 3, static_cast<char>('a' + id)); };
    ZDataFileWriter writer;
    for (unsigned id = 1; id <= 4; ++id)
        writer.addRow(id, tip(static_cast<int32_t>(id), textOf(id)));
    const std::string file = writer.write();
    const std::vector<ZDataFileEntry> entries = readDataFileIndex(file).entries;
    for (size_t cut = 0; cut < file.size(); ++cut) {
        errors.clear();
        const auto keys = readKeys<ZTipsTable>(file.substr(0, cut));
        size_t whole = 0;
        for (size_t i = 0; i < entries.size(); ++i) {
            const auto blockEnd = static_cast<size_t>(entries[i].offset + entries[i].length);
            // Row i counts once the cut has reached both the end of its index entry and the end of
            // its block; the first row's entry ends at byte 20.
            whole += cut >= entryAt(i + 1) && cut >= blockEnd;
        }
        EXPECT_EQ(keys.size(), whole) << "cut at " << cut;
        for (unsigned key : keys)
            EXPECT_EQ(store().getRecord<ZTipsTable>(key)->text, textOf(key));
        EXPECT_EQ(errors.size(), 1u) << "cut at " << cut;
    }
}

TEST_F(MalformedTables, NoByteOfAHeroFileCanMakeTheStoreReadOutsideIt)
{
    ZRowWriter row;
    row.int32(8).textList({"Ann", "Ann+"}).intList({10, 20}).intList({10}).intList({1, 0}).intList({5});
    const std::string file = ZDataFileWriter().addRow(8, row).addRow(9, row).write();
    for (size_t at = 0; at < file.size(); ++at) {
        for (char value : {'\x00', '\x7f', '\xff'}) {
            std::string damaged = file;
            damaged[at] = value;
            readKeys<ZHeroTable>(damaged);
            // Both index keys carry a row with id 8, so the undamaged file stores one row; a
            // damaged id can split them into two.
            EXPECT_LE(table<ZHeroTable>().getCount(), 2);
        }
    }
}

}
