#include "tests/journeys/toolkit/ToolkitJourney.h"

#include "engine/scene/Node.h"

namespace toolkitjourney {

namespace {

constexpr ZNetMsg kLoginReply{2, 2};
constexpr int32_t kStartingHero = 1001;

localserver::ServerOptions serverOptions()
{
    localserver::ServerOptions options;
    options.clockStartMs = support::kStartOfTime;
    options.contentDir = CONTENT_DIR;
    return options;
}

}

ToolkitJourney::ToolkitJourney() : server(serverOptions())
{
    auto* net = ZNetManager::instance();
    // The link comes up after one quiet wait of the receive thread; a short one keeps the journey quick.
    auto settings = net->settings();
    settings.quietWait = std::chrono::milliseconds(20);
    net->setSettings(settings);
    net->setAccount(&account);
    net->addNetMsgFunc(kLoginReply.id(), loginReplies.get(), &LoginReplies::heard);
}

ToolkitJourney::~ToolkitJourney()
{
    if (auto* net = ZNetManager::existing())
        net->setAccount(nullptr);
}

void ToolkitJourney::signIn(const std::function<void(localserver::Role&)>& prepare)
{
    account_ = server.createAccount("rowan", "a good long secret");
    server.createRole(account_, "Rowan", kStartingHero);
    if (prepare)
        ASSERT_TRUE(server.changeRole(account_, prepare));
    const localserver::Ticket ticket = server.issueTicket(account_);
    account.login.accountId = ticket.accountId;
    account.login.zoneId = ticket.zone;
    account.login.tokens = {ticket.token1, ticket.token2, ticket.token3};
    account.server = {"127.0.0.1", server.gamePort()};

    auto* net = ZNetManager::instance();
    net->setConnectOkCallBack({net, &ZNetManager::sendLoginGameServer});
    ASSERT_EQ(net->connect(account.server.host, account.server.port), 1);
    ASSERT_TRUE(stepUntil([this] { return loginReplies->count > 0; })) << "no game-login reply";
    settle();
    ASSERT_EQ(state().name, "Rowan");
}

bool ToolkitJourney::stepUntil(const std::function<bool()>& done, std::chrono::seconds within)
{
    // Gives up only when both the clock and the game have gone past the limit: a loaded machine steps slowly, and a
    // reply from the server's thread takes real time.
    const auto deadline = std::chrono::steady_clock::now() + within;
    const long frames = static_cast<long>(std::chrono::duration<double>(within).count() * 60);
    for (long stepped = 0; !done(); ++stepped) {
        if (stepped > frames && std::chrono::steady_clock::now() > deadline)
            return false;
        player.app().step();
    }
    return true;
}

void ToolkitJourney::settle()
{
    // One message is handled a frame.
    stepUntil([] { return ZNetManager::instance()->queuedMsgCount() == 0; });
    player.app().step();
}

void ToolkitJourney::tapButton(std::string_view name)
{
    const engine::Node* node = support::findByName(name);
    ASSERT_NE(node, nullptr) << "nothing named " << name << " on screen";
    ASSERT_TRUE(support::isShown(*node));
    player.tapAt(node->convertToWorldSpace({0, 0}));
}

}
