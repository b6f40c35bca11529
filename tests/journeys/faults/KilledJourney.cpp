// `kill -9` during play loses nothing that was acknowledged. The game server runs in a process of its own (this
// program started again as the server alone) on a data folder that outlives it; the client plays in this process and
// buys gold for diamonds, each purchase acknowledged by its reply. The server is killed with a purchase in flight and
// started again on the same folder: signed in again, the player has every acknowledged purchase, and the one in
// flight either whole or not at all. Then the client is killed the same way (a process of this program playing
// alone), and a new client finds all that its purchases were acknowledged for.
#include "ZData/net/ZNetManager.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/quickbuy/ZPublicBuyPrompt.h"
#include "localserver/Server.h"
#include "localserver/state/NewRole.h"
#include "mainscene/ZMainScene.h"
#include "tests/support/engine/Screen.h"
#include "tests/support/engine/TempDir.h"
#include "tests/support/game/Player.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace faults {
namespace {

constexpr const char* kServeFolder = "FAULTS_SERVE_DATA";
constexpr const char* kPlayFolder = "FAULTS_PLAY_DATA";
constexpr int64_t kDiamonds = 1000;

/// What the server process tells its parent: the port and a fresh ticket.
struct Served {
    uint16_t port = 0;
    localserver::Ticket ticket;
};

std::filesystem::path servedFile(const std::filesystem::path& folder)
{
    return folder / "served.txt";
}

std::optional<Served> readServed(const std::filesystem::path& folder)
{
    std::ifstream in(servedFile(folder));
    Served served;
    if (!(in >> served.port >> served.ticket.accountId >> served.ticket.zone >> served.ticket.token1 >>
          served.ticket.token2 >> served.ticket.token3))
        return std::nullopt;
    return served;
}

/// This program again, with the variable set to the folder: the start-up hook below turns it into the other process.
/// It is given the running test's name, so that the run reaches the hook at all.
class Child {
public:
    Child(const char* variable, const std::filesystem::path& folder)
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
        std::string self = std::filesystem::read_symlink("/proc/self/exe");
        std::vector<std::string> variables;
        for (char** each = environ; *each; ++each)
            variables.emplace_back(*each);
        variables.push_back(std::string(variable) + "=" + folder.string());
        std::vector<char*> envp;
        for (auto& each : variables)
            envp.push_back(each.data());
        envp.push_back(nullptr);
        char* argv[] = {self.data(), filter.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid_, self.c_str(), &actions, nullptr, argv, envp.data()) != 0)
            pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Child() { kill(); }
    bool running() const { return pid_ > 0; }
    void kill()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            pid_ = 0;
        }
    }

private:
    pid_t pid_ = 0;
};

/// The server's process: makes the account and role on first start, writes the port and a ticket, and serves until
/// killed.
[[noreturn]] void serve(const char* folder)
{
    localserver::ServerOptions options;
    options.dataDir = folder;
    options.veteran = true;
    options.clockStartMs = support::kStartOfTime;
    options.contentDir = CONTENT_DIR;
    localserver::Server server(options);
    auto account = server.signIn("keeper", "keeper-pass-1");
    if (!account) {
        account = server.createAccount("keeper", "keeper-pass-1");
        server.createRole(*account, "Keeper", 101);
        server.changeRole(*account, [](localserver::Role& role) {
            role.profile.vipLevel = 12;
            role.profile.diamonds = kDiamonds;
            role.profile.gold = 0;
            role.shops.purchases = {};
        });
    }
    const auto ticket = server.issueTicket(*account);
    {
        std::ofstream out(servedFile(folder).string() + ".new");
        out << server.gamePort() << ' ' << ticket.accountId << ' ' << ticket.zone << ' ' << ticket.token1 << ' '
            << ticket.token2 << ' ' << ticket.token3 << '\n';
    }
    std::filesystem::rename(servedFile(folder).string() + ".new", servedFile(folder));
    for (;;)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}

class Ticketed : public ZLinkAccount {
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

ZPlayer& state()
{
    return *ZPlayerManager::instance()->player;
}

/// The client, signed in at the served port with the served ticket.
class Client {
public:
    Client()
    {
        support::Player::Options options;
        options.area = "faults";
        options.opening = support::Player::Opening::EmptyScene;
        options.app.draw = false;
        player_ = std::make_unique<support::Player>(options);
    }
    ~Client() { ZNetManager::instance()->setAccount(nullptr); }

    bool signIn(const Served& served)
    {
        account_.login.accountId = served.ticket.accountId;
        account_.login.zoneId = served.ticket.zone;
        account_.login.tokens = {served.ticket.token1, served.ticket.token2, served.ticket.token3};
        account_.server = ZServerAddress{"127.0.0.1", served.port};
        auto* net = ZNetManager::instance();
        net->setSettings({std::chrono::milliseconds(20), std::chrono::milliseconds(30000), 1 << 20});
        net->setAccount(&account_);
        net->addNetMsgFunc(ZNetMsg{2, 2}.id(), {net, [](ZByteBuffer* reply) {
                                                    if (reply->readInt() == 0)
                                                        ZMainScene::scene();
                                                }});
        net->setConnectOkCallBack({net, &ZNetManager::sendLoginGameServer});
        if (net->connect("127.0.0.1", served.port) != 1 ||
            !until([] { return ZMainScene::getMainScene() != nullptr; }) ||
            !until([] { return ZNetManager::instance()->queuedMsgCount() == 0; }))
            return false;
        // The home view takes the screen, and the pushes of the sign-in are handled.
        player_->app().step(30);
        return true;
    }

    /// Buys gold and, unless `wait` is false, waits for the reply.
    bool buyGold(bool wait = true)
    {
        const int64_t diamonds = state().diamonds;
        ZPublicBuyPrompt::show(ZPublicBuyPrompt::EZPBPType::Gold, {});
        player_->wait(0.1);
        const engine::Node* ok = support::findByName("promptOk");
        if (!ok) {
            ADD_FAILURE() << "no purchase dialog; the screen reads "
                          << ::testing::PrintToString(support::textOnScreen());
            return false;
        }
        player_->tapAt(ok->parent()->convertToWorldSpace(ok->position()));
        if (!wait || until([diamonds] { return state().diamonds < diamonds && !ZWaitUI::existing(); }))
            return true;
        ADD_FAILURE() << "no reply; the screen reads " << ::testing::PrintToString(support::textOnScreen());
        return false;
    }

    bool until(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            player_->app().step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

private:
    std::unique_ptr<support::Player> player_;
    Ticketed account_;
};

std::optional<Served> startServer(std::unique_ptr<Child>& server, const std::filesystem::path& folder)
{
    std::filesystem::remove(servedFile(folder));
    server = std::make_unique<Child>(kServeFolder, folder);
    for (int tries = 0; tries < 600 && server->running(); ++tries) {
        if (auto served = readServed(folder))
            return served;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::nullopt;
}

TEST(Killed, TheServerKilledDuringPlayKeepsWhatItAcknowledged)
{
    support::TempDir folder;
    std::unique_ptr<Child> server;
    auto served = startServer(server, folder.path());
    ASSERT_TRUE(served) << "the server process did not start";

    int acknowledged = 0;
    int64_t gold = 0;
    int64_t diamonds = 0;
    {
        Client client;
        ASSERT_TRUE(client.signIn(*served));
        for (int k = 0; k < 3; ++k, ++acknowledged)
            ASSERT_TRUE(client.buyGold()) << "purchase " << k + 1;
        gold = state().gold;
        diamonds = state().diamonds;
        // One more on its way as the server dies.
        ASSERT_TRUE(client.buyGold(false));
        server->kill();
    }

    served = startServer(server, folder.path());
    ASSERT_TRUE(served) << "the server did not start again on its folder";
    Client again;
    ASSERT_TRUE(again.signIn(*served));
    // Everything acknowledged is there; the purchase in flight is there whole or not at all.
    EXPECT_GE(state().gold, gold) << "acknowledged gold was lost";
    EXPECT_LE(state().diamonds, diamonds) << "acknowledged spending was undone";
    const bool keptInFlight = state().gold > gold;
    EXPECT_EQ(keptInFlight, state().diamonds < diamonds) << "half a purchase was kept";
    // And play goes on.
    EXPECT_TRUE(again.buyGold());
}

/// The client's process: signs in with the ticket that the parent left, then buys gold until killed, noting each
/// purchase acknowledged. Returns only when something fails.
void play(const char* folder)
{
    const auto served = readServed(folder);
    ASSERT_TRUE(served);
    Client client;
    ASSERT_TRUE(client.signIn(*served));
    for (;;) {
        ASSERT_TRUE(client.buyGold());
        std::ofstream acks(std::filesystem::path(folder) / "acks.txt", std::ios::app);
        acks << state().gold << ' ' << state().diamonds << std::endl;
    }
}

/// Runs before any test: in a process started by a journey here it does that process's work and exits, so the
/// journeys themselves run only in the parent.
class OtherProcess : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (const char* folder = std::getenv(kServeFolder))
            serve(folder);
        if (const char* folder = std::getenv(kPlayFolder)) {
            play(folder);
            std::_Exit(1);
        }
    }
};

[[maybe_unused]] ::testing::Environment* const otherProcess = ::testing::AddGlobalTestEnvironment(new OtherProcess);

TEST(Killed, TheClientKilledDuringPlayLosesNothingTheServerAcknowledged)
{
    support::TempDir folder;
    localserver::ServerOptions options;
    options.dataDir = folder.path() / "server";
    options.clockStartMs = support::kStartOfTime;
    options.contentDir = CONTENT_DIR;
    std::filesystem::create_directories(options.dataDir);
    localserver::Server server(options);
    const int64_t account = server.createAccount("keeper", "keeper-pass-1");
    server.createRole(account, "Keeper", 101);
    ASSERT_TRUE(server.changeRole(account, [](localserver::Role& role) {
        role.profile.guideStep = localserver::kGuideFinished;
        role.profile.vipLevel = 12;
        role.profile.diamonds = kDiamonds;
        role.profile.gold = 0;
        role.shops.purchases = {};
    }));
    const auto write = [&] {
        const auto ticket = server.issueTicket(account);
        std::ofstream out(servedFile(folder.path()));
        out << server.gamePort() << ' ' << ticket.accountId << ' ' << ticket.zone << ' ' << ticket.token1 << ' '
            << ticket.token2 << ' ' << ticket.token3 << '\n';
    };
    write();

    const auto acks = folder.path() / "acks.txt";
    const auto lastAck = [&] {
        std::ifstream in(acks);
        std::pair<int64_t, int64_t> last{-1, -1};
        int lines = 0;
        for (int64_t gold = 0, diamonds = 0; in >> gold >> diamonds; ++lines)
            last = {gold, diamonds};
        return std::make_pair(lines, last);
    };
    {
        Child client(kPlayFolder, folder.path());
        ASSERT_TRUE(client.running());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (lastAck().first < 3 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        client.kill();
    }
    const auto [count, last] = lastAck();
    ASSERT_GE(count, 3) << "the client process did not play";
    const auto stored = *server.role(account);
    EXPECT_GE(stored.profile.gold, last.first) << "acknowledged gold was lost";
    EXPECT_LE(stored.profile.diamonds, last.second) << "acknowledged spending was undone";

    // A new client signed in finds what the server kept.
    write();
    Client again;
    ASSERT_TRUE(again.signIn(*readServed(folder.path())));
    EXPECT_EQ(state().gold, stored.profile.gold);
    EXPECT_EQ(state().diamonds, stored.profile.diamonds);
}

}
}
