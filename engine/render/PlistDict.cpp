/*
 * Turns property list XML into nested maps of text. The parser finds the top dictionary and walks
 * it recursively; one bad part anywhere rejects the whole list.
 */
#include "engine/render/PlistDict.h"

#include <pugixml.hpp>

namespace engine::render_detail {
namespace {

// Property lists nest only as deep as their authors do; anything deeper than this is not a sheet or an emitter.
constexpr int kDeepest = 16;

bool readDict(const pugi::xml_node& node, PlainDict& into, int depth)
{
    // The top dictionary is depth 0, so one at depth 16 is still read and one at 17 fails the
    // parse.
    if (depth > kDeepest)
        return false;
    for (pugi::xml_node key = node.child("key"); key; key = key.next_sibling("key")) {
        // Whatever element follows a key is taken as its value; a key with nothing after it is an
        // error.
        const pugi::xml_node value = key.next_sibling();
        if (!value)
            return false;
        const std::string_view kind = value.name();
        if (kind == "dict") {
            // A repeated dictionary key merges into the first one, while a repeated value replaces
            // the earlier text.
            if (!readDict(value, into.dicts[key.text().get()], depth + 1))
                return false;
        } else if (kind == "true" || kind == "false") {
            // The element's name is the value, as it holds no text.
            into.values[key.text().get()] = std::string(kind);
        } else if (kind == "string" || kind == "integer" || kind == "real") {
            into.values[key.text().get()] = value.text().get();
        }
    }
    return true;
}

}

std::string_view PlainDict::text(std::string_view key, std::string_view fallback) const
{
    const auto found = values.find(key);
    // The view points into the map, so it lasts only while this dictionary lives unchanged.
    return found == values.end() ? fallback : std::string_view(found->second);
}

const PlainDict* PlainDict::dict(std::string_view key) const
{
    const auto found = dicts.find(key);
    return found == dicts.end() ? nullptr : &found->second;
}

std::optional<PlainDict> parsePlainDict(std::string_view bytes)
{
    pugi::xml_document document;
    if (!document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8))
        return std::nullopt;
    // pugixml answers a missing child with a null node that can itself be searched, so the one
    // test below covers both levels.
    const pugi::xml_node top = document.child("plist").child("dict");
    PlainDict dict;
    if (!top || !readDict(top, dict, 0))
        return std::nullopt;
    return dict;
}

}
