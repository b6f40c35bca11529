/*
 * Pins down the byte layout of ZByteBuffer and what happens when a value, a text or a list does
 * not fit. Writers append at writePos, readers take from readPos and move it, and the get calls
 * look at the same place without moving. A number that does not fit reads as 0, which looks like a
 * real 0, so the tests also check the position or read on to show where the buffer stands
 * afterwards.
 */
#include "ZData/format/ZByteBuffer.h"

#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>

namespace {

// Takes ints so that a byte above 127 needs no cast in the lists below, and adds them one at a
// time, so zero bytes are kept.
std::string bytes(std::initializer_list<int> values)
{
    std::string result;
    for (const int value : values)
        result.push_back(static_cast<char>(value));
    return result;
}

ZByteBuffer reading(const std::string& data)
{
    return ZByteBuffer(data);
}

// Values worked out by hand from the little-endian layout; a 64-bit value has its low word first.
TEST(ZByteBuffer, WritesLittleEndianValuesAndCountedTexts)
{
    ZByteBuffer out;
    out.writeChar('\xF0');
    out.writeShort(-2);
    out.writeInt(0x01020304);
    out.writeLong(0x0000000200000001);
    out.writeString("");
    // The count before a text is a short and counts bytes, not characters: h and the two-byte
    // character after it make 3. An empty text is the count 0 alone.
    out.writeString("h\xC3\xA9");
    EXPECT_EQ(out.toData(), bytes({0xF0, 0xFE, 0xFF, 4, 3, 2, 1, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 3, 0, 'h', 0xC3, 0xA9}));
}

TEST(ZByteBuffer, ReadsSignedValuesAndPeeksWithoutMoving)
{
    auto in = reading(bytes({0xFF, 0xFF, 1, 0, 0, 0, 2, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0xC8}));
    EXPECT_EQ(in.getShort(), -1);
    EXPECT_EQ(in.readPos, 0);
    EXPECT_EQ(in.readShort(), -1);
    EXPECT_EQ(in.getLong(), 0x0000000200000001);
    EXPECT_EQ(in.readLong(), 0x0000000200000001);
    EXPECT_EQ(in.readInt(), -2);
    EXPECT_EQ(in.getChar(), 200);
    EXPECT_EQ(in.readChar(), 200);
    EXPECT_EQ(in.readPos, in.writePos);
}

TEST(ZByteBuffer, AValueThatDoesNotFitReadsAsZeroAndLeavesThePosition)
{
    auto in = reading(bytes({0x34, 0x12, 0x56}));
    EXPECT_EQ(in.readInt(), 0);
    EXPECT_EQ(in.readLong(), 0);
    EXPECT_EQ(in.readPos, 0);
    // Two of the three bytes make a short, so the failed wider reads must not have used any; the
    // next short then fails on the one byte left.
    EXPECT_EQ(in.readShort(), 0x1234);
    EXPECT_EQ(in.readShort(), 0);
    EXPECT_EQ(in.readChar(), 0x56);
    EXPECT_EQ(in.readChar(), 0);
    EXPECT_EQ(in.readString(), "");
    EXPECT_EQ(in.readPos, 3);
}

struct TextCase {
    const char* name;
    std::string data;
    std::string text;
    int readPosAfter;
    int16_t nextShort;
};

class Texts : public ::testing::TestWithParam<TextCase> {};

TEST_P(Texts, ReadAsTheirCountSaysOrEmpty)
{
    auto in = reading(GetParam().data);
    EXPECT_EQ(in.getString(), GetParam().text);
    EXPECT_EQ(in.readPos, 0);
    EXPECT_EQ(in.readString(), GetParam().text);
    EXPECT_EQ(in.readPos, GetParam().readPosAfter);
    EXPECT_EQ(in.readShort(), GetParam().nextShort);
}

// In Negative, 0xFE 0xFF is a count of -2. In CountCutOff the count itself lacks a byte, so
// nothing is consumed and the short after it fails as well. The names become part of the test
// names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Counts, Texts,
                         ::testing::Values(TextCase{"Empty", bytes({0, 0, 9, 0}), "", 2, 9},
                                           TextCase{"Whole", bytes({2, 0, 'o', 'k', 9, 0}), "ok", 4, 9},
                                           // Only the count is consumed, so the next read starts right after it.
                                           TextCase{"LongerThanWhatIsLeft", bytes({5, 0, 7, 0, 1}), "", 2, 7},
                                           TextCase{"Negative", bytes({0xFE, 0xFF, 7, 0}), "", 2, 7},
                                           TextCase{"CountCutOff", bytes({3}), "", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ZByteBuffer, ServerAndDataTextsReadTheSameBytes)
{
    auto in = reading(bytes({2, 0, 0xC3, 0xA9, 2, 0, 0xC3, 0xA9}));
    EXPECT_EQ(in.readStringFromServer(), "\xC3\xA9");
    EXPECT_EQ(in.readStringFromDat(), "\xC3\xA9");
}

TEST(ZByteBuffer, RawReadsNeedTheBytesAndPeeksNeedMoreThanThem)
{
    auto in = reading("abcd");
    // Four bytes are left: peeking at all four fails, since getData wants at least one more than
    // it returns, while readData takes exactly four.
    EXPECT_EQ(in.getData(4), std::nullopt);
    EXPECT_EQ(in.getData(3), "abc");
    EXPECT_EQ(in.readData(5), std::nullopt);
    EXPECT_EQ(in.readData(-1), std::nullopt);
    EXPECT_EQ(in.readData(4), "abcd");
    // At the end of the buffer a read of no bytes still succeeds, unlike the negative length
    // above.
    EXPECT_EQ(in.readData(0), "");
}

TEST(ZByteBuffer, SetReadPosStaysWithinTheWrittenBytes)
{
    auto in = reading(bytes({1, 0, 2, 0}));
    in.setReadPos(99);
    EXPECT_EQ(in.readPos, 4);
    EXPECT_EQ(in.readShort(), 0);
    in.setReadPos(-5);
    EXPECT_EQ(in.readShort(), 1);
}

TEST(ZByteBuffer, GrowsToTwiceTheWriteBeyondWhatIsWrittenAndKeepsTheBytes)
{
    ZByteBuffer out(256);
    out.writeShort(0x0102);
    const std::string block(300, 'x');
    out.writeData(block.data(), 300);
    // The new capacity is the bytes written plus twice the write, 2 + 2 * 300 = 602; the old 256
    // plays no part.
    EXPECT_EQ(out.capacity, 2 + 600);
    EXPECT_EQ(out.toData(), bytes({2, 1}) + block);

    // The room must be more than the write: filling it exactly grows too.
    ZByteBuffer exact(8);
    // The second int needs 4 bytes and 4 are free, yet the buffer grows from 8 to 12.
    exact.writeInt(1);
    exact.writeInt(2);
    EXPECT_EQ(exact.capacity, 4 + 8);
}

TEST(ZByteBuffer, ACopyOfBytesIsReadyForReading)
{
    const std::string file = "..ab..";
    ZByteBuffer in(file.data(), 2, 2);
    EXPECT_EQ(in.capacity, 2);
    EXPECT_EQ(in.writePos, 2);
    EXPECT_EQ(in.readPos, 0);
    EXPECT_EQ(in.readData(2), "ab");
    EXPECT_EQ(ZByteBuffer(0).toData(), "");
}

// A count above 32767 would turn negative and corrupt the frame; the text is cut between two characters instead.
struct LongText {
    const char* name;
    std::string character;
    // The largest multiple of the character's length up to 32767: for three bytes 10922 * 3 =
    // 32766, for four 8191 * 4 = 32764.
    size_t keptBytes;
};

class LongTexts : public ::testing::TestWithParam<LongText> {};

TEST_P(LongTexts, AreCutToTheirCountAtACharacterBoundary)
{
    std::string text;
    while (text.size() < 40'000)
        text += GetParam().character;
    ZByteBuffer out;
    out.writeString(text);
    // Marks the end of the text: it reads back as 7 only if the count matches the bytes written.
    out.writeShort(7);
    auto in = reading(out.toData());
    const auto read = in.readString();
    EXPECT_EQ(read.size(), GetParam().keptBytes);
    EXPECT_EQ(read, text.substr(0, GetParam().keptBytes));
    EXPECT_EQ(in.readShort(), 7);
}

INSTANTIATE_TEST_SUITE_P(Utf8, LongTexts,
                         ::testing::Values(LongText{"OneByte", "a", 32767}, LongText{"TwoBytes", "\xC3\xA9", 32766},
                                           LongText{"ThreeBytes", "\xE4\xB8\xAD", 32766},
                                           LongText{"FourBytes", "\xF0\x9F\x98\x80", 32764}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ZByteBuffer, ATextOfExactlyTheLimitIsKeptWhole)
{
    const std::string text(32767, 'q');
    ZByteBuffer out;
    out.writeString(text);
    EXPECT_EQ(out.writePos, 2 + 32767);
    EXPECT_EQ(out.getShort(), 32767);
}

// A list whose count claims far more entries than the body holds ends when the body is used up.
TEST(ZByteBuffer, AListEndsWhenItsBytesAreUsedUp)
{
    ZByteBuffer body;
    body.writeInt(INT_MAX);
    for (int value : {10, 20, 30})
        body.writeInt(value);
    auto in = reading(body.toData());
    const int count = in.readInt();
    std::vector<int> entries;
    for (int i = 0; in.hasEntry(i, count); ++i)
        entries.push_back(in.readInt());
    EXPECT_EQ(entries, (std::vector<int>{10, 20, 30}));

    // Stray bytes that no entry can use still end the walk, after at most one pass per byte.
    auto stray = reading(bytes({0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3}));
    const int strayCount = stray.readInt();
    int walked = 0;
    // Three bytes are too few for an int, so readInt gives 0 and the position stands still;
    // hasEntry has to end the walk although nothing is consumed.
    for (int i = 0; stray.hasEntry(i, strayCount); ++i)
        walked += stray.readInt() == 0;
    EXPECT_LE(walked, stray.writePos);

    auto fewer = reading(bytes({2, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0, 7, 0, 0, 0}));
    const int two = fewer.readInt();
    int taken = 0;
    // Here the count ends the walk: the loop step reads 5 and 6, and the 7 stays unread.
    for (int i = 0; fewer.hasEntry(i, two); ++i, fewer.readInt())
        ++taken;
    EXPECT_EQ(taken, 2);
}

}
