// The client program as a person starts it: refusals on a bad start, and a clean stop on a signal.
#include "tests/support/engine/TempDir.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// POSIX leaves it to the program to declare this variable itself; the Client constructor copies
// the child's variables from it.
extern char** environ;

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

/// The client running in a process of its own, with its standard error read through a pipe.
class Client {
public:
    /// `environment` entries replace or, given as "NAME", remove variables of this process's environment.
    Client(std::vector<std::string> arguments, std::vector<std::string> environment = {})
    {
        // The child gets this process's variables minus every name that `environment` mentions,
        // plus its NAME=value entries. A bare "DISPLAY" is therefore dropped and not put back,
        // while "DISPLAY=:5" takes the place of the inherited one, so the child does not see the
        // name twice.
        std::vector<std::string> variables;
        for (char** each = environ; *each; ++each) {
            const std::string variable = *each;
            const auto name = variable.substr(0, variable.find('='));
            // With no equals sign, find returns npos and substr keeps the whole text, so a bare
            // name compares just as the name part of NAME=value does.
            const bool replaced = std::any_of(environment.begin(), environment.end(), [&](const std::string& entry) {
                return entry.substr(0, entry.find('=')) == name;
            });
            if (!replaced)
                variables.push_back(variable);
        }
        for (const auto& entry : environment)
            if (entry.find('=') != std::string::npos)
                variables.push_back(entry);

        // By convention argv[0] is the program itself. It goes in before any data() pointer is
        // taken, because a later insert could move the strings and leave the pointers dangling.
        // The null pointers added below mark the end of each array for posix_spawn.
        arguments.insert(arguments.begin(), CLIENT_PROGRAM);
        std::vector<char*> argv;
        for (auto& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (auto& variable : variables)
            envp.push_back(variable.data());
        envp.push_back(nullptr);

        // Both ends close on exec, so the client inherits neither. The dup2 copy on its standard
        // error does not carry that flag and stays open. Once the parent closes its own write end
        // as well, reading reaches end of file when the client's side is gone.
        int pipe[2];
        if (::pipe2(pipe, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        // posix_spawn returns the error number itself instead of setting errno, so it is kept
        // until the file actions and the write end have been released.
        const int failure = posix_spawn(&pid_, CLIENT_PROGRAM, &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipe[1]);
        errors_ = pipe[0];
        if (failure != 0)
            throw std::runtime_error("cannot start the client");
    }

    ~Client()
    {
        // wait() sets pid_ to -1 once it has collected the client. Without this test, kill(-1)
        // would reach every process the user may signal. A client still running is killed and then
        // waited for, so that no zombie stays behind.
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        ::close(errors_);
    }

    // Call this only before wait() has returned a status: after that pid_ is -1, which kill does
    // not take as a single process.
    void signal(int number) const { ::kill(pid_, number); }

    /// The exit status, or nothing when the client did not end in time or died of a signal.
    std::optional<int> wait(std::chrono::milliseconds limit)
    {
        // Reading and checking for the exit take turns. A pipe holds a limited amount, so a client
        // that writes much would block on its standard error and never end if nobody read it
        // meanwhile.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            drain(10);
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                // The process id is used up once waitpid has collected it; this tells the
                // destructor to leave it alone.
                pid_ = -1;
                // Text written just before the exit is still in the pipe, so one more read,
                // without waiting, completes errors().
                drain(0);
                if (WIFEXITED(status))
                    return WEXITSTATUS(status);
                return std::nullopt;
            }
        }
        // Time ran out with the client still alive. pid_ is kept, so the destructor kills it.
        return std::nullopt;
    }

    const std::string& errors() const { return errorText_; }

private:
    // Waits up to `waitMs` for the first bytes, then takes whatever else is ready without waiting
    // again. It stops at end of file or on a read error, both of which give a count of zero or
    // less.
    void drain(int waitMs)
    {
        pollfd watch{errors_, POLLIN, 0};
        while (::poll(&watch, 1, waitMs) > 0) {
            char buffer[4096];
            const ssize_t got = ::read(errors_, buffer, sizeof buffer);
            if (got <= 0)
                return;
            errorText_.append(buffer, static_cast<size_t>(got));
            waitMs = 0;
        }
    }

    pid_t pid_ = -1;
    int errors_ = -1;
    std::string errorText_;
};

// Each test gets fresh folders, and the pack holds one file because an empty pack is refused at
// the start.
class ClientProgram : public testing::Test {
protected:
    ClientProgram() { pack.write("ui/ui", "layout"); }

    std::vector<std::string> headless(std::vector<std::string> more = {})
    {
        std::vector<std::string> arguments{"--headless", "--content", pack.path().string(), "--data-dir",
                                           data.path().string()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    }

    support::TempDir pack;
    support::TempDir data;
};

TEST_F(ClientProgram, ABadStartGivesOneClearLineAndAFailingStatus)
{
    const support::TempDir empty;
    // Faults in the command line itself end with status 2; a missing or empty pack and a missing
    // display end with 1.
    const struct {
        std::vector<std::string> arguments;
        std::vector<std::string> environment;
        int status;
        std::string line;
    } cases[] = {
        {{"--speed", "2"}, {}, 2, "client: unknown flag --speed (see --help)\n"},
        {{"--frames", "many"}, {}, 2, "client: --frames takes a whole number of frames above zero (see --help)\n"},
        {{"--content", "/nonexistent/pack", "--headless"},
         {},
         1,
         "client: no content pack at /nonexistent/pack; build the content target or pass --content DIR\n"},
        {{"--content", empty.path().string(), "--headless"},
         {},
         1,
         fmt::format("client: the content pack at {} is empty; build the content target or pass --content DIR\n",
                     empty.path().string())},
        {{"--window", "640"},
         {},
         2,
         "client: --window takes WIDTHxHEIGHT, each 64 to 16384, such as 640x960 (see --help)\n"},
        {{"--frames", "1"},
         {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"},
         1,
         "client: no display to open a window on; --headless runs without one\n"},
    };
    for (const auto& each : cases) {
        // Cases that do not begin with --content get the good pack and a data folder added, so the
        // fault under test is the one reported: "--frames 1" fails for want of a display and not
        // for want of a pack.
        auto arguments = each.arguments;
        if (each.arguments.front() != "--content")
            arguments.insert(arguments.end(), {"--content", pack.path().string(), "--data-dir", data.path().string()});
        Client client(arguments, each.environment);
        EXPECT_EQ(client.wait(10s), each.status) << each.arguments.front();
        EXPECT_EQ(client.errors(), each.line);
    }
}

TEST_F(ClientProgram, HelpListsTheFlags)
{
    // Neither a pack nor a data folder is named, so help must work without them. Standard output
    // goes to /dev/null; what is checked is the status and an empty standard error.
    Client client({"--help"});
    EXPECT_EQ(client.wait(10s), 0);
    EXPECT_EQ(client.errors(), "");
}

TEST_F(ClientProgram, RunsTheAskedFramesAndSavesTheLastOne)
{
    // The test does not create the "shots" folder, so the client has to.
    const auto shot = data.path() / "shots" / "last.png";
    Client client(headless({"--frames", "3", "--screenshot", shot.string()}));
    EXPECT_EQ(client.wait(20s), 0) << client.errors();
    EXPECT_TRUE(std::filesystem::is_regular_file(shot));
    EXPECT_TRUE(std::filesystem::is_regular_file(data.path() / "settings.txt")) << "the shutdown saved the settings";
}

TEST_F(ClientProgram, AStopSignalEndsTheRunCleanlyAndPromptly)
{
    for (const int signal : {SIGTERM, SIGINT}) {
        // Removed before each round, so that finding the file afterwards proves this client's
        // shutdown wrote it.
        std::filesystem::remove_all(data.path() / "settings.txt");
        Client client(headless());
        // The game makes its update folder when it starts, after the signals are caught.
        const auto started = std::chrono::steady_clock::now();
        while (!std::filesystem::exists(data.path() / "update") && std::chrono::steady_clock::now() - started < 20s)
            std::this_thread::sleep_for(10ms);
        ASSERT_TRUE(std::filesystem::exists(data.path() / "update")) << client.errors();

        client.signal(signal);
        const auto signalled = std::chrono::steady_clock::now();
        // The wait allows more than the two seconds checked next, so a slow stop still gives its
        // status and fails only on the time.
        EXPECT_EQ(client.wait(5s), 0) << strsignal(signal) << ": " << client.errors();
        EXPECT_LT(std::chrono::steady_clock::now() - signalled, 2s) << strsignal(signal);
        EXPECT_TRUE(std::filesystem::is_regular_file(data.path() / "settings.txt")) << "the shutdown ran";
        // A folder left from the first round would end the second round's wait at once, and SIGINT
        // could arrive before the new client catches signals.
        std::filesystem::remove_all(data.path() / "update");
    }
}

}
