/*
 * Checks the texts that announce and follow a download, by calling the formatting functions
 * directly with no screen or server. Formats are treated as data that may not fit the one number
 * given, and the percentages as values that may run out of range.
 */
#include "login/update/ZUpdateTexts.h"

#include <gtest/gtest.h>

namespace {

TEST(UpdateTexts, FormatsOneFloatingValueAndNothingElse)
{
    struct Case {
        const char* format;
        std::string text;
    };
    // A format with anything but one plain floating conversion comes back unchanged. With printf,
    // "%s" or "%n" would take the number for a pointer, and "%*f" or "%f %f" would read an
    // argument that was not passed.
    for (const auto& [format, text] : std::initializer_list<Case>{{"%.0fMB to fetch", "3MB to fetch"},
                                                                  {"%5.1lf KB, 100%%", "  3.0 KB, 100%"},
                                                                  {"%d MB", "%d MB"},
                                                                  {"%s MB", "%s MB"},
                                                                  {"%n", "%n"},
                                                                  {"%*f", "%*f"},
                                                                  {"%f %f", "%f %f"},
                                                                  {"no value", "no value"},
                                                                  {"50%", "50%"}})
        EXPECT_EQ(login::formatOneFloat(format, 3.0), text) << format;
}

TEST(UpdateTexts, AnnouncesKilobytesUpToOneMegabyte)
{
    // Exactly 1048576 bytes still count as kilobytes; one byte more switches to megabytes.
    EXPECT_EQ(login::downloadSizeText("%.0f KB", "%.0f MB", 1 << 20), "1024 KB");
    EXPECT_EQ(login::downloadSizeText("%.0f KB", "%.0f MB", (1 << 20) + 1), "1 MB");
    // 300 bytes are about 0.3 KB, which "%.0f" alone would show as 0.
    EXPECT_EQ(login::downloadSizeText("%.0f KB", "%.0f MB", 300), "1 KB");
    const std::string longText(98, 'x');
    // The last character takes three bytes in UTF-8. When the text is cut to length it must go
    // whole, not leave a broken byte behind.
    EXPECT_EQ(login::downloadSizeText(longText + "密%.0f", "", 5000), longText);
}

TEST(UpdateTexts, ShowsProgress)
{
    // The shown value is held between 1 and 100 and padded to two places, so 0 gives " 1%" and 1.2
    // gives "100%".
    EXPECT_EQ(login::resourceProgressText("Loading", 0), "Loading( 1%)");
    EXPECT_EQ(login::resourceProgressText("Loading", 0.5), "Loading(50%)");
    EXPECT_EQ(login::resourceProgressText("Loading", 1.2), "Loading(100%)");
    EXPECT_EQ(login::packageProgressText(0.25), "(25%)");
}

}
