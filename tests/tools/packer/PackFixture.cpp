/*
 * Gives each test a temporary root with a content folder for sources and an out folder for
 * results, and deletes the root when the test ends. Tests write sources, run the packer and read
 * the results back as bytes, so whole output folders can be compared as maps. The two free
 * functions put reports and expected bytes into a form that does not depend on where the root
 * lies.
 */
#include "tests/tools/packer/PackFixture.h"

#include "tools/packer/core/Files.h"

#include <cstdlib>
#include <fstream>

namespace packer::testing {

namespace fs = std::filesystem;

PackFixture::PackFixture()
{
    std::string pattern = (fs::temp_directory_path() / "packer-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so pattern must be a writable string and holds the
    // real path afterwards.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder");
    root_ = pattern;
    source_ = root_ / "content";
    out_ = root_ / "out";
    fs::create_directories(source_);
}

PackFixture::~PackFixture()
{
    // Taking an error code keeps remove_all from throwing a filesystem error out of a destructor,
    // which would end the whole test program.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

void PackFixture::write(const fs::path& name, std::string_view text) const
{
    fs::create_directories((source_ / name).parent_path());
    // Binary mode keeps newlines as given, and an existing file is replaced, which is how tests
    // change a source.
    std::ofstream(source_ / name, std::ios::binary) << text;
}

std::map<std::string, std::string> PackFixture::packed() const
{
    std::map<std::string, std::string> files;
    // The constructor does not make the output folder, so a first run that fails may leave none;
    // that counts as an empty pack.
    if (!fs::exists(out_))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(out_)) {
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), out_).string()] = readFile(entry.path());
    }
    return files;
}

std::string PackFixture::packedFile(const std::string& name) const
{
    return readFile(out_ / name);
}

std::string problemsOf(const PackReport& report, const fs::path& source)
{
    std::string text;
    std::string prefix = source.string() + "/";
    for (const Problem& problem : report.problems) {
        std::string line = problem.text();
        // One line can name two files, as when a key is already given elsewhere, so every
        // occurrence is cut.
        for (auto at = line.find(prefix); at != std::string::npos; at = line.find(prefix))
            line.erase(at, prefix.size());
        text += line + "\n";
    }
    return text;
}

std::string hexBytes(std::string_view hex)
{
    std::string bytes;
    std::string digits;
    for (char c : hex) {
        if (c == ' ' || c == '\n')
            continue;
        // Digits pair up across spaces, so grouping is free: "0a00 00" and "0a 0000" give the same
        // three bytes.
        digits += c;
        if (digits.size() == 2) {
            bytes += static_cast<char>(std::stoi(digits, nullptr, 16));
            digits.clear();
        }
    }
    return bytes;
}

}
