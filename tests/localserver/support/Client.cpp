/*
 * Plays the client's side of a loopback TCP connection and turns hex text into bytes and back.
 * Outgoing messages are framed by clientFrame and pushed out whole by sendRaw. Incoming ones go
 * through read, which works against a fixed deadline and which receive calls twice for a frame:
 * for the length, then for the rest. Once the connection ends or fails, ended_ stays set and read
 * stops waiting.
 */
#include "tests/localserver/support/Client.h"

#include "localserver/net/Frames.h"
#include "tests/localserver/support/Bytes.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_server {

// Digits pair up wherever the spaces stand, so "0C00" and "0 C 00" both give the bytes 0C and 00.
// A last digit without a partner adds nothing.
std::string hex(std::string_view pairs)
{
    std::string bytes;
    std::string digits;
    for (const char c : pairs) {
        if (c == ' ')
            continue;
        digits += c;
        if (digits.size() == 2) {
            bytes += static_cast<char>(std::stoi(digits, nullptr, 16));
            digits.clear();
        }
    }
    return bytes;
}

std::string toHex(std::string_view bytes)
{
    std::string text;
    for (const char c : bytes)
        text += fmt::format("{:02X} ", static_cast<uint8_t>(c));
    return text;
}

Client::Client(uint16_t port)
{
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd_ < 0 || ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot connect to the local server");
}

Client::~Client()
{
    ::close(fd_);
}

void Client::send(MessageId id, std::string_view body)
{
    sendRaw(localserver::clientFrame(id, body));
}

// One call may accept only part of the bytes, so the loop drops that part and sends the remainder.
// MSG_NOSIGNAL makes a dead connection show as an error, and so as an exception, where SIGPIPE
// would end the test process.
void Client::sendRaw(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            throw std::runtime_error("the server is gone");
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
}

// The fixed part takes 24 bytes: 8 + 4, three text counts of 2 and three closing numbers of 2. The
// tokens' own bytes come on top.
std::string Client::loginBody(const localserver::Ticket& ticket)
{
    return Bytes()
        .i64(ticket.accountId)
        .i32(ticket.zone)
        .text(ticket.token1)
        .text(ticket.token2)
        .text(ticket.token3)
        .i16(1)
        .i16(0)
        .i16(0)
        .str();
}

void Client::login(const localserver::Ticket& ticket)
{
    send({2, 1}, loginBody(ticket));
}

bool Client::read(std::string& out, size_t n, std::chrono::steady_clock::time_point deadline)
{
    out.clear();
    while (out.size() < n && !ended_) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        // A poll that runs out or is interrupted only goes round again; the check above decides
        // whether time is up.
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0)
            continue;
        char chunk[4096];
        // Asking for no more than is still missing leaves the next frame's bytes in the socket.
        const ssize_t got = ::recv(fd_, chunk, std::min(sizeof chunk, n - out.size()), 0);
        if (got <= 0) {
            ended_ = true;
            return false;
        }
        out.append(chunk, static_cast<size_t>(got));
    }
    return out.size() == n;
}

std::optional<Frame> Client::receive(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::string length, rest;
    if (!read(length, 4, deadline))
        return std::nullopt;
    // The length is little-endian and counts its own 4 bytes: 0C 00 00 00 is 12, so 8 more are
    // read, 4 of id and 4 of body.
    const auto total = static_cast<uint32_t>(static_cast<uint8_t>(length[0]) | static_cast<uint8_t>(length[1]) << 8 |
                                             static_cast<uint8_t>(length[2]) << 16 |
                                             static_cast<uint32_t>(static_cast<uint8_t>(length[3])) << 24);
    // Below 8 there is no room for length and id, and below 4 the subtraction would wrap round to
    // a huge size.
    if (total < 8 || !read(rest, total - 4, deadline))
        return std::nullopt;
    Frame frame;
    frame.raw = length + rest;
    frame.id = localserver::idOf(rest);
    frame.body = rest.substr(4);
    return frame;
}

// Each receive gets only the time still left, so the time-out covers the whole wait and not each
// frame.
std::vector<Frame> Client::receiveUntil(MessageId id, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::vector<Frame> frames;
    while (auto frame = receive(
               std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()))) {
        frames.push_back(std::move(*frame));
        if (frames.back().id == id)
            return frames;
    }
    return {};
}

bool Client::closedByServer(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::string ignored;
    while (!ended_ && std::chrono::steady_clock::now() < deadline)
        read(ignored, 1, deadline);
    return ended_;
}

bool Client::hasBytes()
{
    pollfd p{fd_, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0;
}

}
