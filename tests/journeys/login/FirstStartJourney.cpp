// A first start against the local servers: the logo, the version and resource checks, and the login screen; with
// a table that changed on the server, the question whether to download it, the progress and the new file in place.
#include "tests/journeys/login/SignInJourney.h"

#include "engine/file/Files.h"
#include "login/ZLoginScreens.h"
#include "login/account/ZAccountLogin.h"
#include "login/purchase/ZPurchaseManager.h"
#include "login/screens/ZLoginUI.h"
#include "login/start/ZDownLoadScene.h"
#include "login/start/ZGamePackUpdate.h"
#include "login/start/ZLogoScene.h"
#include "mainscene/notice/ZNoticeItem.h"
#include "mainscene/notice/ZNoticeView.h"
#include "platform/Device.h"
#include "tests/support/engine/Screen.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace loginjourney {
namespace {

using testing::HasSubstr;

std::string readWhole(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

TEST_F(SignInJourney, TheLogoLeadsToTheLoginScreenWithNothingToDownload)
{
    auto& player = launch();
    player.shoot("first-start-logo");
    player.wait(3.9);
    EXPECT_NE(onScreen<ZLogoScene>(), nullptr) << "the logo stays for four seconds";
    ASSERT_TRUE(stepUntil([] { return onScreen<ZLoginUI>() != nullptr; })) << "the login screen never came";
    player.wait(1.5);
    // The notice board opens over the login screen with the notices meant for it, not those of the settings menu.
    auto* board = onScreen<ZNoticeView>();
    ASSERT_NE(board, nullptr) << "no notice board";
    ASSERT_EQ(board->list()->rows().size(), 2U);
    EXPECT_TRUE(player.sees("Welcome, traveller"));
    EXPECT_TRUE(player.sees("Seven days of gifts"));
    EXPECT_FALSE(player.sees("Maintenance"));
    player.shoot("login-notices");
    player.tap(*board->list()->rows()[0]).wait(0.1);
    EXPECT_TRUE(board->list()->rows()[0]->unfolded());
    player.shoot("login-notices-unfolded");
    // The board is modal: the account button under it takes no touch.
    tapButton("loginAccount");
    player.wait(0.3);
    EXPECT_EQ(onScreen<ZAccountLogin>(), nullptr) << "a touch went through the notice board";
    ASSERT_NE(onScreen<ZNoticeView>(), nullptr);
    closeNoticeBoard();
    EXPECT_TRUE(player.sees("Tap to log in or sign up"));
    // The server's recommended server, preselected from the list it sent.
    EXPECT_TRUE(player.sees("Dawn Harbour"));
    player.shoot("first-start-login");
    // The package's lists match the server's: no file was fetched into the update folder.
    EXPECT_FALSE(std::filesystem::exists(updateFolder() / "data"));
}

/// The base-from-member idiom: the copy exists before the servers that serve it.
struct ChangedPack {
    PackCopy pack;
    ChangedPack()
    {
        // One more row-less byte at the end of a table: the index still reads, the bytes differ.
        std::ofstream(pack.root() / "data/21.dat", std::ios::binary | std::ios::app) << '\0';
    }
};

class ChangedTable : private ChangedPack, public SignInJourney {
protected:
    ChangedTable() : SignInJourney(pack.root()) {}
    std::filesystem::path serverFile() const { return pack.root() / "data/21.dat"; }
};

TEST_F(ChangedTable, IsAskedForDownloadedWithProgressAndThenUsed)
{
    auto& player = launch();
    player.wait(4.1);
    ASSERT_TRUE(stepUntil([] { return !promptText().empty(); })) << "no download question";
    EXPECT_THAT(promptText(), HasSubstr("KB"));
    // The question stands on the download screen, which shows the progress once the player agrees.
    ASSERT_NE(onScreen<ZDownLoadScene>(), nullptr) << "no download screen";
    player.shoot("download-question");
    confirmPrompt();
    if (onScreen<ZDownLoadScene>() != nullptr)
        player.shoot("download-progress");
    ASSERT_TRUE(stepUntil([] { return onScreen<ZLoginUI>() != nullptr; })) << "the download never ended";
    EXPECT_EQ(readWhole(updateFolder() / "data/21.dat"), readWhole(serverFile()));
    // Only the changed table was fetched.
    EXPECT_FALSE(std::filesystem::exists(updateFolder() / "data/8.dat"));
    EXPECT_THAT(readWhole(updateFolder() / "crc2.txt"), HasSubstr("crc.txt:"));
}

}
}

namespace loginjourney {
namespace {

TEST_F(SignInJourney, ANewerPackageIsAskedForAndOnlyStored)
{
    signIn.setPackageVersion(1, 1);
    auto& player = launch();
    player.wait(4.1);
    ASSERT_TRUE(stepUntil([] { return !promptText().empty(); })) << "no package question";
    ASSERT_NE(onScreen<ZGamePackUpdate>(), nullptr);
    player.shoot("package-question");
    confirmPrompt();
    ASSERT_TRUE(stepUntil([] { return onScreen<ZGamePackUpdate>() && onScreen<ZGamePackUpdate>()->downloading(); }));
    // The progress shows at the scene's next half-second tick.
    player.wait(0.6).shoot("package-progress");
    // The package lands under a fixed name in the data folder, and is never made executable or run.
    const auto stored = player.app().dataDir() / platform::kPackageFileName;
    ASSERT_TRUE(stepUntil([&] { return std::filesystem::exists(stored); })) << "the package was not stored";
    using std::filesystem::perms;
    const auto permissions = std::filesystem::status(stored).permissions();
    EXPECT_EQ(permissions & (perms::owner_exec | perms::group_exec | perms::others_exec), perms::none);
    EXPECT_TRUE(player.device().openedLinks.empty());
}

// What the purchases and the channel framework ask of the sign-in screens reaches the player: a refused purchase's
// text in a dialog, the framework's way out as the quit dialog, and its logout as a framework login at the next
// login screen.
TEST_F(SignInJourney, ThePurchaseAndFrameworkRequestsReachTheScreens)
{
    auto& player = launch();
    ASSERT_TRUE(stepUntil([] { return onScreen<ZLoginUI>() != nullptr; })) << "the login screen never came";
    player.wait(1.5);
    closeNoticeBoard();
    ZPurchaseManager::instance()->buyFail("No such product");
    player.wait(0.3);
    EXPECT_TRUE(player.sees("No such product"));
    tapButton("promptOk");
    player.wait(0.3);
    EXPECT_FALSE(player.sees("No such product"));
    ZLoginScreens::exitGamePrompt();
    player.wait(0.3);
    EXPECT_NE(support::findByName("exitCancel"), nullptr) << "no quit dialog";
    tapButton("exitCancel");
    ZLoginUI::switchUser_ = false;
    ZLoginScreens::reopenFrameworkLogin();
    EXPECT_TRUE(ZLoginUI::switchUser_);
    ZLoginUI::switchUser_ = false;
}

}
}
