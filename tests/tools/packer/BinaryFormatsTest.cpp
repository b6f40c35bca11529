// The packed binary files byte for byte, worked out by hand from the formats.
#include "tests/tools/packer/PackFixture.h"

namespace packer::testing {
namespace {

using BinaryFormats = PackFixture;

TEST_F(BinaryFormats, TableFileHasHeaderIndexAndRowsInEveryEncoding)
{
    write("tables/sample/schema.yaml", R"(id: 9
columns:
  - { name: id, type: int32 }
  - { name: big, type: int64, default: 0 }
  - { name: name, type: text, default: "" }
  - { name: ints, type: int_list, default: [] }
  - { name: names, type: text_list, default: [] }
  - { name: lists, type: int_lists, default: [] }
  - { name: triples, type: triple_list, default: [] }
)");
    // Row 7 comes first in the source; the file keeps rows in key order. Row 2 takes every default.
    write("tables/sample/rows.yaml", R"(
- { id: 7, big: 8589934593, name: Hi, ints: [1, -1], names: [a, ""], lists: [[5], []], triples: [[1, 2, 3]] }
- { id: 2 }
)");
    ASSERT_TRUE(pack().ok());

    std::string expected = hexBytes("02000000 0a000000 0000" // 2 rows, index at 10, two bytes unused
                                    "02000000 1e000000 1600" // key 2 at 30, 22 bytes
                                    "07000000 34000000 3900" // key 7 at 52, 57 bytes
                                    // row 2: id, int64 0, then an empty text and four empty lists
                                    "02000000 0000000000000000 0000 0000 0000 0000 0000"
                                    // row 7
                                    "07000000"                          // id
                                    "0100000002000000"                  // int64, low word first
                                    "0200 4869"                         // "Hi"
                                    "0200 01000000 ffffffff"            // [1, -1]
                                    "0200 0100 61 0000"                 // ["a", ""]
                                    "0200 0100 05000000 0000"           // [[5], []]
                                    "0100 01000000 02000000 03000000"); // [[1, 2, 3]]
    EXPECT_EQ(packedFile("data/9.dat"), expected);
}

TEST_F(BinaryFormats, LayoutFileHasBlockOfFilesThenIndex)
{
    write("layout/102.yaml", R"(
- { id: 102000, name: screen, parent: 0, box: [0, 0, 640, 960] }
- { id: 102001, name: card, parent: screen, box: [-10, 20, 100, 50] }
)");
    write("layout/5.yaml", "- { id: 5003, name: tip, parent: 102000, box: [1, 2, 3, 4] }\n");
    ASSERT_TRUE(pack().ok());

    std::string expected = hexBytes("44000000"      // index at 68
                                    "0000 0200"     // block of type 0 with 2 files
                                    "88130000 0100" // file 5000, 1 element
                                    "8b130000 708e0100 0100 0200 0300 0400"
                                    "708e0100 0200" // file 102000, 2 elements
                                    "708e0100 00000000 0000 0000 8002 c003"
                                    "718e0100 708e0100 f6ff 1400 6400 3200"
                                    "0100 00000000 04000000 4000"); // 1 entry: type 0, block at 4, 64 bytes
    EXPECT_EQ(packedFile("ui/ui"), expected);
}

TEST_F(BinaryFormats, TextsBecomeOnePropertyListWithSpecialsEscaped)
{
    write("texts/a.yaml", "zeta: \"Fish & <chips>\"\n");
    write("texts/b.yaml", "alpha: \"Two\\nlines\"\n");
    ASSERT_TRUE(pack().ok());
    EXPECT_EQ(packedFile("str/string.plist"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n"
                                              "<dict>\n"
                                              "  <key>alpha</key>\n"
                                              "  <string>Two\nlines</string>\n"
                                              "  <key>zeta</key>\n"
                                              "  <string>Fish &amp; &lt;chips&gt;</string>\n"
                                              "</dict>\n</plist>\n");
}

}
}

namespace packer::testing {
namespace {

TEST_F(BinaryFormats, TextsPointAtLayoutElementsByTheirBoxesOnTheDesign)
{
    write("layout/102.yaml", R"(
- { id: 102000, name: screen, parent: 0, box: [0, 0, 640, 960] }
- { id: 102001, name: bar, parent: screen, box: [10, 800, 600, 150] }
- { id: 102002, name: shop, parent: bar, box: [300, 20, 100, 80] }
)");
    write("tables/steps/schema.yaml", "id: 4\ncolumns:\n  - { name: id, type: int32 }\n  - { name: at, type: text }\n");
    // The shop button stands at (310, 820) on the design: its hole reaches down to y 900, its middle is (360, 860).
    write("tables/steps/rows.yaml", "- { id: 1, at: \"@hole(102002)\" }\n"
                                    "- { id: 2, at: \"@point(102002)\" }\n"
                                    "- { id: 3, at: \"f;@point(102002,-5,10);@hole(102001)\" }\n");
    ASSERT_TRUE(pack().ok());
    const std::string file = packedFile("data/4.dat");
    for (const char* text : {"310,900,100,80", "360,860", "f;355,870;10,950,600,150"})
        EXPECT_NE(file.find(text), std::string::npos) << text;

    write("tables/steps/rows.yaml", "- { id: 1, at: \"@hole(102077)\" }\n");
    const PackReport report = pack();
    EXPECT_FALSE(report.ok());
    EXPECT_NE(problemsOf(report, source()).find("the layout has no element 102077"), std::string::npos);
}

}
}
