// The binary layout file: for each layout file number, the boxes of its elements.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace packer {

struct LayoutElement {
    std::int32_t id = 0;
    /// 0 for an element that hangs off nothing.
    std::int32_t parent = 0;
    /// Top-left corner from the parent's top-left corner, y down, and size, in design points.
    std::int16_t x = 0, y = 0, width = 0, height = 0;
};

/// The whole file with one block of layout type 0. `files` maps a file id (number × 1000) to its elements, which are
/// written in the order given.
std::string writeLayoutFile(const std::map<std::int32_t, std::vector<LayoutElement>>& files);

}
