// What the sources declare, so that a table can be checked against the pictures, animations, texts and other tables.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace packer {

struct Catalogue {
    /// Bare frame name → the sheet that holds it ("pic/publicImage.plist").
    std::map<std::string, std::string> frames;
    /// Sheets by their packed property-list path.
    std::set<std::string> sheets;
    /// Animations by their packed path ("ea/hero_lion.ExportJson").
    std::set<std::string> animations;
    std::set<std::string> texts;
    /// Table name → the keys of its rows.
    std::map<std::string, std::set<std::int64_t>> tableKeys;

    /// A layout element's box on the 640 x 960 design: top-left corner from the design's top-left, y down.
    struct ScreenBox {
        std::int32_t x = 0, y = 0, width = 0, height = 0;
    };
    /// Layout element id → its box, its parents' corners added up.
    std::map<std::int32_t, ScreenBox> screenBoxes;

    /// "pic/x.plist,frame.png" or a bare "frame.png": true when the frame is known (and lies in that sheet).
    bool hasPicture(const std::string& name) const;
    /// "ea/x.ExportJson", optionally followed by comma-separated fields such as a scale.
    bool hasAnimation(const std::string& name) const;
};

/// Output names become file names and manifest words: letters, digits, '_', '-' and '.' only.
bool isPlainName(const std::string& name);

}
