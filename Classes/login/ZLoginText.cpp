/*
 * Parses numbers and separated fields, cleans addresses and errors for the log, and encodes, cuts
 * and loads text. The two number readers share skipBlanks and accumulate, and differ in how they
 * treat the sign and overflow. The field cutters return views into the caller's text, which must
 * outlive them, while the other text functions return strings of their own. Bad input is not
 * reported by exceptions of their own: it ends in 0, a limit of the range, an empty view or an
 * empty optional.
 */
#include "login/ZLoginText.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

namespace login {
namespace {

// Reads digits up to the first other character. On overflow the value wraps and means nothing, but
// the flag stays set, so callers must look at the flag first.
template <class Unsigned>
Unsigned accumulate(std::string_view digits, bool& overflow)
{
    Unsigned value = 0;
    overflow = false;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            break;
        const auto digit = static_cast<Unsigned>(c - '0');
        // Tests before multiplying, as the wrapped result would not show it. For 64 bits,
        // 1844674407370955161 followed by 5 still fits, since (max - 5) / 10 is that same number;
        // followed by 6 the limit drops to 1844674407370955160 and the flag is set.
        if (value > (std::numeric_limits<Unsigned>::max() - digit) / 10)
            overflow = true;
        value = value * 10 + digit;
    }
    return value;
}

std::string_view skipBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || (text.front() >= '\t' && text.front() <= '\r')))
        text.remove_prefix(1);
    return text;
}

}

int32_t atoi(std::string_view text)
{
    text = skipBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    bool overflow = false;
    const uint64_t magnitude = accumulate<uint64_t>(text, overflow);
    constexpr auto kMax = static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
    // The negative range reaches one further than the positive one. Negating in 64 bits lets
    // "-2147483648" come out exactly, where negating 2147483648 as an int32_t would not be
    // possible.
    if (negative)
        return overflow || magnitude > kMax + 1 ? std::numeric_limits<int32_t>::min()
                                                : static_cast<int32_t>(-static_cast<int64_t>(magnitude));
    return overflow || magnitude > kMax ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(magnitude);
}

uint64_t atou64(std::string_view text)
{
    text = skipBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    bool overflow = false;
    const uint64_t magnitude = accumulate<uint64_t>(text, overflow);
    if (overflow)
        return std::numeric_limits<uint64_t>::max();
    // "-1" gives 18446744073709551615 and "-0" gives 0.
    return negative ? ~magnitude + 1 : magnitude;
}

std::string_view field(std::string_view text, int n, char separator)
{
    size_t start = 0;
    // Skips n - 1 separators. For "a;b;c" and n = 2, start becomes 2 and the next separator is at
    // 3, which gives "b". With n = 1 the loop does not run.
    for (int i = 1; i < n; ++i) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos)
            return {};
        start = at + 1;
    }
    const size_t end = text.find(separator, start);
    return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

std::string_view afterField(std::string_view text, int n, char separator)
{
    size_t start = 0;
    // Skips n separators, one more than field does: "a;b;c" with n = 1 gives "b;c", and n = 0
    // gives the whole text.
    for (int i = 0; i < n; ++i) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos)
            return {};
        start = at + 1;
    }
    return text.substr(start);
}

std::vector<std::string_view> terminatedPieces(std::string_view text, char terminator)
{
    std::vector<std::string_view> pieces;
    size_t start = 0;
    // Empty pieces are kept, so positions stay meaningful: "a,,b" cut at commas gives "a" and "",
    // and the unfinished "b" is dropped.
    for (size_t at = text.find(terminator); at != std::string_view::npos; at = text.find(terminator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    return pieces;
}

std::string redactUrl(std::string_view url)
{
    const size_t cut = url.find_first_of("?#");
    std::string kept(url.substr(0, cut));
    if (cut != std::string_view::npos)
        kept += "?…";
    return kept;
}

std::string redactError(std::string_view error, std::string_view url)
{
    std::string text(error);
    // Without a '?' the mark is the address's size, which keeps both substr calls in range and
    // leaves the query empty.
    const size_t mark = std::min(url.find('?'), url.size());
    std::vector<std::string_view> secrets{url, url.substr(mark)};
    // Each query value on its own too, as an error may quote one without its key.
    const std::string_view query = url.substr(std::min(mark + 1, url.size()));
    for (size_t start = 0; start < query.size();) {
        const size_t end = std::min(query.find('&', start), query.size());
        const std::string_view pair = query.substr(start, end - start);
        secrets.push_back(pair);
        if (const size_t equals = pair.find('='); equals != std::string_view::npos)
            secrets.push_back(pair.substr(equals + 1));
        start = end + 1;
    }
    // Longest first: replacing a short value earlier would break up the full address or query
    // around it, and the longer text would then no longer be found. For "h?a=12", the whole
    // address goes first, then "?a=12", "a=12" and "12".
    std::sort(secrets.begin(), secrets.end(), [](auto a, auto b) { return a.size() > b.size(); });
    for (const std::string_view secret : secrets) {
        // An empty piece would match at every position, and a single character would shred the
        // message.
        if (secret.size() < 2)
            continue;
        for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 1))
            text.replace(at, secret.size(), "…");
    }
    return text;
}

std::string percentEncode(std::string_view value)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(value.size());
    for (const char c : value) {
        // A plain char may be negative, and shifting it would then give a negative index into
        // kHex. Byte 0xE9 becomes "%E9".
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 15];
        }
    }
    return encoded;
}

std::string cutAtCharacter(std::string_view text, size_t bytes)
{
    if (text.size() <= bytes)
        return std::string(text);
    // The text is longer than `bytes` here, so text[end] exists. Cutting "aé" (61 C3 A9) at 2
    // finds the continuation byte A9, steps back to C3 and returns "a".
    size_t end = bytes;
    // Step back over continuation bytes, so that the cut falls before the lead byte of a split character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return std::string(text.substr(0, end));
}

}

namespace login {

std::optional<std::string> readFile(const std::string& path)
{
    std::error_code error;
    // The error_code form reports a missing path as false instead of throwing; a folder is refused
    // here too.
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    // An empty file makes the insertion above set the fail bit of `bytes`, not the bad bit of
    // `file`, so it correctly yields an empty string rather than nothing.
    if (file.bad())
        return std::nullopt;
    return std::move(bytes).str();
}

std::string withLineMarks(std::string_view text)
{
    std::string marked;
    marked.reserve(text.size());
    for (const char c : text) {
        if (c == '\n')
            marked += "\\n";
        else
            marked += c;
    }
    return marked;
}

}
