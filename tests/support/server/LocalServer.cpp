#include "tests/support/server/LocalServer.h"

#include "engine/core/Clock.h"

#include <gtest/gtest.h>

#include <thread>

namespace support {

namespace {

constexpr localserver::MessageId kGameLogin{2, 1};
constexpr const char* kLoopback = "127.0.0.1";

}

LocalServer::LocalServer(Options options) : options_(std::move(options)), clockMs_(options_.clockMs)
{
    start();
}

LocalServer::~LocalServer() = default;

localserver::Server& LocalServer::operator*() const
{
    // `->` goes through here too, so both ways of reaching a stopped server throw instead of using
    // a null pointer.
    if (!server_)
        throw std::logic_error("the local server is stopped");
    return *server_;
}

void LocalServer::stop()
{
    server_.reset();
}

void LocalServer::start()
{
    if (server_)
        return;
    // `port_` is 0 at the first start and then takes the port that the server reports, so a later
    // start asks for the same one again.
    localserver::ServerOptions options{data_.path(), port_, options_.veteran, clockMs_, options_.content};
    server_ = std::make_unique<localserver::Server>(std::move(options));
    port_ = server_->gamePort();
}

void LocalServer::setClock(int64_t nowMs)
{
    // Kept here as well, so that a time set while the server is stopped reaches it at the next
    // `start`.
    clockMs_ = nowMs;
    if (server_)
        server_->clock().set(nowMs);
}

LocalServer::Account LocalServer::newAccount(const std::string& name, int32_t startingHero,
                                             const std::function<void(localserver::Role&)>& change)
{
    // The password follows from the name: "ann" gets "secret-ann". The role needs the account's
    // id, and `change` needs the role, which fixes the order below.
    Account account{0, 0, name, "secret-" + name};
    account.id = (**this).createAccount(account.name, account.password);
    account.playerId = (**this).createRole(account.id, name, startingHero);
    if (change)
        (**this).changeRole(account.id, change);
    return account;
}

localserver::Role LocalServer::role(const Account& account) const
{
    auto role = (**this).role(account.id);
    if (!role)
        throw std::logic_error("the account has no role");
    return *role;
}

LocalAccount::LocalAccount(LocalServer& server, LocalServer::Account account)
    : server_(server), account_(std::move(account))
{}

bool LocalAccount::signIn()
{
    if (!server_.running())
        return false;
    const auto id = server_->signIn(account_.name, account_.password);
    // A refused sign-in leaves the earlier ticket as it was.
    if (!id)
        return false;
    ticket_ = server_->issueTicket(*id);
    return true;
}

ZGameLogin LocalAccount::gameLogin() const
{
    ZGameLogin login;
    login.accountId = ticket_.accountId;
    login.zoneId = ticket_.zone;
    login.tokens = {ticket_.token1, ticket_.token2, ticket_.token3};
    return login;
}

std::optional<ZServerAddress> LocalAccount::currentServer() const
{
    // The address is given even while the server is stopped, so the client tries it and fails to
    // connect.
    return ZServerAddress{kLoopback, server_.port()};
}

void LocalAccount::clearFirstLoginToken()
{
    ++tokenClears;
    ticket_.token1.clear();
}

void LocalAccount::loginAgain(ZLoginRoute route, LoginDone done)
{
    routes.push_back(route);
    // `done` is called before this returns, with null for success. The error text is a member, so
    // the pointer holds as long as the account does.
    done(signIn() ? nullptr : &unreachable_);
}

LoginStandIn::LoginStandIn()
{
    ZNetManager::instance()->addNetMsgFunc(kGameLoginReplyMsg.id(), this, &LoginStandIn::reply);
}

LoginStandIn::~LoginStandIn()
{
    // The manager may already be gone, and then there is nothing to unregister from.
    if (auto* net = ZNetManager::existing())
        net->removeNetMsgFunc(kGameLoginReplyMsg.id());
}

bool LoginStandIn::connect(LocalAccount& account)
{
    account_ = &account;
    auto* net = ZNetManager::instance();
    net->setAccount(&account);
    // Set before connecting, so that the link cannot come up without the callback in place.
    net->setConnectOkCallBack({this, &LoginStandIn::sendGameLogin});
    const auto server = account.currentServer();
    return server && net->connect(server->host, server->port) == 1;
}

void LoginStandIn::sendGameLogin()
{
    auto* net = ZNetManager::instance();
    // Cleared on first use, so that a later connection does not send this login again.
    net->clearConnectOkCallBack();
    if (account_)
        net->sendMsg(account_->gameLogin().request());
}

void LoginStandIn::reply(ZByteBuffer* msg)
{
    // The status is recorded first, so `onSignedIn` already finds it in `replies`.
    replies.push_back(msg->readInt());
    if (replies.back() == 0 && onSignedIn)
        onSignedIn();
}

bool LinkPump::until(const std::function<bool()>& done) const
{
    // Real time, not the game's stepped clock, which stands still while no frame runs. Each call
    // gets the full wait anew.
    const auto deadline = std::chrono::steady_clock::now() + kDeadline;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        if (ZNetManager::instance()->queuedMsgCount() > 0)
            step_();
        else
            std::this_thread::yield();
    }
    return true;
}

bool LinkPump::untilLoginSent(localserver::Server& server, int count) const
{
    if (!until([] { return ZNetManager::instance()->isLinkUp(); }))
        return false;
    // The link's report reaches the frame after the state; a few frames at most.
    for (int frame = 0; frame < 10; ++frame) {
        step_();
        // `count` is a total, not an increase. Ten rounds of up to 200 ms give the login about two
        // seconds besides the frames.
        if (server.waitForRequests(kGameLogin, count, std::chrono::milliseconds(200)))
            return true;
    }
    return false;
}

bool LinkPump::signIn(LoginStandIn& login, LocalAccount& account, localserver::Server& server) const
{
    // Both counts are taken before anything is sent. With one login and one reply from earlier,
    // the wait is for a second login and a second reply, so old ones cannot satisfy it.
    const size_t repliesBefore = login.replies.size();
    const int loginsBefore = server.requests(kGameLogin);
    if (!account.signIn() || !login.connect(account))
        return false;
    return untilLoginSent(server, loginsBefore + 1) && until([&] { return login.replies.size() > repliesBefore; });
}

}
