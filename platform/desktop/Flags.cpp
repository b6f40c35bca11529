/*
 * Parses the command line with a table of flags. parseFlags finds the row for each argument, works
 * out its value and lets the row's function check it and store it in Options. The first error
 * stops the parsing, and the options read up to then stay filled in. parseWindowSize also serves
 * the settings, so a remembered size has to pass the same limits as a typed one.
 */
#include "platform/desktop/Flags.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <functional>
#include <vector>

namespace desktop {
namespace {

// Both limits are themselves allowed, and takeWindow quotes them in its error text.
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 16384;

// A row fills exactly one of take and set. parseFlags calls set whenever take is null, so a row
// with neither would throw when its flag is used.
struct Flag {
    std::string_view name;
    /// Takes the value and returns an error, or empty when it was good. Null for a flag without a value.
    std::function<std::string(Options&, std::string_view)> take;
    std::function<void(Options&)> set;
};

bool hasControlCharacters(std::string_view value)
{
    // Where char is signed, the bytes of non-ASCII UTF-8 text are negative and would count as
    // control characters without the cast.
    return std::any_of(value.begin(), value.end(), [](char c) { return static_cast<unsigned char>(c) < ' '; });
}

// Makes the take function for a plain text option. The member pointer says which field to fill, so
// the rows that use it differ only in that pointer.
std::function<std::string(Options&, std::string_view)> text(std::optional<std::string> Options::*field)
{
    return [field](Options& options, std::string_view value) -> std::string {
        if (value.empty() || hasControlCharacters(value))
            return "needs a value without control characters";
        options.*field = std::string(value);
        return {};
    };
}

std::string takeWindow(Options& options, std::string_view value)
{
    options.window = parseWindowSize(value);
    if (!options.window)
        return fmt::format("takes WIDTHxHEIGHT, each {} to {}, such as 640x960", kSmallestSide, kLargestSide);
    return {};
}

std::string takeFrames(Options& options, std::string_view value)
{
    long frames = 0;
    // from_chars reports an overflow as a failure but accepts a number followed by other text. For
    // "60fps" it stops after 60, and comparing the end pointers is what refuses the value.
    const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), frames);
    if (failure != std::errc() || end != value.data() + value.size() || frames < 1)
        return "takes a whole number of frames above zero";
    options.frames = frames;
    return {};
}

std::string takeTestScene(Options& options, std::string_view value)
{
    for (const char* scene : kTestScenes)
        if (value == scene) {
            options.testScene = std::string(value);
            return {};
        }
    // The names are written out here and in usage, so a scene added to kTestScenes needs both
    // texts changed.
    return "takes box2d or armature";
}

const std::vector<Flag>& flags()
{
    // Built on the first call and then kept, so iterators taken from separate calls belong to the
    // same list and may be compared.
    static const std::vector<Flag> list = {
        {"--content", text(&Options::contentDir), nullptr},
        {"--data-dir", text(&Options::dataDir), nullptr},
        {"--login-base", text(&Options::loginBase), nullptr},
        {"--sub-channel", text(&Options::subChannel), nullptr},
        {"--window", takeWindow, nullptr},
        {"--frames", takeFrames, nullptr},
        {"--screenshot", text(&Options::screenshot), nullptr},
        {"--test-scene", takeTestScene, nullptr},
        {"--headless", nullptr, [](Options& options) { options.headless = true; }},
        {"--help", nullptr, [](Options& options) { options.help = true; }},
    };
    return list;
}

}

std::optional<WindowSize> parseWindowSize(std::string_view text)
{
    // The whole text has to be one number within the limits. In "640x960x2" the height's text is
    // "960x2", reading stops at the second x, and the size is refused.
    const auto readSide = [](std::string_view digits) -> std::optional<int> {
        int side = 0;
        const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), side);
        if (digits.empty() || failure != std::errc() || end != digits.data() + digits.size())
            return std::nullopt;
        if (side < kSmallestSide || side > kLargestSide)
            return std::nullopt;
        return side;
    };
    const auto cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    const auto width = readSide(text.substr(0, cross));
    const auto height = readSide(text.substr(cross + 1));
    if (!width || !height)
        return std::nullopt;
    return WindowSize{*width, *height};
}

ParsedFlags parseFlags(std::span<const std::string_view> arguments)
{
    ParsedFlags parsed;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Only the first equals sign splits the argument: --window=640x960 gives the value
        // 640x960, and --content=a=b gives a=b. Without a sign, find returns npos and substr takes
        // the whole argument as the name.
        const auto equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const auto flag =
            std::find_if(flags().begin(), flags().end(), [&](const Flag& each) { return each.name == name; });
        // Anything that starts with a dash is reported as an unknown flag, anything else as a
        // stray argument.
        if (flag == flags().end() || !argument.starts_with("--")) {
            parsed.error = argument.starts_with("-") ? fmt::format("unknown flag {}", name)
                                                     : fmt::format("unexpected argument {}", argument);
            return parsed;
        }
        if (!flag->take) {
            // The sign alone counts as giving a value, so --headless= is refused too.
            if (equals != std::string_view::npos) {
                parsed.error = fmt::format("{} takes no value", name);
                return parsed;
            }
            flag->set(parsed.options);
            continue;
        }
        // The next argument serves as the value unless it starts with two dashes, so a forgotten
        // value does not swallow the flag after it. A single dash gets through: --frames -5 reads
        // -5, which takeFrames then refuses. A value that starts with two dashes has to be written
        // with the equals sign.
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size() && !arguments[i + 1].starts_with("--")) {
            // The index moves on here so that the loop does not read the value again as an
            // argument of its own.
            value = arguments[++i];
        } else {
            parsed.error = fmt::format("{} needs a value", name);
            return parsed;
        }
        // The take functions return only the end of the sentence; the flag's name goes in front,
        // as in "--frames takes a whole number of frames above zero".
        if (const std::string error = flag->take(parsed.options, value); !error.empty()) {
            parsed.error = fmt::format("{} {}", name, error);
            return parsed;
        }
    }
    return parsed;
}

std::string usage()
{
    // The defaults are spelled out by hand, so changing one in the code means changing it here as
    // well.
    return "Usage: client [FLAG]...\n"
           "Plays the game in a window.\n"
           "\n"
           "  --content DIR       the packed content (default: the build's content folder)\n"
           "  --data-dir DIR      where progress, settings and downloaded files are kept\n"
           "                      (default: $XDG_DATA_HOME/hero-client or ~/.local/share/hero-client)\n"
           "  --login-base URL    the login server's base address\n"
           "  --sub-channel NAME  the sales channel this build reports (default: uc)\n"
           "  --window WxH        the window's size in points (default: fits the screen at 2:3)\n"
           "  --headless          run without a display or a sound device\n"
           "  --frames N          run N frames, then quit\n"
           "  --screenshot FILE   save the last frame as a PNG picture\n"
           "  --test-scene NAME   run a developer test scene instead of the game: box2d (physics) or\n"
           "                      armature (the animation cache)\n"
           "  --help              show this text\n"
           "\n"
           "The mouse is the finger, the keyboard types into text fields and Escape is the back key.\n";
}

}
