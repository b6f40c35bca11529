// The local server as a program: `localserver --port-file FILE --data DIR [--resources PACK] [--veteran]`, until
// SIGINT or SIGTERM.
#include "localserver/Program.h"

#include <asio.hpp>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const auto flags = localserver::parseFlags(args);
    if (!flags) {
        std::fputs(localserver::kUsage, stderr);
        return 2;
    }
    // Taken before the server's thread starts; the handler only ends the wait below.
    asio::io_context signals;
    asio::signal_set stop(signals, SIGINT, SIGTERM);
    stop.async_wait([](const asio::error_code&, int) {});
    return localserver::runProgram(*flags, [&](localserver::Server&) { signals.run(); });
}
