// Finds and reads the game's files: first in the search paths, then in the package. Look-ups are never cached.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::files {

/// The folder of the packed content.
void setPackagePath(std::string path);
std::string packagePath();

/// Where the application may write, and the folder for downloaded files. Each ends in "/" unless it is empty.
void setWritablePath(std::string path);
std::string writablePath();
void setUpdateResPath(std::string path);
std::string updateResPath();

/// Folders searched before the package. Empty entries are ignored.
void setSearchPaths(std::vector<std::string> paths);

/// The full path of a file, or nothing when it is nowhere. An absolute name is taken as it is.
std::optional<std::string> find(std::string_view name);

/// The bytes of the file that `find` gives. Logs nothing: the caller knows whether a miss matters.
std::optional<std::string> read(std::string_view name);

/// Writes a temporary file beside `path` and renames it, so the file is always either old or new.
bool writeAtomically(const std::string& path, std::string_view bytes, unsigned permissions = 0644);

}
