// A game client's socket for the tests: plain blocking sockets with time-outs.
#pragma once

#include "localserver/MessageId.h"
#include "localserver/accounts/AccountStore.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace testing_server {

using localserver::MessageId;
using namespace std::chrono_literals;

struct Frame {
    MessageId id;
    std::string body;
    /// The whole frame as it came, length first.
    std::string raw;
};

class Client {
public:
    explicit Client(uint16_t port);
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    void send(MessageId id, std::string_view body = {});
    void sendRaw(std::string_view bytes);
    /// The game login with this ticket.
    void login(const localserver::Ticket& ticket);

    /// The next frame, or nothing when none comes in time or the server closed the connection.
    std::optional<Frame> receive(std::chrono::milliseconds timeout = 10s);
    /// Every frame up to and including the first of that id; empty when it never comes.
    std::vector<Frame> receiveUntil(MessageId id, std::chrono::milliseconds timeout = 10s);
    /// Whether the server closes the connection in time, reading and dropping whatever comes first.
    bool closedByServer(std::chrono::milliseconds timeout = 10s);
    /// Whether bytes are waiting right now.
    bool hasBytes();

    /// The login body as the client writes it.
    static std::string loginBody(const localserver::Ticket& ticket);

private:
    /// Reads exactly `n` bytes; false on time-out or end of stream.
    bool read(std::string& out, size_t n, std::chrono::steady_clock::time_point deadline);

    int fd_ = -1;
    bool ended_ = false;
};

}
