// A game server stand-in on a loopback port: it accepts the client and exchanges raw bytes with it.
#pragma once

#include <chrono>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace linktest {

using namespace std::chrono_literals;

/// Literal bytes, written as numbers 0-255.
std::string bytes(std::initializer_list<int> values);

/// Each call works on the latest accepted connection unless it is given another one's index. Every wait ends at a
/// deadline, so a client that misbehaves fails the test instead of hanging it.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }

    /// Takes the next connection; false when none came in time.
    bool accept(std::chrono::milliseconds within = 5s);
    size_t connectionCount() const { return clients_.size(); }

    void send(std::string_view data) { send(clients_.size() - 1, data); }
    void send(size_t connection, std::string_view data);
    /// The next `count` bytes from the client, or what came before the deadline.
    std::string receive(size_t count, std::chrono::milliseconds within = 5s);
    /// Everything the client has sent and not yet been received, without waiting.
    std::string receiveAvailable();
    /// True when the client closed or shut down its side in time; bytes it sent before are skipped.
    bool waitForClientClose(std::chrono::milliseconds within = 5s);

    /// Ends the server's side of the latest connection for sending; the client sees the end, the server still reads.
    void shutdownSending();
    /// Closes the latest connection.
    void closeClient();
    /// Stops taking connections: connects are refused from now on.
    void stopListening();

private:
    int listener_ = -1;
    int port_ = 0;
    std::vector<int> clients_;
};

}
