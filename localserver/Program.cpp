/*
 * Turns command-line flags into a run of the game server and the sign-in server, and publishes
 * their ports in a file. runProgram starts the game server, then the sign-in server built on it,
 * and writes the port file only once both exist, so a reader finds ports that are already
 * assigned. An exception on the way becomes a message on stderr and exit status 1.
 */
#include "localserver/Program.h"

#include "localserver/login/LoginServer.h"

#include <cstdio>
#include <fstream>

namespace localserver {

std::optional<ProgramFlags> parseFlags(std::span<const std::string_view> args)
{
    ProgramFlags flags;
    for (size_t k = 0; k < args.size(); ++k) {
        const std::string_view flag = args[k];
        const bool hasValue = k + 1 < args.size();
        // A flag that lacks its value falls through to the last branch and is refused. The next
        // argument is taken as it is, even if it looks like a flag; a repeated flag keeps the last
        // value.
        if (flag == "--port-file" && hasValue)
            flags.portFile = args[++k];
        else if (flag == "--data" && hasValue)
            flags.dataDir = args[++k];
        else if (flag == "--resources" && hasValue)
            flags.resources = args[++k];
        else if (flag == "--veteran")
            flags.veteran = true;
        else
            return std::nullopt;
    }
    if (flags.portFile.empty() || flags.dataDir.empty())
        return std::nullopt;
    return flags;
}

void writePortFile(const std::filesystem::path& file, uint16_t gamePort, uint16_t loginPort)
{
    const auto partial = std::filesystem::path(file.string() + ".partial");
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    {
        // The block closes the stream before the rename. The temporary file is in the same
        // directory, so the rename need not cross file systems.
        std::ofstream out(partial, std::ios::trunc);
        out << "game=" << gamePort << "\n";
        if (loginPort != 0)
            out << "login=" << loginPort << "\n";
        if (!out)
            throw std::runtime_error("cannot write " + partial.string());
    }
    std::filesystem::rename(partial, file);
}

int runProgram(const ProgramFlags& flags, const std::function<void(Server&)>& waitForStop)
{
    try {
        // One pack: the sign-in server serves its files, the game server checks requests against its tables.
        Server server({flags.dataDir, 0, flags.veteran, std::nullopt, flags.resources});
        LoginOptions options;
        options.resourceRoot = flags.resources;
        LoginServer login(server, options);
        writePortFile(flags.portFile, server.gamePort(), login.port());
        std::printf("localserver: game port %u, sign-in port %u\n", server.gamePort(), login.port());
        std::fflush(stdout);
        waitForStop(server);
        server.stop();
        // With an error code, a port file that cannot be removed does not turn a finished run into
        // a failure.
        std::error_code ignored;
        std::filesystem::remove(flags.portFile, ignored);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "localserver: %s\n", e.what());
        return 1;
    }
}

}
