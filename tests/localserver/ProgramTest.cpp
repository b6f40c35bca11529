// The program: its flags, the port file that ./play reads, and the seasoned-player run.
#include "localserver/Program.h"
#include "tests/localserver/support/ServerFixture.h"

#include <fstream>

namespace testing_server {
namespace {

using localserver::parseFlags;

// The flags may come in any order. The data folder and the port file are required, the other two
// optional; a missing value or an unknown flag makes the whole parse fail with an empty result.
TEST(Program, TakesItsFourFlagsAndNothingElse)
{
    using Args = std::vector<std::string_view>;
    const auto full = parseFlags(Args{"--data", "d", "--port-file", "p", "--veteran", "--resources", "c"});
    ASSERT_TRUE(full);
    EXPECT_EQ(full->dataDir, "d");
    EXPECT_EQ(full->portFile, "p");
    EXPECT_EQ(full->resources, "c");
    EXPECT_TRUE(full->veteran);
    const auto plain = parseFlags(Args{"--port-file", "p", "--data", "d"});
    EXPECT_FALSE(plain->veteran);
    EXPECT_TRUE(plain->resources.empty());
    for (const Args& bad : {Args{}, Args{"--port-file", "p"}, Args{"--data", "d"}, Args{"--port-file", "p", "--data"},
                            Args{"--port-file", "p", "--data", "d", "--resources"},
                            Args{"--port-file", "p", "--data", "d", "--port", "1"}})
        EXPECT_FALSE(parseFlags(bad)) << bad.size();
}

TEST(Program, WritesThePortWhileItRunsAndRemovesItAfter)
{
    const TempFolder folder;
    const auto portFile = folder.path() / "run" / "ports";
    // The callback runs while the server is up, the only time the port file can be read. Its
    // folder "run" does not exist beforehand, so the program has to create it.
    const int status = localserver::runProgram({portFile, folder.path() / "data", true}, [&](Server& server) {
        std::ifstream in(portFile);
        std::string line;
        std::getline(in, line);
        EXPECT_EQ(line, "game=" + std::to_string(server.gamePort()));
        Client client(server.gamePort());
        // A run for seasoned players marks the roles it makes.
        const int64_t account = server.createAccount("ann", "pw");
        server.createRole(account, "Ann", 1001);
        EXPECT_EQ(server.role(account)->profile.veteran, 1);
    });
    // By now runProgram has returned: the port file must be gone, or a reader would find a port
    // nobody serves, while the database stays for the next run.
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(std::filesystem::exists(portFile));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "data" / "server.sqlite"));
}

}
}
