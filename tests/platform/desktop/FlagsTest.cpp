/*
 * Follows a start from the command line to the final configuration. parseFlags gives either
 * options or one line of error, and resolveConfig joins those options with the saved settings and
 * the data folder. Separate checks cover the default data folder and what counts as a content
 * pack. In the Configs tests one Settings object is shared by successive calls, because resolving
 * also writes some flags into it for later runs.
 */
#include "platform/desktop/Flags.h"
#include "platform/desktop/Config.h"
#include "tests/support/engine/TempDir.h"

#include <gmock/gmock.h>

#include <vector>

using namespace desktop;
using testing::HasSubstr;

namespace {

ParsedFlags parse(std::vector<std::string_view> arguments)
{
    return parseFlags(arguments);
}

TEST(Flags, TakesEveryFlagInBothSpellings)
{
    // Values are given in both ways, as the next argument and after an equals sign.
    const auto parsed =
        parse({"--content", "/pack", "--data-dir=/data", "--login-base", "http://127.0.0.1:8000/", "--sub-channel=dl",
               "--window", "400x600", "--headless", "--frames=600", "--screenshot", "last.png", "--test-scene=box2d"});
    // Stops the test here, because the options say nothing useful once parsing has failed.
    ASSERT_EQ(parsed.error, "");
    const Options& options = parsed.options;
    EXPECT_EQ(options.contentDir, "/pack");
    EXPECT_EQ(options.dataDir, "/data");
    EXPECT_EQ(options.loginBase, "http://127.0.0.1:8000/");
    EXPECT_EQ(options.subChannel, "dl");
    EXPECT_EQ(options.window, (WindowSize{400, 600}));
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.frames, 600);
    EXPECT_EQ(options.screenshot, "last.png");
    EXPECT_EQ(options.testScene, "box2d");
    EXPECT_FALSE(options.help);
}

TEST(Flags, LeavesWhatWasNotGivenUnset)
{
    const auto parsed = parse({"--window", "640x960", "--window", "320x480"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.window, (WindowSize{320, 480})) << "the last one counts";
    // These options are optionals, which count as true once set, whatever value they hold; so this
    // shows that none was filled with a default.
    EXPECT_FALSE(parsed.options.contentDir || parsed.options.dataDir || parsed.options.loginBase ||
                 parsed.options.subChannel || parsed.options.frames || parsed.options.screenshot ||
                 parsed.options.testScene);
    EXPECT_FALSE(parsed.options.headless);
    EXPECT_TRUE(parse({"--help"}).options.help);
}

TEST(Flags, ABadCommandLineGivesOneLineThatNamesTheFault)
{
    // These are the bare faults; the started program adds "client: " in front and a hint at --help
    // behind. An argument that starts with two dashes is not taken as a value, so "--content
    // --headless" lacks one, but "-5" is taken and then refused as a number. Trailing text and a
    // number too big to hold are refused too, not cut or wrapped. A width of 10 fails because it
    // is under 64.
    const struct {
        std::vector<std::string_view> arguments;
        std::string error;
    } cases[] = {
        {{"--fullscreen"}, "unknown flag --fullscreen"},
        {{"-h"}, "unknown flag -h"},
        {{"--veteran"}, "unknown flag --veteran"},
        {{"play"}, "unexpected argument play"},
        {{"--frames"}, "--frames needs a value"},
        {{"--content", "--headless"}, "--content needs a value"},
        {{"--frames", "0"}, "--frames takes a whole number of frames above zero"},
        {{"--frames", "-5"}, "--frames takes a whole number of frames above zero"},
        {{"--frames=12fps"}, "--frames takes a whole number of frames above zero"},
        {{"--frames", "99999999999999999999"}, "--frames takes a whole number of frames above zero"},
        {{"--window", "640"}, "--window takes WIDTHxHEIGHT, each 64 to 16384, such as 640x960"},
        {{"--window", "640x"}, "--window takes WIDTHxHEIGHT, each 64 to 16384, such as 640x960"},
        {{"--window", "10x960"}, "--window takes WIDTHxHEIGHT, each 64 to 16384, such as 640x960"},
        {{"--window", "640x960x2"}, "--window takes WIDTHxHEIGHT, each 64 to 16384, such as 640x960"},
        {{"--window", "-640x960"}, "--window takes WIDTHxHEIGHT, each 64 to 16384, such as 640x960"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--data-dir="}, "--data-dir needs a value without control characters"},
        {{"--login-base", "http://a/\nx=1"}, "--login-base needs a value without control characters"},
        {{"--test-scene", "physics"}, "--test-scene takes box2d or armature"},
    };
    for (const auto& each : cases) {
        const auto parsed = parse(each.arguments);
        EXPECT_EQ(parsed.error, each.error) << each.arguments.front();
        // An error must stay on one line even when the argument itself holds a line break, as the
        // --login-base case does.
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
    }
}

TEST(Flags, UsageNamesEveryFlag)
{
    for (const char* flag : {"--content", "--data-dir", "--login-base", "--sub-channel", "--window", "--headless",
                             "--frames", "--screenshot", "--test-scene", "--help"})
        EXPECT_THAT(usage(), HasSubstr(flag));
}

TEST(DataDir, FollowsTheUsersDataFolder)
{
    // An absolute first argument wins. Otherwise the folder is built from the home folder, and
    // with that null or empty too the result is an empty path.
    EXPECT_EQ(defaultDataDir("/home/ann/.data", "/home/ann"), "/home/ann/.data/hero-client");
    EXPECT_EQ(defaultDataDir(nullptr, "/home/ann"), "/home/ann/.local/share/hero-client");
    EXPECT_EQ(defaultDataDir("", "/home/ann"), "/home/ann/.local/share/hero-client");
    EXPECT_EQ(defaultDataDir("relative/data", "/home/ann"), "/home/ann/.local/share/hero-client")
        << "a relative XDG_DATA_HOME is ignored";
    EXPECT_EQ(defaultDataDir(nullptr, nullptr), "");
    EXPECT_EQ(defaultDataDir(nullptr, ""), "");
}

class Configs : public testing::Test {
protected:
    // Works on the fixture's settings and may change them, so the order of calls within a test
    // matters.
    Config resolve(std::vector<std::string_view> arguments)
    {
        const auto parsed = parse(arguments);
        EXPECT_EQ(parsed.error, "");
        return resolveConfig(parsed.options, settings, folder.path());
    }

    // Must come before `settings`, whose initializer asks this folder for its path.
    support::TempDir folder;
    Settings settings = Settings::load(folder.path() / "settings.txt");
};

TEST_F(Configs, DefaultsWithoutFlagsOrSettings)
{
    const Config config = resolve({});
    EXPECT_EQ(config.contentDir, GAME_CONTENT_DIR);
    EXPECT_EQ(config.dataDir, folder.path());
    EXPECT_EQ(config.updateDir(), folder.path() / "update");
    EXPECT_EQ(config.loginBase, "");
    EXPECT_EQ(config.subChannel, "uc");
    EXPECT_FALSE(config.window) << "fitted to the screen by the host";
    EXPECT_FALSE(config.rememberedWindow);
    EXPECT_FALSE(config.headless);
}

TEST_F(Configs, FlagsAreRememberedForTheNextRunAndOverrideWhatWasRemembered)
{
    // The result is dropped on purpose: the call is made for what it leaves in `settings`.
    resolve({"--sub-channel", "dl", "--login-base", "http://127.0.0.1:9000/"});
    ASSERT_TRUE(settings.save());

    // Loading from the file shows that the values were really saved and not just still in memory.
    settings = Settings::load(folder.path() / "settings.txt");
    const Config next = resolve({});
    EXPECT_EQ(next.subChannel, "dl");
    EXPECT_EQ(next.loginBase, "http://127.0.0.1:9000/");

    const Config overridden = resolve({"--sub-channel", "uc"});
    EXPECT_EQ(overridden.subChannel, "uc");
    // An override also replaces the remembered value, so it is not for one run only.
    EXPECT_EQ(settings.get(key::kSubChannel), "uc");
}

TEST_F(Configs, TheRememberedWindowIsOfferedOnlyToAWindowOnScreen)
{
    // A remembered size comes back in its own field, apart from `window`, which holds the size a
    // flag asked for.
    settings.set(key::kWindow, "500x750");
    EXPECT_EQ(resolve({}).rememberedWindow, (WindowSize{500, 750}));
    EXPECT_EQ(resolve({"--window", "300x450"}).window, (WindowSize{300, 450}));

    // Without a screen the size is fixed at 640x960, and the stored 500x750 plays no part.
    const Config headless = resolve({"--headless"});
    EXPECT_EQ(headless.window, (WindowSize{640, 960}));
    EXPECT_FALSE(headless.rememberedWindow);

    // A stored size that cannot be read counts as none and does not stop the start.
    settings.set(key::kWindow, "huge");
    EXPECT_FALSE(resolve({}).rememberedWindow);
}

TEST_F(Configs, PathsAreMadeAbsolute)
{
    const Config config = resolve({"--content", "pack", "--screenshot", "shots/last.png"});
    EXPECT_TRUE(config.contentDir.is_absolute());
    // The next line looks into the optional, so the test must stop here if it is unset.
    ASSERT_TRUE(config.screenshot);
    EXPECT_TRUE(config.screenshot->is_absolute());
}

TEST_F(Configs, AContentFolderIsAPackOnlyWhenItHoldsSomething)
{
    EXPECT_THAT(checkContent(folder.path() / "none"), HasSubstr("no content pack at"));
    std::filesystem::create_directories(folder.path() / "empty");
    EXPECT_THAT(checkContent(folder.path() / "empty"), HasSubstr("is empty"));
    // One file anywhere below the folder is enough to make it a pack.
    folder.write("pack/ui/ui", "layout");
    EXPECT_EQ(checkContent(folder.path() / "pack"), "");
    // An existing path that is a plain file gets the same answer as a missing folder.
    const auto file = folder.write("plain", "x");
    EXPECT_THAT(checkContent(file), HasSubstr("no content pack at"));
}

}
