#include "tools/packer/sheets/Frames.h"

#include "tools/packer/core/Problems.h"

#include <stdexcept>

namespace packer {

void claimFrame(Catalogue& catalogue, const std::string& frame, const std::string& sheet,
                const std::filesystem::path& file, int line)
{
    if (!isPlainName(frame) || !frame.ends_with(".png"))
        throw SourceError(file, line,
                          fmt::format("'{}': a frame is named NAME.png, of letters, digits and '_'", frame));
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
