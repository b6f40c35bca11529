/*
 * Builds layout files byte by byte, hands them to the layout manager and checks the sizes and
 * local points that come back. The bytes are put together apart from the packer, so a mistake
 * shared by packer and loader would still show. The tests share one manager instance, and a new
 * load replaces what the previous one left. Most cases use small made-up files, while the last one
 * reads the packed content and depends on its real numbers.
 */
#include "tests/ZUtility/ToolkitTest.h"

#include <gmock/gmock.h>

namespace toolkit {
namespace {

using engine::Point;
using engine::Size;

/// Bytes of a layout file, written as the format says and not with the packer's writer.
class LayoutBytes {
public:
    // One record of 16 bytes in the file: two 32-bit ids, then four 16-bit numbers. A parent of 0
    // means that the element has none.
    struct Element {
        int32_t id, parent;
        int16_t x, y, w, h;
    };

    /// Starts a block of a type; its files follow.
    LayoutBytes& block(int16_t type, std::vector<std::pair<int32_t, std::vector<Element>>> files)
    {
        // The offset must be noted before anything of the block is written, while the body still
        // ends where the block begins. The 4 is the index offset that bytes() puts in front, so
        // the first block starts at 4.
        blocks_.push_back({type, static_cast<int32_t>(body_.size() + 4)});
        put<int16_t>(type);
        // Counts are narrowed to 16 bits, so a block holds at most 32767 files and a file as many
        // elements.
        put<int16_t>(static_cast<int16_t>(files.size()));
        for (const auto& [id, elements] : files) {
            put<int32_t>(id);
            put<int16_t>(static_cast<int16_t>(elements.size()));
            for (const auto& e : elements) {
                put<int32_t>(e.id);
                put<int32_t>(e.parent);
                for (int16_t v : {e.x, e.y, e.w, e.h})
                    put<int16_t>(v);
            }
        }
        return *this;
    }

    // Joins the index offset, the blocks and the index. The index comes last, so its place is 4
    // plus the body's length: one block with one file of one element takes 2 + 2 + 4 + 2 + 16 = 26
    // bytes, which puts the index at 30.
    std::string bytes() const
    {
        std::string index;
        append<int16_t>(index, static_cast<int16_t>(blocks_.size()));
        for (const auto& [type, offset] : blocks_) {
            // The type is 32 bits wide here but 16 bits at the head of the block itself, so an
            // entry takes 4 + 4 + 2 = 10 bytes.
            append<int32_t>(index, type);
            append<int32_t>(index, offset);
            append<int16_t>(index, 0);
        }
        std::string file;
        append<int32_t>(file, static_cast<int32_t>(4 + body_.size()));
        return file + body_ + index;
    }

private:
    template <class T>
    static void append(std::string& out, T value)
    {
        // Writes the low byte first whatever the machine's own byte order. Widening to 64 bits
        // keeps the sign bits, so -30 as a 16-bit value becomes e2 ff.
        for (size_t i = 0; i < sizeof value; ++i)
            out += static_cast<char>(static_cast<uint64_t>(value) >> (8 * i));
    }
    // Callers name T outright, because the type alone decides how many bytes are written.
    template <class T>
    void put(T value)
    {
        append(body_, value);
    }

    std::string body_;
    // Type and file offset of each block in the order added. A type may appear more than once,
    // which the test of repeated blocks needs.
    std::vector<std::pair<int16_t, int32_t>> blocks_;
};

class LayoutFile : public ToolkitTest {
protected:
    ZUIPositionManager& layout() { return *ZUIPositionManager::instance(); }
};

TEST_F(LayoutFile, TheFirstBytesAreAsTheFormatSays)
{
    const std::string bytes = LayoutBytes().block(0, {{5000, {{5001, 0, 1, 2, 3, 4}}}}).bytes();
    // Index offset, then the block: type, file count, file id, element count, one element, then the index.
    const std::string expected("\x1e\x00\x00\x00"
                               "\x00\x00"
                               "\x01\x00"
                               "\x88\x13\x00\x00"
                               "\x01\x00"
                               "\x89\x13\x00\x00"
                               "\x00\x00\x00\x00"
                               "\x01\x00\x02\x00\x03\x00\x04\x00"
                               "\x01\x00"
                               "\x00\x00\x00\x00"
                               "\x04\x00\x00\x00"
                               "\x00\x00",
                               42);
    // The length 42 is given to the expected string because its second byte is already zero, and a
    // plain C string would end there. It is 30 bytes up to the index, 2 for the count and 10 for
    // the one entry.
    EXPECT_EQ(bytes, expected);
    layout().loadLayout(bytes, 0);
    EXPECT_EQ(layout().getSize(5001), Size(3, 4));
}

TEST_F(LayoutFile, LocalPointsAreCentresFromTheParentsCentreWithYUp)
{
    layout().loadLayout(LayoutBytes()
                            .block(0, {{7000,
                                        {
                                            {7000, 0, 0, 0, 640, 960},
                                            {7001, 7000, 10, 0, 40, 31},
                                            {7002, 7003, 10, 20, 40, 31},
                                            {7003, 0, 0, 0, 100, 100},
                                            {7004, 7003, 10, 0, 40, 31},
                                            {7005, 9000, 5, 5, 10, 10},
                                            {7006, 7003, -20, -10, 41, 33},
                                        }},
                                       {9000, {{9000, 0, 0, 0, 200, 200}}}})
                            .bytes(),
                        0);
    // An element 40 wide at x 10 in a parent 100 wide: 10 + 20 - 50; 31 high at y 0 in 100: 50 - 15 - 0.
    EXPECT_EQ(layout().getLocalPoint(7004), Point(-20, 35));
    // The parent 7003 stands after 7002 in the file, so parents can't be looked up while the
    // elements are still being read. The result is 10 + 20 - 50 and 50 - 15 - 20.
    EXPECT_EQ(layout().getLocalPoint(7002), Point(-20, 15));
    // In the whole screen: x 10 + 20 - 320, y 480 - 15 - 0.
    EXPECT_EQ(layout().getLocalPoint(7001), Point(-290, 465));
    // Halves are whole numbers, cut toward zero: 41 / 2 = 20 and 33 / 2 = 16.
    EXPECT_EQ(layout().getLocalPoint(7006), Point(-20 + 20 - 50, 50 - 16 + 10));
    EXPECT_EQ(layout().getLocalPoint(7000), Point(0, 0)) << "no parent";
    // Element 9000 is loaded, but in file 9000, and a parent is looked for only in the element's
    // own file.
    EXPECT_EQ(layout().getLocalPoint(7005), Point(0, 0)) << "a parent in another file";
    EXPECT_EQ(layout().getSize(7006), Size(41, 33));
    content.expect("element", "9000");
}

TEST_F(LayoutFile, AMissingElementOrFileGivesZeroAndIsLogged)
{
    layout().loadLayout(LayoutBytes().block(0, {{7000, {{7001, 0, 0, 0, 40, 40}}}}).bytes(), 0);
    // File 7000 is there but has no 7999, while 8001 belongs to a file that was not loaded at all.
    // Both come back as zero.
    EXPECT_EQ(layout().getLocalPoint(7999), Point(0, 0));
    EXPECT_EQ(layout().getSize(8001), Size(0, 0));
    EXPECT_TRUE(content.saw("element", "7999"));
    EXPECT_TRUE(content.saw("element", "8001"));
    content.expect("element", "7999");
    content.expect("element", "8001");
}

TEST_F(LayoutFile, TheLastBlockOfTheTypeCountsAndALaterElementReplacesAnEarlier)
{
    layout().loadLayout(LayoutBytes()
                            .block(0, {{7000, {{7001, 0, 0, 0, 1, 1}}}})
                            .block(1, {{7000, {{7001, 0, 0, 0, 2, 2}}}})
                            .block(0, {{7000, {{7001, 0, 0, 0, 3, 3}, {7001, 0, 0, 0, 4, 4}}}})
                            .bytes(),
                        0);
    EXPECT_EQ(layout().getSize(7001), Size(4, 4));
    // The load before this one left a file in the manager, so a count of 0 also shows that a load
    // without a matching block clears the old layout.
    layout().loadLayout(LayoutBytes().block(0, {{7000, {{7001, 0, 0, 0, 1, 1}}}}).bytes(), 1);
    EXPECT_EQ(layout().fileCount(), 0u) << "no block of type 1";
    content.expect("layout", "ui/ui of type 1");
}

TEST_F(LayoutFile, ValuesAreSigned)
{
    layout().loadLayout(
        LayoutBytes().block(0, {{7000, {{7001, 0, 0, 0, 100, 100}, {7002, 7001, -30, -40, 20, 20}}}}).bytes(), 0);
    // Read as unsigned, -30 would be 65506 and the point would land far off the screen. Signed, it
    // gives -70 and 80.
    EXPECT_EQ(layout().getLocalPoint(7002), Point(-30 + 10 - 50, 50 - 10 + 40));
}

TEST_F(LayoutFile, ACutOrForeignFileLoadsNothingAndEndsCleanly)
{
    const std::string whole = LayoutBytes().block(0, {{7000, {{7001, 0, 0, 0, 10, 10}}}}).bytes();
    // Tries each length short of the whole, so the cut falls once inside or after every field, the
    // empty file included.
    for (size_t length = 0; length < whole.size(); ++length)
        layout().loadLayout(whole.substr(0, length), 0);
    layout().loadLayout(std::string(64, '\xff'), 0);
    // The block must be of the type that its index entry names.
    std::string wrongType = whole;
    // The first four bytes are the index offset, so byte 4 is the low byte of the block's own
    // type. The index entry still says 0, and the two disagree.
    wrongType[4] = 7;
    layout().loadLayout(wrongType, 0);
    EXPECT_EQ(layout().fileCount(), 0u);
    content.expect("layout", "ui/ui of type 0");
}

TEST_F(LayoutFile, ThePackedFileHasTheScreen)
{
    // From here the numbers come from the packed content, so a change to that screen's layout has
    // to be followed here.
    layout().setUiType(0);
    EXPECT_EQ(layout().getSize(102000), Size(640, 960));
    EXPECT_EQ(layout().getLocalPoint(102000), Point(0, 0));
    EXPECT_EQ(layout().getSize(102049), Size(580, 220));
}

}
}
