// The desktop client: reads the command line and the settings, opens the window and runs the game.
#include "engine/core/Log.h"
#include "engine/file/Files.h"
#include "platform/desktop/ChannelStandIns.h"
#include "platform/desktop/Config.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/Host.h"
#include "platform/desktop/Signals.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kBadUsage = 2;
constexpr int kCannotRun = 1;

int fail(int status, std::string_view line)
{
    fmt::print(stderr, "client: {}\n", line);
    return status;
}

std::string withSlash(const std::filesystem::path& folder)
{
    std::string text = folder.string();
    // An empty path stays empty; a slash would turn it into the root folder.
    if (!text.empty() && !text.ends_with('/'))
        text += '/';
    return text;
}

/// The channel components that the game signs in and pays through, all against the local sign-in server.
void installChannelStandIns(const desktop::Config& config, const desktop::Settings& settings)
{
    // An unset setting is an empty optional, which does not equal "on", so the framework is off by
    // default.
    const bool framework = settings.get(desktop::kFrameworkSetting) == "on";
    platform::setChannelSwitches({framework, framework});
    platform::setUcSdk(std::make_unique<desktop::StandInUcSdk>(config.loginBase, config.dataDir));
    platform::setPluginFramework(std::make_unique<desktop::StandInFramework>(config.loginBase, config.dataDir));
    platform::setAppClient(std::make_unique<desktop::StandInNowPay>());
}

// Works in an order that later steps rely on: the data folder holds the settings, those feed the
// configuration, and that names the content and the window. Failures before the window return at
// once; from the window on, success and failure both run through the save and the clearing of the
// components.
int play(const desktop::Options& options)
{
    const auto dataDir = desktop::chooseDataDir(options);
    if (dataDir.empty())
        return fail(kCannotRun, "no data folder: set HOME or XDG_DATA_HOME, or pass --data-dir DIR");
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if (error)
        return fail(kCannotRun, fmt::format("cannot make the data folder {} ({})", dataDir.string(), error.message()));

    auto settings = desktop::Settings::load(desktop::settingsFileIn(dataDir));
    const desktop::Config config = desktop::resolveConfig(options, settings, dataDir);
    if (const std::string problem = desktop::checkContent(config.contentDir); !problem.empty())
        return fail(kCannotRun, problem);

    engine::files::setPackagePath(config.contentDir.string());
    engine::files::setWritablePath(withSlash(config.dataDir));
    engine::files::setUpdateResPath(withSlash(config.updateDir()));

    if (config.headless) {
        // SDL reads these variables when its video and audio start, so they have to be set before
        // that; the 1 replaces a value from the user's environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // The loop ends on these signals itself, so that the game shuts down cleanly.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    desktop::catchStopSignals();
    // The hint above has to be set by now, as SDL would otherwise install signal handlers of its
    // own while starting. Video starts later, in Window::open.
    if (SDL_Init(SDL_INIT_EVENTS) != 0)
        return fail(kCannotRun, fmt::format("cannot start SDL ({})", SDL_GetError()));

    std::string problem;
    auto window =
        desktop::Window::open("Hero Client", config.window, config.rememberedWindow, config.headless, problem);
    int status = kCannotRun;
    if (window) {
        platform::setDevice(std::make_unique<desktop::DesktopDevice>(config.subChannel, settings, !config.headless));
        installChannelStandIns(config, settings);
        // The host is local to this block, so it is gone before the device and the channel
        // components are cleared below.
        desktop::Host host(config, std::move(window));
        status = host.run();
        // Without a size to remember, the stored one stays as it was; 648 by 972 is stored as
        // "648x972".
        if (const auto remembered = host.windowToRemember())
            settings.set(desktop::key::kWindow, fmt::format("{}x{}", remembered->width, remembered->height));
    } else {
        fail(kCannotRun, problem);
    }
    // Reached even when no window opened; a failed save is logged by save itself and does not
    // change the status.
    settings.save();
    platform::setDevice(nullptr);
    platform::setUcSdk(nullptr);
    platform::setPluginFramework(nullptr);
    platform::setAppClient(nullptr);
    // SDL is not shut down: its video keeps the GL driver loaded until the process ends (see Window).
    return status;
}

}

int main(int argc, char** argv)
{
    // The program's name in argv[0] is left out; the views point into argv, which outlives them.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const auto parsed = desktop::parseFlags(arguments);
    if (!parsed.error.empty())
        return fail(kBadUsage, fmt::format("{} (see --help)", parsed.error));
    if (parsed.options.help) {
        fmt::print("{}", desktop::usage());
        return 0;
    }
    return play(parsed.options);
}
