// What pictures and animations share: one frame cache holds every frame, so a frame name belongs to one sheet only.
#pragma once

#include "tools/packer/core/Catalogue.h"
#include "tools/packer/core/Job.h"
#include "tools/packer/sheets/Sheet.h"

#include <filesystem>
#include <string>
#include <vector>

namespace packer {

/// Records that `sheet` holds `frame`; throws SourceError when the name is taken or is not "NAME.png".
void claimFrame(Catalogue& catalogue, const std::string& frame, const std::string& sheet,
                const std::filesystem::path& file, int line);

/// Packs the pictures and gives STEM.png and STEM.plist ("pic/publicImage").
std::vector<Output> sheetOutputs(const std::string& stem, const std::vector<Picture>& pictures);

}
