// The local game server, run by the executable and by tests in their own process.
#pragma once

#include "localserver/Clock.h"
#include "localserver/MessageId.h"
#include "localserver/accounts/AccountStore.h"
#include "localserver/state/Role.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace localserver {

class Core;

struct ServerOptions {
    /// Where the database lives; empty for one in memory that ends with the server.
    std::filesystem::path dataDir;
    /// The game port on the loopback address; 0 takes a free one.
    uint16_t gamePort = 0;
    /// Roles made in this run start with the guide finished, every module open and a full purse.
    bool veteran = false;
    /// Stops the clock at this epoch-ms time from the start.
    std::optional<int64_t> clockStartMs;
    /// The root of the content pack: requests are checked against its design tables (without one, whatever needs a
    /// table is refused), and the rules follow them (the caps of a level; without one every role keeps the caps it
    /// has stored).
    std::filesystem::path contentDir;
};

/// Listens on loopback from construction until `stop` or destruction, serving from its own thread. Every call
/// may come from any thread and waits until the server's thread has done it, so a test sees its effect at once.
class Server {
public:
    explicit Server(ServerOptions options);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    /// Closes every connection and the listener, and waits for the server's thread.
    void stop();
    uint16_t gamePort() const { return gamePort_; }
    Clock& clock() { return clock_; }

    // Accounts, until the sign-in server issues tickets itself.

    /// The new account's id; throws when the name is taken or unfit.
    int64_t createAccount(std::string_view name, std::string_view password);
    std::optional<int64_t> signIn(std::string_view name, std::string_view password);
    /// A ticket for the game login; it replaces the account's earlier one.
    Ticket issueTicket(int64_t accountId);

    // Roles.

    /// A new role for the account with one starting hero; returns its player id.
    int64_t createRole(int64_t accountId, std::string_view name, int32_t startingHero);
    std::optional<Role> role(int64_t accountId);
    std::optional<Role> roleOfPlayer(int64_t playerId);
    /// Changes the stored role in one transaction; false when the account has no role. Heroes, items and mail
    /// given id 0 get fresh ids. Nothing is pushed: ask for the pushes the change needs.
    bool changeRole(int64_t accountId, const std::function<void(Role&)>& change);

    // Controls for tests.

    /// Answers every request of that id with the status and text instead of handling it; `times` < 0 for always.
    void refuse(MessageId request, int32_t status, std::string text, int times = -1);
    void allow(MessageId request);
    /// Holds the replies to requests of that id, and whatever the connection sends after them, until `release`.
    void hold(MessageId request);
    /// Stops holding and sends what was held, in order.
    void release();
    /// Frames held back on the account's connections.
    size_t heldFrames(int64_t accountId);
    /// Sends a push of the player state to the account's connections now, written from the role as it stands at
    /// the server's time (stamina that has come since is added and stored); false when none is connected or the push
    /// has nothing to send.
    bool push(int64_t accountId, MessageId push);
    /// Sends a message with any body; false when the account is not connected.
    bool send(int64_t accountId, MessageId id, std::string_view body);
    /// Drops the account's connections without a word.
    bool cut(int64_t accountId);
    void cutAll();
    /// Whether a connection is signed in as the account.
    bool connected(int64_t accountId);

    /// Runs `work` on the server's thread in one transaction, committed when it returns normally: how the sign-in
    /// server reaches the accounts and roles.
    void transact(const std::function<void(Core&)>& work);
    /// The login number that the tickets carry.
    static int32_t zone();

    // Quick purchases of stamina, gold and energy. A refusal is `refuse({11, 3}, ...)`; a server that takes the money
    // and never answers is `hold({11, 3})`.

    /// Every quick purchase from now on grants this multiple of its amount (the client celebrates 2, 3 and 10);
    /// nothing gives the usual luck back. Throws for a multiple below 1.
    void setPurchaseMultiplier(std::optional<int32_t> multiplier);
    /// Fixes the treasure draw's and the shop stock's dice; an empty function gives luck back.
    void setDrawRoll(std::function<uint32_t(uint32_t)> roll);
    /// Starts or ends the double event of the quick purchases for the account's role (one flag covers stamina, gold
    /// and energy) and pushes the events to its connections; false when the account has no role.
    bool setPurchaseDoubleEvent(int64_t accountId, bool on);

    /// Requests of that id received since the start, whether handled, refused or ignored.
    int requests(MessageId id);
    /// The bodies of those requests, in the order they came.
    std::vector<std::string> requestBodies(MessageId id);
    /// Waits until that many requests of the id have come; false on time-out.
    bool waitForRequests(MessageId id, int count, std::chrono::milliseconds timeout = std::chrono::seconds(10));

private:
    class Running;

    Clock clock_;
    std::unique_ptr<Running> running_;
    uint16_t gamePort_ = 0;
};

}
