/*
 * Runs the game server on a thread of its own and lets other threads steer and inspect it through
 * plain blocking calls. Running owns that thread, the database and the core; most methods of
 * Server hand it a lambda, which run() posts to the thread and waits for. transact() does the same
 * inside a database transaction. The record of requests seen goes another way: the core's callback
 * fills it under a mutex, and readers take that mutex instead of visiting the thread.
 */
#include "localserver/Server.h"

#include "localserver/core/Core.h"
#include "localserver/db/Schema.h"
#include "localserver/net/Frames.h"
#include "localserver/pushes/Push.h"
#include "localserver/state/ComputerPlayers.h"
#include "localserver/state/NewRole.h"

#include <condition_variable>
#include <future>
#include <thread>

namespace localserver {

namespace {

std::filesystem::path databaseFile(const std::filesystem::path& dataDir)
{
    // SQLite takes this name for a database in memory, so without a data directory nothing
    // outlasts the server.
    if (dataDir.empty())
        return ":memory:";
    std::filesystem::create_directories(dataDir);
    return dataDir / "server.sqlite";
}

/// The zone that tickets name; one local server is one zone.
constexpr int32_t kZone = 1;

}

/// The server's thread and what lives on it.
class Server::Running {
public:
    // The thread starts on the last line, so the schema, the design data, the core and the
    // computer players are ready before any handler runs.
    Running(const ServerOptions& options, Clock& clock)
        : db_(databaseFile(options.dataDir)), work_(asio::make_work_guard(io_))
    {
        Schema::apply(db_);
        auto design = options.contentDir.empty() ? DesignData() : DesignData::load(options.contentDir);
        core_ = std::make_unique<Core>(
            io_, db_, clock, Core::Settings{options.gamePort, options.veteran, options.contentDir, std::move(design)});
        {
            Transaction transaction(db_);
            ComputerPlayers::seed(core_->roles());
            transaction.commit();
        }
        core_->onRequest = [this](MessageId id, std::string_view body) {
            // The count and the body change under one lock, so a reader who has seen a count of 3
            // also finds three bodies.
            const std::lock_guard lock(mutex_);
            ++seen_[id];
            bodies_[id].emplace_back(body);
            seenChanged_.notify_all();
        };
        thread_ = std::thread([this] { io_.run(); });
    }

    ~Running() { stop(); }

    void stop()
    {
        // After the first stop the thread is no longer joinable, so the destructor can call this
        // again without effect.
        if (!thread_.joinable())
            return;
        // The core stops on its own thread while that still runs. Dropping the work guard then
        // lets io_.run() return once nothing is left to do; without that the join would wait
        // forever.
        run([this] { core_->stop(); });
        work_.reset();
        thread_.join();
    }

    /// Runs `f` on the server's thread and gives back its result; exceptions come back too.
    template <class F>
    auto run(F f) -> decltype(f())
    {
        // On the server's thread, posting and then waiting would block the very thread that has to
        // do the work. Once the thread has been joined nobody would take the task, so it runs on
        // the caller's.
        if (io_.get_executor().running_in_this_thread() || !thread_.joinable())
            return f();
        std::packaged_task<decltype(f())()> task(std::move(f));
        auto result = task.get_future();
        asio::post(io_, [&task] { task(); });
        return result.get();
    }

    /// Runs `f(core)` in one transaction on the server's thread.
    template <class F>
    auto transact(F f)
    {
        return run([this, &f] {
            Transaction transaction(db_);
            // f has to return a value, since the result is stored here. A result of false or
            // nullopt still commits; only an exception skips the commit.
            auto result = f(*core_);
            transaction.commit();
            return result;
        });
    }

    Core& core() { return *core_; }

    int seen(MessageId id)
    {
        const std::lock_guard lock(mutex_);
        return seen_[id];
    }

    std::vector<std::string> bodies(MessageId id)
    {
        // Returns a copy, so the caller reads it without the lock while more requests come in.
        const std::lock_guard lock(mutex_);
        return bodies_[id];
    }

    bool waitSeen(MessageId id, int count, std::chrono::milliseconds timeout)
    {
        std::unique_lock lock(mutex_);
        // Counts run from the server's start, not from this call: if 3 have been seen, waiting for
        // 3 returns true at once and the next one needs 4. A timeout gives false.
        return seenChanged_.wait_for(lock, timeout, [&] { return seen_[id] >= count; });
    }

private:
    // The context outlives the connections and the database outlives the core, whatever the order of stopping.
    asio::io_context io_;
    Database db_;
    std::unique_ptr<Core> core_;
    // Keeps io_.run() from returning while the server is idle.
    asio::executor_work_guard<asio::io_context::executor_type> work_;
    std::thread thread_;
    // Guards the two maps below, which the server's thread writes and other threads read.
    std::mutex mutex_;
    std::condition_variable seenChanged_;
    std::map<MessageId, int> seen_;
    std::map<MessageId, std::vector<std::string>> bodies_;
};

Server::Server(ServerOptions options)
{
    // Set before Running exists, because the core receives the clock on construction and should
    // not see the system time first.
    if (options.clockStartMs)
        clock_.set(*options.clockStartMs);
    running_ = std::make_unique<Running>(options, clock_);
    // Asked of the core rather than taken from the options, and kept so that it can be read
    // without visiting the server's thread.
    gamePort_ = running_->core().port();
}

Server::~Server() = default;

void Server::stop()
{
    running_->stop();
}

int64_t Server::createAccount(std::string_view name, std::string_view password)
{
    const auto id = running_->transact([&](Core& core) { return core.accounts().create(name, password); });
    if (!id)
        throw std::invalid_argument("that account name is taken or unfit");
    return *id;
}

std::optional<int64_t> Server::signIn(std::string_view name, std::string_view password)
{
    return running_->transact([&](Core& core) { return core.accounts().signIn(name, password); });
}

Ticket Server::issueTicket(int64_t accountId)
{
    return running_->transact([&](Core& core) { return core.accounts().issueTicket(accountId, kZone); });
}

int64_t Server::createRole(int64_t accountId, std::string_view name, int32_t startingHero)
{
    return running_->transact([&](Core& core) {
        // The check and the creation share one transaction on the server's thread, so no request
        // can create a role in between. The exception reaches the caller through run().
        if (core.roles().playerOfAccount(accountId))
            throw std::invalid_argument("the account has a role already");
        return localserver::createRole(core.roles(),
                                       {accountId, name, startingHero, clock_.nowMs(), core.veteran(), &core.design()});
    });
}

std::optional<Role> Server::role(int64_t accountId)
{
    return running_->transact([&](Core& core) { return core.roles().loadByAccount(accountId); });
}

std::optional<Role> Server::roleOfPlayer(int64_t playerId)
{
    return running_->transact([&](Core& core) { return core.roles().load(playerId); });
}

void Server::transact(const std::function<void(Core&)>& work)
{
    running_->transact([&](Core& core) {
        work(core);
        // transact() stores the result of its lambda, so a void one would not compile.
        return true;
    });
}

int32_t Server::zone()
{
    return kZone;
}

bool Server::changeRole(int64_t accountId, const std::function<void(Role&)>& change)
{
    return running_->transact([&](Core& core) {
        auto role = core.roles().loadByAccount(accountId);
        if (!role)
            return false;
        // The untouched copy lets save() compare old and new, and gives back the two ids below in
        // case the change overwrote them. They are restored before assignIds and followHeroes work
        // on the role.
        const Role before = *role;
        change(*role);
        role->playerId = before.playerId;
        role->accountId = before.accountId;
        core.roles().assignIds(*role);
        followHeroes(*role, core.design());
        core.roles().save(before, *role);
        return true;
    });
}

void Server::refuse(MessageId request, int32_t status, std::string text, int times)
{
    running_->run([&] { running_->core().refusals[request] = {status, std::move(text), times}; });
}

void Server::allow(MessageId request)
{
    running_->run([&] { running_->core().refusals.erase(request); });
}

void Server::hold(MessageId request)
{
    running_->run([&] { running_->core().holds.insert(request); });
}

void Server::release()
{
    running_->run([&] {
        auto& core = running_->core();
        // The holds go first, so frames that the connections let go do not meet them again. Both
        // steps are one task on the server's thread, so no request comes in between.
        core.holds.clear();
        for (const auto& connection : core.allConnections())
            connection->release();
    });
}

size_t Server::heldFrames(int64_t accountId)
{
    return running_->run([&] {
        size_t held = 0;
        for (const auto& connection : running_->core().connectionsOf(accountId))
            held += connection->heldFrames();
        return held;
    });
}

bool Server::push(int64_t accountId, MessageId id)
{
    return running_->transact([&](Core& core) {
        const auto connections = core.connectionsOf(accountId);
        auto role = core.roles().loadByAccount(accountId);
        // Nothing is written for an account that is offline or has no role. Further down, an id
        // without a body also gives false, but by then the role has been brought up to date and
        // that is committed.
        if (connections.empty() || !role)
            return false;
        // As at the start of a request: what a push says is what the next request will find.
        const Role before = *role;
        core.bringUpToDate(*role);
        core.roles().save(before, *role);
        const auto body = Push::write(id, PushContext(*role, clock_.nowMs(), &core.roles()));
        if (!body)
            return false;
        for (const auto& connection : connections)
            connection->send(serverFrame(id, *body));
        return true;
    });
}

bool Server::send(int64_t accountId, MessageId id, std::string_view body)
{
    // Sends the body as given: unlike push(), it neither loads nor updates the role, so it needs
    // no transaction.
    return running_->run([&] {
        const auto connections = running_->core().connectionsOf(accountId);
        for (const auto& connection : connections)
            connection->send(serverFrame(id, body));
        return !connections.empty();
    });
}

bool Server::cut(int64_t accountId)
{
    return running_->run([&] {
        // A copy of the list, so the result tells whether there was a connection to cut, even
        // though they are closed by then.
        const auto connections = running_->core().connectionsOf(accountId);
        for (const auto& connection : connections)
            connection->close();
        return !connections.empty();
    });
}

void Server::cutAll()
{
    running_->run([&] {
        for (const auto& connection : running_->core().allConnections())
            connection->close();
    });
}

void Server::setPurchaseMultiplier(std::optional<int32_t> multiplier)
{
    // Checked on the caller's thread before anything changes: 0 throws and leaves the old setting,
    // 1 is the least accepted, and nullopt clears the setting.
    if (multiplier && *multiplier < 1)
        throw std::invalid_argument("a purchase grants at least its amount");
    running_->run([&] { running_->core().purchaseMultiplier = multiplier; });
}

void Server::setDrawRoll(std::function<uint32_t(uint32_t)> roll)
{
    // The core keeps the function after this call returns, so whatever it refers to must last as
    // long as it is set.
    running_->run([&] { running_->core().drawRoll = std::move(roll); });
}

bool Server::setPurchaseDoubleEvent(int64_t accountId, bool on)
{
    if (!changeRole(accountId, [on](Role& role) { role.rewards.doubles[RewardState::kPurchaseDoubles] = on ? 1 : 0; }))
        return false;
    // A separate transaction after the flag is saved. Its result is ignored: for an account that
    // is offline the change still counts, and this returns true.
    push(accountId, push::kDoubles);
    return true;
}

bool Server::connected(int64_t accountId)
{
    return running_->run([&] { return !running_->core().connectionsOf(accountId).empty(); });
}

int Server::requests(MessageId id)
{
    // Takes only the record's mutex, so a test can ask while the server's thread is busy.
    return running_->seen(id);
}

std::vector<std::string> Server::requestBodies(MessageId id)
{
    return running_->bodies(id);
}

bool Server::waitForRequests(MessageId id, int count, std::chrono::milliseconds timeout)
{
    return running_->waitSeen(id, count, timeout);
}

}
