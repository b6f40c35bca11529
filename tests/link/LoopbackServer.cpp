/*
 * Implements the loopback server on plain blocking sockets, with poll or MSG_DONTWAIT in front of
 * the reads so that they cannot hang a test. Accepted connections are appended to one list whose
 * last entry is the default target, and a closed one stays there as -1, so earlier indices keep
 * their meaning.
 */
#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace linktest {
namespace {

// End of stream and socket errors also make poll report the descriptor, so true means that the
// next call will not block, not that data is there.
bool waitFor(int fd, short events, std::chrono::milliseconds within)
{
    pollfd entry{fd, events, 0};
    return ::poll(&entry, 1, static_cast<int>(within.count())) > 0;
}

}

std::string bytes(std::initializer_list<int> values)
{
    std::string result;
    for (const int value : values)
        result.push_back(static_cast<char>(value));
    return result;
}

LoopbackServer::LoopbackServer()
{
    // The port is left at zero, so the system picks a free one and getsockname reads it back after
    // the bind. Test processes running side by side therefore do not collide.
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 16) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("cannot listen on loopback");
    port_ = ntohs(address.sin_port);
}

LoopbackServer::~LoopbackServer()
{
    for (const int client : clients_) {
        if (client >= 0)
            ::close(client);
    }
    stopListening();
}

bool LoopbackServer::accept(std::chrono::milliseconds within)
{
    if (listener_ < 0 || !waitFor(listener_, POLLIN, within))
        return false;
    const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0)
        return false;
    clients_.push_back(client);
    return true;
}

void LoopbackServer::send(size_t connection, std::string_view data)
{
    // With no connection the one-argument overload passes 0 - 1, which wraps to the largest
    // size_t; the bounds check turns that into -1 and nothing is sent.
    const int fd = connection < clients_.size() ? clients_[connection] : -1;
    while (fd >= 0 && !data.empty()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE that
        // would end the test process. A send may be partial, hence the loop.
        const auto sent = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return;
        data.remove_prefix(static_cast<size_t>(sent));
    }
}

std::string LoopbackServer::receive(size_t count, std::chrono::milliseconds within)
{
    std::string received;
    const auto deadline = std::chrono::steady_clock::now() + within;
    const int fd = clients_.empty() ? -1 : clients_.back();
    while (fd >= 0 && received.size() < count) {
        // Rounded up, so that 0.4 ms left still waits 1 ms instead of ending early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !waitFor(fd, POLLIN, left))
            break;
        char chunk[256];
        // Never reads past `count`: for 300 bytes it takes at most 256, then 44, and later bytes
        // stay in the socket for the next call.
        const auto got = ::recv(fd, chunk, std::min(sizeof chunk, count - received.size()), 0);
        if (got <= 0)
            break;
        received.append(chunk, static_cast<size_t>(got));
    }
    return received;
}

std::string LoopbackServer::receiveAvailable()
{
    std::string received;
    const int fd = clients_.empty() ? -1 : clients_.back();
    char chunk[256];
    for (ssize_t got = 0; fd >= 0 && (got = ::recv(fd, chunk, sizeof chunk, MSG_DONTWAIT)) > 0;)
        received.append(chunk, static_cast<size_t>(got));
    return received;
}

bool LoopbackServer::waitForClientClose(std::chrono::milliseconds within)
{
    const auto deadline = std::chrono::steady_clock::now() + within;
    const int fd = clients_.empty() ? -1 : clients_.back();
    while (fd >= 0) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !waitFor(fd, POLLIN, left))
            return false;
        char chunk[256];
        const auto got = ::recv(fd, chunk, sizeof chunk, 0);
        // A reset counts as closed like an orderly end; only an interrupted read is tried again.
        if (got == 0 || (got < 0 && errno != EINTR))
            return true;
    }
    return false;
}

void LoopbackServer::shutdownSending()
{
    if (!clients_.empty())
        ::shutdown(clients_.back(), SHUT_WR);
}

void LoopbackServer::closeClient()
{
    if (!clients_.empty() && clients_.back() >= 0) {
        ::close(clients_.back());
        // The slot stays the latest one, so reads return nothing until another accept.
        clients_.back() = -1;
    }
}

void LoopbackServer::stopListening()
{
    if (listener_ >= 0)
        ::close(listener_);
    // Makes a second call harmless, which the destructor relies on after a test has stopped
    // listening itself.
    listener_ = -1;
}

}
