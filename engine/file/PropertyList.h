// A value read from an XML property list: a dictionary, an array, a string, an integer, a real or a boolean.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// Reading never fails loudly: a missing key, a wrong index or a value of another kind reads as an empty value, and an
/// empty value reads as 0, "", false or an empty container. Dictionaries keep the order of the file.
class PropertyValue {
public:
    enum class Kind { Empty, Dict, Array, String, Integer, Real, Bool };
    using Entry = std::pair<std::string, PropertyValue>;
    using Dict = std::vector<Entry>;
    using Array = std::vector<PropertyValue>;

    PropertyValue() = default;
    PropertyValue(Dict entries) : value_(std::move(entries)) {}
    PropertyValue(Array items) : value_(std::move(items)) {}
    PropertyValue(std::string text) : value_(std::move(text)) {}
    PropertyValue(const char* text) : value_(std::string(text)) {}
    template <std::integral Number>
    PropertyValue(Number number) : value_(static_cast<int64_t>(number))
    {}
    PropertyValue(bool flag) : value_(flag) {}
    PropertyValue(double number) : value_(number) {}

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    bool isEmpty() const { return kind() == Kind::Empty; }
    bool isDict() const { return kind() == Kind::Dict; }
    bool isArray() const { return kind() == Kind::Array; }
    explicit operator bool() const { return !isEmpty(); }

    /// The entry of a dictionary; an empty value when there is none.
    const PropertyValue& operator[](std::string_view key) const;
    const PropertyValue& operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    /// The item of an array; an empty value when out of range.
    const PropertyValue& item(size_t index) const;
    template <std::integral Index>
    const PropertyValue& operator[](Index index) const
    {
        if constexpr (std::is_signed_v<Index>) {
            if (index < 0)
                return item(static_cast<size_t>(-1));
        }
        return item(static_cast<size_t>(index));
    }
    bool contains(std::string_view key) const;

    /// The entries of a dictionary or the items of an array; 0 for anything else.
    size_t size() const;
    /// The entries in file order; empty unless this is a dictionary.
    const Dict& entries() const;
    /// The items; empty unless this is an array.
    const Array& items() const;

    /// Strings as they are; numbers and booleans as text ("12", "0.5", "true"); anything else gives `fallback`.
    std::string asString(std::string_view fallback = {}) const;
    /// Integers; reals and strings that hold a number, towards zero; booleans as 0 or 1. Otherwise `fallback`.
    int64_t asInt(int64_t fallback = 0) const;
    /// Reals and integers; booleans as 0 or 1; strings that hold a number. Otherwise `fallback`.
    double asReal(double fallback = 0) const;
    float asFloat(float fallback = 0) const { return static_cast<float>(asReal(fallback)); }
    /// Booleans; numbers, true unless 0; the strings "true", "yes", "1", "false", "no" and "0". Otherwise `fallback`.
    bool asBool(bool fallback = false) const;

private:
    std::variant<std::monostate, Dict, Array, std::string, int64_t, double, bool> value_;
};

/// Reads the property list that `files::read` finds under `name`. A missing or malformed file gives an empty value and
/// one line of missing content.
PropertyValue readPropertyList(std::string_view name);

/// Parses the bytes of a property list; `name` only labels the missing-content line that malformed bytes give.
PropertyValue parsePropertyList(std::string_view bytes, std::string_view name = "property list");

}
