/*
 * Follows a retry from the prompt's button through a new sign-in and reconnect to the game login
 * on the wire, and through the ways it can fail. The account answers inside the tap unless a test
 * holds the answer back, so many results can be checked before a frame is stepped. The last suite
 * checks the choice of sign-in route alone, without a link.
 */
#include "LinkFixture.h"

using namespace linktest;

namespace {

class Relogin : public LinkTest {
protected:
    Relogin() { account.login = ZGameLogin{77, 3, {"first", "second", "third"}, {1, 0, 0}}; }

    /// The link dies with a request in flight, and the prompt comes up.
    void loseTheLink()
    {
        // A failed assertion returns only from this helper, not from the test that called it. The
        // listener stays open, so a retry can reconnect unless the test stops it.
        ASSERT_TRUE(connectAndWaitUp());
        server.closeClient();
        ASSERT_TRUE(stepUntil([] { return ZNetPrompt::isShown(); }));
    }

    // Looks the prompt up at each tap, since a failed retry replaces it; one must be showing.
    static void tapRetry() { tap(*ZNetPrompt::current()->retryButton()); }

    static size_t promptsOnScene()
    {
        size_t prompts = 0;
        for (const auto& child : runningScene()->children())
            prompts += dynamic_cast<ZNetPrompt*>(child.get()) != nullptr;
        return prompts;
    }
};

// The first token is cleared before signing in again, so the game login carries an empty one.
const std::string kGameLogin =
    bytes({39, 0, 0,   0,   2,   0,   1,   0,   77, 0, 0,   0,   0,   0,   0,   0, 3, 0, 0, 0, 0, 0,
           6,  0, 's', 'e', 'c', 'o', 'n', 'd', 5,  0, 't', 'h', 'i', 'r', 'd', 1, 0, 0, 0, 0, 0});

TEST_F(Relogin, RetrySignsInAgainReconnectsToTheSameServerAndPlayResumes)
{
    loseTheLink();
    // The loss closes a wait of its own, so later counts are compared with this value.
    const int waitsClosedByTheLoss = calls.closeWaits;
    tapRetry();
    EXPECT_FALSE(ZNetPrompt::isShown());
    EXPECT_EQ(calls.openWaits, 1);
    EXPECT_EQ(account.tokenClears, 1);
    EXPECT_EQ(account.routes, std::vector{ZLoginRoute::OwnAccount});

    // Connecting does not need the accept first, because the system completes it from the listen
    // backlog; the tap has already connected.
    ASSERT_TRUE(server.accept());
    // The login is 43 bytes, and its leading 39 leaves out the four of the length field. 77 takes
    // eight bytes and 3 takes four; then come the three tokens, each behind a two-byte length,
    // which is 0 for the cleared one.
    EXPECT_EQ(receiveWhileStepping(kGameLogin.size()), kGameLogin);
    // Away from the login screens the waiting overlay closes once the game login is out.
    EXPECT_EQ(calls.closeWaits, waitsClosedByTheLoss + 1);

    const auto recorder = engine::makeRef<Recorder>();
    recorder->listen(kGameLoginReplyMsg.id());
    server.send(bytes({12, 0, 0, 0, 2, 0, 2, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(stepUntil([&] { return !recorder->heard.empty(); }));
}

TEST_F(Relogin, OnTheLoginScreenTheWaitingOverlayIsLeftToIt)
{
    loseTheLink();
    // The tagged layer alone marks this scene as a login screen.
    runningScene()->addChild(engine::make<engine::Node>(), 0, ZLinkScreens::kSelectHeroLayerTag);
    const int closedBefore = calls.closeWaits;
    tapRetry();
    ASSERT_TRUE(server.accept());
    EXPECT_EQ(receiveWhileStepping(kGameLogin.size()), kGameLogin);
    EXPECT_EQ(calls.closeWaits, closedBefore);
}

TEST_F(Relogin, ASignInRefusedAtOnceBringsANewPromptBackInTheSameCall)
{
    loseTheLink();
    account.failure = "login server down";
    auto* const first = ZNetPrompt::current();
    tapRetry();
    EXPECT_TRUE(ZNetPrompt::isShown());
    // Only the addresses are compared; `first` must not be dereferenced after the tap.
    EXPECT_NE(ZNetPrompt::current(), first);
    EXPECT_EQ(calls.closeAllWaits, 1);
    step();
    EXPECT_EQ(promptsOnScene(), 1u);

    // The new prompt works like the first.
    account.failure.reset();
    tapRetry();
    ASSERT_TRUE(server.accept());
    EXPECT_EQ(receiveWhileStepping(kGameLogin.size()), kGameLogin);
}

TEST_F(Relogin, ASignInRefusedLaterBringsThePromptBack)
{
    loseTheLink();
    account.answerAtOnce = false;
    tapRetry();
    step(3);
    EXPECT_FALSE(ZNetPrompt::isShown());
    // The account reads the failure when it finishes, so setting it after the tap still counts.
    account.failure = "timed out";
    account.finishLogin();
    EXPECT_TRUE(ZNetPrompt::isShown());
}

TEST_F(Relogin, AServerThatStaysDownBringsThePromptBackAndClosesTheWait)
{
    loseTheLink();
    // The account does not use this server, so the sign-in succeeds and the connect is what gets
    // refused. That happens inside the tap, and the prompt is checked without a step.
    server.stopListening();
    const int closedBefore = calls.closeWaits;
    tapRetry();
    EXPECT_TRUE(ZNetPrompt::isShown());
    EXPECT_EQ(calls.closeWaits, closedBefore + 1);
    EXPECT_EQ(net().getSocket()->state(), ZSocket::kIdle);
}

// A first-ever login that timed out has no recent server to go back to.
TEST_F(Relogin, WithNoRecentServerTheRetryGoesBackToTheLoginScreen)
{
    account.server.reset();
    net().sendMsg(ZNetMsg{6, 33}.request());
    ASSERT_TRUE(ZNetPrompt::isShown());
    tapRetry();
    EXPECT_EQ(calls.closeAllWaits, 1);
    // The login scene replaces the running one on a frame, so the layer is looked up only after
    // it.
    step();
    EXPECT_EQ(calls.loginScenes, 1);
    EXPECT_NE(runningScene()->getChildByTag(ZLinkScreens::kLoginLayerTag), nullptr);
    EXPECT_FALSE(ZNetPrompt::isShown());
}

struct RouteCase {
    const char* name;
    const char* channel;
    const char* subChannel;
    ZLoginRoute route;
};

class Routes : public ::testing::TestWithParam<RouteCase> {};

TEST_P(Routes, TheSignInRouteFollowsTheChannel)
{
    EXPECT_EQ(reloginRoute(GetParam().channel, GetParam().subChannel), GetParam().route);
}

// Channel 000000 leaves the choice to the sub-channel, where uc and ky have routes of their own,
// and own or an empty one means the own account. With 100042 or an empty channel the framework is
// chosen, even if the sub-channel is uc or ky.
INSTANTIATE_TEST_SUITE_P(
    Channels, Routes,
    ::testing::Values(RouteCase{"UC", "000000", "uc", ZLoginRoute::UC},
                      RouteCase{"ChannelFacade", "000000", "ky", ZLoginRoute::ChannelFacade},
                      RouteCase{"OwnAccount", "000000", "own", ZLoginRoute::OwnAccount},
                      RouteCase{"OwnAccountWithoutSubChannel", "000000", "", ZLoginRoute::OwnAccount},
                      RouteCase{"FrameworkBeforeSubChannel", "100042", "uc", ZLoginRoute::Framework},
                      RouteCase{"FrameworkWithEmptyChannel", "", "ky", ZLoginRoute::Framework}),
    [](const auto& info) { return std::string(info.param.name); });

}
