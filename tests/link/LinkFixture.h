// The server link on the real director, with a loopback server, a stand-in account and counted waiting overlays.
#pragma once

#include "LoopbackServer.h"

#include "ZData/net/ZLinkScreens.h"
#include "ZData/net/ZNetManager.h"
#include "ZData/net/ZNetPrompt.h"
#include "ZData/timer/ZTimerManager.h"
#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace linktest {

/// Answers the sign-in at once, or keeps the answer back until `finishLogin`.
class FakeAccount : public ZLinkAccount {
public:
    ZGameLogin login;
    std::optional<ZServerAddress> server;
    std::string channel = "000000";
    std::string sub = "own";
    /// What the next sign-in answers: nothing is a success.
    std::optional<std::string> failure;
    bool answerAtOnce = true;

    std::vector<ZLoginRoute> routes;
    int tokenClears = 0;

    ZGameLogin gameLogin() const override { return login; }
    std::optional<ZServerAddress> currentServer() const override { return server; }
    void clearFirstLoginToken() override
    {
        ++tokenClears;
        login.tokens[0].clear();
    }
    std::string channelId() const override { return channel; }
    std::string subChannel() const override { return sub; }
    void loginAgain(ZLoginRoute route, LoginDone done) override
    {
        routes.push_back(route);
        pending_ = std::move(done);
        if (answerAtOnce)
            finishLogin();
    }
    void finishLogin()
    {
        const auto done = std::exchange(pending_, {});
        done(failure ? &*failure : nullptr);
    }

private:
    LoginDone pending_;
};

/// Counts what the link asks of the screens.
struct ScreenCalls {
    int openWaits = 0;
    int closeWaits = 0;
    int closeAllWaits = 0;
    int loginScenes = 0;
    std::thread::id loginSceneThread;
};

class LinkTest : public ::testing::Test {
protected:
    static constexpr ZNetManager::Settings kFast{std::chrono::milliseconds(20), std::chrono::milliseconds(300),
                                                 1 << 20};

    LinkTest()
    {
        auto& director = engine::Director::instance();
        director.setDesignResolution({640, 960});
        scene = engine::Scene::create();
        director.runWithScene(scene);
        step();
        ZLinkScreens::setHooks({
            [this] { ++calls.openWaits; },
            [this] { ++calls.closeWaits; },
            [this] { ++calls.closeAllWaits; },
            [this] {
                ++calls.loginScenes;
                calls.loginSceneThread = std::this_thread::get_id();
                auto* login = engine::Scene::create();
                login->addChild(engine::make<engine::Node>(), 0, ZLinkScreens::kLoginLayerTag);
                return login;
            },
        });
        net().setSettings(kFast);
        net().setAccount(&account);
        account.server = ZServerAddress{"127.0.0.1", server.port()};
    }

    ~LinkTest() override
    {
        ZNetManager::destroy();
        ZTimerManager::destroy();
        ZLinkScreens::setHooks({});
        engine::setWallClock({});
        engine::Director::instance().purge();
    }

    static ZNetManager& net() { return *ZNetManager::instance(); }
    static engine::Scene* runningScene() { return engine::Director::instance().runningScene(); }

    static void step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            engine::Director::instance().mainLoop(1.0f / 60, false);
    }

    /// Steps frames until `done` holds; false at the deadline.
    static bool stepUntil(const std::function<bool()>& done, std::chrono::milliseconds within = 5s)
    {
        const auto deadline = std::chrono::steady_clock::now() + within;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            step();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    /// Waits without stepping until `done` holds, as for what the receive thread does alone; false at the deadline.
    static bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds within = 5s)
    {
        const auto deadline = std::chrono::steady_clock::now() + within;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    static bool waitForQueued(size_t count)
    {
        return waitUntil([count] { return net().queuedMsgCount() >= count; });
    }

    /// Steps frames until the server has received `count` bytes, and returns them.
    std::string receiveWhileStepping(size_t count)
    {
        std::string received;
        stepUntil([&] {
            received += server.receiveAvailable();
            return received.size() >= count;
        });
        return received;
    }

    /// Connects to the loopback server and steps until the link is up.
    bool connectAndWaitUp()
    {
        return net().connect("127.0.0.1", server.port()) == 1 && server.accept() &&
               stepUntil([] { return net().isLinkUp(); });
    }

    /// Taps the centre of a node through the touch dispatcher.
    static void tap(const engine::Node& node)
    {
        const auto at = node.convertToWorldSpace(node.contentSize().center());
        auto& touches = engine::Director::instance().touchDispatcher();
        touches.began(1, at);
        touches.ended(1, at);
    }

    /// A wall clock that the test moves; the receive thread reads it too.
    void useManualClock()
    {
        engine::setWallClock([this] { return clockMs.load(); });
    }

    LoopbackServer server;
    FakeAccount account;
    ScreenCalls calls;
    engine::Ref<engine::Scene> scene;
    std::atomic<int64_t> clockMs = 1'760'000'000'000;
};

/// Records every message it is given, as id and body.
class Recorder : public engine::Object {
public:
    struct Heard {
        int32_t id;
        std::string body;
    };

    void listen(int32_t id)
    {
        ZNetManager::instance()->addNetMsgFunc(
            id, ZNetManager::Receiver(this, [this, id](ZByteBuffer* msg) {
                heard.push_back({id, std::string(msg->bytes().substr(msg->readPos))});
            }));
    }

    std::vector<Heard> heard;
};

}
