// One client connection: reads client frames, writes server frames in order, and can hold its output.
#pragma once

#include "localserver/MessageId.h"

#include <asio.hpp>
#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace localserver {

class Connection;

/// What a connection reports to the server; called on the server's thread.
class ConnectionHost {
public:
    virtual void onFrame(Connection& connection, MessageId id, std::string body) = 0;
    virtual void onClosed(Connection& connection) = 0;

protected:
    ~ConnectionHost() = default;
};

class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(asio::ip::tcp::socket socket, ConnectionHost& host);

    void start();
    /// Queues a whole frame. While held, frames wait in order until `release`.
    void send(std::string frame);
    /// Holds this and every later frame.
    void hold() { holding_ = true; }
    void release();
    bool holding() const { return holding_; }
    size_t heldFrames() const { return held_.size(); }
    /// Drops the connection without a word; nothing more is read or written.
    void close();
    bool open() const { return open_; }

    /// Set by the login: 0 until then.
    int64_t accountId = 0;
    /// 0 until the account has a role.
    int64_t playerId = 0;

private:
    void readLength();
    void readPayload(int32_t length);
    void writeNext();

    asio::ip::tcp::socket socket_;
    ConnectionHost& host_;
    std::string lengthBytes_ = std::string(4, '\0');
    std::string payload_;
    std::deque<std::string> outbox_;
    std::deque<std::string> held_;
    bool writing_ = false;
    bool holding_ = false;
    bool open_ = true;
};

}
