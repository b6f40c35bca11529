// Playing on while the server goes away and comes back: the network prompt appears once the link has been quiet
// past its time-out and holds every touch; a retry while the server is down shows it again, and a retry once it is
// back signs in again and play goes on where it was. Real sockets and the real receive thread, on a stepped clock.
#include "ZData/net/ZLinkScreens.h"
#include "ZData/net/ZNetPrompt.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/timer/ZTimerManager.h"
#include "engine/core/Clock.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/server/LocalServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using localserver::Role;
using support::LocalAccount;
using support::LocalServer;

constexpr int64_t kStart = 1'767'225'600'000;
constexpr int64_t kFrameMs = 17;

/// A popup under the prompt, at the priority that popups take.
class Popup : public engine::Node {
public:
    Popup()
    {
        setContentSize({200, 100});
        setAnchorPoint({0.5f, 0.5f});
        registerTouch(-128, true);
    }
    bool onTouchBegan(engine::Touch&) override
    {
        ++touches;
        return true;
    }
    int touches = 0;
};

class ServerLossJourney : public ::testing::Test {
protected:
    ServerLossJourney()
    {
        engine::setWallClock([this] { return clockMs.load(); });
        auto& director = engine::Director::instance();
        director.setDesignResolution({640, 960});
        scene = engine::Scene::create();
        director.runWithScene(scene);
        popup = engine::make<Popup>();
        popup->setPosition({320, 850});
        scene->addChild(popup, 10);
        // The waiting overlay counts its opens and never goes below none.
        ZLinkScreens::setHooks(
            {[this] { ++waits; }, [this] { waits = std::max(0, waits - 1); }, [this] { waits = 0; }, {}});
        ZNetManager::instance()->setSettings(kLink);
        ZPlayerManager::instance();
        step();
    }

    ~ServerLossJourney() override
    {
        login.reset();
        ZPlayerManager::destroy();
        ZNetManager::destroy();
        ZTimerManager::destroy();
        ZLinkScreens::setHooks({});
        engine::Director::instance().purge();
        engine::setWallClock({});
    }

    /// A quiet wait of 50 ms brings the link up; with nothing heard for two seconds the link is probed.
    static constexpr ZNetManager::Settings kLink{std::chrono::milliseconds(50), std::chrono::seconds(2), 16 << 20};

    void step()
    {
        clockMs += kFrameMs;
        server.setClock(clockMs);
        engine::Director::instance().mainLoop(kFrameMs / 1000.0f, false);
    }

    void tapAt(engine::Point at)
    {
        auto& touches = engine::Director::instance().touchDispatcher();
        touches.began(1, at);
        step();
        touches.ended(1, at);
        step();
    }

    void tap(const engine::Node& node) { tapAt(node.convertToWorldSpace(node.contentSize().center())); }

    static ZPlayer& state() { return *ZPlayerManager::instance()->player; }
    static ZNetManager& net() { return *ZNetManager::instance(); }

    std::atomic<int64_t> clockMs = kStart;
    LocalServer server{{kStart, {}, false}};
    LocalServer::Account ann = server.newAccount("Ann", 101, [](Role& role) {
        role.profile.gold = 500;
        role.heroes.push_back({0, 102, 7, 0, {}});
    });
    LocalAccount account{server, ann};
    engine::Ref<engine::Scene> scene;
    Popup* popup = nullptr;
    int waits = 0;
    engine::Ref<support::LoginStandIn> login = engine::makeRef<support::LoginStandIn>();
    support::LinkPump pump{[this] { step(); }};
};

TEST_F(ServerLossJourney, ThePromptComesAfterTheTimeOutHoldsTouchesAndARetryResumesOnceTheServerIsBack)
{
    ASSERT_TRUE(pump.signIn(*login, account, *server));
    ASSERT_EQ(login->replies, std::vector<int32_t>{0});
    ASSERT_EQ(state().gold, 500);
    ASSERT_EQ(state().heroes.size(), 2u);
    tap(*popup);
    ASSERT_EQ(popup->touches, 1);

    // The receive thread has just heard the link (a quiet wait counts), and then the server goes.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (net().lastRecvTime() != clockMs && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    ASSERT_EQ(net().lastRecvTime(), clockMs);
    const int64_t stopped = clockMs;
    server.stop();

    // Nothing shows while the link is within its time-out; past it, the probe fails and the prompt comes.
    while (clockMs - stopped < 2000 - 2 * kFrameMs)
        step();
    EXPECT_FALSE(ZNetPrompt::isShown()) << "the prompt came before the time-out";
    while (!ZNetPrompt::isShown() && clockMs - stopped < 3000)
        step();
    ASSERT_TRUE(ZNetPrompt::isShown());
    EXPECT_GE(clockMs - stopped, 2000);
    EXPECT_EQ(net().getSocket()->state(), ZSocket::kIdle);
    EXPECT_EQ(waits, 0);

    // The prompt holds every touch: the popup under it gets none, here or anywhere.
    for (const auto at : {popup->convertToWorldSpace(popup->contentSize().center()), engine::Point(5, 5)})
        tapAt(at);
    EXPECT_EQ(popup->touches, 1);

    // A retry while the server is down: the sign-in fails and the prompt is back, the overlay down again.
    tap(*ZNetPrompt::current()->retryButton());
    ASSERT_TRUE(ZNetPrompt::isShown());
    EXPECT_EQ(account.routes, std::vector<ZLoginRoute>{ZLoginRoute::OwnAccount});
    EXPECT_EQ(account.tokenClears, 1);
    EXPECT_EQ(waits, 0);

    // The server runs again on its data; a retry signs in, reconnects to the same port and logs in again.
    server.start();
    const auto* runningScene = engine::Director::instance().runningScene();
    tap(*ZNetPrompt::current()->retryButton());
    EXPECT_FALSE(ZNetPrompt::isShown());
    EXPECT_EQ(waits, 1) << "the overlay shows while the game signs in again";
    ASSERT_TRUE(pump.untilLoginSent(*server, 1));
    EXPECT_EQ(waits, 0);
    ASSERT_TRUE(pump.until([&] { return login->replies.size() == 2; }));
    EXPECT_EQ(login->replies.back(), 0);

    // Play goes on where it was: the same scene, the same state, the popup takes touches again.
    EXPECT_EQ(engine::Director::instance().runningScene(), runningScene);
    EXPECT_FALSE(ZNetPrompt::isShown());
    EXPECT_EQ(state().name, "Ann");
    EXPECT_EQ(state().gold, 500);
    ASSERT_EQ(state().heroes.size(), 2u);
    EXPECT_EQ(state().getHeroByHeroCode(102)->level, 7);
    EXPECT_TRUE(server->connected(ann.id));
    tap(*popup);
    EXPECT_EQ(popup->touches, 2);
}

}
