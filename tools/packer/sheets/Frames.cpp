#include "tools/packer/sheets/Frames.h"

#include "tools/packer/core/Problems.h"

#include <stdexcept>

namespace packer {

namespace {

// Frame names never become file names, and a few that the game asks for hold a space ("hlsDragCBg .png").
bool isFrameName(const std::string& frame)
{
    std::string plain = frame;
    std::replace(plain.begin(), plain.end(), ' ', '_');
    return !frame.starts_with(' ') && isPlainName(plain) && frame.ends_with(".png");
}

}

void claimFrame(Catalogue& catalogue, const std::string& frame, const std::string& sheet,
                const std::filesystem::path& file, int line)
{
    if (!isFrameName(frame))
        throw SourceError(
            file, line,
            fmt::format("'{}': a frame is named NAME.png, of letters, digits, '_' and inner spaces", frame));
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
