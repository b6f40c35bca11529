// The local server as a program: its flags, the port file, and a run until told to stop.
#pragma once

#include "localserver/Server.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace localserver {

struct ProgramFlags {
    std::filesystem::path portFile;
    std::filesystem::path dataDir;
    bool veteran = false;
    /// The pack whose files the sign-in server serves as resources, and whose tables the game server's rules
    /// follow; none when empty.
    std::filesystem::path resources;
};

inline constexpr const char* kUsage = "usage: localserver --port-file FILE --data DIR [--resources PACK] [--veteran]\n";

/// The flags after the program's name; nothing for a flag it does not know or a missing value.
std::optional<ProgramFlags> parseFlags(std::span<const std::string_view> args);

/// Writes one `name=port` line per listener, under a temporary name first so that a reader never sees half.
void writePortFile(const std::filesystem::path& file, uint16_t gamePort, uint16_t loginPort = 0);

/// Starts the server, writes the port file, waits for `waitForStop` to return, stops the server and removes the
/// port file. Returns the exit status.
int runProgram(const ProgramFlags& flags, const std::function<void(Server&)>& waitForStop);

}
