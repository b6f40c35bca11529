// What the client runs with: the command line over the remembered settings over the defaults.
#pragma once

#include "platform/desktop/Flags.h"
#include "platform/desktop/Settings.h"

#include <filesystem>
#include <optional>
#include <string>

namespace desktop {

/// The settings file's keys.
namespace key {
inline constexpr const char* kLoginBase = "login-base";
inline constexpr const char* kSubChannel = "sub-channel";
inline constexpr const char* kWindow = "window";
inline constexpr const char* kDeviceId = "device-id";
}

/// The settings file in a data folder.
inline std::filesystem::path settingsFileIn(const std::filesystem::path& dataDir)
{
    return dataDir / "settings.txt";
}

struct Config {
    std::filesystem::path contentDir;
    /// Writable; holds the settings file and the update folder.
    std::filesystem::path dataDir;
    std::string loginBase;
    std::string subChannel;
    /// The window's size in points as asked for, and as the last run left it; with neither the host fits the window
    /// to the screen.
    std::optional<WindowSize> window;
    std::optional<WindowSize> rememberedWindow;
    bool headless = false;
    std::optional<long> frames;
    std::optional<std::filesystem::path> screenshot;
    /// Empty for the game.
    std::string testScene;

    std::filesystem::path settingsFile() const { return settingsFileIn(dataDir); }
    std::filesystem::path updateDir() const { return dataDir / "update"; }
};

/// The data folder that the options name, or the default one. Empty when there is none.
std::filesystem::path chooseDataDir(const Options& options);

/// Fills in what the options leave open from the settings and the defaults, and remembers in the settings the values
/// that the options gave: the login base and the sub channel. A headless run neither reads nor keeps a window size.
Config resolveConfig(const Options& options, Settings& settings, std::filesystem::path dataDir);

/// One line saying why the content folder is no pack, or empty when it looks like one.
std::string checkContent(const std::filesystem::path& folder);

}
