/*
 * Reads whole files, replaces files in one step and lists source files in a fixed order. Failures
 * to read, write or replace are thrown as std::runtime_error with the path in the message.
 */
#include "tools/packer/core/Files.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace packer {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(fmt::format("{}: cannot read: {}", path.string(), std::strerror(errno)));
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeAtomically(const fs::path& path, std::string_view bytes)
{
    fs::create_directories(path.parent_path());
    // The process id keeps two packers that share an output folder off each other's temporary files.
    fs::path temporary = path;
    temporary += fmt::format(".tmp{}", getpid());
    {
        // The inner scope closes the file before it is renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Pushes out buffered bytes, so that an error such as a full disk shows in the stream's
        // state before the check.
        out.flush();
        if (!out) {
            // A failed clean-up must not hide the write error thrown next.
            std::error_code ignored;
            fs::remove(temporary, ignored);
            throw std::runtime_error(fmt::format("{}: cannot write", temporary.string()));
        }
    }
    std::error_code error;
    // The temporary file lies in the same folder, so this stays a plain rename that swaps the file
    // whole.
    fs::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw std::runtime_error(fmt::format("{}: cannot replace: {}", path.string(), error.message()));
    }
}

std::vector<fs::path> sourcesIn(const fs::path& folder, std::initializer_list<std::string_view> extensions)
{
    std::vector<fs::path> found;
    if (!fs::is_directory(folder))
        return found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        std::string extension = entry.path().extension().string();
        // The match is exact and includes the dot, so "a.YAML" is passed over.
        if (std::find(extensions.begin(), extensions.end(), extension) != extensions.end())
            found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

}
