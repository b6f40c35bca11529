// A player of the real game, headless, signed in to the local server over a real socket: the account and role are
// made on the server, the link logs in as the login screen would, and the player state fills from the server's
// pushes. The journeys then act by touches and look at what the player sees and what the server stored.
#pragma once

#include "ZData/net/ZLinkAccount.h"
#include "ZData/net/ZNetManager.h"
#include "ZData/state/ZPlayerManager.h"
#include "localserver/Server.h"
#include "tests/support/engine/Screen.h"
#include "tests/support/game/Player.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace toolkitjourney {

/// What the account manager tells the link: the ticket of the server's sign-in and the one local server.
class TicketAccount : public ZLinkAccount {
public:
    ZGameLogin login;
    ZServerAddress server;

    ZGameLogin gameLogin() const override { return login; }
    std::optional<ZServerAddress> currentServer() const override { return server; }
    void clearFirstLoginToken() override { login.tokens[0].clear(); }
    std::string channelId() const override { return "000000"; }
    std::string subChannel() const override { return "own"; }
    void loginAgain(ZLoginRoute, LoginDone done) override
    {
        const std::string failure = "no sign-in server in this journey";
        done(&failure);
    }
};

/// Counts the game-login replies, which the login screen would handle.
class LoginReplies : public engine::Object {
public:
    void heard(ZByteBuffer*) { ++count; }
    int count = 0;
};

class ToolkitJourney : public ::testing::Test {
protected:
    ToolkitJourney();
    ~ToolkitJourney() override;

    /// Makes the account and its role, lets `prepare` set the stored role up, and signs in; the state has come in
    /// when this returns.
    void signIn(const std::function<void(localserver::Role&)>& prepare = {});

    /// Steps frames until `done` holds, for as long as real sockets may need; false past the deadline.
    bool stepUntil(const std::function<bool()>& done, std::chrono::seconds within = std::chrono::seconds(10));
    /// Steps until every message that has come in is handled.
    void settle();

    /// Taps a node drawn around its origin, as the standard buttons are.
    void tapButton(std::string_view name);

    static ZPlayer& state() { return *ZPlayerManager::instance()->player; }
    localserver::Role stored() { return *server.role(account_); }
    int64_t accountId() const { return account_; }

    localserver::Server server;
    support::Player player{{.area = "toolkit", .opening = support::Player::Opening::EmptyScene}};
    TicketAccount account;
    engine::Ref<LoginReplies> loginReplies = engine::make<LoginReplies>();

private:
    int64_t account_ = 0;
};

}
