/*
 * Lets the client's update manager compare an installed package with what the local server offers.
 * The fixture first makes the two equal; a test then changes a served file, raises the package
 * version or leaves all as it is, and calls check() before it reads the manager's state. Downloads
 * land in the update folder, apart from the package, and that folder is what a later start finds
 * again.
 */
#include "login/sdk/ZGameDevice.h"
#include "login/update/ZUpdateTexts.h"
#include "tests/login/server/SignInServerFixture.h"

namespace {

using logintest::SignInServerTest;
using Manager = ZResUpdateManager;

class UpdateAgainstServerTest : public SignInServerTest {
protected:
    UpdateAgainstServerTest()
    {
        writeServerFile("data/1.dat", "charge rows");
        writeServerFile("data/8.dat", "hero rows v1");
        writeServerFile("pic/main.png", "picture");
        // The client's package as the build made it: the same files and the lists that match them.
        auto client = http();
        // The lists are fetched, not written by hand, so they match the three files above, which
        // must be in the server's pack by now. A later change to the pack leaves this copy as it
        // was.
        for (const std::string name : {"data/1.dat", "data/8.dat", "pic/main.png", "crc2.txt", "crc.txt"}) {
            const auto reply = client.Get("/res/orv/iosas_android_1.0.0/" + name);
            std::filesystem::create_directories((packageDir / name).parent_path());
            std::ofstream(packageDir / name, std::ios::binary) << reply->body;
        }
    }

    Manager& update() { return *Manager::instance(); }

    // Settles twice: first so that work already under way ends before the comparison starts, then
    // for the comparison itself.
    void check()
    {
        ASSERT_TRUE(settle());
        update().startCalcDownLoadFile();
        ASSERT_TRUE(settle());
    }
};

TEST_F(UpdateAgainstServerTest, APackThatMatchesNeedsNothing)
{
    check();
    EXPECT_EQ(update().resState, Manager::kUpToDate);
    EXPECT_EQ(update().versionState, Manager::kVersionValid);
    EXPECT_FALSE(update().newPackage);
}

TEST_F(UpdateAgainstServerTest, AChangedTableIsDownloadedAndUsed)
{
    writeServerFile("data/8.dat", "hero rows v2, longer");
    check();
    ASSERT_EQ(update().resState, Manager::kFilesToFetch);
    ASSERT_EQ(update().filesToFetch.size(), 1u);
    EXPECT_EQ(update().filesToFetch[0].name, "data/8.dat");
    // The size of the whole new file, "hero rows v2, longer", and not the 8 bytes by which it
    // outgrew the old 12.
    EXPECT_EQ(update().bytesLeft, 20);
    update().startDownLoadFile();
    ASSERT_TRUE(settle());
    EXPECT_EQ(update().resState, Manager::kUpToDate);
    EXPECT_EQ(updateFile("data/8.dat"), "hero rows v2, longer");
    // The update folder comes first in the search paths, so the new table is what the game reads.
    engine::files::setSearchPaths({updateDir.string()});
    EXPECT_EQ(engine::files::read("data/8.dat"), "hero rows v2, longer");
    // The search paths are global and would otherwise still name this test's folder in the tests
    // that follow.
    engine::files::setSearchPaths({});

    // Dropping the manager plays a restart: what it held in memory is gone, and only the files on
    // disk can tell that the table is current.
    Manager::destroy();
    check();
    EXPECT_EQ(update().resState, Manager::kUpToDate) << "the next start downloads nothing";
}

TEST_F(UpdateAgainstServerTest, ANewerPackageIsAnnouncedAndOnlyStored)
{
    signIn->setPackageVersion(1, 1);
    check();
    ASSERT_TRUE(update().newPackage);
    EXPECT_EQ(ZUtility::instance()->newPackUrl, signIn->base() + "ZLoginServer1/package/client.apk");
    EXPECT_EQ(login::downloadSizeText("%.0f KB", "%.0f MB", ZUtility::instance()->newPackSize), "1 KB");
    ZGameDevice::getDownloadApk(ZUtility::instance()->newPackUrl);
    ASSERT_TRUE(settle());
    const auto stored = folder.path() / "data" / platform::kPackageFileName;
    ASSERT_TRUE(std::filesystem::exists(stored));
    const auto permissions = std::filesystem::status(stored).permissions();
    using std::filesystem::perms;
    // The mask picks out the execute bits of owner, group and others; none of them may be set on a
    // downloaded package.
    EXPECT_EQ(permissions & (perms::owner_exec | perms::group_exec | perms::others_exec), perms::none);
    EXPECT_EQ(ZGameDevice::getDownloadPer(), "1");
    // Only web addresses are fetched.
    ZGameDevice::getDownloadApk("file:///etc/passwd");
    // Checked without settling first, so a request that had been started would still be pending
    // and be seen.
    EXPECT_EQ(engine::http::pending(), 0u);
}

}
