// A mistake in any source names its file, line and reason, and leaves the last good pack exactly as it was.
#include "tests/tools/packer/PackFixture.h"

namespace packer::testing {
namespace {

// One mistake, made by adding a single file to the good pack.
struct BadSource {
    // Becomes the last part of the test's name, so it must be unique in the list and hold only
    // letters, digits and underscores, as GoogleTest demands.
    const char* what;
    const char* file;
    const char* text;
    /// The expected line of problems, the source folder cut from the path.
    const char* problem;
};

// Serves both kinds of test: TEST_P runs once for each BadSource, while the TEST_F at the end has
// no parameter and must not call GetParam.
class BadSources : public PackFixture, public ::testing::WithParamInterface<BadSource> {
protected:
    // A small good pack: a text, a layout element, a table with references, and a sheet.
    void writeGoodPack() const
    {
        // These files have to pack without a problem by themselves, since the tests compare
        // against the exact text of the problems. The cases also lean on their contents: the key
        // ok, the row 1 and the frame btnOk.png are what later files clash with.
        write("texts/common.yaml", "ok: OK\n");
        write("layout/102.yaml", "- { id: 102000, name: screen, parent: 0, box: [0, 0, 640, 960] }\n");
        write("pictures/sheet/common.yaml", "btnOk.png: rounded 40x20 color=green\n");
        // The ref columns are checked against the pictures, the texts and the table's own rows.
        // Row 1 leaves next at its default 0 and still packs, although there is no row 0, so 0
        // counts as no reference; the empty icon and label in the cases below pass in the same
        // way.
        write("tables/item/schema.yaml", R"(id: 3
columns:
  - { name: id, type: int32 }
  - { name: icon, type: text, ref: picture }
  - { name: label, type: text, ref: text }
  - { name: next, type: int32, ref: table item, default: 0 }
)");
        write("tables/item/rows.yaml", "- { id: 1, icon: \"pic/sheet.plist,btnOk.png\", label: ok }\n");
    }
};

TEST_P(BadSources, NameFileLineAndReasonAndKeepTheLastGoodPack)
{
    writeGoodPack();
    // The second pack() runs only if the first one failed, because GoogleTest evaluates the
    // streamed message on failure alone.
    ASSERT_TRUE(pack().ok()) << problemsOf(pack(), source());
    // The snapshot takes in every regular file of the output folder, the packer's manifest among
    // them, so the last comparison also shows that the failed run left its records alone.
    auto before = packed();

    // Each case names a file that the good pack does not have, so the good sources stay whole and
    // the added file is the sole cause of the report.
    write(GetParam().file, GetParam().text);
    PackReport report = pack();

    EXPECT_FALSE(report.ok());
    // The whole text is compared, so a second complaint that merely follows from the first one
    // fails the case too.
    EXPECT_EQ(problemsOf(report, source()), std::string(GetParam().problem) + "\n");
    EXPECT_EQ(packed(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Packer, BadSources,
    ::testing::Values(
        BadSource{"YamlSyntax", "texts/more.yaml", "a: 1\n  b: [\n", "texts/more.yaml:2: illegal map value"},
        BadSource{"TextKeyInTwoFiles", "texts/more.yaml", "\nok: Fine\n",
                  "texts/more.yaml:2: the text key 'ok' is already given at texts/common.yaml:1"},
        BadSource{"TextKeyTwiceInAFile", "texts/more.yaml", "yes: Yes\nyes: Sure\n",
                  "texts/more.yaml:2: 'yes' is given twice"},
        BadSource{"ControlCharacterInText", "texts/more.yaml", "bell: \"ding\\a\"\n",
                  "texts/more.yaml:1: the text holds the control character 0x07"},
        BadSource{"LayoutParentMissing", "layout/103.yaml",
                  "- { id: 103000, name: a, parent: 0, box: [0, 0, 1, 1] }\n- { id: 103001, name: b, parent: 104000, "
                  "box: [0, 0, 1, 1] }\n",
                  "layout/103.yaml:2: the parent 104000 is no element"},
        BadSource{"LayoutIdOutsideItsFile", "layout/103.yaml",
                  "- { id: 104001, name: a, parent: 0, box: [0, 0, 1, 1] }\n",
                  "layout/103.yaml:1: 104001 is outside 103000..103999"},
        BadSource{"LayoutBoxTooWide", "layout/103.yaml",
                  "- { id: 103001, name: a, parent: 0, box: [0, 0, 40000, 1] }\n",
                  "layout/103.yaml:1: 40000 is outside 0..32767"},
        BadSource{"RowMissesColumn", "tables/item/more.yaml", "- { id: 2, icon: \"\" }\n",
                  "tables/item/more.yaml:1: the row misses the column 'label'"},
        BadSource{"RowHasUnknownColumn", "tables/item/more.yaml", "- { id: 2, icon: \"\", label: \"\", colour: red }\n",
                  "tables/item/more.yaml:1: the table item has no column 'colour'"},
        BadSource{"RowKeyTwice", "tables/item/rows2.yaml", "\n- { id: 1, icon: \"\", label: \"\" }\n",
                  "tables/item/rows2.yaml:2: the key 1 is already given at tables/item/rows.yaml:1"},
        BadSource{"MissingPicture", "tables/item/more.yaml",
                  "- { id: 2, icon: \"pic/sheet.plist,nope.png\", label: \"\" }\n",
                  "tables/item/more.yaml:1: icon: no picture 'pic/sheet.plist,nope.png'"},
        BadSource{"PictureInOtherSheet", "tables/item/more.yaml",
                  "- { id: 2, icon: \"pic/other.plist,btnOk.png\", label: \"\" }\n",
                  "tables/item/more.yaml:1: icon: no picture 'pic/other.plist,btnOk.png'"},
        BadSource{"MissingText", "tables/item/more.yaml", "- { id: 2, icon: \"\", label: cancel }\n",
                  "tables/item/more.yaml:1: label: no text 'cancel'"},
        BadSource{"MissingRow", "tables/item/more.yaml", "- { id: 2, icon: \"\", label: \"\",\n    next: 5 }\n",
                  "tables/item/more.yaml:2: next: the table item has no row 5"},
        BadSource{"IntOutOfRange", "tables/item/more.yaml", "- { id: 2147483648, icon: \"\", label: \"\" }\n",
                  "tables/item/more.yaml:1: 2147483648 is outside -2147483648..2147483647"},
        BadSource{
            "UnknownPainter", "pictures/sheet/more.yaml", "\nglow.png: halo 10x10\n",
            "pictures/sheet/more.yaml:2: no painter 'halo'; there are: backdrop, badge, bar, box, button, caption, "
            "digits, frame, icon, panel, part, portrait, rounded, spark, splash"},
        BadSource{
            "PainterKeyMisspelt", "pictures/sheet/more.yaml", "a.png: rounded 10x10 colour=red\n",
            "pictures/sheet/more.yaml:1: the painter rounded takes no 'colour'; it takes: color, to, flat, radius, "
            "border, borderWidth, open"},
        BadSource{"BadColour", "pictures/sheet/more.yaml", "\n\na.png: rounded 10x10 color=mauve\n",
                  "pictures/sheet/more.yaml:3: color=mauve is no colour; use #rrggbb, #rrggbbaa or a palette name"},
        // A mistake only met while painting: the same report, and still nothing is written.
        BadSource{"MistakeFoundWhilePainting", "pictures/sheet/more.yaml", "\na.png: caption 10x10 size=8\n",
                  "pictures/sheet/more.yaml:2: a caption needs text=\"...\""},
        // '%' and spaces are allowed, since the game asks for frames such as "nType1_%.png".
        BadSource{"FrameNameWithASlash", "pictures/sheet/more.yaml", "\"a/b.png\": box 4x4\nc%d .png: box 4x4\n",
                  "pictures/sheet/more.yaml:1: 'a/b.png': a frame is named NAME.png, of letters, digits, '_', '%' and "
                  "spaces"},
        BadSource{"FrameNameTaken", "pictures/zother/more.yaml", "btnOk.png: box 4x4\n",
                  "pictures/zother/more.yaml:1: the frame btnOk.png is already in pic/sheet.plist"},
        BadSource{"BadNote", "sounds/beep.yaml", "voices:\n  - notes: \"C4 1, H4 1\"\n",
                  "sounds/beep.yaml:2: 'H4' is no note; write C4, F#5, Bb3 or rest"},
        BadSource{"UnknownParticleFrame", "particles/dust.yaml", "texture: dust.png\n",
                  "particles/dust.yaml:1: no frame 'dust.png' in any sheet"}),
    [](const ::testing::TestParamInfo<BadSource>& info) { return std::string(info.param.what); });

// The limit applies to the packed row and not to one column, so it can only be met by adding up
// the encoded sizes.
TEST_F(BadSources, RowLongerThanItsLengthFieldIsRefusedAtItsLine)
{
    writeGoodPack();
    ASSERT_TRUE(pack().ok());
    auto before = packed();
    // Two texts of 20000 bytes: each fits its own length, the row does not.
    std::string big(20000, 'x');
    // The table gets an id and a folder of its own, so the good item table is not touched and the
    // new rows are the only thing to complain about.
    write("tables/long/schema.yaml", "id: 4\ncolumns:\n  - { name: id, type: int32 }\n  - { name: a, type: text }\n"
                                     "  - { name: b, type: text }\n");
    write("tables/long/rows.yaml", "- { id: 1, a: " + big + ", b: " + big + " }\n");
    PackReport report = pack();
    // The size is 4 bytes for the int32 id, then twice a 2-byte length with 20000 bytes of text: 4
    // + 2 * 20002 = 40008. The row length must stay within 32767.
    EXPECT_EQ(problemsOf(report, source()), "tables/long/rows.yaml:1: the row is 40008 bytes, more than 32767\n");
    EXPECT_EQ(packed(), before);
}

}
}
