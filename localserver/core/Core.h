// The server's state on its own thread: listener, connections, database and test controls.
#pragma once

#include "localserver/Clock.h"
#include "localserver/accounts/AccountStore.h"
#include "localserver/db/Database.h"
#include "localserver/handlers/Handler.h"
#include "localserver/net/Connection.h"
#include "localserver/rules/DesignData.h"
#include "localserver/state/RoleStore.h"
#include "localserver/tables/Tables.h"

#include <asio.hpp>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace localserver {

struct Refusal {
    int32_t status = 0;
    std::string text;
    /// Below 0: every time.
    int remaining = -1;
};

/// Everything here runs on the server's thread.
class Core final : public ConnectionHost {
public:
    struct Settings {
        uint16_t port = 0;
        bool veteran = false;
        /// The content pack whose tables the requests are checked against.
        std::filesystem::path packRoot;
        /// The tables that the rules follow.
        DesignData design;
    };

    Core(asio::io_context& io, Database& db, Clock& clock, Settings settings);
    ~Core();

    uint16_t port() const;
    /// Closes the listener and every connection.
    void stop();

    void onFrame(Connection& connection, MessageId id, std::string body) override;
    void onClosed(Connection& connection) override;

    Database& db() { return db_; }
    RoleStore& roles() { return roles_; }
    AccountStore& accounts() { return accounts_; }
    const Clock& clock() const { return clock_; }
    bool veteran() const { return settings_.veteran; }
    const Tables& tables() const { return tables_; }
    const DesignData& design() const { return settings_.design; }
    /// Brings a loaded role up to the time: the caps of its level and its power, then the points that came meanwhile.
    void bringUpToDate(Role& role) const;

    /// Closes the account's other connections: the newest login wins.
    void takeOver(int64_t accountId, const Connection& keep);
    std::vector<std::shared_ptr<Connection>> connectionsOf(int64_t accountId) const;
    std::vector<std::shared_ptr<Connection>> allConnections() const;

    std::map<MessageId, Refusal> refusals;
    std::set<MessageId> holds;
    /// The critical multiplier of every quick purchase while set; otherwise luck decides.
    std::optional<int32_t> purchaseMultiplier;
    /// While set, the dice of the treasure draw and the shop's stock: a number below its bound.
    std::function<uint32_t(uint32_t)> drawRoll;
    /// Called for every request that arrives, with its body, before it is handled.
    std::function<void(MessageId, std::string_view)> onRequest;

private:
    void accept();
    void handle(Connection& connection, MessageId id, std::string bytes);
    bool refused(Connection& connection, MessageId id, StatusWidth width);
    void noteLogout(int64_t playerId);

    Database& db_;
    Clock& clock_;
    Settings settings_;
    RoleStore roles_;
    AccountStore accounts_;
    Tables tables_;
    asio::ip::tcp::acceptor acceptor_;
    std::set<std::shared_ptr<Connection>> connections_;
};

}
