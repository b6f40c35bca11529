// The kinds of source, each read from its own folder of content/. Each adds what it declares to the catalogue and
// its jobs to the list; the tables come last because they are checked against everything else.
#pragma once

#include "tools/packer/core/Catalogue.h"
#include "tools/packer/core/Job.h"
#include "tools/packer/core/Problems.h"

#include <filesystem>
#include <vector>

namespace packer {

using Jobs = std::vector<Job>;

void addFonts(const std::filesystem::path& folder, Catalogue& catalogue, Problems& problems, Jobs& jobs);
void addTexts(const std::filesystem::path& folder, Catalogue& catalogue, Problems& problems, Jobs& jobs);
void addLayout(const std::filesystem::path& folder, Catalogue& catalogue, Problems& problems, Jobs& jobs);
void addPictures(const std::filesystem::path& folder, Catalogue& catalogue, Problems& problems, Jobs& jobs);
void addAnimations(const std::filesystem::path& folder, Catalogue& catalogue, Problems& problems, Jobs& jobs);
void addParticles(const std::filesystem::path& folder, Catalogue& catalogue, Problems& problems, Jobs& jobs);
void addSounds(const std::filesystem::path& folder, Catalogue& catalogue, Problems& problems, Jobs& jobs);
void addTables(const std::filesystem::path& folder, Catalogue& catalogue, Problems& problems, Jobs& jobs);

}
