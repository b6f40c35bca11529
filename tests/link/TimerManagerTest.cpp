/*
 * Checks when requests to ZTimerManager take effect. The login tests ask for the scene switch and
 * then call step(), which runs the main thread's work; the new scene, the token clear and the
 * closed socket are looked for after that. The countdown test instead counts callbacks, one of
 * 1/60 second for each of three frames, with the director paused.
 */
#include "LinkFixture.h"

using namespace linktest;

namespace {

TEST_F(LinkTest, LoginSwitchesAskedForTwiceFromAnotherThreadHappenOnceOnTheMainThread)
{
    std::thread([] {
        ZTimerManager::changeToLoginScene();
        ZTimerManager::changeToLoginScene();
    }).join();
    // The worker has been joined, so zero here means the request alone builds nothing.
    EXPECT_EQ(calls.loginScenes, 0);
    step();
    EXPECT_EQ(calls.loginScenes, 1);
    EXPECT_EQ(calls.loginSceneThread, std::this_thread::get_id());
    EXPECT_NE(runningScene()->getChildByTag(ZLinkScreens::kLoginLayerTag), nullptr);
    EXPECT_EQ(account.tokenClears, 1);
    step(3);
    EXPECT_EQ(calls.loginScenes, 1);
}

TEST_F(LinkTest, ALoginSwitchWithoutASocketLeavesTheNetworkAlone)
{
    ZTimerManager::changeToLoginScene();
    step();
    EXPECT_EQ(calls.loginScenes, 1);
    EXPECT_EQ(net().getSocket(), nullptr);
}

TEST_F(LinkTest, ALoginSwitchClosesTheConnection)
{
    ASSERT_TRUE(connectAndWaitUp());
    ZTimerManager::changeToLoginScene();
    step();
    EXPECT_EQ(net().getSocket()->state(), ZSocket::kIdle);
    EXPECT_TRUE(server.waitForClientClose());
}

TEST_F(LinkTest, ThePlayerCountdownsTickEveryFrameAlsoWhilePaused)
{
    std::vector<float> ticks;
    ZTimerManager::instance()->setPlayerCountdowns([&](float dt) { ticks.push_back(dt); });
    engine::Director::instance().pause();
    step(3);
    EXPECT_EQ(ticks, std::vector<float>(3, 1.0f / 60));
}

}
