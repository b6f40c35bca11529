// The id of a screen element in the layout file: its file number x 1000 plus its number in that file.
#pragma once

#include <cstdint>

/// Screens name their elements: `constexpr ElementId kStageName{139010};`.
struct ElementId {
    int32_t value = 0;

    constexpr explicit ElementId(int32_t id) : value(id) {}
    /// The id of the layout file that holds the element.
    constexpr int32_t file() const { return value / 1000 * 1000; }
    constexpr bool operator==(const ElementId&) const = default;
};
