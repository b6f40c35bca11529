// A source folder and an output folder for one test, and a run of the packer between them.
#pragma once

#include "tools/packer/core/Pack.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace packer::testing {

class PackFixture : public ::testing::Test {
protected:
    PackFixture();
    ~PackFixture() override;

    /// Writes a source file below the source folder, making its folders.
    void write(const std::filesystem::path& name, std::string_view text) const;
    PackReport pack(std::uint64_t toolStamp = 1) const { return packer::pack(source_, out_, {toolStamp}); }

    /// Every file of the output folder, by its path there, with its bytes.
    std::map<std::string, std::string> packed() const;
    std::string packedFile(const std::string& name) const;

    const std::filesystem::path& source() const { return source_; }
    const std::filesystem::path& out() const { return out_; }

private:
    std::filesystem::path root_;
    std::filesystem::path source_;
    std::filesystem::path out_;
};

/// The problems of a report, one "file:line: reason" a line, with the source folder cut from every path.
std::string problemsOf(const PackReport& report, const std::filesystem::path& source);

/// Bytes written as hex pairs, spaces ignored: "0a 00 ff".
std::string hexBytes(std::string_view hex);

}
