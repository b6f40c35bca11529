/*
 * Makes the temporary folders and the players that server tests start from, and picks frames by id
 * out of a login's answer. newPlayer calls the server object directly, while login goes through
 * the client's socket.
 */
#include "tests/localserver/support/ServerFixture.h"

#include <cstdlib>

namespace testing_server {

TempFolder::TempFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "localserver-test-XXXXXX";
    // mkdtemp overwrites the X's in place, so pattern names the real folder only after this call.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

Player ServerTest::newPlayer(const std::string& name, bool withRole)
{
    Player player;
    player.account = server->createAccount(name, "secret-" + name);
    player.ticket = server->issueTicket(player.account);
    if (withRole)
        server->createRole(player.account, name, kStartingHero);
    return player;
}

std::vector<Frame> ServerTest::login(Client& client, const Player& player)
{
    client.login(player.ticket);
    return client.receiveUntil({2, 2});
}

std::vector<MessageId> idsOf(const std::vector<Frame>& frames)
{
    std::vector<MessageId> ids;
    for (const auto& frame : frames)
        ids.push_back(frame.id);
    return ids;
}

std::string bodyOf(const std::vector<Frame>& frames, MessageId id)
{
    for (const auto& frame : frames)
        if (frame.id == id)
            return frame.body;
    // This marks the test as failed but lets it run on with an empty body.
    ADD_FAILURE() << "no message " << id.text();
    return {};
}

}
