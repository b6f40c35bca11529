// Packs a content source folder into an output folder: reads and checks every source, then makes only the files
// whose sources changed. Nothing is written unless every source is good.
#pragma once

#include "tools/packer/core/Job.h"
#include "tools/packer/core/Problems.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace packer {

struct PackOptions {
    /// Changes with the packer itself, so that a new packer makes everything again.
    std::uint64_t toolStamp = 0;
};

struct PackReport {
    std::vector<Problem> problems;
    /// Keys of the jobs that were made, and of those that were up to date.
    std::vector<std::string> built;
    std::vector<std::string> skipped;
    /// Files of earlier runs that no source makes any more, now deleted.
    std::vector<std::string> removed;

    bool ok() const { return problems.empty(); }
};

/// Every job of the sources below `source`; problems go to `problems`.
std::vector<Job> collectJobs(const std::filesystem::path& source, Problems& problems);

/// Runs the jobs against the manifest in `out`.
PackReport runJobs(const std::vector<Job>& jobs, const std::filesystem::path& out, const PackOptions& options);

PackReport pack(const std::filesystem::path& source, const std::filesystem::path& out, const PackOptions& options);

}
