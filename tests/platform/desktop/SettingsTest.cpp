/*
 * Round trips of the desktop settings through real files in a temporary folder. Settings are set,
 * saved and loaded again, and the tests look at the values, the file's text, its permissions and
 * the result of the save. Loading a path where no file exists yet is an ordinary start and gives
 * settings without values.
 */
#include "platform/desktop/Settings.h"
#include "tests/support/engine/TempDir.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sys/stat.h>

using namespace desktop;

namespace {

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(Settings, SurviveASaveAndALoad)
{
    support::TempDir folder;
    auto settings = Settings::load(folder.path() / "settings.txt");
    EXPECT_FALSE(settings.get("window"));
    settings.set("window", "640x960");
    settings.set("login-base", "http://127.0.0.1:8000/a=b");
    ASSERT_TRUE(settings.save());

    const auto loaded = Settings::load(folder.path() / "settings.txt");
    EXPECT_EQ(loaded.get("window"), "640x960");
    EXPECT_EQ(loaded.get("login-base"), "http://127.0.0.1:8000/a=b") << "only the first = splits";

    struct stat status {};
    ASSERT_EQ(stat((folder.path() / "settings.txt").c_str(), &status), 0);
    // The mask drops the file type bits from the mode; 0600 leaves reading and writing to the
    // owner alone.
    EXPECT_EQ(status.st_mode & 0777, 0600u) << "it holds the device's identifier";
}

TEST(Settings, SkipLinesThatAreNoSetting)
{
    support::TempDir folder;
    const auto file = folder.write("settings.txt", "# comment\n\nnonsense\n=orphan\nwindow=320x480\nempty=\n");
    const auto settings = Settings::load(file);
    EXPECT_EQ(settings.get("window"), "320x480");
    // An empty value is still a setting, unlike the absent ones below.
    EXPECT_EQ(settings.get("empty"), "");
    EXPECT_FALSE(settings.get("nonsense"));
    EXPECT_FALSE(settings.get(""));
}

TEST(Settings, AValueCannotAddASettingOfItsOwn)
{
    support::TempDir folder;
    auto settings = Settings::load(folder.path() / "settings.txt");
    settings.set("login-base", "http://a/\ndevice-id=0000");
    settings.set("sub\nchannel", "x");
    // Written out, this would read back as key "a" with the value "b=x".
    settings.set("a=b", "x");
    settings.set("window", "640x960");
    ASSERT_TRUE(settings.save());
    EXPECT_EQ(readFile(settings.file()), "# The client's settings, one \"key=value\" a line.\nwindow=640x960\n");
}

TEST(Settings, AFailedSaveSaysSo)
{
    support::TempDir folder;
    auto settings = Settings::load(folder.path() / "missing-folder" / "settings.txt");
    settings.set("window", "640x960");
    EXPECT_FALSE(settings.save());
}

}
