/*
 * Turns the record of the last run into text and back. Loading fills a sorted map line by line and
 * serialising walks the same map, so equal contents give equal text. Lines of another kind are
 * skipped, which is how the leading '#' line passes through.
 */
#include "tools/packer/core/Manifest.h"

#include <fstream>
#include <sstream>

namespace packer {

// Lines of "job KEY FINGERPRINT", each followed by its "out PATH" lines. Keys and paths hold no spaces.
Manifest Manifest::load(const std::filesystem::path& file)
{
    Manifest manifest;
    std::ifstream in(file);
    std::string line;
    Entry* current = nullptr;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind, first, second;
        words >> kind >> first >> second;
        if (kind == "job" && !first.empty() && !second.empty()) {
            // The pointer tells which job the 'out' lines belong to. It stays valid while later
            // jobs are added, since inserting into a std::map does not move its entries.
            current = &manifest.entries_[first];
            current->fingerprint = second;
        } else if (kind == "out" && current != nullptr && !first.empty()) {
            current->outputs.push_back(first);
        }
    }
    return manifest;
}

std::string Manifest::serialise() const
{
    std::string text = "# Made by the packer: what each job last made, and from what.\n";
    for (const auto& [key, entry] : entries_) {
        text += fmt::format("job {} {}\n", key, entry.fingerprint);
        for (const std::string& output : entry.outputs)
            text += fmt::format("out {}\n", output);
    }
    return text;
}

const Manifest::Entry* Manifest::find(const std::string& key) const
{
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

}
