/*
 * Builds a tree of property list values and writes it as indented XML. Callers nest values through
 * `set` and `append`, then call `document` on the root, which wraps the recursive `write` in the
 * header and the closing tag.
 */
#include "tools/packer/plist/Plist.h"

namespace packer {

// Works on a dictionary only; on another kind std::get throws std::bad_variant_access. A key set
// twice is not replaced: both entries are written.
PlistValue& PlistValue::set(std::string key, PlistValue value)
{
    std::get<Dict>(value_).emplace_back(std::move(key), std::move(value));
    return *this;
}

PlistValue& PlistValue::append(PlistValue value)
{
    std::get<Array>(value_).push_back(std::move(value));
    return *this;
}

std::string PlistValue::document() const
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    write(out, 0);
    out += "</plist>\n";
    return out;
}

// Goes through the input once, so the '&' of an inserted entity is not escaped again: "a<b&c"
// gives "a&lt;b&amp;c".
std::string xmlEscape(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

void PlistValue::write(std::string& out, int depth) const
{
    std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    if (const auto* dict = std::get_if<Dict>(&value_)) {
        out += indent + "<dict>\n";
        for (const auto& [key, value] : *dict) {
            out += indent + "  <key>" + xmlEscape(key) + "</key>\n";
            value.write(out, depth + 1);
        }
        out += indent + "</dict>\n";
    } else if (const auto* array = std::get_if<Array>(&value_)) {
        out += indent + "<array>\n";
        for (const PlistValue& value : *array)
            value.write(out, depth + 1);
        out += indent + "</array>\n";
    } else if (const auto* text = std::get_if<std::string>(&value_)) {
        out += indent + "<string>" + xmlEscape(*text) + "</string>\n";
    } else if (const auto* integer = std::get_if<std::int64_t>(&value_)) {
        out += fmt::format("{}<integer>{}</integer>\n", indent, *integer);
    } else if (const auto* real = std::get_if<double>(&value_)) {
        // Without a precision, fmt writes the shortest digits that read back as the same double,
        // so 0.3 stays 0.3.
        out += fmt::format("{}<real>{}</real>\n", indent, *real);
    } else {
        // Only bool is left here; a new kind of value needs a branch of its own above.
        out += indent + (std::get<bool>(value_) ? "<true/>\n" : "<false/>\n");
    }
}

}
