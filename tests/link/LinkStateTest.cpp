/*
 * Drives ZNetManager through connecting, link-up, probing, time-out, reconnecting and shutdown
 * against a loopback server in the same process. Frames advance only when a test steps them, while
 * the receive thread runs on its own, so a test chooses between stepUntil, which also dispatches
 * queued messages, and waitUntil, which leaves them queued. A connected socket is not yet a link
 * that is up: a first quiet wait has to pass in between, and several tests depend on that gap.
 */
#include "LinkFixture.h"

#include <filesystem>

using namespace linktest;

namespace {

std::unique_ptr<ZByteBuffer> request()
{
    auto msg = ZNetMsg{6, 33}.request();
    msg->writeInt(1);
    return msg;
}

// The iterator's own descriptor is counted too, but it is part of both readings, so a difference
// between two calls is exact.
int openDescriptors()
{
    const std::filesystem::directory_iterator entries("/proc/self/fd");
    return static_cast<int>(std::distance(begin(entries), end(entries)));
}

// The leading 8 counts the bytes after the length field, 12 in all. In frames from the server the
// count includes the field, so 8 there is a whole frame without a body.
const std::string kHeartbeatBytes = bytes({8, 0, 0, 0, 1, 0, 0, 0, 6, 0, 1, 0});

class ConnectOk : public engine::Object {
public:
    void linkUp()
    {
        ++calls;
        thread = std::this_thread::get_id();
        // Read inside the callback: checked later, the link would be up even if the callback had
        // run too early.
        upWhenCalled = ZNetManager::instance()->isLinkUp();
    }
    int calls = 0;
    std::thread::id thread;
    bool upWhenCalled = false;
};

TEST_F(LinkTest, SendingWithoutAConnectionClosesOneWaitAndShowsOnePrompt)
{
    net().sendMsg(request());
    EXPECT_EQ(calls.closeWaits, 1);
    EXPECT_TRUE(ZNetPrompt::isShown());

    // While the prompt shows the client is offline: requests vanish and the waiting overlay is left alone.
    net().sendMsg(request());
    net().sendHeartbeat();
    EXPECT_EQ(calls.closeWaits, 1);
    step();
    // isShown cannot tell one prompt from two, so the scene's children are counted.
    size_t prompts = 0;
    for (const auto& child : runningScene()->children())
        prompts += dynamic_cast<ZNetPrompt*>(child.get()) != nullptr;
    EXPECT_EQ(prompts, 1u);
}

TEST_F(LinkTest, NothingGoesOutBeforeTheFirstQuietWaitAfterConnecting)
{
    auto slow = kFast;
    // Two seconds keep the receive thread from bringing the link up during the checks; the 20 ms
    // of kFast might pass before them.
    slow.quietWait = std::chrono::milliseconds(2000);
    net().setSettings(slow);
    ASSERT_EQ(net().connect("127.0.0.1", server.port()), 1);
    ASSERT_TRUE(server.accept());
    EXPECT_EQ(net().getSocket()->state(), ZSocket::kConnected);
    net().sendMsg(request());
    EXPECT_TRUE(ZNetPrompt::isShown());
    EXPECT_EQ(calls.closeWaits, 1);
    EXPECT_EQ(server.receiveAvailable(), "");
}

TEST_F(LinkTest, TheLinkUpReachesTheConnectOkCallbackOnTheMainThreadAfterFramesAlreadySent)
{
    const auto recorder = engine::makeRef<Recorder>();
    // This id is 196610 and arrives as the bytes 3, 0, 2, 0.
    recorder->listen((3 << 16) + 2);
    const auto connectOk = engine::makeRef<ConnectOk>();
    net().setConnectOkCallBack({connectOk.get(), &ConnectOk::linkUp});
    ASSERT_EQ(net().connect("127.0.0.1", server.port()), 1);
    ASSERT_TRUE(server.accept());
    // Sent before the link is up, and dispatched all the same.
    server.send(bytes({8, 0, 0, 0, 3, 0, 2, 0}));
    ASSERT_TRUE(stepUntil([&] { return connectOk->calls > 0 && !recorder->heard.empty(); }));
    EXPECT_EQ(connectOk->thread, std::this_thread::get_id());
    EXPECT_TRUE(connectOk->upWhenCalled);
    step(10);
    EXPECT_EQ(connectOk->calls, 1);
}

TEST_F(LinkTest, TheHeartbeatProbesOnlyALinkThatHasGoneQuiet)
{
    useManualClock();
    auto defaults = ZNetManager::Settings{};
    defaults.quietWait = std::chrono::milliseconds(10);
    net().setSettings(defaults);
    ASSERT_TRUE(connectAndWaitUp());

    // Ten hours without a message, in ten-minute steps that the receive thread sees as quiet waits.
    for (int minutes = 10; minutes <= 600; minutes += 10) {
        clockMs += 600'000;
        // The refresh must land before the frame is stepped. Otherwise the frame would see 600,000
        // ms of silence, far past the 30 s limit, and send a probe.
        ASSERT_TRUE(waitUntil([&] { return net().lastRecvTime() == clockMs; }));
        step();
    }
    EXPECT_EQ(server.receiveAvailable(), "");

    // The server stops talking: the thread stops refreshing, and once 30 s have passed every frame probes.
    server.shutdownSending();
    // Each pass moves the clock one second and steps one frame, so the first probe is due after
    // about thirty passes.
    ASSERT_TRUE(stepUntil([&] {
        clockMs += 1000;
        return server.receive(kHeartbeatBytes.size(), 1ms) == kHeartbeatBytes;
    }));
    EXPECT_GE(clockMs - net().lastRecvTime(), 30'000);
    step();
    EXPECT_EQ(server.receive(kHeartbeatBytes.size()), kHeartbeatBytes);
    EXPECT_FALSE(ZNetPrompt::isShown());
}

TEST_F(LinkTest, AServerThatDiesRaisesThePromptAfterTheTimeOut)
{
    ASSERT_TRUE(connectAndWaitUp());
    server.closeClient();
    server.stopListening();
    ASSERT_TRUE(stepUntil([] { return ZNetPrompt::isShown(); }));
    EXPECT_GT(engine::wallClockMs() - net().lastRecvTime(), kFast.timeOut.count());
    EXPECT_EQ(net().getSocket()->state(), ZSocket::kIdle);
    EXPECT_EQ(calls.closeWaits, 1);
}

TEST_F(LinkTest, AReconnectDropsWhatTheOldConnectionLeftQueued)
{
    const auto recorder = engine::makeRef<Recorder>();
    recorder->listen((3 << 16) + 2);
    ASSERT_TRUE(connectAndWaitUp());
    server.send(bytes({9, 0, 0, 0, 3, 0, 2, 0, 1}));
    // Waiting without stepping leaves the frame in the queue; a stepped frame would dispatch it
    // before the reconnect.
    ASSERT_TRUE(waitForQueued(1));
    ASSERT_EQ(net().connect("127.0.0.1", server.port()), 1);
    ASSERT_TRUE(server.accept());
    // Connection 0 is the old one. Bodies 1, 2 and 3 mark queued, late and new data, and only 3
    // may be heard.
    server.send(0, bytes({9, 0, 0, 0, 3, 0, 2, 0, 2}));
    server.send(bytes({9, 0, 0, 0, 3, 0, 2, 0, 3}));
    ASSERT_TRUE(stepUntil([&] { return !recorder->heard.empty(); }));
    step(5);
    ASSERT_EQ(recorder->heard.size(), 1u);
    EXPECT_EQ(recorder->heard[0].body, bytes({3}));
}

// The old descriptor number comes back for a new connection while the receive thread may still be waiting on it.
TEST_F(LinkTest, ReconnectsThatReuseDescriptorNumbersKeepEachConnectionApart)
{
    const auto recorder = engine::makeRef<Recorder>();
    recorder->listen((3 << 16) + 2);
    const auto connectOk = engine::makeRef<ConnectOk>();
    net().setConnectOkCallBack({connectOk.get(), &ConnectOk::linkUp});
    constexpr int kRounds = 25;
    const int before = openDescriptors();
    for (int round = 0; round < kRounds; ++round) {
        const auto connected = std::chrono::steady_clock::now();
        ASSERT_EQ(net().connect("127.0.0.1", server.port()), 1);
        ASSERT_TRUE(server.accept());
        if (round > 0)
            server.send(round - 1, bytes({9, 0, 0, 0, 3, 0, 2, 0, 0xEE}));
        // The body is the round number, 0 to 24, so it cannot be confused with the 0xEE sent on
        // the previous connection.
        server.send(bytes({9, 0, 0, 0, 3, 0, 2, 0, round}));
        ASSERT_TRUE(
            stepUntil([&] { return connectOk->calls == round + 1 && recorder->heard.size() == size_t(round) + 1; }));
        // The link of a new connection comes up only after a quiet wait of its own.
        EXPECT_GE(std::chrono::steady_clock::now() - connected, kFast.quietWait);
        EXPECT_EQ(recorder->heard.back().body, bytes({round}));
    }
    step(5);
    EXPECT_EQ(recorder->heard.size(), size_t(kRounds));
    // Every descriptor let go of gets closed; only the server's ends of the connections stay open.
    net().clearSocket();
    // With 25 rounds the count must settle at 25 above the start. It is polled because a
    // descriptor may be closed a little after it is let go.
    EXPECT_TRUE(stepUntil([&] { return openDescriptors() == before + kRounds; }));
}

TEST_F(LinkTest, QuittingJoinsTheReceiveThreadWellWithinASecond)
{
    net().setSettings(ZNetManager::Settings{});
    ASSERT_EQ(net().connect("127.0.0.1", server.port()), 1);
    ASSERT_TRUE(server.accept());
    const auto start = std::chrono::steady_clock::now();
    ZNetManager::destroy();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    EXPECT_TRUE(server.waitForClientClose());
}

}
