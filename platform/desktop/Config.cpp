/*
 * Settles what a run uses. The data folder is chosen first, since the settings file lies inside
 * it; resolveConfig then lays the options over those settings and the defaults. checkContent
 * stands apart and only looks at a content folder.
 */
#include "platform/desktop/Config.h"

#include "platform/Device.h"
#include "platform/desktop/WindowFit.h"

#include <fmt/format.h>

namespace desktop {

std::filesystem::path chooseDataDir(const Options& options)
{
    if (options.dataDir)
        return std::filesystem::absolute(*options.dataDir);
    return defaultDataDir();
}

Config resolveConfig(const Options& options, Settings& settings, std::filesystem::path dataDir)
{
    Config config;
    config.contentDir = std::filesystem::absolute(options.contentDir.value_or(GAME_CONTENT_DIR));
    config.dataDir = std::move(dataDir);
    config.headless = options.headless;
    config.frames = options.frames;
    config.testScene = options.testScene.value_or("");
    if (options.screenshot)
        config.screenshot = std::filesystem::absolute(*options.screenshot);

    // Only values given on the command line are written back. A default never gets into the
    // settings, so a later change of default still takes effect.
    if (options.loginBase)
        settings.set(key::kLoginBase, *options.loginBase);
    if (options.subChannel)
        settings.set(key::kSubChannel, *options.subChannel);
    config.loginBase = options.loginBase.value_or(settings.get(key::kLoginBase).value_or(""));
    config.subChannel =
        options.subChannel.value_or(settings.get(key::kSubChannel).value_or(platform::kDefaultSubChannel));

    config.window = options.window;
    // A size given on the command line wins even in a headless run; without one, such a run gets a
    // fixed size.
    if (!config.window && options.headless)
        config.window = kHeadlessWindow;
    if (const auto remembered = settings.get(key::kWindow); remembered && !options.headless)
        config.rememberedWindow = parseWindowSize(*remembered);
    return config;
}

std::string checkContent(const std::filesystem::path& folder)
{
    // The error_code forms keep these calls from throwing. A folder that cannot be opened yields
    // the end iterator, so it is reported as empty.
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return fmt::format("no content pack at {}; build the content target or pass --content DIR", folder.string());
    if (std::filesystem::directory_iterator(folder, error) == std::filesystem::directory_iterator())
        return fmt::format("the content pack at {} is empty; build the content target or pass --content DIR",
                           folder.string());
    return {};
}

}
