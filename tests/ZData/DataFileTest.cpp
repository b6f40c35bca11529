/*
 * Tests the data file format from both sides: the bytes that ZDataFileWriter and ZRowWriter put
 * out, and what readDataFileIndex accepts. A file has a 10-byte header with the row count, the
 * index offset and two further bytes, then 10-byte index entries of key, offset and length, and
 * the row blocks. The reader's tests mostly damage a good file in one place and count the entries
 * that survive.
 */
#include "tests/ZData/TableFixture.h"

#include <stdexcept>

using namespace datatest;

namespace {

// With two rows the blocks start at 10 + 2 * 10 = 30 (1e). The first takes 4 bytes of number, 2 of
// text length and 2 of text, so the second starts at 38 (26).
TEST(DataFileWriter, LaysOutTheHeaderTheIndexAndTheBlocksInOrder)
{
    const std::string file =
        ZDataFileWriter().addRow(7, ZRowWriter().int32(7).text("ab")).addRow(9, ZRowWriter().int32(9)).write();
    EXPECT_EQ(file, hex("02000000 0a000000 0000"
                        "07000000 1e000000 0800"
                        "09000000 26000000 0400"
                        "07000000 0200 6162"
                        "09000000"));
    EXPECT_EQ(ZDataFileWriter().write(), hex("00000000 0a000000 0000"));
}

// Counts and lengths are 16-bit and come before their contents; a text's length is in bytes, so
// the two characters of the sample give 3.
TEST(DataFileWriter, WritesEveryColumnEncodingLittleEndian)
{
    const std::vector<std::vector<int32_t>> lists{{5}, {}};
    const std::array<int32_t, 3> triple{1, 2, 3};
    struct Case {
        const char* encoding;
        ZRowWriter written;
        const char* bytes;
    } cases[] = {
        {"int32", ZRowWriter().int32(-2), "feffffff"},
        {"int64, low half first", ZRowWriter().int64(0x0000000100000002), "02000000 01000000"},
        {"text", ZRowWriter().text("h\xc3\xa9"), "0300 68c3a9"},
        {"int list", ZRowWriter().intList({1, -1}), "0200 01000000 ffffffff"},
        {"text list", ZRowWriter().textList({"a", ""}), "0200 0100 61 0000"},
        {"list of int lists", ZRowWriter().intLists(lists), "0200 0100 05000000 0000"},
        {"triple list", ZRowWriter().triples(std::span(&triple, 1)), "0100 01000000 02000000 03000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.written.bytes(), hex(c.bytes)) << c.encoding;
}

// The counts are signed: 32767 is the largest, and one more has to throw instead of wrapping to a
// negative number.
TEST(DataFileWriter, RefusesWhatItsSixteenBitCountsCannotSay)
{
    EXPECT_NO_THROW(ZRowWriter().text(std::string(32767, 'x')));
    EXPECT_THROW(ZRowWriter().text(std::string(32768, 'x')), std::length_error);
    EXPECT_THROW(ZRowWriter().intList(std::vector<int32_t>(32768)), std::length_error);
    EXPECT_THROW(ZDataFileWriter().addRow(1, std::string(32768, '\0')), std::length_error);
}

std::string threeTips()
{
    return tipsFile({1, 2, 3});
}

// Integer has to match the overwritten field: int32_t for counts and offsets, int16_t for a row's
// length.
template <class Integer>
std::string patched(size_t at, Integer value, std::string file = threeTips())
{
    patch(file, at, value);
    return file;
}

// Three tips with the index behind the rows, so that cutting the file cuts the index first; `count` is the header's.
std::string indexLast(int32_t count, size_t cutFromEnd = 0)
{
    const ZRowWriter rows[] = {tip(1, "a"), tip(2, "b"), tip(3, "c")};
    std::string blocks;
    std::string index;
    for (const ZRowWriter& row : rows) {
        ZRowWriter entry;
        // The key is the lowest byte of the row's id, enough for ids 1 to 3. The offset is taken
        // before the row is appended, so the rows start at 10, 17 and 24.
        entry.int32(static_cast<int32_t>(row.bytes().at(0))).int32(static_cast<int32_t>(10 + blocks.size()));
        index += entry.bytes() + hex("0700");
        blocks += row.bytes();
    }
    std::string file = ZRowWriter().int32(count).int32(static_cast<int32_t>(10 + blocks.size())).bytes() + hex("0000");
    file += blocks + index;
    // The whole file has 61 bytes with its index at 31; cutting 4 leaves the third entry, at 51,
    // with 6 of its 10 bytes.
    return file.substr(0, file.size() - cutFromEnd);
}

// A cut header, a negative count or a bad index offset loses all entries, a bad row just its own,
// and a cut index those from the cut on. A row count that is merely too high loses none.
TEST(DataFileIndex, KeepsOnlyEntriesWhoseBytesAreInTheFile)
{
    const std::string sound = threeTips();
    struct Case {
        const char* fault;
        std::string file;
        size_t entries;
    } cases[] = {
        {"", sound, 3},
        {"", hex("00000000 0a000000 0000"), 0},
        {"header cut", sound.substr(0, 9), 0},
        {"negative row count", patched<int32_t>(kCountAt, -1), 0},
        {"index past the end", patched<int32_t>(kIndexOffsetAt, static_cast<int32_t>(sound.size()) + 1), 0},
        {"negative index offset", patched<int32_t>(kIndexOffsetAt, -10), 0},
        {"", indexLast(3), 3},
        {"index cut inside its third entry", indexLast(3, 4), 2},
        {"row count far above the entries", indexLast(INT32_MAX), 3},
        {"row past the end", patched<int32_t>(entryAt(1) + 4, static_cast<int32_t>(sound.size()) - 2), 2},
        {"negative row offset", patched<int32_t>(entryAt(1) + 4, -4), 2},
        {"negative row length", patched<int16_t>(entryAt(0) + 8, -1), 2},
    };
    for (const Case& c : cases) {
        const ZDataFileIndex index = readDataFileIndex(c.file);
        EXPECT_EQ(index.entries.size(), c.entries) << c.fault;
        // An empty fault in the table means that the reader must report none; otherwise it must
        // report something, whose wording is not checked.
        EXPECT_EQ(index.fault.empty(), std::string_view(c.fault).empty()) << c.fault << ": " << index.fault;
    }
}

// The row ends at 20 + 4 = 24, exactly the file's size, and must still be accepted. The ffff in
// the header must not matter, and the key would read as -2 if it were signed.
TEST(DataFileIndex, ReadsTheEntriesAsWritten)
{
    const ZDataFileIndex index = readDataFileIndex(hex("01000000 0a000000 ffff"
                                                       "feffffff 14000000 0400"
                                                       "01000000"));
    ASSERT_EQ(index.entries.size(), 1u);
    EXPECT_EQ(index.entries[0].key, 0xfffffffeu) << "keys are unsigned";
    EXPECT_EQ(index.entries[0].offset, 20);
    EXPECT_EQ(index.entries[0].length, 4);
    EXPECT_EQ(index.declaredRows, 1);
}

}
