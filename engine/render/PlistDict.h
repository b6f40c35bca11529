// The dictionaries of a property list as plain text, for reading sheets and emitters in this folder.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine::render_detail {

/// Strings and numbers keep their text; booleans read "true" or "false"; arrays are left out.
struct PlainDict {
    std::map<std::string, std::string, std::less<>> values;
    std::map<std::string, PlainDict, std::less<>> dicts;

    /// The text of a value, or `fallback` when absent.
    std::string_view text(std::string_view key, std::string_view fallback = {}) const;
    const PlainDict* dict(std::string_view key) const;
};

/// The top dictionary of a property list; nothing when the bytes are not one.
std::optional<PlainDict> parsePlainDict(std::string_view bytes);

}
