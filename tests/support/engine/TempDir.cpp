/*
 * Makes a uniquely named folder in the system's temporary directory and removes it with its
 * contents on destruction.
 */
#include "tests/support/engine/TempDir.h"

#include <cstdlib>
#include <fstream>

namespace support {

TempDir::TempDir()
{
    std::string pattern = std::filesystem::temp_directory_path() / "hero-client-XXXXXX";
    // `mkdtemp` replaces the X's in place, so `pattern` holds the real name afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempDir::~TempDir()
{
    // Taking the error code keeps a failed removal from throwing in the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempDir::write(const std::filesystem::path& name, std::string_view bytes) const
{
    auto file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

}
