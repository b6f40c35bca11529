// The home view reached as a player reaches it, before the login screens are part of the game: an account and a
// role on the real local server, a ticket set on the server link's account, a real connection, the game login and
// the pushes that fill the state, and then the main layer placed as the login screen places it.
#pragma once

#include "ZData/net/ZLinkAccount.h"
#include "localserver/Server.h"
#include "tests/support/game/Player.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

class ZMainScene;

namespace hub {

/// Stands in for the account manager: the login server's answer is the ticket that the test server issued.
class TicketAccount : public ZLinkAccount {
public:
    ZGameLogin login;
    std::optional<ZServerAddress> server;
    int tokenClears = 0;

    ZGameLogin gameLogin() const override { return login; }
    std::optional<ZServerAddress> currentServer() const override { return server; }
    void clearFirstLoginToken() override
    {
        ++tokenClears;
        login.tokens[0].clear();
    }
    std::string channelId() const override { return "000000"; }
    std::string subChannel() const override { return "XianZai"; }
    void loginAgain(ZLoginRoute /*route*/, LoginDone done) override { done(nullptr); }
};

class SignedIn : public ::testing::Test {
protected:
    /// Logs the role in with a fresh ticket and waits for the home view.
    void logIn();

    SignedIn();
    /// Screenshots under the area's folder; with content, the server checks requests against the packed tables.
    SignedIn(std::string area, bool withContent);
    /// Screenshots go to build/shots/AREA, and the server checks requests against the packed tables.
    explicit SignedIn(std::string area);
    /// As above with the player's own options (such as frames stepped without being drawn), on a server whose new
    /// roles start as seasoned players' when `veteran` is set.
    explicit SignedIn(support::Player::Options options, bool veteran = false);
    ~SignedIn() override;

    using Change = std::function<void(localserver::Role&)>;
    /// Makes the account and role, lets `change` shape the role and then `arrange` place the heroes it added (they
    /// have their ids by then), logs in and waits for the home view.
    void signIn(const Change& change = {}, const Change& arrange = {});
    /// Quits the game and launches it anew, as a player restarting the app, then logs in again to the home view.
    void restartClient();
    /// Changes the stored role and pushes what the change needs.
    void changeAndPush(const std::function<void(localserver::Role&)>& change, localserver::MessageId push);
    /// Steps frames until `done` holds; false at the deadline. The server answers on its own thread.
    bool stepUntil(const std::function<bool()>& done, std::chrono::milliseconds within = std::chrono::seconds(10));
    ZMainScene& main();
    /// The screen the main layer shows now, if any.
    engine::Node* currentScreen();
    /// The main layer's current screen when it is a `Screen`, else null.
    template <class Screen>
    Screen* screen()
    {
        return dynamic_cast<Screen*>(currentScreen());
    }
    /// Taps a button of the game's by its name at its middle. A button stands on its centre with its box from
    /// there, so a tap at the centre of its box would land on its corner.
    void tapButton(std::string_view name);

    localserver::Server server;
    TicketAccount account;
    support::Player::Options playerOptions;
    support::Player player;
    int64_t accountId = 0;
};

}
