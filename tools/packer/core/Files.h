// Reading sources and writing outputs so that a reader never sees half a file.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace packer {

/// The whole file; throws std::runtime_error when it cannot be read.
std::string readFile(const std::filesystem::path& path);

/// Writes a temporary file beside `path`, then renames it over `path`. Throws std::runtime_error on failure and
/// leaves any earlier file in place.
void writeAtomically(const std::filesystem::path& path, std::string_view bytes);

/// The regular files below `folder` whose extension is one of `extensions` (".yaml"), sorted by path, so that runs
/// and machines agree on the order. An absent folder gives none.
std::vector<std::filesystem::path> sourcesIn(const std::filesystem::path& folder,
                                             std::initializer_list<std::string_view> extensions = {".yaml", ".yml"});

}
