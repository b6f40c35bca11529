/*
 * Drives the game-server link from the director's frame hook. The socket delivers frames into
 * recvQueue under recvMutex; update first reports a new link, then takes one frame off the queue
 * and calls the handler registered for its id. Outgoing messages get a length in front and go
 * straight to the socket, and a failed send ends in the network prompt.
 */
#include "ZData/net/ZNetManager.h"

#include "ZData/net/ZLinkScreens.h"
#include "ZData/net/ZThreadMutex.h"
#include "ZData/timer/ZTimerManager.h"
#include "engine/core/Clock.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace {
constexpr size_t kHandlerBucketHint = 100;
}

ZNetManager::ZNetManager()
{
    msgHandlers.reserve(kHandlerBucketHint);
    engine::Director::instance().setNetworkHook([](float dt) {
        if (auto* net = ZNetManager::existing())
            net->update(dt);
    });
}

// The order matters: the frame hook goes first so that no update reaches a half-dismantled object,
// and the socket goes before the queue, because its callback captures this and pushes into
// recvQueue.
ZNetManager::~ZNetManager()
{
    engine::Director::instance().setNetworkHook({});
    socket_.reset();
    const ZThreadMutex lock(recvMutex);
    msgHandlers.clear();
    recvQueue.clear();
}

void ZNetManager::setSettings(const Settings& settings)
{
    settings_ = settings;
    applySettings();
}

void ZNetManager::applySettings()
{
    if (!socket_)
        return;
    socket_->setQuietWait(settings_.quietWait);
    socket_->setMaxFrameBytes(settings_.maxFrameBytes);
}

int32_t ZNetManager::timeOutSeconds() const
{
    return static_cast<int32_t>(std::chrono::duration_cast<std::chrono::seconds>(settings_.timeOut).count());
}

void ZNetManager::update(float dt)
{
    // Reported before parsing, so the connect callback runs ahead of the handler for a message
    // taken in the same frame.
    if (socket_ && socket_->takeLinkUpReport())
        gameServerConnectOk();
    parseMsg();
    // A healthy link refreshes the receive time on every quiet wait, so this only probes a connection that died.

    if (isLinkUp() && engine::wallClockMs() - socket_->lastRecvTime() > settings_.timeOut.count())
        sendHeartbeat();
    if (frameCacheTick_)
        frameCacheTick_();
    ZTimerManager::instance()->updateTimer(dt);
}

void ZNetManager::sendMsg(std::unique_ptr<ZByteBuffer> msg)
{
    if (!msg || ZLinkScreens::netPromptShown())
        return;
    if (!isLinkUp()) {
        giveUpOnLink();
        return;
    }
    ZByteBuffer frame(ZByteBuffer::kDefaultCapacity);
    // The length counts the message without itself: a heartbeat, two int16 and one int32, is
    // announced as 8.
    frame.writeInt(msg->writePos);
    frame.writeData(msg->getDataPtr(), msg->writePos);

    if (socket_->sendData(frame.getDataPtr(), frame.writePos, 0) == -1) {
        socket_->clearSocket();
        giveUpOnLink();
    }
}

void ZNetManager::giveUpOnLink()
{
    // A request that could not go out gets no reply to take the overlay down, so it is closed
    // here.
    ZLinkScreens::closeWait();
    showNetPrompt();
}

void ZNetManager::addNetMsgFunc(int32_t id, Receiver receiver)
{
    msgHandlers[id] = std::make_unique<SNMNetMsgHandler>(SNMNetMsgHandler{std::move(receiver)});
}

void ZNetManager::removeNetMsgFunc(int32_t id)
{
    msgHandlers.erase(id);
}

int ZNetManager::connect(const std::string& host, int port)
{
    // Once the old connection is let go of, nothing more of it can be queued, so the discard is final.
    if (socket_)
        socket_->clearSocket();
    discardQueue();
    if (!socket_) {
        socket_ = std::make_unique<ZSocket>(
            recvMutex, [this](std::unique_ptr<ZByteBuffer> frame) { addRecvMsgLocked(std::move(frame)); });
        // Settings given before the socket existed reach it here.
        applySettings();
    }
    return socket_->connectServer(host, port);
}

void ZNetManager::clearSocket()
{
    if (socket_)
        socket_->clearSocket();
}

void ZNetManager::sendHeartbeat()
{
    if (ZLinkScreens::netPromptShown() || !isLinkUp())
        return;
    auto msg = kHeartbeatMsg.request();
    msg->writeInt(kHeartbeatBody);
    sendMsg(std::move(msg));
}

void ZNetManager::showNetPrompt()
{
    ZLinkScreens::showNetPrompt({this, &ZNetManager::connectCallBack});
}

void ZNetManager::addRecvMsg(std::unique_ptr<ZByteBuffer> frame)
{
    const ZThreadMutex lock(recvMutex);
    addRecvMsgLocked(std::move(frame));
}

// The caller holds recvMutex, which is not recursive, so locking here would deadlock addRecvMsg.
// Null is never queued, so a null from getRecvMsg means an empty queue.
void ZNetManager::addRecvMsgLocked(std::unique_ptr<ZByteBuffer> frame)
{
    if (frame)
        recvQueue.push_back(std::move(frame));
}

std::unique_ptr<ZByteBuffer> ZNetManager::getRecvMsg()
{
    const ZThreadMutex lock(recvMutex);
    if (recvQueue.empty())
        return nullptr;
    auto frame = std::move(recvQueue.front());
    recvQueue.pop_front();
    return frame;
}

size_t ZNetManager::queuedMsgCount()
{
    const ZThreadMutex lock(recvMutex);
    return recvQueue.size();
}

void ZNetManager::discardQueue()
{
    // Declared before the lock and so destroyed after it: the old frames are freed once the mutex
    // is released.
    std::deque<std::unique_ptr<ZByteBuffer>> old;
    const ZThreadMutex lock(recvMutex);
    old.swap(recvQueue);
}

std::vector<int32_t> ZNetManager::netMsgIds() const
{
    std::vector<int32_t> ids;
    ids.reserve(msgHandlers.size());
    for (const auto& [id, handler] : msgHandlers)
        ids.push_back(id);
    std::ranges::sort(ids);
    return ids;
}

void ZNetManager::parseMsg()
{
    const auto frame = getRecvMsg();
    if (!frame)
        return;
    // Skips the length in front of the message. Module 2 with command 2 then looks up 2 * 65536 +
    // 2 = 131074; a message without a handler is dropped.
    frame->readInt();
    ZNetMsg msg;
    msg.module = frame->readShort();
    msg.command = frame->readShort();
    const auto handler = msgHandlers.find(msg.id());
    if (handler == msgHandlers.end())
        return;
    // A copy, so that the receiver may remove or replace any handler, its own among them.
    const Receiver receiver = handler->second->receiver;
    receiver(frame.get());
}

void ZNetManager::gameServerConnectOk()
{
    if (connectOk_) {
        // Called through a copy, since the callback may clear or replace connectOk_ while it runs.
        const auto callback = connectOk_;
        callback();
    }
}
