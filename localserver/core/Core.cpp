#include "localserver/core/Core.h"

#include "localserver/net/Frames.h"
#include "localserver/state/Timers.h"

#include <cstdio>

namespace localserver {

namespace {

bool allowed(Access access, const Connection& connection)
{
    switch (access) {
    case Access::Anyone: return true;
    case Access::Account: return connection.accountId != 0;
    case Access::Role: return connection.playerId != 0;
    }
    return false;
}

}

Core::Core(asio::io_context& io, Database& db, Clock& clock, Settings settings)
    : db_(db), clock_(clock), settings_(std::move(settings)), roles_(db), accounts_(db, clock),
      tables_(settings_.packRoot),
      acceptor_(io, asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), settings_.port))
{
    accept();
}

Core::~Core() = default;

void Core::bringUpToDate(Role& role) const
{
    followLevel(role, settings_.design);
    followHeroes(role, settings_.design);
    settleTimers(role, clock_.nowMs());
}

uint16_t Core::port() const
{
    return acceptor_.local_endpoint().port();
}

void Core::stop()
{
    asio::error_code ignored;
    acceptor_.close(ignored);
    for (const auto& connection : allConnections())
        connection->close();
}

void Core::accept()
{
    acceptor_.async_accept([this](const asio::error_code& error, asio::ip::tcp::socket socket) {
        if (error)
            return; // the listener was closed
        auto connection = std::make_shared<Connection>(std::move(socket), *this);
        connections_.insert(connection);
        // Nothing is sent until the client's login arrives.
        connection->start();
        accept();
    });
}

void Core::onFrame(Connection& connection, MessageId id, std::string body)
{
    if (onRequest)
        onRequest(id, body);
    handle(connection, id, std::move(body));
}

void Core::onClosed(Connection& connection)
{
    if (connection.playerId != 0)
        noteLogout(connection.playerId);
    for (auto it = connections_.begin(); it != connections_.end(); ++it)
        if (it->get() == &connection) {
            connections_.erase(it);
            break;
        }
}

void Core::noteLogout(int64_t playerId)
{
    // A connection closed by a login that takes over is closed inside that login's transaction.
    const bool ownTransaction = !db_.inTransaction();
    try {
        std::optional<Transaction> transaction;
        if (ownTransaction)
            transaction.emplace(db_);
        if (auto role = roles_.load(playerId)) {
            const Role before = *role;
            role->profile.lastOnlineMs = clock_.nowMs();
            roles_.save(before, *role);
        }
        if (transaction)
            transaction->commit();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "localserver: cannot note a logout: %s\n", e.what());
    }
}

bool Core::refused(Connection& connection, MessageId id, StatusWidth width)
{
    const auto found = refusals.find(id);
    if (found == refusals.end())
        return false;
    Refusal& refusal = found->second;
    connection.send(serverFrame(id.reply(), refusalBody(width, refusal.status, refusal.text)));
    if (refusal.remaining > 0 && --refusal.remaining == 0)
        refusals.erase(found);
    return true;
}

void Core::handle(Connection& connection, MessageId id, std::string bytes)
{
    const Handler::Entry* entry = Handler::find(id);
    if (!entry) {
        std::fprintf(stderr, "localserver: no handler for message %s\n", id.text().c_str());
        return;
    }
    if (!allowed(entry->access, connection)) {
        std::fprintf(stderr, "localserver: message %s before the login; ignored\n", id.text().c_str());
        return;
    }
    if (holds.contains(id))
        connection.hold();
    const StatusWidth width = entry->width == StatusWidth::None ? StatusWidth::Int : entry->width;
    if (refused(connection, id, width))
        return;

    ZByteBuffer body(bytes);
    std::vector<std::string> frames;
    try {
        Transaction transaction(db_);
        Request request(*this, connection, id, entry->width, body);
        entry->function(request);
        request.save();
        frames = request.frames();
        transaction.commit();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "localserver: message %s failed: %s\n", id.text().c_str(), e.what());
        frames.clear();
        if (entry->width != StatusWidth::None)
            frames.push_back(
                serverFrame(id.reply(), refusalBody(entry->width, 1, "The server could not do that just now.")));
    }
    for (auto& frame : frames)
        connection.send(std::move(frame));
}

void Core::takeOver(int64_t accountId, const Connection& keep)
{
    for (const auto& connection : connectionsOf(accountId))
        if (connection.get() != &keep)
            connection->close();
}

std::vector<std::shared_ptr<Connection>> Core::connectionsOf(int64_t accountId) const
{
    std::vector<std::shared_ptr<Connection>> found;
    for (const auto& connection : connections_)
        if (connection->accountId == accountId && accountId != 0)
            found.push_back(connection);
    return found;
}

std::vector<std::shared_ptr<Connection>> Core::allConnections() const
{
    return {connections_.begin(), connections_.end()};
}

}
