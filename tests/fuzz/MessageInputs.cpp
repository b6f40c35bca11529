// Every message handler that the game has registered, fed whatever body comes while a screen of the game is open.
// The game runs as in the journeys: headless, signed in over loopback at a local server in this process whose new
// roles are seasoned players', so that every screen can open.
#include "tests/fuzz/FuzzInputs.h"

#include "ZData/format/ZByteBuffer.h"
#include "ZData/net/ZNetManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/back/ZBackTable.h"
#include "engine/scene/Director.h"
#include "localserver/Server.h"
#include "localserver/state/NewRole.h"
#include "mainscene/ZMainScene.h"
#include "tests/support/game/Player.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <utility>

namespace fuzz {
namespace {

constexpr ZNetMsg kLoginReply{2, 2};
/// The back-navigation types that the game rebuilds lie in 1 to this.
constexpr int kLastBackType = 37;

/// The link's account: the ticket that the server issued.
class Account : public ZLinkAccount {
public:
    ZGameLogin login;
    std::optional<ZServerAddress> server;

    ZGameLogin gameLogin() const override { return login; }
    std::optional<ZServerAddress> currentServer() const override { return server; }
    void clearFirstLoginToken() override { login.tokens[0].clear(); }
    std::string channelId() const override { return "000000"; }
    std::string subChannel() const override { return "XianZai"; }
    void loginAgain(ZLoginRoute /*route*/, LoginDone done) override { done(nullptr); }
};

struct Game {
    std::unique_ptr<localserver::Server> server;
    Account account;
    std::unique_ptr<support::Player> player;
    int openType = -1;

    Game()
    {
        localserver::ServerOptions options;
        options.veteran = true;
        options.clockStartMs = support::kStartOfTime;
        options.contentDir = CONTENT_DIR;
        server = std::make_unique<localserver::Server>(options);
        support::Player::Options playerOptions;
        playerOptions.area = "faults";
        playerOptions.opening = support::Player::Opening::EmptyScene;
        playerOptions.app.draw = false;
        player = std::make_unique<support::Player>(playerOptions);

        const int64_t accountId = server->createAccount("fuzz", "fuzz-fuzz-1");
        server->createRole(accountId, "Fuzz", 101);
        const localserver::Ticket ticket = server->issueTicket(accountId);
        account.login.accountId = ticket.accountId;
        account.login.zoneId = ticket.zone;
        account.login.tokens = {ticket.token1, ticket.token2, ticket.token3};
        account.server = ZServerAddress{"127.0.0.1", server->gamePort()};
        auto* net = ZNetManager::instance();
        net->setSettings({std::chrono::milliseconds(20), std::chrono::milliseconds(30000), 1 << 20});
        net->setAccount(&account);
        net->addNetMsgFunc(kLoginReply.id(), {net, [](ZByteBuffer* reply) {
                                                  if (reply->readInt() == 0)
                                                      ZMainScene::scene();
                                              }});
        net->setConnectOkCallBack({net, &ZNetManager::sendLoginGameServer});
        if (net->connect("127.0.0.1", server->gamePort()) != 1 ||
            !stepUntil([] { return ZMainScene::getMainScene() != nullptr; })) {
            std::fputs("the game did not sign in at the local server\n", stderr);
            std::abort();
        }
        // Every push of the sign-in handled.
        stepUntil([] { return ZNetManager::instance()->queuedMsgCount() == 0; });
        player->app().step(30);
    }

    bool stepUntil(const std::function<bool()>& done) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            player->app().step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    /// Opens the screen of a back-navigation type as going back to it does; 0 leaves the screens as they are.
    void open(int type)
    {
        if (type == 0 || type == openType || !back::findRow(static_cast<back::Type>(type)))
            return;
        openType = type;
        auto* utility = ZUtility::instance();
        utility->clearUiBackInfo();
        utility->addUiBackInfo({static_cast<back::Type>(type), {}});
        utility->jumpToBeforeUI();
        player->app().step(10);
    }
};

Game* running = nullptr;

Game& game()
{
    if (!running) {
        running = new Game();
        // The game shuts down before the engine's own statics go, as when its window closes.
        static const bool once = [] { return std::atexit([] { delete std::exchange(running, nullptr); }) == 0; }();
        (void)once;
    }
    return *running;
}

}

void startMessages()
{
    game();
}

void feedMessage(const uint8_t* data, size_t size)
{
    if (size < 2)
        return;
    Game& playing = game();
    auto* net = ZNetManager::instance();
    // Most first bytes keep the screen that is open: opening one takes far longer than a message, and the handlers
    // of one screen want many bodies each.
    playing.open(data[0] <= kLastBackType ? data[0] : 0);
    const std::vector<int32_t> ids = net->netMsgIds();
    if (ids.empty())
        return;
    const int32_t id = ids[data[1] % ids.size()];
    auto frame = std::make_unique<ZByteBuffer>(static_cast<int>(size + 8));
    frame->writeInt(static_cast<int32_t>(size - 2 + 8));
    const auto command = static_cast<int16_t>(id & 0xffff);
    frame->writeShort(static_cast<int16_t>((id - command) >> 16));
    frame->writeShort(command);
    frame->writeData(reinterpret_cast<const char*>(data) + 2, static_cast<int>(size - 2));
    net->addRecvMsg(std::move(frame));
    // The message, and what the screen does with it in the frames after.
    playing.player->app().step(3);
    // A message may end the game or lead back to the login, as being kicked out does: the next input plays a new
    // game from the start.
    if (engine::Director::instance().hasEnded() || !ZMainScene::getMainScene()) {
        delete running;
        running = nullptr;
    }
}

}
