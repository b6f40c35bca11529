// A second run makes only what changed, and cleans up what no source makes any more.
#include "tests/tools/packer/PackFixture.h"

#include <gmock/gmock.h>

#include <fstream>

namespace packer::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// SetUp already makes a complete first run, so the first pack() in a test is the second run over
// the same folders.
class Incremental : public PackFixture {
protected:
    // If an assertion fails in here, GoogleTest skips the test body, so no test compares against a
    // first run that went wrong.
    void SetUp() override
    {
        write("texts/common.yaml", "ok: OK\n");
        write("pictures/sheet/common.yaml", "btnOk.png: rounded 40x20 color=green\n");
        write("sounds/tick.yaml", "tempo: 600\nvoices:\n  - notes: \"A5 0.5\"\n");
        PackReport first = pack();
        ASSERT_TRUE(first.ok()) << problemsOf(first, source());
        // Jobs are named by their output path without its ending. The layout job ui/ui runs even
        // though no layout source was written, so it belongs in every full list.
        ASSERT_THAT(first.built, UnorderedElementsAre("str/string", "ui/ui", "pic/sheet", "music/tick"));
    }

    fs::file_time_type writtenAt(const std::string& name) const { return fs::last_write_time(out() / name); }
};

TEST_F(Incremental, UnchangedSourcesAreNotMadeAgain)
{
    auto sheetTime = writtenAt("pic/sheet.png");
    PackReport again = pack();
    EXPECT_THAT(again.built, IsEmpty());
    EXPECT_THAT(again.skipped, UnorderedElementsAre("str/string", "ui/ui", "pic/sheet", "music/tick"));
    // Equal bytes would not be enough here, as a job made again could write the same ones; the
    // unchanged time shows that the file was not written.
    EXPECT_EQ(writtenAt("pic/sheet.png"), sheetTime);
}

TEST_F(Incremental, OnlyTheJobOfAChangedSourceIsMade)
{
    auto before = packed();
    write("texts/common.yaml", "ok: Fine\n");
    PackReport again = pack();
    ASSERT_TRUE(again.ok());
    EXPECT_THAT(again.built, ElementsAre("str/string"));
    auto after = packed();
    EXPECT_NE(after["str/string.plist"], before["str/string.plist"]);
    EXPECT_EQ(after["pic/sheet.png"], before["pic/sheet.png"]);
    EXPECT_EQ(after["music/tick.mp3"], before["music/tick.mp3"]);
}

TEST_F(Incremental, ADeletedOutputIsMadeAgain)
{
    std::string sheet = packedFile("pic/sheet.plist");
    // The sheet's job makes a .png and a .plist. Losing one of them is enough to run the whole job
    // again, and the job is still listed once.
    fs::remove(out() / "pic/sheet.plist");
    PackReport again = pack();
    EXPECT_THAT(again.built, ElementsAre("pic/sheet"));
    EXPECT_EQ(packedFile("pic/sheet.plist"), sheet);
}

TEST_F(Incremental, ANewPackerMakesEverythingAgain)
{
    // The sources are the same as in SetUp, which packed with the default stamp 1; the different
    // stamp alone makes every job stale.
    PackReport again = pack(/*toolStamp=*/2);
    EXPECT_THAT(again.built, UnorderedElementsAre("str/string", "ui/ui", "pic/sheet", "music/tick"));
}

TEST_F(Incremental, OutputsOfRemovedSourcesAreRemoved)
{
    fs::remove(source() / "sounds/tick.yaml");
    // Removing the folder drops one job but two outputs, so both sheet files must appear in the
    // removed list.
    fs::remove_all(source() / "pictures/sheet");
    PackReport again = pack();
    ASSERT_TRUE(again.ok());
    EXPECT_THAT(again.removed, UnorderedElementsAre("music/tick.mp3", "pic/sheet.png", "pic/sheet.plist"));
    EXPECT_FALSE(fs::exists(out() / "music/tick.mp3"));
    EXPECT_TRUE(fs::exists(out() / "str/string.plist"));
}

TEST_F(Incremental, AManifestNamingFilesOutsideTheOutputFolderRemovesNothingThere)
{
    // This lies beside the output folder but still inside the fixture's temporary root, so it goes
    // away with the test.
    fs::path outside = out().parent_path() / "keep.txt";
    std::ofstream(outside) << "mine";
    // The added job has no source, so its outputs look like leftovers to clean up. Both ways of
    // leaving the folder are tried: a relative path with .. and an absolute one, which replaces
    // the folder entirely when joined to it with the / of std::filesystem. The stream is a
    // temporary, so the lines are on disk before pack() reads them.
    std::ofstream(out() / ".packer-manifest", std::ios::app)
        << "job old 0\nout ../keep.txt\nout " << outside.string() << "\n";
    ASSERT_TRUE(pack().ok());
    EXPECT_TRUE(fs::exists(outside));
}

TEST_F(Incremental, AFailedRunIsRetriedInFullOnceFixed)
{
    write("texts/common.yaml", "ok: [not a text\n");
    ASSERT_FALSE(pack().ok());
    write("texts/common.yaml", "ok: Fine\n");
    PackReport fixed = pack();
    ASSERT_TRUE(fixed.ok());
    // Only the text job runs after the repair: the failed run kept the record of the other jobs,
    // whose sources have not changed since SetUp.
    EXPECT_THAT(fixed.built, ElementsAre("str/string"));
    EXPECT_NE(packedFile("str/string.plist").find("Fine"), std::string::npos);
}

}
}
