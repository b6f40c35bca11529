/*
 * Runs the path helpers of ZUtility against real files in a temporary folder that each test gets
 * afresh. at() turns a short name into the full path string the helpers take, while dir.write()
 * and std::filesystem prepare and inspect the disk independently of them. No manager or sample
 * content is involved, so the fixture derives straight from the gtest base.
 */
#include "ZUtility/ZUtility.h"
#include "tests/support/engine/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

class Files : public ::testing::Test {
protected:
    std::string at(const std::string& name) const { return (dir.path() / name).string(); }

    support::TempDir dir;
};

TEST_F(Files, CreatePathMakesFoldersUpToEachSlash)
{
    EXPECT_EQ(ZUtility::createPath(at("a/b/c")), 1);
    EXPECT_TRUE(ZUtility::isDir(at("a")));
    EXPECT_TRUE(ZUtility::isDir(at("a/b")));
    EXPECT_FALSE(fs::exists(at("a/b/c"))) << "a last part without a slash names a file";
    ZUtility::createPath(at("a/b/c/"));
    EXPECT_TRUE(ZUtility::isDir(at("a/b/c")));
    EXPECT_EQ(ZUtility::createPath(at("a/b/c/")), 1) << "folders that exist are fine";
}

TEST_F(Files, CreatePathGoesOnPastAFolderItCannotMake)
{
    dir.write("file", "x");
    // "file" is a regular file, so no folder can be made below it. The result is 1 all the same,
    // so a caller that needs the folder has to ask isDir().
    EXPECT_EQ(ZUtility::createPath(at("file/inner/")), 1);
    EXPECT_TRUE(ZUtility::isFile(at("file")));
}

TEST_F(Files, DeleteFileEmptiesAFolderButKeepsIt)
{
    dir.write("update/data/1.dat", "1");
    dir.write("update/pic/deep/x.png", "2");
    dir.write("update/gameInfo.dat", "3");
    dir.write("outside/keep.txt", "4");
    // The link's target lies beside "update", so a delete that walked through the link would take
    // keep.txt with it.
    fs::create_directory_symlink(dir.path() / "outside", dir.path() / "update/link");

    EXPECT_EQ(ZUtility::deleteFile(at("update")), 1);
    EXPECT_TRUE(ZUtility::isDir(at("update")));
    EXPECT_TRUE(fs::is_empty(at("update")));
    EXPECT_TRUE(fs::exists(at("outside/keep.txt"))) << "a link is removed, never followed";

    dir.write("single.txt", "5");
    ZUtility::deleteFile(at("single.txt"));
    EXPECT_FALSE(fs::exists(at("single.txt")));
    EXPECT_EQ(ZUtility::deleteFile(at("missing")), 1);
}

TEST_F(Files, KindsOfPathAndJoining)
{
    dir.write("f.txt", "x");
    EXPECT_TRUE(ZUtility::isFile(at("f.txt")));
    EXPECT_FALSE(ZUtility::isDir(at("f.txt")));
    EXPECT_TRUE(ZUtility::isDir(dir.path().string()));
    EXPECT_FALSE(ZUtility::isFile(at("none")));
    EXPECT_TRUE(ZUtility::isSpecialDir("."));
    EXPECT_TRUE(ZUtility::isSpecialDir(".."));
    EXPECT_FALSE(ZUtility::isSpecialDir("..."));
    std::string out;
    ZUtility::getFullFilePath("a/b", "c", out);
    EXPECT_EQ(out, "a/b/c");
    // A slash is added only where the folder lacks one, and out still holds the previous result,
    // so it must be overwritten, not appended to.
    ZUtility::getFullFilePath("a/b/", "c", out);
    EXPECT_EQ(out, "a/b/c");
}

TEST_F(Files, CopyFileCopiesEveryByte)
{
    // The explicit length of 4 keeps the zero byte, at which a plain C string would end.
    const std::string bytes("a\0b\xff", 4);
    dir.write("from.bin", bytes);
    ZUtility::copyFile(at("from.bin"), at("to.bin"));
    std::ifstream copy(at("to.bin"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), bytes);
    // A missing source must not leave an empty target behind.
    ZUtility::copyFile(at("missing"), at("none.bin"));
    EXPECT_FALSE(fs::exists(at("none.bin")));
}

}
