// Packs pictures into one sheet: trims their transparent edges, places them without overlap, and describes each
// frame for the property list beside the sheet.
#pragma once

#include "tools/packer/paint/Canvas.h"
#include "tools/packer/plist/Plist.h"

#include <string>
#include <vector>

namespace packer {

struct Picture {
    std::string name;
    Canvas canvas;
    /// False to keep the whole picture, transparent edges and all.
    bool trim = true;
};

struct Frame {
    std::string name;
    /// Where the trimmed picture lies in the sheet, in pixels, y down.
    int x = 0, y = 0, width = 0, height = 0;
    /// The untrimmed size, and the centre of the trimmed box against the untrimmed one, y up.
    int sourceWidth = 0, sourceHeight = 0;
    int offsetX = 0, offsetY = 0;
};

struct Sheet {
    int width = 0, height = 0;
    std::vector<Frame> frames;
    Surface picture;
};

/// The largest sheet the pack makes; a graphics driver may refuse a larger texture.
constexpr int kMaxSheetSide = 2048;

/// Throws std::length_error when the pictures do not fit one sheet of kMaxSheetSide.
Sheet packSheet(const std::vector<Picture>& pictures);

/// The property list of the sheet, naming `textureFileName` as its picture.
PlistValue sheetPlist(const Sheet& sheet, const std::string& textureFileName);

}
