/*
 * Turns property list XML into a tree of `PropertyValue` and answers look-ups on that tree.
 * `parsePropertyList` lets pugixml build the document, then `readValue` descends through it,
 * calling itself again by way of `readDict` and `readArray`. The readers report bad content by
 * throwing `Malformed`, which `parsePropertyList` catches and logs with a line number, so the
 * exception does not reach its caller. The accessors further down return references into the tree
 * or to shared empty constants, and convert between kinds on request.
 */
#include "engine/file/PropertyList.h"

#include "engine/core/Log.h"
#include "engine/file/Files.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <unordered_map>

namespace engine {
namespace {

// Look-ups that miss return references to these constants, so the references outlive the value
// that was asked. `contains` also recognises a miss by the address of `kEmptyValue`, so a miss
// must return this very object and not another empty one.
const PropertyValue kEmptyValue;
const PropertyValue::Dict kNoEntries;
const PropertyValue::Array kNoItems;

// Deeper nesting than any real file has; it keeps a hostile file from exhausting the stack.
constexpr int kMaxDepth = 256;

// Carries the byte offset of the offending node, which `lineAt` later turns into a line number.
// pugixml gives -1 when it has no offset.
struct Malformed : std::runtime_error {
    Malformed(const std::string& reason, pugi::xml_node at) : std::runtime_error(reason), offset(at.offset_debug()) {}
    ptrdiff_t offset;
};

std::string_view trim(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    // The length comes from both ends: in "  12 " the first character kept is at 2 and the last at
    // 3, so 3 - 2 + 1 = 2 characters remain.
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Accepts a number only when it fills the whole trimmed text: " 12 " gives 12, "12px" gives
// nothing, and so does a value outside the range of `Number`. The plus sign is removed by hand
// because `from_chars` does not accept one.
template <class Number>
std::optional<Number> parseNumber(std::string_view text)
{
    text = trim(text);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

std::optional<int64_t> towardsZero(double number)
{
    // The cast is undefined outside the range of the integer type.
    constexpr double kLimit = 9.2e18;
    // The limit lies a little below the largest 64-bit integer, about 9.22e18. Infinities and NaN
    // are turned away as well; what passes loses its fraction, so -2.7 becomes -2.
    if (!std::isfinite(number) || std::fabs(number) >= kLimit)
        return std::nullopt;
    return static_cast<int64_t>(number);
}

// The text of an element that holds only text and CDATA.
std::string textOf(pugi::xml_node element)
{
    std::string text;
    // Text may come in several nodes, for example around a CDATA section, so the pieces are joined
    // in order.
    for (const auto child : element.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
        else if (child.type() == pugi::node_element)
            throw Malformed(fmt::format("<{}> inside <{}>", child.name(), element.name()), child);
    }
    return text;
}

int base64Digit(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    return c == '+' ? 62 : c == '/' ? 63 : -1;
}

// Each digit adds six bits at the low end of `bits`, and `count` says how many of them are not yet
// written. For "TWFu" the count goes 6, 12, 10, 8, and each time it reaches 8 a byte leaves: "M",
// "a", "n". Bits that have been written drift upwards and fall off the unsigned type harmlessly.
std::string decodeBase64(std::string_view text, pugi::xml_node element)
{
    std::string bytes;
    uint32_t bits = 0;
    int count = 0;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '=')
            continue;
        const int digit = base64Digit(c);
        if (digit < 0)
            throw Malformed("bad base64 in <data>", element);
        bits = (bits << 6) | static_cast<uint32_t>(digit);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    // Fewer than eight bits left over are padding and are dropped: "TQ==" gives "M" with four bits
    // to spare.
    return bytes;
}

PropertyValue readValue(pugi::xml_node element, int depth);

// Reads children in pairs, a <key> and the next element after it, passing over text and other
// nodes between them. One bad pair rejects the whole file, because the exception leaves all the
// nested readers.
PropertyValue readDict(pugi::xml_node element, int depth)
{
    PropertyValue::Dict entries;
    // Maps a key to its index in `entries`, which spares a scan of the list for each key.
    std::unordered_map<std::string, size_t> positions;
    for (auto child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        if (std::string_view(child.name()) != "key")
            throw Malformed(fmt::format("<{}> where a <key> belongs", child.name()), child);
        std::string key = textOf(child);
        auto value = child.next_sibling();
        while (value && value.type() != pugi::node_element)
            value = value.next_sibling();
        if (!value)
            throw Malformed(fmt::format("key \"{}\" without a value", key), child);
        // As with the usual readers, a repeated key keeps its first place and its last value.
        const auto [at, fresh] = positions.try_emplace(key, entries.size());
        // The map has its own copy of the key, so the original can be moved into the entry. With
        // the keys a, b, a the third pair finds index 0 and replaces that value, leaving a, b.
        if (fresh)
            entries.emplace_back(std::move(key), readValue(value, depth + 1));
        else
            entries[at->second].second = readValue(value, depth + 1);
        // Continues from the value, so the loop's own step lands behind the pair.
        child = value;
    }
    return PropertyValue(std::move(entries));
}

PropertyValue readArray(pugi::xml_node element, int depth)
{
    PropertyValue::Array items;
    for (const auto child : element.children()) {
        if (child.type() == pugi::node_element)
            items.push_back(readValue(child, depth + 1));
    }
    return PropertyValue(std::move(items));
}

PropertyValue readValue(pugi::xml_node element, int depth)
{
    // The root has depth 0 and each container adds one, so depth 256 is still read and 257 is
    // refused.
    if (depth > kMaxDepth)
        throw Malformed("nested too deeply", element);
    const std::string_view name = element.name();
    if (name == "dict")
        return readDict(element, depth);
    if (name == "array")
        return readArray(element, depth);
    if (name == "string" || name == "date")
        return PropertyValue(textOf(element));
    // The decoded bytes are kept as a string, so the result has the kind `String` and may contain
    // zero bytes.
    if (name == "data")
        return PropertyValue(decodeBase64(textOf(element), element));
    if (name == "true" || name == "false") {
        if (!trim(textOf(element)).empty())
            throw Malformed(fmt::format("text inside <{}/>", name), element);
        return PropertyValue(name == "true");
    }
    if (name == "integer") {
        if (const auto number = parseNumber<int64_t>(textOf(element)))
            return PropertyValue(*number);
        // This also covers integers that do not fit 64 bits; they are refused and not clipped.
        throw Malformed(fmt::format("bad integer \"{}\"", textOf(element)), element);
    }
    if (name == "real") {
        if (const auto number = parseNumber<double>(textOf(element)))
            return PropertyValue(*number);
        throw Malformed(fmt::format("bad real \"{}\"", textOf(element)), element);
    }
    throw Malformed(fmt::format("unknown element <{}>", name), element);
}

// Skips nodes such as text and gives a null node when there is no element; a null parent gives
// null as well.
pugi::xml_node firstElement(pugi::xml_node parent)
{
    auto child = parent.first_child();
    while (child && child.type() != pugi::node_element)
        child = child.next_sibling();
    return child;
}

size_t lineAt(std::string_view bytes, ptrdiff_t offset)
{
    const auto end = static_cast<size_t>(std::clamp<ptrdiff_t>(offset, 0, static_cast<ptrdiff_t>(bytes.size())));
    return 1 + static_cast<size_t>(std::count(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(end), '\n'));
}

}

const PropertyValue& PropertyValue::operator[](std::string_view key) const
{
    // A linear scan in file order, so the cost grows with the dictionary. For another kind
    // `entries` is empty and the loop ends at once, which lets chained look-ups such as
    // `value["a"]["b"]` pass through a missing level.
    for (const auto& [name, value] : entries()) {
        if (name == key)
            return value;
    }
    return kEmptyValue;
}

const PropertyValue& PropertyValue::item(size_t index) const
{
    const auto& all = items();
    // A negative index arrives from the header as the largest `size_t`, so this one comparison
    // covers both ends.
    return index < all.size() ? all[index] : kEmptyValue;
}

bool PropertyValue::contains(std::string_view key) const
{
    // Compares addresses, not contents: an entry that holds an empty value still counts as
    // contained.
    return &(*this)[key] != &kEmptyValue;
}

size_t PropertyValue::size() const
{
    return isDict() ? entries().size() : items().size();
}

const PropertyValue::Dict& PropertyValue::entries() const
{
    const auto* entries = std::get_if<Dict>(&value_);
    return entries ? *entries : kNoEntries;
}

const PropertyValue::Array& PropertyValue::items() const
{
    const auto* items = std::get_if<Array>(&value_);
    return items ? *items : kNoItems;
}

std::string PropertyValue::asString(std::string_view fallback) const
{
    // `kind` is the index of the variant, so each `std::get` below matches the type held and
    // cannot throw.
    switch (kind()) {
    case Kind::String: return std::get<std::string>(value_);
    case Kind::Integer: return fmt::format("{}", std::get<int64_t>(value_));
    case Kind::Real: return fmt::format("{}", std::get<double>(value_));
    case Kind::Bool: return std::get<bool>(value_) ? "true" : "false";
    default: return std::string(fallback);
    }
}

int64_t PropertyValue::asInt(int64_t fallback) const
{
    switch (kind()) {
    case Kind::Integer: return std::get<int64_t>(value_);
    case Kind::Real: return towardsZero(std::get<double>(value_)).value_or(fallback);
    case Kind::Bool: return std::get<bool>(value_) ? 1 : 0;
    case Kind::String: {
        const auto& text = std::get<std::string>(value_);
        // Integers are tried first because a double cannot hold all of them exactly:
        // 9007199254740993 would come back as 9007199254740992. Text such as "2.7" fails here, is
        // read as a double below and gives 2.
        if (const auto whole = parseNumber<int64_t>(text))
            return *whole;
        const auto number = parseNumber<double>(text);
        return number ? towardsZero(*number).value_or(fallback) : fallback;
    }
    default: return fallback;
    }
}

double PropertyValue::asReal(double fallback) const
{
    switch (kind()) {
    case Kind::Real: return std::get<double>(value_);
    case Kind::Integer: return static_cast<double>(std::get<int64_t>(value_));
    case Kind::Bool: return std::get<bool>(value_) ? 1 : 0;
    case Kind::String: return parseNumber<double>(std::get<std::string>(value_)).value_or(fallback);
    default: return fallback;
    }
}

bool PropertyValue::asBool(bool fallback) const
{
    switch (kind()) {
    case Kind::Bool: return std::get<bool>(value_);
    case Kind::Integer: return std::get<int64_t>(value_) != 0;
    case Kind::Real: return std::get<double>(value_) != 0;
    case Kind::String: {
        // The words are matched exactly apart from outer spaces: " yes " is true, but "Yes" gives
        // the fallback. So does the string "2", although the integer 2 is true.
        const std::string_view text = trim(std::get<std::string>(value_));
        if (text == "true" || text == "yes" || text == "1")
            return true;
        if (text == "false" || text == "no" || text == "0")
            return false;
        return fallback;
    }
    default: return fallback;
    }
}

namespace {

// Content that cannot be read is as good as missing, and a test run fails on it the same way.
void logMalformed(std::string_view name, std::string_view why, size_t line)
{
    logMissing("property list", fmt::format("{} (malformed: {} at line {})", name, why, line));
}

}

PropertyValue readPropertyList(std::string_view name)
{
    const auto bytes = files::read(name);
    if (!bytes) {
        logMissing("property list", name);
        return {};
    }
    return parsePropertyList(*bytes, name);
}

PropertyValue parsePropertyList(std::string_view bytes, std::string_view name)
{
    pugi::xml_document document;
    // The extra flag keeps white space that is the only content of an element, so `<string>
    // </string>` reads as one space and not as "".
    const auto parsed =
        document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed) {
        logMalformed(name, parsed.description(), lineAt(bytes, parsed.offset));
        return {};
    }
    try {
        // The <plist> wrapper is optional: a file whose root is the value itself is read too. An
        // empty wrapper leaves a null node and counts as malformed.
        auto root = firstElement(document);
        if (std::string_view(root.name()) == "plist")
            root = firstElement(root);
        if (!root)
            throw Malformed("no value", document);
        return readValue(root, 0);
    } catch (const Malformed& malformed) {
        // Whatever was read before the error is discarded, so the caller gets the full tree or an
        // empty value.
        logMalformed(name, malformed.what(), lineAt(bytes, malformed.offset));
        return {};
    }
}

}
