// The resource download and package update scenes: the size question, the progress, the error dialogs, and what
// follows the download.
#include "ZUtility/ZUtility.h"
#include "engine/text/Label.h"
#include "login/ZLoginLinks.h"
#include "login/screens/ZLoginUI.h"
#include "login/start/ZDownLoadScene.h"
#include "login/start/ZGamePackUpdate.h"
#include "tests/login/support/Scenes.h"
#include "tests/login/support/StandInLogin.h"
#include "tests/support/game/Player.h"

#include <gtest/gtest.h>

namespace {

using login_test::shownLayer;
using Links = ZLoginLinks;

// Kilobytes are rounded up and megabytes down.
TEST(UpdateSizeText, KilobytesUpToOneMegabyteAndWholeMegabytesAbove)
{
    support::Player player("login");
    struct Case {
        int64_t bytes;
        const char* shown;
    };
    // 300 bytes show as 1 KB, not 0. Exactly 1048576 bytes still count as 1024 KB; one byte more
    // switches to megabytes. The 1000 bytes above 5 MB are dropped.
    for (const Case& c : {Case{300, "(1 KB)"}, Case{1048576, "(1024 KB)"}, Case{1048577, "(1 MB)"},
                          Case{5 * 1048576 + 1000, "(5 MB)"}}) {
        SCOPED_TRACE(c.bytes);
        EXPECT_NE(updateSizeText(c.bytes).find(c.shown), std::string::npos) << updateSizeText(c.bytes);
    }
    // The percentage is held between 1 and 100: a start at 0 shows 1, and 1.2 shows 100. One digit
    // is padded, so the text keeps its width.
    EXPECT_EQ(downloadProgressText(0), "Loading game files, please wait( 1%)");
    EXPECT_EQ(downloadProgressText(0.5f), "Loading game files, please wait(50%)");
    EXPECT_EQ(downloadProgressText(1.2f), "Loading game files, please wait(100%)");
}

struct UpdateScenesTest : ::testing::Test {
    login_test::StandInLogin services;
};

// Walks the whole download: question, consent, progress, then login. Nothing is fetched until the
// prompt's OK callback runs.
TEST_F(UpdateScenesTest, ChangedFilesAreAskedForFetchedWithProgressThenTheTablesAreReadAgain)
{
    services.versionState = Links::kVersionValid;
    services.resState = Links::kResFilesToFetch;
    services.bytesLeft = 3 * 1048576;
    support::Player player("login");
    player.wait(4.1);
    auto* download = shownLayer<ZDownLoadScene>();
    ASSERT_NE(download, nullptr);
    ASSERT_EQ(services.prompts.size(), 1u);
    EXPECT_EQ(services.prompts[0], "New game files are ready (3 MB).\nDownload them now?");
    services.promptOks[0](nullptr);
    EXPECT_EQ(services.downloads, 1);
    // The 3 MB left when the scene opened are the total. With 1 MB left, two of three are done,
    // which rounds to 67%.
    services.bytesLeft = 1048576;
    player.wait(0.1);
    EXPECT_EQ(download->progressLabel()->string(), "Loading game files, please wait(67%)");
    player.shoot("download");
    services.resState = Links::kResUpToDate;
    player.wait(0.1);
    // The tables must be read again before the game goes on, as the download may have replaced
    // their files.
    EXPECT_EQ(services.tableReloads, 1);
    EXPECT_NE(shownLayer<ZLoginUI>(), nullptr);
}

TEST_F(UpdateScenesTest, AFailedCheckInTheDownloadSceneShowsTheConnectionError)
{
    services.versionState = Links::kVersionValid;
    services.resState = Links::kResFilesToFetch;
    services.bytesLeft = 300;
    support::Player player("login");
    player.wait(4.1);
    ASSERT_NE(shownLayer<ZDownLoadScene>(), nullptr);
    // A flag of 0 reports the failed check while the size question is already up, so the error is
    // the second prompt.
    services.checkFlag = 0;
    player.wait(0.1);
    ASSERT_EQ(services.prompts.size(), 2u);
    EXPECT_EQ(services.prompts[1], "Could not reach the server.\nPlease check your connection.");
    // The scene keeps polling; half a second more must not repeat the error.
    player.wait(0.5);
    EXPECT_EQ(services.prompts.size(), 2u);
}

TEST_F(UpdateScenesTest, ANewerPackageIsOnlyDownloadedWhenThePlayerAgrees)
{
    services.versionState = Links::kVersionValid;
    services.newPackage = true;
    // The resources are up to date, yet the new package must still take precedence over the login
    // screen.
    services.resState = Links::kResUpToDate;
    support::Player player("login");
    // Address and size are set while the logo is still showing, before the package scene opens and
    // needs them.
    ZUtility::instance()->newPackUrl = "http://127.0.0.1:1/pack.apk";
    ZUtility::instance()->newPackSize = 2 * 1048576;
    player.wait(4.1);
    auto* pack = shownLayer<ZGamePackUpdate>();
    ASSERT_NE(pack, nullptr);
    ASSERT_EQ(services.prompts.size(), 1u);
    EXPECT_EQ(services.prompts[0], "New game files are ready (2 MB).\nDownload them now?");
    EXPECT_TRUE(services.packageDownloads.empty());
    services.promptOks[0](nullptr);
    ASSERT_EQ(services.packageDownloads.size(), 1u);
    EXPECT_EQ(services.packageDownloads[0], "http://127.0.0.1:1/pack.apk");
    // The fraction arrives as text, and the label shows it as a percentage once the scene has
    // polled again.
    services.downloadFraction = "0.25";
    player.wait(0.6);
    EXPECT_EQ(pack->progressLabel()->string(), "(25%)");
    player.shoot("package-update");
}

}
