/*
 * Pins down the text side of ZUtility and the Base64 functions, mostly as tables of input and
 * expected output for functions that need no set-up. The time tests are the exception: they run
 * under ToolkitTest because their words come from ZStringManager, and they fix the time zone, and
 * in one test the clock, so that results do not depend on the machine.
 */
#include "tests/ZUtility/ToolkitTest.h"

#include "ZUtility/ZBase64.h"
#include "engine/core/Clock.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

namespace toolkit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Pieces = std::vector<std::string>;

TEST(ParseString, CutsAtEverySeparatorButAfterTheLast)
{
    // Each separator closes a piece, even an empty one, and text after the last separator makes
    // one more. So "a,,b," gives three pieces and ",," two empty ones, while a lone separator is a
    // case of its own and gives none.
    const std::pair<std::string, Pieces> cases[] = {
        {"", {}},
        {",", {}},
        {"a", {"a"}},
        {"abc", {"abc"}},
        {"a,,b,", {"a", "", "b"}},
        {",a", {"", "a"}},
        {"a,b,c", {"a", "b", "c"}},
        {",,", {"", ""}},
        {"pic/publicBox.plist,pbWriteBg.png", {"pic/publicBox.plist", "pbWriteBg.png"}},
    };
    for (const auto& [text, pieces] : cases)
        EXPECT_EQ(ZUtility::parseString(text, ','), pieces) << '"' << text << '"';
}

TEST(StrToUi64, ReadsDigitsUpToTheFirstOtherCharacterAndKeepsAMinus)
{
    EXPECT_EQ(ZUtility::strToUi64("0"), 0u);
    EXPECT_EQ(ZUtility::strToUi64(""), 0u);
    EXPECT_EQ(ZUtility::strToUi64("12ab3"), 12u);
    EXPECT_EQ(ZUtility::strToUi64("x12"), 0u);
    // A hero id above 32 bits.
    EXPECT_EQ(ZUtility::strToUi64("8589934599"), 8589934599u);
    EXPECT_EQ(ZUtility::strToUi64("18446744073709551615"), UINT64_MAX);
    // The arena's matched opponent is -1: it must come back as -1, not as 0.
    EXPECT_EQ(static_cast<int64_t>(ZUtility::strToUi64("-1")), -1);
    // The minus survives the unsigned return type because the value wraps modulo 2 to the 64th,
    // and the cast to int64_t brings the negative number back.
    EXPECT_EQ(static_cast<int64_t>(ZUtility::strToUi64("-8589934599")), -8589934599);
    // Only one leading minus is taken. The second is not a digit, so reading ends before any
    // number and gives 0.
    EXPECT_EQ(ZUtility::strToUi64("--1"), 0u);
    EXPECT_EQ(ZUtility::longlongToStr(-8589934599), "-8589934599");
}

TEST(ColourFromString, NeedsThreePartsAndReadsEachAsANumber)
{
    EXPECT_EQ(ZUtility::getColorFromString("10,20,30"), (engine::Color{10, 20, 30}));
    EXPECT_EQ(ZUtility::getColorFromString("10,20"), engine::kWhite);
    // Only the number of parts decides between a colour and white; a part without digits merely
    // counts as 0.
    EXPECT_EQ(ZUtility::getColorFromString("10,20,x"), (engine::Color{10, 20, 0}));
    // Leading spaces are skipped, 8a is read up to its first other character, and a fourth part is
    // ignored.
    EXPECT_EQ(ZUtility::getColorFromString(" 7,8a,9,4"), (engine::Color{7, 8, 9}));
    EXPECT_EQ(ZUtility::getColorFromString(""), engine::kWhite);
}

TEST(TextHelpers, ReplaceAndBreakLines)
{
    EXPECT_EQ(ZUtility::replaceChar("a-b-c", '-', '+'), "a+b+c");
    // Only the first match is replaced, so a text with several placeholders is filled by one call
    // for each.
    EXPECT_EQ(ZUtility::replaceStr("a %s b %s", "%s", "x"), "a x b %s");
    EXPECT_EQ(ZUtility::replaceStr("abc", "z", "x"), "abc");
    EXPECT_EQ(ZUtility::addEnterToStr("", 2), "");
    EXPECT_EQ(ZUtility::addEnterToStr("abcde", 2), "ab\ncd\ne");
    // A break goes between groups and not after the last one, so four characters at a width of 2
    // get a single break.
    EXPECT_EQ(ZUtility::addEnterToStr("abcd", 2), "ab\ncd");
    // Characters of several bytes are never split; a cut last character is kept as it is.
    EXPECT_EQ(ZUtility::addEnterToStr("\xE5\xA5\xBD\xE5\xA5\xBDx", 1), "\xE5\xA5\xBD\n\xE5\xA5\xBD\nx");
    EXPECT_EQ(ZUtility::addEnterToStr("a\xF0\x9F", 1), "a\n\xF0\x9F");
    // A width of 0 leaves the text unbroken.
    EXPECT_EQ(ZUtility::addEnterToStr("abc", 0), "abc");
    EXPECT_EQ(ZUtility::GBKToUTF8("\xE5\xA5\xBD"), "\xE5\xA5\xBD");
    EXPECT_EQ(ZUtility::UTF8ToGBK("plain"), "plain");
}

TEST(AnimationSpecs, StandingAndBattleEntryFilesOfAHero)
{
    // The suffix goes in front of the file's dot. Of the four fields after the file the standing
    // form keeps the last two and the battle-entry form only the fourth. Without a dot the whole
    // text comes back untouched, fields included.
    EXPECT_EQ(ZUtility::armaturePathToStandPath("ea/h1.ExportJson,a,b,c,d"), "ea/h1_stand.ExportJson,c,d");
    EXPECT_EQ(ZUtility::armaturePathToEnterBattlePath("ea/h1.ExportJson,a,b,c,d"), "ea/h1_jump.ExportJson,d");
    EXPECT_EQ(ZUtility::armaturePathToStandPath("no-dot,a,b,c"), "no-dot,a,b,c");
    EXPECT_EQ(ZUtility::armaturePathToEnterBattlePath("no-dot"), "no-dot");
    // Too few fields: the file alone.
    EXPECT_EQ(ZUtility::armaturePathToStandPath("ea/h1.ExportJson,100,50"), "ea/h1_stand.ExportJson");
    EXPECT_EQ(ZUtility::armaturePathToEnterBattlePath("ea/h1.ExportJson"), "ea/h1_jump.ExportJson");
}

TEST(Base64, EncodesUnderTheDecodeNameAndDecodesBack)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},        {"a", "YQ=="},        {"ab", "YWI="},
        {"abc", "YWJj"}, {"abcd", "YWJjZA=="}, {std::string("\xff\xfe\x00\x01", 4), "//4AAQ=="},
    };
    // base64Decode() turns bytes into Base64 text and base64Decrypt() turns the text back. The
    // last pair contains a zero byte, so both must go by the string's length and not stop at a
    // terminator.
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ZBase64::base64Decode(bytes), text);
        EXPECT_EQ(ZBase64::base64Decrypt(text), bytes);
    }
    EXPECT_EQ(ZBase64::base64Decrypt("YWJj*YWJj"), "abc") << "stops at a character outside the alphabet";
    EXPECT_EQ(ZBase64::base64Decrypt("YQ==YWJj"), "a") << "stops at the padding";
}

class TimeTexts : public ToolkitTest {
protected:
    TimeTexts()
    {
        setenv("TZ", "UTC", 1);
        // Makes the C library take up the new TZ value; otherwise local time could still use a
        // zone read earlier.
        tzset();
    }
};

TEST_F(TimeTexts, DatesInLocalTime)
{
    // 2026-03-04 05:06:07 UTC.
    const int64_t ms = 1772600767000;
    EXPECT_EQ(ZUtility::getTimeStr(ms), "2026-03-04 05:06:07");
    EXPECT_EQ(ZUtility::getTimeInfoStr(ms), "2026-03-04");
}

TEST_F(TimeTexts, HowLongAgo)
{
    auto* texts = ZStringManager::instance();
    const std::string minutes = texts->getStr("fenzhongonly");
    const std::string hours = texts->getStr("xiaoshionly");
    const std::string days = texts->getStr("tianonly");
    const std::string now = texts->getStr("yifenzhongzhiqian");
    ASSERT_FALSE(now.empty());
    // Units are cut down, not rounded: 3599999 ms is still 59 minutes and one more millisecond
    // makes it 1 hour. Anything under a minute, negative spans included, reads as just now, and
    // days are the largest unit, however many there are.
    const std::pair<int64_t, std::string> cases[] = {
        {-5000, now},
        {0, now},
        {59999, now},
        {60000, "1" + minutes},
        {3599999, "59" + minutes},
        {3600000, "1" + hours},
        {86399999, "23" + hours},
        {86400000, "1" + days},
        {864000000, "10" + days},
    };
    for (const auto& [ms, text] : cases)
        EXPECT_EQ(ZUtility::getOffTimeStr(ms), text) << ms;
}

TEST_F(TimeTexts, TheRandomNumberIsTheSameWithinASecond)
{
    // With the real clock the two calls could fall into different seconds and differ.
    engine::setWallClock([] { return int64_t{1772600767000}; });
    const int first = ZUtility::getRand(1000);
    EXPECT_EQ(ZUtility::getRand(1000), first);
    EXPECT_GE(first, 0);
    // The limit itself is a possible result. That makes INT32_MAX, tried below, the edge case,
    // since adding one to it would overflow an int.
    EXPECT_LE(first, 1000);
    EXPECT_EQ(ZUtility::getRand(0), 0);
    EXPECT_EQ(ZUtility::getRand(-3), 0);
    EXPECT_GE(ZUtility::getRand(INT32_MAX), 0);
    // Takes the fixed clock away again, as it is global and would otherwise stay in force for
    // later tests.
    engine::setWallClock({});
}

}
}
