// The login screen: its server line, the start button's refusals, the route that each channel signs in by, and the
// server list's choices.
#include "ZData/net/ZNetManager.h"
#include "ZUtility/dialogs/overlays/ZTouchEffectNode.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "engine/scene/Director.h"
#include "login/ZLoginLinks.h"
#include "login/cg/ZGameCg.h"
#include "login/screens/ZLoginUI.h"
#include "login/screens/ZServerList.h"
#include "login/screens/ZServerState.h"
#include "tests/login/support/Scenes.h"
#include "tests/login/support/StandInLogin.h"
#include "tests/support/game/Player.h"

#include <gtest/gtest.h>

namespace {

using login_test::shownLayer;
using Links = ZLoginLinks;

// The port follows from the id, so each server made here can be told apart by it: id 4 gets port
// 9004. State 1 stands for maintenance, 2 for a recommended server, and 4 is an open one that is
// not recommended.
Links::Server server(int32_t id, std::string name, int32_t state)
{
    return {id, std::move(name), "127.0.0.1", 9000 + id, state};
}

// Both start-up checks count as passed before a test body runs, so the logo leads on to the login
// screen. Tests put their servers into `services` first and make the Player afterwards, because
// the start-up flow begins with the Player.
struct LoginScreenTest : ::testing::Test {
    LoginScreenTest()
    {
        services.versionState = Links::kVersionValid;
        services.resState = Links::kResUpToDate;
    }

    ZLoginUI& openLogin(support::Player& player)
    {
        // The logo stays for four seconds even when both checks are done; the extra 0.1 lets the
        // scene change happen.
        player.wait(4.1);
        auto* login = shownLayer<ZLoginUI>();
        EXPECT_NE(login, nullptr);
        return *login;
    }

    login_test::StandInLogin services;
};

// The route depends on three things: whether the channel pair uses the game's own accounts, the
// length of the stored token, and whether the channel reports a login. Own accounts look at the
// token, the other channels at the login flag.
TEST(StartRoute, EachChannelSignsInItsOwnWay)
{
    struct Case {
        const char* channel;
        const char* sub;
        size_t token;
        bool loggedIn;
        ZStartRoute route;
    };
    // The token column is a length. For own accounts 3 is enough to reuse the token, while 2
    // counts as none and leads to the account form. With "wdj" a length of 9 changes nothing:
    // without a channel login its login screen still comes first.
    const Case cases[] = {
        {"000000", "XianZai", 0, false, ZStartRoute::OwnAccount},
        {"000000", "XianZai", 3, false, ZStartRoute::UseStoredToken},
        {"000000", "XianZai", 2, false, ZStartRoute::OwnAccount},
        {"000000", "uc", 5, true, ZStartRoute::UC},
        {"000000", "uc", 5, false, ZStartRoute::UCLoginScreen},
        {"000000", "ky", 0, true, ZStartRoute::ChannelFacade},
        {"000000", "ky", 0, false, ZStartRoute::ChannelFacadeLoginScreen},
        {"123456", "ab", 3, false, ZStartRoute::UseStoredToken},
        {"123456", "ab", 0, false, ZStartRoute::OwnAccount},
        {"123456", "wdj", 0, true, ZStartRoute::Framework},
        {"123456", "wdj", 9, false, ZStartRoute::FrameworkLoginScreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.channel) + " " + c.sub);
        EXPECT_EQ(startRoute(c.channel, c.sub, c.token, c.loggedIn), c.route);
    }
    // The answer belongs to the pair, not to either name alone: "XianZai" has own accounts under
    // "000000" but not under "123456".
    EXPECT_FALSE(usesOwnAccounts("000000", "uc"));
    EXPECT_FALSE(usesOwnAccounts("000000", "ky"));
    EXPECT_TRUE(usesOwnAccounts("000000", "XianZai"));
    EXPECT_TRUE(usesOwnAccounts("123456", "ab"));
    EXPECT_FALSE(usesOwnAccounts("123456", "XianZai"));
}

TEST(ServerStateLook, StatesOutsideOneToSevenShowNothing)
{
    EXPECT_EQ(serverStateLook(1).wordKey, "weihu");
    EXPECT_EQ(serverStateLook(5).wordKey, "liuchang");
    EXPECT_EQ(serverStateLook(7).picture, "luServerState3.png");
    // 0 and 8 are the neighbours of the valid range and -1 stands for negative input; they give an
    // empty look instead of reading past a table.
    for (int state : {0, 8, -1}) {
        EXPECT_TRUE(serverStateLook(state).picture.empty());
        EXPECT_TRUE(serverStateLook(state).wordKey.empty());
    }
}

TEST_F(LoginScreenTest, WithoutAChosenServerTheLastRecommendedOneIsPreselected)
{
    // Ember and Frost share state 2, so the later one must win; Dawn comes first in the list but
    // has state 4 and is passed over.
    services.servers = {server(1, "Dawn", 4), server(2, "Ember", 2), server(3, "Frost", 2)};
    support::Player player("login");
    auto& login = openLogin(player);
    EXPECT_EQ(login.chosenServer().name, "Frost");
    EXPECT_TRUE(player.sees("Frost"));
    EXPECT_TRUE(player.sees("Tap to log in or sign up"));
    // The title grows in for a second.
    player.wait(1.5).shoot("login");
}

TEST_F(LoginScreenTest, StartRefusesWithoutAServerAndOnMaintenanceThenClicksAsAFailure)
{
    support::Player player("login");
    // The server list is empty here, so nothing is preselected and the start button has no server
    // to use.
    auto& login = openLogin(player);
    EXPECT_TRUE(player.sees("Please choose a server"));
    login.startGameCallBack(nullptr);
    ASSERT_EQ(services.prompts.size(), 1u);
    EXPECT_EQ(services.prompts[0], "Please choose a server");

    // State 1 replaces the missing server with a closed one, so the second press gets past the
    // first refusal and meets the next.
    auto closed = server(4, "Gale", 1);
    login.setGameServerInfo(nullptr, &closed);
    login.startGameCallBack(nullptr);
    ASSERT_EQ(services.prompts.size(), 2u);
    EXPECT_EQ(services.prompts[1], "This server is under maintenance.\nPlease try again later.");
    EXPECT_FALSE(login.startButton()->normalClickSound);
    // Both refusals come before the sign-in, so no login request may have gone out.
    EXPECT_EQ(services.logins, 0);
}

TEST_F(LoginScreenTest, ARefusedLoginShowsTheServersTextAndConnectsNowhere)
{
    services.servers = {server(1, "Dawn", 2)};
    support::Player player("login");
    auto& login = openLogin(player);
    login.startGameCallBack(nullptr);
    EXPECT_EQ(services.logins, 1);
    ASSERT_EQ(services.prompts.size(), 1u);
    EXPECT_EQ(services.prompts[0], "Wrong password");
    EXPECT_TRUE(services.recorded.empty());
}

TEST_F(LoginScreenTest, TheServerListChoosesARecentServerOrARowAndClosesOnAnOutsideTouch)
{
    for (int i = 1; i <= 9; ++i)
        services.servers.push_back(server(i, "Realm " + std::to_string(i), i == 3 ? 1 : 4));
    // The entry with id 0 is a recent server that the current list no longer has. It keeps its
    // name, but the page must leave it out, so "Gone" may not be seen.
    services.recent = {server(7, "Realm 7", 4), server(0, "Gone", 4), server(2, "Realm 2", 4)};
    support::Player player("login");
    auto& login = openLogin(player);

    login.serverCallBack(nullptr);
    player.wait(0.1);
    player.shoot("server-list");
    EXPECT_TRUE(player.sees("Realm 2"));
    EXPECT_FALSE(player.sees("Gone"));
    // Tapping a row does two things at once: it sets the chosen server and closes the list, which
    // is why the page title must be gone as well.
    player.tap("Realm 5");
    EXPECT_EQ(login.chosenServer().id, 5);
    EXPECT_FALSE(player.sees("Choose a Server"));

    // A tap outside the page closes the list without a choice.
    login.serverCallBack(nullptr);
    player.wait(0.1);
    player.tapAt({320, 60});
    EXPECT_EQ(login.chosenServer().id, 5);
    // Realm 5 is still the choice, so Realm 9 could be visible only if the list were still open.
    EXPECT_FALSE(player.sees("Realm 9"));
}

}

namespace {

/// A received frame: its length, module and command, then the status and a text.
std::unique_ptr<ZByteBuffer> frame(int16_t command, int32_t status, std::string_view text)
{
    auto buffer = std::make_unique<ZByteBuffer>();
    // The length leaves out its own four bytes: module and command take two each, the status four
    // and the text's own length two, which makes 10. "Server full" has 11 characters, so its frame
    // says 21.
    buffer->writeInt(static_cast<int32_t>(10 + text.size()));
    buffer->writeShort(2);
    buffer->writeShort(command);
    buffer->writeInt(status);
    buffer->writeString(text);
    return buffer;
}

// Three pushes of module 2 arrive in turn on the same screen. Command 2 with a status other than 0
// shows its text and stays; with status 0 it records the server and goes home; command 5 keeps the
// suggested name and opens the cut scene.
TEST_F(LoginScreenTest, TheGameLoginsAnswersLeadHomeOrToTheCutSceneOrShowTheRefusal)
{
    services.servers = {server(1, "Dawn", 2)};
    support::Player player("login");
    openLogin(player);
    ZNetManager::instance()->addRecvMsg(frame(2, 1, "Server full"));
    // The message is only queued by the call before; it is handled while frames are stepped.
    player.wait(0.1);
    ASSERT_EQ(services.prompts.size(), 1u);
    EXPECT_EQ(services.prompts[0], "Server full");
    EXPECT_EQ(services.mainScenes, 0);

    ZNetManager::instance()->addRecvMsg(frame(2, 0, ""));
    player.wait(0.1);
    EXPECT_EQ(services.mainScenes, 1);
    ASSERT_EQ(services.recorded.size(), 1u);
    EXPECT_EQ(services.recorded[0].name, "Dawn");

    ZNetManager::instance()->addRecvMsg(frame(5, 0, "Brave Otter"));
    player.wait(0.1);
    EXPECT_EQ(services.suggestedName, "Brave Otter");
    EXPECT_NE(shownLayer<ZGameCg>(), nullptr);
}

TEST_F(LoginScreenTest, TheServerListIsAskedForEveryThirtySeconds)
{
    support::Player player("login");
    openLogin(player);
    // The logo scene has already sent a request of its own, which must not be counted here.
    services.serverListRequests.clear();
    // The login screen is already up for about 0.1 seconds, so this ends near 29.6, just short of
    // the interval, and the next second passes 30 once.
    player.wait(29.5);
    EXPECT_TRUE(services.serverListRequests.empty());
    player.wait(1.0);
    ASSERT_EQ(services.serverListRequests.size(), 1u);
    // The logo scene asks with {1, 0}; the repeated request has 0 in the first place too.
    EXPECT_EQ(services.serverListRequests[0], (std::pair<int32_t, int64_t>{0, 0}));
}

}

TEST(LoginScreenEntry, OnlyTheUcChannelWithoutALoginOpensItsScreenAndTheSceneCatchesTouches)
{
    struct Case {
        const char* channel;
        const char* sub;
        bool loggedIn;
        size_t screens;
    };
    const Case cases[] = {
        {"000000", "uc", false, 1},
        {"000000", "uc", true, 0},
        {"000000", "XianZai", false, 0},
        {"123456", "uc", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.channel) + " " + c.sub + (c.loggedIn ? " logged in" : ""));
        login_test::StandInLogin services;
        services.versionState = Links::kVersionValid;
        services.resState = Links::kResUpToDate;
        services.channelId = c.channel;
        services.subChannel = c.sub;
        services.channelLoggedIn = c.loggedIn;
        support::Player player("login");
        player.wait(4.1);
        ASSERT_NE(shownLayer<ZLoginUI>(), nullptr);
        ASSERT_EQ(services.channelLogins.size(), c.screens);
        // The first element exists only in the case that expects a screen.
        if (c.screens)
            EXPECT_EQ(services.channelLogins[0], ZStartRoute::UCLoginScreen);
        // The touch effect hangs on the running scene itself, not on the login layer, and must be
        // there whichever channel is used.
        EXPECT_NE(engine::Director::instance().runningScene()->getChildByTag(ZTouchEffectNode::kTag), nullptr);
    }
}
