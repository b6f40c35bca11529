/*
 * Checks on real files how names are looked up in the update folder and the package, and how a
 * file is replaced atomically. The fixture points the global paths at two temporary folders and
 * clears them afterwards, so no later test searches deleted folders.
 */
#include "engine/file/Files.h"
#include "tests/support/engine/TempDir.h"

#include <gtest/gtest.h>

namespace {

namespace files = engine::files;

class Files : public testing::Test {
protected:
    Files()
    {
        files::setPackagePath(package.path().string());
        files::setSearchPaths({"", update.path().string()});
    }
    ~Files() override
    {
        files::setSearchPaths({});
        files::setPackagePath("");
    }

    // The marker keeps a missing file apart from an existing one without bytes.
    static std::string read(std::string_view name) { return files::read(name).value_or("<none>"); }

    support::TempDir package;
    support::TempDir update;
};

TEST_F(Files, TheUpdateFolderComesBeforeThePackageAndEveryLookUpLooksAgain)
{
    package.write("ui/ui", "packed");
    EXPECT_EQ(read("ui/ui"), "packed");

    // A download arrives, replaces the packed file at once, and goes again.
    const auto downloaded = update.write("ui/ui", std::string("new\0bytes", 9));
    EXPECT_EQ(read("ui/ui"), std::string("new\0bytes", 9));
    EXPECT_EQ(files::find("ui/ui"), downloaded.string());
    std::filesystem::remove(downloaded);
    EXPECT_EQ(read("ui/ui"), "packed");

    // Neither has it; then the package gains it; a folder of that name is no file.
    EXPECT_EQ(read("data/8.dat"), "<none>");
    package.write("data/8.dat", "");
    EXPECT_EQ(read("data/8.dat"), "");
    std::filesystem::create_directories(update.path() / "pic");
    EXPECT_EQ(read("pic"), "<none>");
    EXPECT_EQ(read(package.write("elsewhere.txt", "whole path").string()), "whole path");
}

TEST_F(Files, AnAtomicWriteLeavesTheOldOrTheNewFileAndNothingElse)
{
    const auto path = update.write("gameInfo.dat", "old");
    ASSERT_TRUE(files::writeAtomically(path.string(), "new"));
    EXPECT_EQ(read("gameInfo.dat"), "new");
    // The new bytes must not leave a `.part` file beside the target.
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".part"));
    // A missing folder is neither created nor thrown about: the write just returns false.
    EXPECT_FALSE(files::writeAtomically((update.path() / "no/such/folder/file").string(), "lost"));
}

}
