// The TCP connection to the game server, with the receive thread that cuts the incoming bytes into frames.
#pragma once

#include "ZData/format/ZByteBuffer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

/// Requests go out only while the link is up, which it is after the first quiet wait that follows the connect. The
/// receive thread appends each complete server frame (length field included) through `queueLocked` while it holds
/// `recvMutex`; the mutex also guards the frame being put together. Everything else is for the main thread.
class ZSocket {
public:
    enum State : int32_t { kIdle = 0, kConnected = 1, kUp = 2, kQuitting = 3 };

    static constexpr int kReadChunk = 1024;
    static constexpr int kLengthBytes = 4;

    /// Called with `recvMutex` held.
    using FrameSink = std::function<void(std::unique_ptr<ZByteBuffer> frame)>;

    /// Starts the receive thread.
    ZSocket(std::mutex& mutex, FrameSink queueLocked);
    /// Quits, closes the connection and joins the receive thread.
    ~ZSocket();
    ZSocket(const ZSocket&) = delete;
    ZSocket& operator=(const ZSocket&) = delete;

    /// Connects to a dotted IPv4 address, blocking until the system's connect ends. 1 on success, 0 on failure.
    int connectServer(const std::string& host, int port);
    /// Closes the connection, drops a frame half received and goes idle.
    void clearSocket();
    /// Sends every byte; `len`, or -1 as soon as one send fails. A closed peer never raises a signal.
    int sendData(const char* data, int len, int flags);
    /// Cuts received bytes into frames. Locks `recvMutex`.
    void addRecvData(const char* data, int len);
    int getError() const { return 0; }

    int32_t state() const { return state_; }
    int32_t socketFd() const { return socketFd_; }
    const std::string& host() const { return host_; }
    int32_t port() const { return port_; }
    /// Wall-clock milliseconds when the receive thread last read data or saw a quiet wait on a live connection.
    int64_t lastRecvTime() const { return lastRecvTime_; }
    /// Whether the link came up since the last call.
    bool takeLinkUpReport() { return linkUp_.exchange(false); }

    /// How long the receive thread waits for data before it counts a quiet second. It also bounds how long a clear,
    /// a new connection or the quit takes to reach the thread.
    void setQuietWait(std::chrono::milliseconds wait) { quietWaitMs_ = std::max<int64_t>(wait.count(), 1); }
    /// A server frame that declares more bytes than this, or fewer than its own length field, ends the connection.
    void setMaxFrameBytes(int32_t bytes) { maxFrameBytes_ = bytes; }

private:
    struct Connection;
    enum class Wait { Quiet, Readable, Interrupted, Failed };

    static void recvThreadFunction(ZSocket* socket);
    void receiveLoop();
    std::shared_ptr<Connection> waitForConnection();
    Wait waitReadable(int fd) const;
    void receive(const std::shared_ptr<Connection>& connection, char* chunk);
    void quietSecond(const std::shared_ptr<Connection>& connection);
    void reassembleLocked(const char* data, int len);
    void protocolErrorLocked(int32_t declared);
    void dropConnectionLocked();

    std::atomic<int32_t> state_ = kIdle;
    std::atomic<int32_t> socketFd_ = -1;
    std::string host_;
    int32_t port_ = 0;
    std::unique_ptr<ZByteBuffer> recvBuffer;

    std::mutex& recvMutex;
    FrameSink queueLocked_;
    std::condition_variable wake_;
    // The descriptor stays open while the receive thread still waits on it, so that a new connection never gets its
    // number in the meantime. Guarded by `recvMutex`.
    std::shared_ptr<Connection> connection_;
    std::atomic<int64_t> lastRecvTime_ = 0;
    std::atomic<bool> linkUp_ = false;
    std::atomic<int64_t> quietWaitMs_ = 1000;
    std::atomic<int32_t> maxFrameBytes_ = 16 << 20;
    std::thread recvThread;
};
