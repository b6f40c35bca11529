// One piece of the pack: the sources it reads, and how to make its files from them.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace packer {

/// A packed file, its path relative to the output folder.
struct Output {
    std::string path;
    std::string bytes;
};

struct Job {
    /// Names the job in the manifest, e.g. "pic/publicImage".
    std::string key;
    /// Every file whose bytes the outputs depend on.
    std::vector<std::filesystem::path> inputs;
    /// Anything else the outputs depend on, such as settings taken from other sources.
    std::string salt;
    /// Makes the outputs. May throw SourceError for a mistake only found while making them.
    std::function<std::vector<Output>()> build;
};

}
