#include "localserver/net/Connection.h"

#include "localserver/net/Frames.h"

#include <cstdio>

namespace localserver {

Connection::Connection(asio::ip::tcp::socket socket, ConnectionHost& host) : socket_(std::move(socket)), host_(host) {}

void Connection::start()
{
    asio::error_code ignored;
    socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
    readLength();
}

void Connection::readLength()
{
    asio::async_read(socket_, asio::buffer(lengthBytes_),
                     [self = shared_from_this()](const asio::error_code& error, size_t) {
                         if (error || !self->open_)
                             return self->close();
                         const auto length = clientPayloadLength(self->lengthBytes_);
                         if (!length) {
                             std::fprintf(stderr, "localserver: a client sent a broken frame; closing it\n");
                             return self->close();
                         }
                         self->readPayload(*length);
                     });
}

void Connection::readPayload(int32_t length)
{
    payload_.assign(static_cast<size_t>(length), '\0');
    asio::async_read(socket_, asio::buffer(payload_),
                     [self = shared_from_this()](const asio::error_code& error, size_t) {
                         if (error || !self->open_)
                             return self->close();
                         const MessageId id = idOf(self->payload_);
                         self->host_.onFrame(*self, id, self->payload_.substr(kIdBytes));
                         if (self->open_)
                             self->readLength();
                     });
}

void Connection::send(std::string frame)
{
    if (!open_)
        return;
    if (holding_) {
        held_.push_back(std::move(frame));
        return;
    }
    outbox_.push_back(std::move(frame));
    if (!writing_)
        writeNext();
}

void Connection::release()
{
    holding_ = false;
    auto held = std::move(held_);
    held_.clear();
    for (auto& frame : held)
        send(std::move(frame));
}

void Connection::writeNext()
{
    if (outbox_.empty() || !open_) {
        writing_ = false;
        return;
    }
    writing_ = true;
    asio::async_write(socket_, asio::buffer(outbox_.front()),
                      [self = shared_from_this()](const asio::error_code& error, size_t) {
                          if (error)
                              return self->close();
                          self->outbox_.pop_front();
                          self->writeNext();
                      });
}

void Connection::close()
{
    if (!open_)
        return;
    open_ = false;
    asio::error_code ignored;
    socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
    // A write under way still reads its frame; its handler drops the rest.
    if (!writing_)
        outbox_.clear();
    held_.clear();
    host_.onClosed(*this);
}

}
