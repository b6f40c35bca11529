/*
 * Feeds XML property lists to the parser and checks the values, their order and the log lines that
 * result. One sample sheet serves the tests of reading and access, and short snippets cover
 * conversions, repeated keys and malformed input. Bad input is expected to give an empty value and
 * one log line, not an exception, so each test that expects or rules out a log line puts a
 * recorder in place before it parses.
 */
#include "engine/file/PropertyList.h"

#include "engine/core/Log.h"
#include "engine/file/Files.h"
#include "tests/support/engine/TempDir.h"

#include <gmock/gmock.h>

namespace {

using engine::PropertyValue;
using Kind = PropertyValue::Kind;
using testing::ElementsAre;
using testing::HasSubstr;

// Collects what the engine logs while it lives.
class LogRecorder {
public:
    // Keeps each line with its kind, information included, so an empty list means that nothing at
    // all was logged. The sink points to this object and must be replaced before the object goes.
    LogRecorder()
    {
        engine::setLogSink([this](engine::LogKind kind, std::string_view line) { lines.emplace_back(kind, line); });
    }
    ~LogRecorder() { engine::setLogSink({}); }

    std::vector<std::pair<engine::LogKind, std::string>> lines;
};

// `zeta.png` stands before `alpha.png`, so a reader that sorts its keys would be noticed. The text
// mixes an entity, a CDATA section and non-ASCII letters, which have to join into one string.
constexpr std::string_view kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>frames</key>
    <dict>
        <key>zeta.png</key>
        <dict>
            <key>frame</key><string>{{2,4},{64,32}}</string>
            <key>rotated</key><true/>
        </dict>
        <key>alpha.png</key>
        <dict>
            <key>frame</key><string>{{70,4},{16,16}}</string>
            <key>rotated</key><false/>
        </dict>
    </dict>
    <key>numbers</key>
    <array>
        <integer>-12</integer>
        <real>0.25</real>
        <real>-1.5e3</real>
        <integer> 7 </integer>
    </array>
    <key>text</key><string>Tom &amp; Jerry <![CDATA[<b>]]> 你好</string>
    <key>blank</key><string>  </string>
    <key>empty</key><string/>
    <key>bytes</key><data>AP8QIA==</data>
    <key>nested</key><array><array><dict><key>deep</key><string>yes</string></dict></array></array>
</dict>
</plist>
)";

TEST(PropertyList, ReadsNestedValuesInFileOrder)
{
    LogRecorder log;
    const PropertyValue root = engine::parsePropertyList(kSheet);
    ASSERT_TRUE(root.isDict());

    std::vector<std::string> keys;
    // Entries are walked as pairs in the order of the file, not in that of the alphabet.
    for (const auto& [key, value] : root.entries())
        keys.push_back(key);
    EXPECT_THAT(keys, ElementsAre("frames", "numbers", "text", "blank", "empty", "bytes", "nested"));

    const auto& frames = root["frames"];
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames.entries()[0].first, "zeta.png");
    EXPECT_EQ(frames["zeta.png"]["frame"].asString(), "{{2,4},{64,32}}");
    EXPECT_TRUE(frames["zeta.png"]["rotated"].asBool());
    EXPECT_EQ(frames["alpha.png"]["rotated"].kind(), Kind::Bool);
    // The fallback is true, so the false can only come from the file.
    EXPECT_FALSE(frames["alpha.png"]["rotated"].asBool(true));

    const auto& numbers = root["numbers"];
    ASSERT_EQ(numbers.size(), 4u);
    EXPECT_EQ(numbers[0].kind(), Kind::Integer);
    EXPECT_EQ(numbers[0].asInt(), -12);
    EXPECT_EQ(numbers[1].kind(), Kind::Real);
    EXPECT_EQ(numbers[1].asReal(), 0.25);
    EXPECT_EQ(numbers[2].asReal(), -1500.0);
    // Blanks around a number are dropped, whereas the string of two blanks below keeps them.
    EXPECT_EQ(numbers[3].asInt(), 7);

    EXPECT_EQ(root["text"].asString(), "Tom & Jerry <b> 你好");
    EXPECT_EQ(root["blank"].asString(), "  ");
    EXPECT_EQ(root["empty"].kind(), Kind::String);
    // An empty element is still a string, so the fallback is not used.
    EXPECT_EQ(root["empty"].asString("fallback"), "");
    // The data begins with a zero byte, so the expected string needs its length of 4.
    EXPECT_EQ(root["bytes"].asString(), std::string("\x00\xFF\x10\x20", 4));
    EXPECT_EQ(root["nested"][0][0]["deep"].asString(), "yes");
    EXPECT_TRUE(log.lines.empty());
}

TEST(PropertyList, AbsentAndMismatchedAccessReadsAsEmpty)
{
    const PropertyValue root = engine::parsePropertyList(kSheet);
    // A failed look-up yields an empty value that can be indexed again. That is why the chain
    // `none["a"][3]["b"]` below needs no check between its steps.
    const auto& none = root["no such key"];
    EXPECT_TRUE(none.isEmpty());
    EXPECT_FALSE(root.contains("no such key"));
    EXPECT_TRUE(root.contains("frames"));
    // Indexing the wrong kind, past the end, or through an absent value never throws.
    EXPECT_TRUE(root[0].isEmpty());
    // The array has four items, 0 to 3, so 4 is the first index past the end.
    EXPECT_TRUE(root["numbers"][4].isEmpty());
    EXPECT_TRUE(root["numbers"][-1].isEmpty());
    // An unsigned index must work like the plain integers above and reach the fourth item.
    EXPECT_EQ(root["numbers"][size_t{3}].asInt(), 7);
    EXPECT_TRUE(root["numbers"]["key"].isEmpty());
    EXPECT_TRUE(none["a"][3]["b"].isEmpty());
    EXPECT_EQ(none.size(), 0u);
    EXPECT_TRUE(root["text"].entries().empty());
    EXPECT_TRUE(root["text"].items().empty());
    EXPECT_EQ(none.asInt(5), 5);
    EXPECT_EQ(none.asString("x"), "x");
    // A dictionary has no number to offer, so the fallback comes back just as for an absent value.
    EXPECT_EQ(root["frames"].asReal(2.5), 2.5);
}

TEST(PropertyList, ConvertsBetweenKinds)
{
    // One value and what each of the four accessors must give for it. Reals lose their fraction
    // towards zero, so -2.75 gives -2 as an integer, while 1e300 does not fit into 64 bits and
    // falls back to -1. A string must be a number as a whole: " 3.9 " converts to 3 and 3.9, but
    // "12abc" does not convert. The word "no" is false as a flag although it is no number.
    struct Case {
        PropertyValue value;
        std::string text;
        int64_t integer;
        double real;
        bool flag;
    };
    // Unconvertible cases fall back to "?", -1, -1 and true.
    const std::vector<Case> cases = {
        {PropertyValue(int64_t{42}), "42", 42, 42, true},
        {PropertyValue(int64_t{0}), "0", 0, 0, false},
        {PropertyValue(-2.75), "-2.75", -2, -2.75, true},
        {PropertyValue(1e300), "1e+300", -1, 1e300, true},
        {PropertyValue(true), "true", 1, 1, true},
        {PropertyValue(false), "false", 0, 0, false},
        {PropertyValue("17"), "17", 17, 17, true},
        {PropertyValue(" 3.9 "), " 3.9 ", 3, 3.9, true},
        {PropertyValue("no"), "no", -1, -1, false},
        {PropertyValue("12abc"), "12abc", -1, -1, true},
        {PropertyValue(""), "", -1, -1, true},
        {PropertyValue(), "?", -1, -1, true},
        {PropertyValue(PropertyValue::Array{}), "?", -1, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // No convertible row expects "?" or -1, so these fallbacks stand out. The flag's fallback
        // is true, so only the rows that expect false prove a conversion.
        EXPECT_EQ(c.value.asString("?"), c.text);
        EXPECT_EQ(c.value.asInt(-1), c.integer);
        EXPECT_EQ(c.value.asReal(-1), c.real);
        EXPECT_EQ(c.value.asBool(true), c.flag);
    }
}

TEST(PropertyList, RepeatedKeyKeepsItsPlaceAndTakesTheLastValue)
{
    const auto root =
        engine::parsePropertyList("<plist><dict><key>a</key><integer>1</integer><key>b</key><integer>2</integer>"
                                  "<key>a</key><integer>3</integer></dict></plist>");
    // Three pairs give two entries: the second `a` replaces the value 1 by 3 but stays in front of
    // `b`.
    ASSERT_EQ(root.size(), 2u);
    EXPECT_EQ(root.entries()[0].first, "a");
    EXPECT_EQ(root["a"].asInt(), 3);
}

TEST(PropertyList, MalformedInputGivesAnEmptyValueAndOneMissingContentLine)
{
    std::string deep;
    // With 100000 levels, a parser that calls itself for each one would exhaust the stack; the
    // input must be refused instead.
    for (int i = 0; i < 100000; ++i)
        deep += "<array>";
    for (int i = 0; i < 100000; ++i)
        deep += "</array>";
    // Several cases hide one bad element in an otherwise sound list: the whole list becomes empty,
    // not just that entry. The binary case has a zero byte inside, so its length of 13 is given.
    const std::vector<std::pair<std::string_view, std::string>> cases = {
        {"empty", ""},
        {"not XML", "frames = { }"},
        {"cut short", std::string(kSheet.substr(0, kSheet.size() / 2))},
        {"binary", std::string("bplist00\xD1\x01\x02\x00\xFF", 13)},
        {"no value", "<plist version=\"1.0\"></plist>"},
        {"key without value", "<plist><dict><key>a</key></dict></plist>"},
        {"value without key", "<plist><dict><string>a</string><string>b</string></dict></plist>"},
        {"bad integer", "<plist><integer>12abc</integer></plist>"},
        {"empty integer", "<plist><integer/></plist>"},
        {"bad real", "<plist><array><real>one</real></array></plist>"},
        {"unknown element", "<plist><dict><key>a</key><color>red</color></dict></plist>"},
        {"element in string", "<plist><string>a<b/>c</string></plist>"},
        {"bad base64", "<plist><data>A*B</data></plist>"},
        {"deeply nested", deep},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        // New for each case, so the single line expected below belongs to this input alone.
        LogRecorder log;
        const auto value = engine::parsePropertyList(bytes, "sheet.plist");
        EXPECT_TRUE(value.isEmpty());
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].first, engine::LogKind::MissingContent) << "a test run fails on it";
        // The second argument of the parse only names the source, and the log line has to carry
        // it.
        EXPECT_THAT(log.lines[0].second, HasSubstr("sheet.plist"));
    }
}

TEST(PropertyList, MalformedLineNamesTheLine)
{
    LogRecorder log;
    engine::parsePropertyList("<plist>\n<dict>\n<key>a</key>\n<integer>x</integer>\n</dict>\n</plist>", "a.plist");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_THAT(log.lines[0].second, HasSubstr("line 4"));
}

TEST(PropertyList, ReadsFilesThroughTheSearchPathsAndLogsAMissingOne)
{
    const support::TempDir update;
    const support::TempDir package;
    // Both folders hold the same name, and the value of `from` tells which file was read.
    update.write("pic/ui.plist", "<plist><dict><key>from</key><string>update</string></dict></plist>");
    package.write("pic/ui.plist", "<plist><dict><key>from</key><string>package</string></dict></plist>");
    engine::files::setPackagePath(package.path());
    engine::files::setSearchPaths({update.path()});

    LogRecorder log;
    EXPECT_EQ(engine::readPropertyList("pic/ui.plist")["from"].asString(), "update");
    EXPECT_TRUE(engine::readPropertyList("pic/none.plist").isEmpty());
    // Exactly one line for two reads: the one that succeeded logs nothing.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].first, engine::LogKind::MissingContent);
    EXPECT_THAT(log.lines[0].second, HasSubstr("pic/none.plist"));

    // There is no fixture here, so the global paths are cleared by hand before the folders go.
    engine::files::setSearchPaths({});
    engine::files::setPackagePath("");
}

}
