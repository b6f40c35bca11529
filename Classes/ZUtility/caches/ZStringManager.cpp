/*
 * Fills a map with display texts once, in the constructor, and answers lookups by key from it. The
 * colour splitter is static and does not touch that map: it scans a text for marks, has `readMark`
 * decode what stands between the brackets, and passes the pieces to `append`. Results go into two
 * parallel lists, where the piece and the colour at the same index belong together.
 */
#include "ZUtility/caches/ZStringManager.h"

#include "ZUtility/ZUtility.h"
#include "engine/core/Log.h"
#include "engine/file/PropertyList.h"

#include <optional>

namespace {

constexpr const char* kTextTable = "str/string.plist";
constexpr std::string_view kMarkStart = "[0XFF";
constexpr std::string_view kColourPrefix = "0XFF";

// Stops at the first character that is not a hex digit. Two digits fill a byte exactly, as "F0"
// gives 15 * 16 + 0 = 240; a longer run would be cut by the cast, so callers pass two.
std::optional<uint8_t> hexByte(std::string_view digits)
{
    int value = 0;
    for (const char c : digits) {
        int digit = 0;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            return std::nullopt;
        value = value * 16 + digit;
    }
    return static_cast<uint8_t>(value);
}

/// The colour and text of the inside of a mark, "0XFFRRGGBB,text[,more]"; nothing when it is not one. Server text
/// reaches here, so every length is checked.
std::optional<std::pair<engine::Color, std::string>> readMark(std::string_view inside)
{
    const auto pieces = ZUtility::parseString(inside, ',');
    // The first piece needs 4 + 6 = 10 characters, or the `substr` calls below could come up short
    // or throw. Characters past the tenth are ignored.
    if (pieces.size() < 2 || pieces[0].size() < kColourPrefix.size() + 6)
        return std::nullopt;
    const std::string_view digits = std::string_view{pieces[0]}.substr(kColourPrefix.size(), 6);
    const auto r = hexByte(digits.substr(0, 2));
    const auto g = hexByte(digits.substr(2, 2));
    const auto b = hexByte(digits.substr(4, 2));
    if (!r || !g || !b)
        return std::nullopt;
    return std::pair{engine::Color{*r, *g, *b}, pieces[1]};
}

// Skips an empty piece in both lists at once, which keeps their lengths equal.
void append(std::string_view text, engine::Color colour, std::vector<std::string>& parts,
            std::vector<engine::Color>& colours)
{
    if (text.empty())
        return;
    parts.emplace_back(text);
    colours.push_back(colour);
}

}

ZStringManager::ZStringManager()
{
    const auto table = engine::readPropertyList(kTextTable);
    for (const auto& [key, text] : table.entries())
        texts.emplace(key, text.asString());
}

ZStringManager::~ZStringManager() = default;

std::string ZStringManager::getStr(std::string_view key) const
{
    const auto found = texts.find(key);
    if (found == texts.end()) {
        engine::logMissing("text", key);
        return {};
    }
    return found->second;
}

void ZStringManager::parsingColorString(std::string_view text, std::vector<std::string>& parts,
                                        std::vector<engine::Color>& colours)
{
    size_t at = text.find(kMarkStart);
    // A text without marks is added even when empty, so an empty text still yields one white
    // piece.
    if (at == std::string_view::npos) {
        parts.emplace_back(text);
        colours.push_back(engine::kWhite);
        return;
    }
    append(text.substr(0, at), engine::kWhite, parts, colours);
    while (at != std::string_view::npos) {
        const size_t close = text.find(']', at);
        if (close == std::string_view::npos) {
            // An unclosed mark ends the scan; what is left shows as it is.
            append(text.substr(at), engine::kWhite, parts, colours);
            return;
        }
        // For "Hi [0XFFFF0000,you]!" the mark starts at 3, and the pieces become "Hi " in white,
        // "you" in (255, 0, 0) and "!" in white.
        const std::string_view whole = text.substr(at, close + 1 - at);
        if (const auto mark = readMark(whole.substr(1, whole.size() - 2)))
            append(mark->second, mark->first, parts, colours);
        else
            append(whole, engine::kWhite, parts, colours);
        // The search resumes behind the bracket, so a mark start inside a closed mark is not
        // scanned again.
        const size_t next = text.find(kMarkStart, close + 1);
        append(text.substr(close + 1, next == std::string_view::npos ? std::string_view::npos : next - close - 1),
               engine::kWhite, parts, colours);
        at = next;
    }
}
