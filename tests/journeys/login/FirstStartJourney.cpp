// A first start against the local server itself, in this process: the sign-in server serving the game's own pack
// and the game server beside it, reached through the services the game plugs in at launch.
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "localserver/Server.h"
#include "localserver/login/LoginServer.h"
#include "login/screens/ZLoginUI.h"
#include "tests/support/engine/TempDir.h"
#include "tests/support/game/Player.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>

namespace {

localserver::ServerOptions gameOptions()
{
    localserver::ServerOptions options;
    // The server's clock stands where the client's stepped clock starts.
    options.clockStartMs = support::kStartOfTime;
    return options;
}

localserver::LoginOptions signInOptions()
{
    localserver::LoginOptions options;
    options.resourceRoot = CONTENT_DIR;
    return options;
}

/// The game's package as a build ships it: the packed content with the resource lists that the sign-in server
/// gives for the same files, so that a first start finds nothing to download.
class Package {
public:
    explicit Package(const localserver::LoginServer& server)
    {
        std::filesystem::copy(CONTENT_DIR, root(), std::filesystem::copy_options::recursive);
        httplib::Client http("127.0.0.1", server.port());
        for (const std::string name : {"crc2.txt", "crc.txt"}) {
            const auto reply = http.Get("/res/orv/iosas_android_1.0.0/" + name);
            if (!reply || reply->status != 200) {
                ADD_FAILURE() << "the sign-in server gave no " << name;
                continue;
            }
            std::ofstream(root() / name, std::ios::binary) << reply->body;
        }
    }

    std::filesystem::path root() const { return folder_.path() / "content"; }

private:
    support::TempDir folder_;
};

support::Player::Options playerOptions(const localserver::LoginServer& server, const Package& package)
{
    support::Player::Options options{"login", server.base(), {}};
    options.app.content = package.root().string();
    // The own-account channel that the local game is played on.
    options.subChannel = "XianZai";
    return options;
}

ZLoginUI* loginLayer()
{
    auto* scene = engine::Director::instance().runningScene();
    return scene ? dynamic_cast<ZLoginUI*>(scene->getChildByTag(ZLoginUI::kTag)) : nullptr;
}

class FirstStart : public ::testing::Test {
protected:
    /// Steps frames until `done` holds; false at the deadline. The servers answer on their own threads.
    bool stepUntil(const std::function<bool()>& done, std::chrono::milliseconds within = std::chrono::seconds(10))
    {
        const auto deadline = std::chrono::steady_clock::now() + within;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            player.app().step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    localserver::Server game{gameOptions()};
    localserver::LoginServer signIn{game, signInOptions()};
    Package package{signIn};
    support::Player player{playerOptions(signIn, package)};
};

TEST_F(FirstStart, TheLogoLeadsToTheLoginScreenWithTheServersList)
{
    // The version is current and the pack matches the server's, so nothing is downloaded.
    player.wait(3.9);
    EXPECT_EQ(loginLayer(), nullptr) << "the logo stays for four seconds";
    ASSERT_TRUE(stepUntil([] { return loginLayer() != nullptr; })) << "the login screen never came";
    player.wait(1.5);
    EXPECT_TRUE(player.sees("Tap to log in or sign up"));
    // The server's recommended server, preselected from the list it sent.
    EXPECT_TRUE(player.sees("Dawn Harbour"));
    player.shoot("first-start-login");
}

}
