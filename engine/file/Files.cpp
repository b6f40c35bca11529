/*
 * Holds the folder settings behind one mutex and resolves names against them. The setters close a
 * folder with a slash, so `find` can join folder and name by plain concatenation. `read` resolves
 * its name through `find` and loads the whole file, while `writeAtomically` uses no setting and
 * takes its path as given.
 */
#include "engine/file/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace engine::files {
namespace {

// Animations are read on a worker thread.
std::mutex pathsMutex;
std::string package;
std::string writable;
std::string updateRes;
std::vector<std::string> searchPaths;

// An empty path stays empty, since a slash would turn it into the root folder: "data" becomes
// "data/", "" stays "".
std::string asFolder(std::string path)
{
    if (!path.empty() && !path.ends_with('/'))
        path += '/';
    return path;
}

void store(std::string& setting, std::string path)
{
    const std::lock_guard lock(pathsMutex);
    setting = asFolder(std::move(path));
}

std::string load(const std::string& setting)
{
    const std::lock_guard lock(pathsMutex);
    // The copy is made before the lock is released, so a setter on another thread cannot change
    // the string midway.
    return setting;
}

std::optional<std::string> ifFile(std::string path)
{
    // With an error code the check does not throw; a folder that cannot be read counts as a miss.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored))
        return std::nullopt;
    return path;
}

bool writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        // One call may take just part of the bytes, so the loop goes on with the rest; a signal is
        // no failure.
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}

void setPackagePath(std::string path)
{
    store(package, std::move(path));
}

std::string packagePath()
{
    return load(package);
}

void setWritablePath(std::string path)
{
    store(writable, std::move(path));
}

std::string writablePath()
{
    return load(writable);
}

void setUpdateResPath(std::string path)
{
    store(updateRes, std::move(path));
}

std::string updateResPath()
{
    return load(updateRes);
}

void setSearchPaths(std::vector<std::string> paths)
{
    std::erase(paths, "");
    for (auto& path : paths)
        path = asFolder(path);
    const std::lock_guard lock(pathsMutex);
    searchPaths = std::move(paths);
}

std::optional<std::string> find(std::string_view name)
{
    if (name.starts_with('/'))
        return ifFile(std::string(name));
    // Held during the disk checks too. The mutex is not recursive, so calling `packagePath` from
    // here would deadlock.
    const std::lock_guard lock(pathsMutex);
    for (const auto& folder : searchPaths) {
        if (auto path = ifFile(folder + std::string(name)))
            return path;
    }
    return ifFile(package + std::string(name));
}

std::optional<std::string> read(std::string_view name)
{
    const auto path = find(name);
    if (!path)
        return std::nullopt;
    std::ifstream file(*path, std::ios::binary | std::ios::ate);
    // Opened at its end, the file tells its size here; a failed open gives -1.
    const std::streamoff size = file.tellg();
    if (size < 0)
        return std::nullopt;
    std::string bytes(static_cast<size_t>(size), '\0');
    if (!file.seekg(0).read(bytes.data(), size))
        return std::nullopt;
    return bytes;
}

bool writeAtomically(const std::string& path, std::string_view bytes, unsigned permissions)
{
    const std::string temporary = path + ".part";
    ::unlink(temporary.c_str());
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
    if (descriptor < 0)
        return false;
    // The data is flushed before the rename, or a power cut could leave the new name on incomplete
    // contents.
    const bool written = writeAll(descriptor, bytes) && ::fdatasync(descriptor) == 0;
    // `close` stands first so that the descriptor is released even when writing failed.
    if (::close(descriptor) == 0 && written && ::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    ::unlink(temporary.c_str());
    return false;
}

}
