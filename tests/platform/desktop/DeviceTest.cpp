/*
 * Checks which web addresses may be opened, how DesktopDevice gets and keeps its identifier, and
 * which device the platform hands out. The identifier lives in the Settings object given to the
 * device, so it lasts from run to run only when those settings are saved and loaded again. The
 * installed device and the log sink are shared by the whole process, so the tests that change them
 * put them back before they end.
 */
#include "engine/core/Log.h"
#include "platform/desktop/Config.h"
#include "platform/desktop/DesktopDevice.h"
#include "tests/support/engine/TempDir.h"

#include <gmock/gmock.h>

using namespace desktop;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

namespace {

TEST(WebAddress, OnlyPlainHttpAndHttpsAddressesAreOpened)
{
    // The scheme matches in upper or lower case and needs something after it. A space or line
    // break refuses the whole address, however good its beginning.
    const struct {
        const char* address;
        bool opens;
    } cases[] = {
        {"http://example.org/", true},
        {"https://example.org/news?id=1&x=%20", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--x", false},
        {"", false},
    };
    for (const auto& each : cases)
        EXPECT_EQ(platform::isWebAddress(each.address), each.opens) << each.address;
}

TEST(DesktopDevice, KeepsItsIdentifierFromRunToRun)
{
    support::TempDir folder;
    auto settings = Settings::load(folder.path() / "settings.txt");
    const DesktopDevice first("uc", settings, false);
    EXPECT_THAT(first.deviceUID(), MatchesRegex("[0-9a-f]{32}"));
    // Making the device has put its new identifier into `settings`; saving carries it to the file
    // that is loaded next.
    ASSERT_TRUE(settings.save());

    auto reloaded = Settings::load(folder.path() / "settings.txt");
    EXPECT_EQ(DesktopDevice("uc", reloaded, false).deviceUID(), first.deviceUID());

    auto fresh = Settings::load(folder.path() / "other.txt");
    EXPECT_NE(DesktopDevice("uc", fresh, false).deviceUID(), first.deviceUID());

    // Stored text that is not an identifier is not handed out: the device gives 32 hex digits all
    // the same.
    reloaded.set(key::kDeviceId, "not an id");
    EXPECT_THAT(DesktopDevice("uc", reloaded, false).deviceUID(), MatchesRegex("[0-9a-f]{32}"));
}

TEST(DesktopDevice, DescribesTheComputer)
{
    support::TempDir folder;
    auto settings = Settings::load(folder.path() / "settings.txt");
    const DesktopDevice device("dl", settings, false);
    EXPECT_EQ(device.subChannel(), "dl");
    EXPECT_EQ(device.deviceType(), "desktop");
    EXPECT_NE(device.deviceName(), "");
    EXPECT_THAT(device.systemInfo(), HasSubstr("Linux"));
}

TEST(DesktopDevice, WithoutADisplayLinksAreLoggedAndOtherAddressesRefused)
{
    std::vector<std::string> lines;
    engine::setLogSink([&](engine::LogKind, std::string_view line) { lines.emplace_back(line); });
    support::TempDir folder;
    auto settings = Settings::load(folder.path() / "settings.txt");
    DesktopDevice device("uc", settings, false);
    device.openURL("https://example.org/");
    device.openURL("file:///etc/passwd");
    // The sink refers to the local `lines`, so it is taken out before that vector goes away.
    engine::setLogSink({});
    EXPECT_THAT(lines, ElementsAre("would open https://example.org/ in the browser",
                                   "not opening \"file:///etc/passwd\": only http and https addresses are opened"));
}

TEST(Device, BeforeTheHostInstallsOneTheDeviceKnowsNothing)
{
    // Null brings back a built-in stand-by device with the channel "uc" and an empty identifier,
    // so device() can be called before any host has set one.
    platform::setDevice(nullptr);
    EXPECT_EQ(platform::device().subChannel(), "uc");
    EXPECT_EQ(platform::device().deviceUID(), "");
    support::TempDir folder;
    auto settings = Settings::load(folder.path() / "settings.txt");
    platform::setDevice(std::make_unique<DesktopDevice>("dl", settings, false));
    EXPECT_EQ(platform::device().subChannel(), "dl");
    platform::setDevice(nullptr);
    EXPECT_EQ(platform::device().subChannel(), "uc");
}

}
