#include "ZUtility/ZUtility.h"
#include "localserver/Server.h"
#include "localserver/login/LoginServer.h"
#include "login/account/ZAccountManager.h"
#include "login/update/ZResUpdateManager.h"
#include "tests/support/game/Player.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// The application's start makes the sign-in services in its order: the version request goes out at once, and the
// account file is read and written again.
TEST(StartUp, TheApplicationMakesTheSignInServices)
{
    localserver::Server game({{}, 0, false, std::nullopt});
    localserver::LoginServer signIn(game, {});
    support::Player player({"login", signIn.base(), {}});
    ASSERT_TRUE(ZAccountManager::existing());
    ASSERT_TRUE(ZResUpdateManager::existing());
    // The reply comes from a real socket: frames are stepped until it is in, for five seconds at most.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (ZResUpdateManager::existing()->versionState == ZResUpdateManager::kVersionRequested &&
           std::chrono::steady_clock::now() < deadline) {
        player.wait(0.02);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(ZResUpdateManager::existing()->versionState, ZResUpdateManager::kVersionValid);
    EXPECT_TRUE(std::filesystem::exists(ZAccountManager::accountFilePath()));
}

}
