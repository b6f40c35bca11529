/*
 * Keeps the TCP link to the game server: the main thread connects, sends and clears, while one
 * receive thread reads and cuts the stream into frames. The two meet in `connection_`, which the
 * main thread replaces under `recvMutex` and announces through `wake_`. The receive thread takes
 * its own reference, waits for data without the lock, then locks and compares the reference with
 * `connection_` before it delivers anything. A connect moves the state to `kConnected`, and the
 * first quiet wait after it to `kUp`.
 */
#include "ZData/net/ZSocket.h"

#include "ZData/net/ZThreadMutex.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>

// Owns one descriptor and closes it when the last reference goes. The socket, the receive thread
// and a running send can each hold one, so copying is forbidden: a second owner would close the
// same number twice.
struct ZSocket::Connection {
    explicit Connection(int descriptor) : fd(descriptor) {}
    ~Connection() { ::close(fd); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const int fd;
    // Set once the peer closed it, a read failed or a frame was malformed: nothing more is read from it.
    std::atomic<bool> dead = false;
};

ZSocket::ZSocket(std::mutex& mutex, FrameSink queueLocked) : recvMutex(mutex), queueLocked_(std::move(queueLocked))
{
    // Started in the body, when every member is built, because the thread uses the mutex, the
    // state and `wake_` at once.
    recvThread = std::thread(&ZSocket::recvThreadFunction, this);
}

ZSocket::~ZSocket()
{
    {
        ZThreadMutex lock(recvMutex);
        state_ = kQuitting;
        dropConnectionLocked();
    }
    wake_.notify_all();
    // The lock is released by now. The receive thread needs it to come out of its wait, so joining
    // while holding it would deadlock.
    recvThread.join();
    recvBuffer.reset();
}

int ZSocket::connectServer(const std::string& host, int port)
{
    // The old connection goes first, and the blocking connect below runs without the lock, so the
    // receive thread simply sleeps until the new one is announced.
    clearSocket();
    {
        ZThreadMutex lock(recvMutex);
        recvBuffer = std::make_unique<ZByteBuffer>(ZByteBuffer::kDefaultCapacity);
    }
    host_ = host;
    port_ = port;

    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    // `select` can only watch descriptors below `FD_SETSIZE`; `FD_SET` on a higher number would
    // write past the end of the set.
    if (fd < 0 || fd >= FD_SETSIZE) {
        if (fd >= 0)
            ::close(fd);
        engine::logError("socket error");
        return 0;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    // The port is checked before its narrowed value is used, since 65537 would turn into port 1.
    // `inet_pton` takes numeric addresses only, so a host name fails here without a connect being
    // tried.
    const bool valid = port > 0 && port <= 0xFFFF && ::inet_pton(AF_INET, host.c_str(), &address.sin_addr) == 1;
    if (!valid || ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        engine::logError("socket connect error");
        clearSocket();
        return 0;
    }
    {
        ZThreadMutex lock(recvMutex);
        // Connection, time and state change under one lock, so a quiet wait cannot be counted for
        // a half-installed connection.
        connection_ = std::make_shared<Connection>(fd);
        socketFd_ = fd;
        lastRecvTime_ = engine::wallClockMs();
        state_ = kConnected;
    }
    wake_.notify_all();
    return 1;
}

void ZSocket::clearSocket()
{
    {
        ZThreadMutex lock(recvMutex);
        dropConnectionLocked();
        if (state_ != kQuitting)
            state_ = kIdle;
        recvBuffer.reset();
        // A report not yet taken belongs to the old connection and must not be read as the next
        // one coming up.
        linkUp_ = false;
    }
    wake_.notify_all();
}

void ZSocket::dropConnectionLocked()
{
    // Shutting down wakes the receive thread from its wait; the last holder of the connection closes it.
    if (connection_)
        ::shutdown(connection_->fd, SHUT_RDWR);
    connection_.reset();
    socketFd_ = -1;
}

int ZSocket::sendData(const char* data, int len, int flags)
{
    std::shared_ptr<Connection> connection;
    {
        ZThreadMutex lock(recvMutex);
        // The copied reference keeps the descriptor open during the send even if the connection is
        // dropped meanwhile, and a send that blocks does not hold the lock against the receive
        // thread.
        connection = connection_;
    }
    if (!connection)
        return -1;
    // A send may take only part of the data: of 10 bytes, 6 may go first, and the next pass offers
    // the 4 from offset 6. After a failure part of the request may already be out.
    for (int sent = 0; sent < len;) {
        const auto count = ::send(connection->fd, data + sent, static_cast<size_t>(len - sent), flags | MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return -1;
        sent += static_cast<int>(count);
    }
    return len;
}

void ZSocket::addRecvData(const char* data, int len)
{
    ZThreadMutex lock(recvMutex);
    reassembleLocked(data, len);
}

void ZSocket::recvThreadFunction(ZSocket* socket)
{
    socket->receiveLoop();
}

void ZSocket::receiveLoop()
{
    std::array<char, kReadChunk> chunk{};
    while (state_ != kQuitting) {
        const auto connection = waitForConnection();
        if (!connection)
            continue;
        switch (waitReadable(connection->fd)) {
        case Wait::Quiet: quietSecond(connection); break;
        case Wait::Readable: receive(connection, chunk.data()); break;
        // Marking it dead makes `waitForConnection` sleep on the next pass instead of trying the
        // same descriptor in a tight loop.
        case Wait::Failed: connection->dead = true; break;
        case Wait::Interrupted: break;
        }
    }
}

std::shared_ptr<ZSocket::Connection> ZSocket::waitForConnection()
{
    // Idle or dead: sleep until the main thread connects, clears or quits, never polling a closed descriptor.
    ZThreadMutex lock(recvMutex);
    const auto live = [this] { return state_ == kQuitting || (connection_ && !connection_->dead); };
    if (!wake_.wait_for(lock.lock(), std::chrono::milliseconds(quietWaitMs_), live) || state_ == kQuitting)
        return nullptr;
    return connection_;
}

ZSocket::Wait ZSocket::waitReadable(int fd) const
{
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(fd, &readable);
    const auto wait = std::chrono::milliseconds(quietWaitMs_);
    // Set and timeout are built anew for each call because `select` may change both. A wait of
    // 1500 ms becomes 1 second and 500000 microseconds.
    timeval timeout{};
    timeout.tv_sec = static_cast<time_t>(wait.count() / 1000);
    timeout.tv_usec = static_cast<suseconds_t>(wait.count() % 1000 * 1000);
    const int ready = ::select(fd + 1, &readable, nullptr, nullptr, &timeout);
    if (ready > 0)
        return Wait::Readable;
    if (ready == 0)
        return Wait::Quiet;
    return errno == EINTR ? Wait::Interrupted : Wait::Failed;
}

void ZSocket::quietSecond(const std::shared_ptr<Connection>& connection)
{
    ZThreadMutex lock(recvMutex);
    if (connection_ != connection)
        return;
    // The time first, so that the main thread never sees the link up with the time of an older connection.
    lastRecvTime_ = engine::wallClockMs();
    // Later quiet waits only refresh the time, so the link is reported up once per connection.
    if (state_ == kConnected) {
        state_ = kUp;
        linkUp_ = true;
    }
}

void ZSocket::receive(const std::shared_ptr<Connection>& connection, char* chunk)
{
    // Readiness is only a hint, so the read must not block; finding nothing is no error. A count
    // of 0 means the peer closed its side and ends the connection below.
    const auto count = ::recv(connection->fd, chunk, kReadChunk, MSG_DONTWAIT);
    if (count < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
        return;
    if (count <= 0) {
        connection->dead = true;
        return;
    }
    ZThreadMutex lock(recvMutex);
    // Bytes of a connection that the main thread has already let go of belong to nobody.
    if (connection_ != connection)
        return;
    lastRecvTime_ = engine::wallClockMs();
    reassembleLocked(chunk, static_cast<int>(count));
}

void ZSocket::reassembleLocked(const char* data, int len)
{
    if (!data || len <= 0)
        return;
    // The declared length includes its own 4 bytes. If a 10-byte frame arrives as 3 bytes and then
    // 9, the first call keeps 3; the second takes 1 to complete the length, 6 to complete the
    // frame, queues it, and starts the next frame with the 2 left.
    while (len > 0) {
        if (!recvBuffer)
            recvBuffer = std::make_unique<ZByteBuffer>(ZByteBuffer::kDefaultCapacity);
        auto& frame = *recvBuffer;
        if (frame.writePos < kLengthBytes) {
            const int take = std::min(kLengthBytes - frame.writePos, len);
            frame.writeData(data, take);
            data += take;
            len -= take;
            if (frame.writePos < kLengthBytes)
                return;
        }
        const int32_t declared = frame.getInt();
        // Checked before the buffer grows, so a bad length never decides an allocation. A length
        // of exactly 4 is accepted as a frame without a body.
        if (declared < kLengthBytes || declared > maxFrameBytes_) {
            protocolErrorLocked(declared);
            return;
        }
        const int take = std::min(declared - frame.writePos, len);
        // Doubling keeps a large frame that arrives in small reads from being copied over and over.
        if (take > 0)
            frame.ensureCapacity(std::max(take, frame.writePos));
        frame.writeData(data, take);
        data += take;
        len -= take;
        if (frame.writePos < declared)
            return;
        // The move leaves `recvBuffer` null, which makes the next pass start a fresh frame.
        queueLocked_(std::move(recvBuffer));
    }
}

void ZSocket::protocolErrorLocked(int32_t declared)
{
    engine::logError("game server frame of {} bytes refused; the connection is closed", declared);
    // Once a length is wrong the next frame's start is unknown, so the partial frame is dropped
    // and the caller abandons the rest of its bytes.
    recvBuffer.reset();
    if (connection_) {
        ::shutdown(connection_->fd, SHUT_RDWR);
        connection_->dead = true;
    }
}
