// Builds XML property lists: the packed form of texts, sheets and particle emitters.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace packer {

class PlistValue {
public:
    using Dict = std::vector<std::pair<std::string, PlistValue>>;
    using Array = std::vector<PlistValue>;

    PlistValue() : value_(Dict{}) {}
    static PlistValue dict() { return PlistValue(); }
    static PlistValue array() { return PlistValue(Array{}); }
    static PlistValue string(std::string text) { return PlistValue(std::move(text)); }
    static PlistValue integer(std::int64_t number) { return PlistValue(number); }
    static PlistValue real(double number) { return PlistValue(number); }
    static PlistValue boolean(bool flag) { return PlistValue(flag); }

    /// Adds to a dictionary (keys keep the order they were added in) or to an array.
    PlistValue& set(std::string key, PlistValue value);
    PlistValue& append(PlistValue value);

    /// The whole document, with the XML declaration.
    std::string document() const;

private:
    using Value = std::variant<Dict, Array, std::string, std::int64_t, double, bool>;
    explicit PlistValue(Value value) : value_(std::move(value)) {}
    void write(std::string& out, int depth) const;

    Value value_;
};

/// Escapes the XML specials. Texts are checked for control characters before they get here.
std::string xmlEscape(const std::string& text);

}
