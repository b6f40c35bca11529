// What the last good run made: per job, the fingerprint of its inputs and the files it wrote.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace packer {

class Manifest {
public:
    struct Entry {
        std::string fingerprint;
        std::vector<std::string> outputs;
    };

    static constexpr const char* kFileName = ".packer-manifest";

    /// An unreadable or missing manifest is an empty one: everything is made again.
    static Manifest load(const std::filesystem::path& file);
    std::string serialise() const;

    const Entry* find(const std::string& key) const;
    void set(const std::string& key, Entry entry) { entries_[key] = std::move(entry); }
    const std::map<std::string, Entry>& entries() const { return entries_; }

private:
    std::map<std::string, Entry> entries_;
};

}
