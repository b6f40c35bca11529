// The local server in the test's own process, for journeys: it keeps the client's time, outlives a stop in its data
// folder, and has accounts that the client's link signs in with.
#pragma once

#include "ZData/net/ZLinkAccount.h"
#include "ZData/net/ZNetManager.h"
#include "engine/core/Object.h"
#include "localserver/Server.h"
#include "tests/support/engine/TempDir.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace support {

/// Main thread only. Between a `stop` and the next `start` there is no server: the client finds nothing listening.
class LocalServer {
public:
    struct Options {
        /// The server's clock at the start; it stands still until `setClock` moves it.
        int64_t clockMs = 0;
        /// The packed content that the server checks its rules against; empty for none.
        std::filesystem::path content;
        bool veteran = false;
    };

    /// An account of the server with its role.
    struct Account {
        int64_t id = 0;
        int64_t playerId = 0;
        std::string name;
        std::string password;
    };

    explicit LocalServer(Options options);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    bool running() const { return server_ != nullptr; }
    /// The running server; a test that asks while it is stopped fails.
    localserver::Server& operator*() const;
    localserver::Server* operator->() const { return &**this; }
    uint16_t port() const { return port_; }
    const std::filesystem::path& dataDir() const { return data_.path(); }

    /// As when the server's process ends: every connection and the listener close; what it stored stays.
    void stop();
    /// Runs again on the same data folder and the same port, at the clock's time.
    void start();
    /// The client's clock moved: the server's follows.
    void setClock(int64_t nowMs);
    int64_t clockMs() const { return clockMs_; }

    /// A new account with a role that has one starting hero; `change` then shapes the stored role.
    Account newAccount(const std::string& name, int32_t startingHero,
                       const std::function<void(localserver::Role&)>& change = {});
    /// The stored role of the account.
    localserver::Role role(const Account& account) const;

private:
    Options options_;
    TempDir data_;
    int64_t clockMs_;
    uint16_t port_ = 0;
    std::unique_ptr<localserver::Server> server_;
};

/// The account manager as the link sees it, signing in at the local server with the account's name and password.
/// Its one recent server is the local server, and a sign-in fails while that is stopped.
class LocalAccount : public ZLinkAccount {
public:
    LocalAccount(LocalServer& server, LocalServer::Account account);

    /// Signs in for a fresh ticket, as the login screen's sign-in does; false while the server is stopped.
    bool signIn();
    const LocalServer::Account& account() const { return account_; }

    ZGameLogin gameLogin() const override;
    std::optional<ZServerAddress> currentServer() const override;
    void clearFirstLoginToken() override;
    std::string channelId() const override { return "000000"; }
    std::string subChannel() const override { return "own"; }
    void loginAgain(ZLoginRoute route, LoginDone done) override;

    /// The routes of the sign-ins that the link asked for, in order.
    std::vector<ZLoginRoute> routes;
    int tokenClears = 0;

private:
    LocalServer& server_;
    LocalServer::Account account_;
    localserver::Ticket ticket_;
    const std::string unreachable_ = "The login server cannot be reached.";
};

/// What the login screen does with the link until it is built: it registers for the login reply, connects to the
/// account's server and sends the game login once the link is up. It stays registered for later replies.
class LoginStandIn : public engine::Object {
public:
    LoginStandIn();
    ~LoginStandIn() override;

    /// Makes the account the link's, connects and arms the game login. False when nothing listens there.
    bool connect(LocalAccount& account);
    /// The game login, once the link is up.
    void sendGameLogin();
    void reply(ZByteBuffer* msg);

    /// The statuses of the replies 2.2 so far.
    std::vector<int32_t> replies;
    /// What the login screen goes on to after a reply of status 0, such as placing the main layer; nothing when empty.
    std::function<void()> onSignedIn;

private:
    LocalAccount* account_ = nullptr;
};

/// Runs the client's frames while the server and the receive thread do their part: frames run only while there is
/// something to dispatch, so the client's clock stays with the server's. Waits spin without sleeping.
class LinkPump {
public:
    using Step = std::function<void()>;
    static constexpr std::chrono::seconds kDeadline{20};

    explicit LinkPump(Step step) : step_(std::move(step)) {}

    /// Runs a frame whenever a message waits, until `done` holds; false at the deadline.
    bool until(const std::function<bool()>& done) const;
    /// Until the link is up, then frames until the server has heard `count` game logins in all.
    bool untilLoginSent(localserver::Server& server, int count) const;
    /// All of a sign-in: connect, the link up after its quiet wait, the game login, every push and the reply.
    bool signIn(LoginStandIn& login, LocalAccount& account, localserver::Server& server) const;
    void step() const { step_(); }

private:
    Step step_;
};

}
