// A local server on a stopped clock, with players to sign in as.
#pragma once

#include "ZData/format/ZByteBuffer.h"
#include "localserver/Server.h"
#include "localserver/net/Frames.h"
#include "tests/localserver/support/Client.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace localserver {

inline void PrintTo(const MessageId& id, std::ostream* out)
{
    *out << id.text();
}

}

namespace testing_server {

using localserver::Role;
using localserver::Server;
using localserver::ServerOptions;
using localserver::Ticket;

/// A folder for one test's data.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct Player {
    int64_t account = 0;
    Ticket ticket;
};

/// Where the tests stop the clock: 2025-10-09, far past the times that a float still holds to the second.
inline constexpr int64_t kNow = 1'760'000'000'000;

class ServerTest : public ::testing::Test {
protected:
    static constexpr int32_t kStartingHero = 1001;

    ServerTest() : server(std::make_unique<Server>(ServerOptions{{}, 0, false, kNow})) {}

    /// An account with a ticket, and with a role unless told otherwise.
    Player newPlayer(const std::string& name, bool withRole = true);
    std::unique_ptr<Client> connect() { return std::make_unique<Client>(server->gamePort()); }
    /// Signs in and returns every frame up to and including the reply.
    std::vector<Frame> login(Client& client, const Player& player);

    std::unique_ptr<Server> server;
};

/// The ids of the frames, in order.
std::vector<MessageId> idsOf(const std::vector<Frame>& frames);
/// The body of the first frame of that id; fails the test when there is none.
std::string bodyOf(const std::vector<Frame>& frames, MessageId id);

}
