// Time texts and text helpers.
#include "ZUtility/ZUtility.h"

#include "ZData/format/ZCodePage.h"
#include "ZData/state/ZStateSupport.h"
#include "ZUtility/caches/ZStringManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Utf8.h"

#include <fmt/format.h>

#include <ctime>

namespace {

// The milliseconds are cut to whole seconds. localtime_r fills this function's own struct instead
// of the C library's shared buffer.
std::tm localTime(int64_t ms)
{
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

/// A decimal integer as the C library reads one: blanks, a sign, digits up to the first other character; 0 without.
int leadingDecimal(std::string_view text)
{
    size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        negative = text[at++] == '-';
    int64_t value = 0;
    // The cap keeps the next multiplication by ten within 64 bits however many digits follow.
    // "12px" stops at the p and gives 12.
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        value = std::min<int64_t>(value * 10 + (text[at] - '0'), int64_t{1} << 32);
    return static_cast<int>(negative ? -value : value);
}

std::string_view upToComma(std::string_view text)
{
    // Without a comma, find gives npos and substr returns the whole text.
    return text.substr(0, text.find(','));
}

/// The text from the dot that ends the file's stem up to the first comma after it: the file's extension.
std::string_view extensionOf(std::string_view spec, size_t dot)
{
    return upToComma(spec.substr(dot));
}

}

int64_t ZUtility::getCurTime()
{
    return engine::wallClockMs();
}

std::string ZUtility::getTimeStr(int64_t ms)
{
    const std::tm t = localTime(ms);
    // The C library counts years from 1900 and months from 0, hence the two additions.
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                       t.tm_min, t.tm_sec);
}

std::string ZUtility::getTimeInfoStr(int64_t ms)
{
    const std::tm t = localTime(ms);
    return fmt::format("{}-{:02}-{:02}", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
}

std::string ZUtility::getOffTimeStr(int64_t ms)
{
    const int64_t seconds = ms / 1000;
    const auto* texts = ZStringManager::instance();
    // Units are cut, not rounded, and each limit belongs to the next unit: 59 seconds is under a
    // minute, 90 seconds is 1 minute and 3600 seconds is 1 hour. A negative span also reads as
    // under a minute.
    if (seconds < 60)
        return texts->getStr("yifenzhongzhiqian");
    if (seconds < 3600)
        return std::to_string(ms / 60000) + texts->getStr("fenzhongonly");
    if (seconds < 86400)
        return std::to_string(ms / 3600000) + texts->getStr("xiaoshionly");
    return std::to_string(ms / 86400000) + texts->getStr("tianonly");
}

std::string ZUtility::strTransform(std::string_view text, std::string_view from, std::string_view to)
{
    return ZCodePage::strTransform(text, from, to);
}

std::string ZUtility::GBKToUTF8(std::string_view text)
{
    return ZCodePage::GBKToUTF8(text);
}

std::string ZUtility::UTF8ToGBK(std::string_view text)
{
    return ZCodePage::UTF8ToGBK(text);
}

std::vector<std::string> ZUtility::parseString(std::string_view text, char separator)
{
    return zstate::splitText(text, separator);
}

std::string ZUtility::replaceChar(std::string_view text, char from, char to)
{
    std::string copy(text);
    std::replace(copy.begin(), copy.end(), from, to);
    return copy;
}

std::string ZUtility::replaceStr(std::string_view text, std::string_view find, std::string_view replacement)
{
    std::string copy(text);
    // An empty search text would match at position 0 and insert the replacement in front, so it is
    // ruled out. Replacing "-" by "+" in "a-b-c" gives "a+b-c".
    if (const size_t at = copy.find(find); !find.empty() && at != std::string::npos)
        copy.replace(at, find.size(), replacement);
    return GBKToUTF8(copy);
}

uint64_t ZUtility::strToUi64(std::string_view text)
{
    // Only a minus is accepted as a sign, and blanks are not skipped, so " 5" gives 0. Too many
    // digits wrap modulo 2^64, which is well defined for unsigned values.
    const bool negative = !text.empty() && text.front() == '-';
    uint64_t value = 0;
    for (size_t at = negative ? 1 : 0; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        value = value * 10 + static_cast<uint64_t>(text[at] - '0');
    return negative ? 0 - value : value;
}

std::string ZUtility::longlongToStr(int64_t value)
{
    return std::to_string(value);
}

engine::Color ZUtility::getColorFromString(std::string_view text)
{
    const auto parts = parseString(text, ',');
    if (parts.size() < 3)
        return engine::kWhite;
    // Each part is read up to its first non-digit, then reduced to its low eight bits. Parts after
    // the third are ignored.
    const auto channel = [&](size_t i) { return static_cast<uint8_t>(leadingDecimal(parts[i])); };
    return {channel(0), channel(1), channel(2)};
}

std::string ZUtility::addEnterToStr(std::string_view text, int n)
{
    if (n <= 0)
        return std::string(text);
    std::string out;
    int inLine = 0;
    for (size_t at = 0; at < text.size();) {
        // Steps by whole UTF-8 sequences so that a break never splits a character. The length is
        // limited to the bytes left, for a text that ends inside a sequence.
        const size_t length = std::min(engine::utf8::sequenceLength(text[at]), text.size() - at);
        // The break is added only when another character follows a full line, so none ends the
        // text: "abcd" with n = 2 gives "ab", a break and "cd". Line breaks already in the text
        // count as characters and do not restart the count.
        if (inLine == n) {
            out += '\n';
            inLine = 0;
        }
        out.append(text.substr(at, length));
        ++inLine;
        at += length;
    }
    return out;
}

std::string ZUtility::armaturePathToStandPath(std::string_view spec)
{
    const size_t dot = spec.find('.');
    if (dot == std::string_view::npos)
        return std::string(spec);
    // The name is cut at the first dot in the whole text, so a folder name with a dot would be
    // split there. "ea/h1.ExportJson,a,b,c,d" gives "ea/h1_stand.ExportJson" at this point.
    std::string path = std::string(spec.substr(0, dot)) + "_stand" + std::string(extensionOf(spec, dot));
    // The standing spec keeps the last two of the four fields: the third comma after the dot starts them.
    size_t comma = dot;
    // The three steps land on the commas before a, b and c, so ",c,d" is appended with its comma.
    // Stopping at npos matters because npos + 1 wraps to 0 and would restart the search from the
    // beginning. With fewer than three commas no field is kept.
    for (int i = 0; i < 3 && comma != std::string_view::npos; ++i)
        comma = spec.find(',', comma + 1);
    if (comma != std::string_view::npos)
        path += spec.substr(comma);
    return path;
}

std::string ZUtility::armaturePathToEnterBattlePath(std::string_view spec)
{
    const size_t dot = spec.find('.');
    if (dot == std::string_view::npos)
        return std::string(spec);
    std::string path = std::string(spec.substr(0, dot)) + "_jump" + std::string(extensionOf(spec, dot));
    // The last field is kept with its comma, however many there are. A comma before the dot
    // belongs to the path and is not taken as a field.
    if (const size_t last = spec.rfind(','); last != std::string_view::npos && last > dot)
        path += spec.substr(last);
    return path;
}
