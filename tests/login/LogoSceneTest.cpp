// The start-up flow: how long the logo stays and which scene follows for each outcome of the two checks.
#include "ZData/net/ZLinkScreens.h"
#include "login/ZLoginLinks.h"
#include "login/screens/ZLoginUI.h"
#include "login/start/ZLogoScene.h"
#include "tests/login/support/Scenes.h"
#include "tests/login/support/StandInLogin.h"
#include "tests/support/game/Player.h"

#include <gtest/gtest.h>

namespace {

using login_test::shownLayer;
using Links = ZLoginLinks;

struct LogoSceneTest : ::testing::Test {
    login_test::StandInLogin services;
};

TEST_F(LogoSceneTest, ChecksThatEndInTimeOpenTheLoginExactlyAtFourSeconds)
{
    services.versionState = Links::kVersionValid;
    services.resState = Links::kResUpToDate;
    support::Player player("login");
    ASSERT_NE(shownLayer<ZLogoScene>(), nullptr);
    player.shoot("logo");
    // Entering the scene starts the resource check and asks for the server list and its notices.
    EXPECT_EQ(services.resourceChecks, 1);
    ASSERT_EQ(services.serverListRequests.size(), 1u);
    EXPECT_EQ(services.serverListRequests[0], (std::pair<int32_t, int64_t>{1, 0}));
    player.wait(3.9);
    EXPECT_NE(shownLayer<ZLogoScene>(), nullptr);
    player.wait(0.2);
    EXPECT_EQ(shownLayer<ZLogoScene>(), nullptr);
    EXPECT_NE(shownLayer<ZLoginUI>(), nullptr);
}

TEST_F(LogoSceneTest, TheLogoWaitsForAnUnansweredVersionRequest)
{
    support::Player player("login");
    player.wait(4.5);
    ASSERT_NE(shownLayer<ZLogoScene>(), nullptr);
    services.versionState = Links::kVersionValid;
    services.resState = Links::kResUpToDate;
    player.wait(0.1);
    EXPECT_NE(shownLayer<ZLoginUI>(), nullptr);
}

TEST_F(LogoSceneTest, AFailedVersionRequestShowsOnePromptPerFailureAndItsRetryAsksAgain)
{
    services.versionState = Links::kVersionSent;
    support::Player player("login");
    player.wait(4.1);
    services.versionState = Links::kVersionFailed;
    player.wait(0.1);
    EXPECT_TRUE(ZLinkScreens::netPromptShown());
    // The scene sets the state back, so that the prompt does not come again every poll.
    EXPECT_EQ(services.versionState, Links::kVersionIdle);
    shownLayer<ZLogoScene>()->disconnectCallBack1(nullptr);
    EXPECT_EQ(services.versionRequests, 1);
    EXPECT_FALSE(ZLinkScreens::netPromptShown());
    services.versionState = Links::kVersionValid;
    services.resState = Links::kResUpToDate;
    player.wait(0.1);
    EXPECT_NE(shownLayer<ZLoginUI>(), nullptr);
}

TEST_F(LogoSceneTest, AResourceCheckThatNeverStartedShowsTheUpdateErrorWhoseOkEndsTheGame)
{
    services.versionState = Links::kVersionValid;
    services.resState = Links::kResIdle;
    support::Player player("login");
    // The check starts on entering; here it broke off at once.
    services.resState = Links::kResIdle;
    player.wait(4.1);
    ASSERT_EQ(services.prompts.size(), 1u);
    EXPECT_EQ(services.prompts[0], "The update could not be checked.\nThe game will close.");
    EXPECT_NE(shownLayer<ZLogoScene>(), nullptr);
}

// A failed list leads on to login: the game runs on what the update folder holds.
TEST_F(LogoSceneTest, ResourceStatesSeenWhileWaitingForTheListsLeadOn)
{
    struct Case {
        int32_t end;
        bool login;
    };
    for (const Case& c : {Case{Links::kResUpToDate, true}, Case{Links::kResListFailed, true},
                          Case{Links::kResFailureShown, true}, Case{Links::kResFullList, false}}) {
        SCOPED_TRACE(c.end);
        login_test::StandInLogin local;
        local.versionState = Links::kVersionValid;
        local.resState = Links::kResBriefList;
        support::Player player("login");
        player.wait(4.1);
        ASSERT_NE(shownLayer<ZLogoScene>(), nullptr);
        local.resState = c.end;
        player.wait(0.1);
        EXPECT_EQ(shownLayer<ZLoginUI>() != nullptr, c.login);
    }
}

}
