#include "tools/packer/sheets/Frames.h"

#include "tools/packer/core/Problems.h"

#include <algorithm>
#include <stdexcept>

namespace packer {

namespace {

// Frame names live inside a sheet's property list, never in a file name, so they may also hold the '%' and the
// spaces of some names that the game asks for ("nType1_%.png").
bool isFrameName(const std::string& frame)
{
    std::string plain = frame;
    std::replace_if(
        plain.begin(), plain.end(), [](char c) { return c == '%' || c == ' '; }, '_');
    return isPlainName(plain) && !frame.starts_with(' ');
}

}

void claimFrame(Catalogue& catalogue, const std::string& frame, const std::string& sheet,
                const std::filesystem::path& file, int line)
{
    if (!isFrameName(frame) || !frame.ends_with(".png"))
        throw SourceError(
            file, line, fmt::format("'{}': a frame is named NAME.png, of letters, digits, '_', '%' and spaces", frame));
    auto [it, added] = catalogue.frames.try_emplace(frame, sheet);
    if (!added)
        throw SourceError(file, line, fmt::format("the frame {} is already in {}", frame, it->second));
}

std::vector<Output> sheetOutputs(const std::string& stem, const std::vector<Picture>& pictures)
{
    Sheet sheet = packSheet(pictures);
    std::string png = stem.substr(stem.rfind('/') + 1) + ".png";
    return {{stem + ".png", pngOf(sheet.picture.get())}, {stem + ".plist", sheetPlist(sheet, png).document()}};
}

}
