#include "tests/journeys/hub/SignedIn.h"

#include "ZData/net/ZNetManager.h"
#include "engine/core/Callback.h"
#include "localserver/state/NewRole.h"
#include "mainscene/ZMainScene.h"
#include "tests/support/engine/Screen.h"

#include <memory>
#include <thread>

namespace hub {
namespace {

constexpr ZNetMsg kLoginReply{2, 2};
/// A fast first quiet wait, so that the link comes up within a few frames.
constexpr ZNetManager::Settings kSettings{std::chrono::milliseconds(20), std::chrono::milliseconds(30000), 1 << 20};

localserver::ServerOptions serverOptions(bool /*withContent*/ = false, bool veteran = false)
{
    localserver::ServerOptions options;
    options.veteran = veteran;
    // The server's clock stands where the client's stepped clock starts, so that countdowns agree.
    options.clockStartMs = support::kStartOfTime;
    // The claims of the hub follow the design tables of the pack.
    options.contentDir = CONTENT_DIR;
    return options;
}

}

SignedIn::SignedIn() : SignedIn("hub", false) {}

SignedIn::SignedIn(std::string area, bool withContent)
    : server(serverOptions(withContent)), playerOptions{.area = std::move(area),
                                                        .opening = support::Player::Opening::EmptyScene},
      player(playerOptions)
{}

SignedIn::SignedIn(std::string area)
    : server(serverOptions(true)), playerOptions{.area = std::move(area)}, player(playerOptions)
{}

SignedIn::SignedIn(support::Player::Options options, bool veteran)
    : server(serverOptions(true, veteran)), playerOptions(std::move(options)), player(playerOptions)
{}

SignedIn::~SignedIn()
{
    ZNetManager::instance()->setAccount(nullptr);
}

void SignedIn::signIn(const Change& change, const Change& arrange)
{
    accountId = server.createAccount("rowan", "lion-heart-12");
    server.createRole(accountId, "Rowan", 101);
    // A player past the new-player guide, unless `change` puts them back into it.
    ASSERT_TRUE(server.changeRole(
        accountId, [](localserver::Role& role) { role.profile.guideStep = localserver::kGuideFinished; }));
    if (change)
        ASSERT_TRUE(server.changeRole(accountId, change));
    if (arrange)
        ASSERT_TRUE(server.changeRole(accountId, arrange));
    logIn();
}

void SignedIn::restartClient()
{
    ZNetManager::instance()->setAccount(nullptr);
    // The game goes down with everything it kept in memory; the server keeps the role.
    std::destroy_at(&player);
    std::construct_at(&player, playerOptions);
    logIn();
}

void SignedIn::logIn()
{
    const localserver::Ticket ticket = server.issueTicket(accountId);
    account.login.accountId = ticket.accountId;
    account.login.zoneId = ticket.zone;
    account.login.tokens = {ticket.token1, ticket.token2, ticket.token3};
    account.server = ZServerAddress{"127.0.0.1", server.gamePort()};

    auto* net = ZNetManager::instance();
    net->setSettings(kSettings);
    net->setAccount(&account);
    // What the login screen does with the reply: a status 0 places the main layer.
    net->addNetMsgFunc(kLoginReply.id(), {net, [](ZByteBuffer* reply) {
                                              if (reply->readInt() == 0)
                                                  ZMainScene::scene();
                                          }});
    net->setConnectOkCallBack({net, &ZNetManager::sendLoginGameServer});
    ASSERT_EQ(net->connect("127.0.0.1", server.gamePort()), 1);
    ASSERT_TRUE(stepUntil([] { return ZMainScene::getMainScene() != nullptr; })) << "the home view never came";
    player.app().step(2);
}

void SignedIn::changeAndPush(const std::function<void(localserver::Role&)>& change, localserver::MessageId push)
{
    ASSERT_TRUE(server.changeRole(accountId, change));
    ASSERT_TRUE(server.push(accountId, push));
}

bool SignedIn::stepUntil(const std::function<bool()>& done, std::chrono::milliseconds within)
{
    // Gives up only when both the clock and the game have gone past the limit: a loaded machine steps slowly, and a
    // reply from the server's thread takes real time.
    const auto deadline = std::chrono::steady_clock::now() + within;
    const long frames = static_cast<long>(std::chrono::duration<double>(within).count() * 60);
    for (long stepped = 0; !done(); ++stepped) {
        if (stepped > frames && std::chrono::steady_clock::now() > deadline)
            return false;
        player.app().step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void SignedIn::tapButton(std::string_view name)
{
    const engine::Node* button = support::findByName(name);
    ASSERT_NE(button, nullptr) << name << " is not on screen";
    ASSERT_TRUE(support::isShown(*button)) << name << " is not shown";
    player.tapAt(button->parent()->convertToWorldSpace(button->position()));
}

ZMainScene& SignedIn::main()
{
    return *ZMainScene::getMainScene();
}

engine::Node* SignedIn::currentScreen()
{
    return main().curShowNode();
}

}
