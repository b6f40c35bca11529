// The client's command line.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace desktop {

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

/// What the command line asked for; unset values fall back to the settings file and then to the defaults.
struct Options {
    std::optional<std::string> contentDir;
    std::optional<std::string> dataDir;
    std::optional<std::string> loginBase;
    std::optional<std::string> subChannel;
    std::optional<WindowSize> window;
    bool headless = false;
    /// Run this many frames, then quit.
    std::optional<long> frames;
    /// Where the last frame is saved as a PNG picture.
    std::optional<std::string> screenshot;
    /// A developer test scene to run instead of the game.
    std::optional<std::string> testScene;
    bool help = false;
};

struct ParsedFlags {
    Options options;
    /// One line saying what is wrong; empty when the flags are good.
    std::string error;
};

/// Takes `--flag value` and `--flag=value`; a flag given twice keeps the last value.
ParsedFlags parseFlags(std::span<const std::string_view> arguments);

/// "640x960" as a window size, or nothing when it is not one.
std::optional<WindowSize> parseWindowSize(std::string_view text);

/// The developer test scenes that `--test-scene` takes.
inline constexpr const char* kTestScenes[] = {"box2d", "armature"};

/// The text that `--help` prints.
std::string usage();

}
