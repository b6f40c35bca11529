// The link to the game server: sending requests, dispatching what the server sends by message id, noticing a dead
// connection and logging in again after one.
#pragma once

#include "ZData/format/ZByteBuffer.h"
#include "ZData/net/ZLinkAccount.h"
#include "ZData/net/ZNetMessages.h"
#include "ZData/net/ZSocket.h"
#include "ZUtility/ZSingleton.h"
#include "engine/core/Callback.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace engine {
class Node;
}

/// Main thread only, apart from `addRecvMsg`. The director calls `update` once a frame, also while paused: it hands
/// at most one received message to its handler, so a burst of pushes is spread over consecutive frames. While the
/// network prompt shows, every request is dropped.
class ZNetManager : public ZSingleton<ZNetManager> {
public:
    /// Gets the message with its read position after the module and command; the buffer dies when it returns.
    using Receiver = engine::Callback<ZByteBuffer*>;

    struct SNMNetMsgHandler {
        Receiver receiver;
    };

    struct Settings {
        /// The receive thread's wait for data; the link comes up after the first such wait without data.
        std::chrono::milliseconds quietWait{1000};
        /// With nothing heard for longer, a heartbeat probes the connection; the waiting overlay gives up after it.
        std::chrono::milliseconds timeOut{30000};
        /// The longest frame the server may send.
        int32_t maxFrameBytes = 16 << 20;
    };

    ZNetManager();
    ~ZNetManager() override;

    void setSettings(const Settings& settings);
    const Settings& settings() const { return settings_; }
    /// The time-out in whole seconds, for the waiting overlay.
    int32_t timeOutSeconds() const;

    /// The account manager registers itself here; null withdraws it.
    void setAccount(ZLinkAccount* account) { account_ = account; }
    ZLinkAccount* account() const { return account_; }

    /// Run after the queued message of each frame; the sprite cache evicts one spare animation here.
    void setFrameCacheTick(std::function<void()> tick) { frameCacheTick_ = std::move(tick); }

    void update(float dt);

    /// Takes a buffer that opens with the module and the command; it is sent with its length in front, or dropped.
    void sendMsg(std::unique_ptr<ZByteBuffer> msg);

    /// One handler per id: a new one replaces the old.
    void addNetMsgFunc(int32_t id, Receiver receiver);
    template <class Target>
    void addNetMsgFunc(int32_t id, Target* target, void (Target::*receiver)(ZByteBuffer*))
    {
        addNetMsgFunc(id, Receiver(target, receiver));
    }
    void removeNetMsgFunc(int32_t id);
    bool hasNetMsgFunc(int32_t id) const { return msgHandlers.contains(id); }
    /// The object whose receiver handles the id; null when none does.
    const engine::Object* netMsgFuncTarget(int32_t id) const
    {
        const auto found = msgHandlers.find(id);
        return found == msgHandlers.end() ? nullptr : found->second->receiver.target();
    }

    /// Who is told once the link is up, on the main thread: the sender of the game login. It stays set until cleared.
    void setConnectOkCallBack(engine::Callback<> callback) { connectOk_ = std::move(callback); }
    void clearConnectOkCallBack() { connectOk_ = {}; }
    /// Drops what is still queued from an earlier connection and connects, blocking. 1 when connected, 0 otherwise.
    int connect(const std::string& host, int port);
    ZSocket* getSocket() const { return socket_.get(); }
    /// Closes the connection when there is a socket.
    void clearSocket();
    /// True once the first quiet wait after connecting has passed: requests go out.
    bool isLinkUp() const { return socket_ && socket_->state() == ZSocket::kUp; }
    int64_t lastRecvTime() const { return socket_ ? socket_->lastRecvTime() : 0; }

    void sendHeartbeat();
    /// Shows the network prompt, whose retry logs in again, unless it shows already.
    void showNetPrompt();

    /// Any thread.
    void addRecvMsg(std::unique_ptr<ZByteBuffer> frame);
    std::unique_ptr<ZByteBuffer> getRecvMsg();
    size_t queuedMsgCount();
    void parseMsg();
    void gameServerConnectOk();

    // The re-login after a lost connection, in the order it happens.
    void connectCallBack(engine::Node* sender);
    void accountLoginCallBack(const std::string* failure);
    void sendLoginGameServer();

private:
    void addRecvMsgLocked(std::unique_ptr<ZByteBuffer> frame);
    void discardQueue();
    void giveUpOnLink();
    void applySettings();

    std::deque<std::unique_ptr<ZByteBuffer>> recvQueue;
    std::mutex recvMutex;
    std::unique_ptr<ZSocket> socket_;
    std::unordered_map<int32_t, std::unique_ptr<SNMNetMsgHandler>> msgHandlers;
    Settings settings_;
    engine::Callback<> connectOk_;
    ZLinkAccount* account_ = nullptr;
    std::function<void()> frameCacheTick_;
};
