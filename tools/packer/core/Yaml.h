// One YAML source and the readers that name its file and line in every complaint.
#pragma once

#include "tools/packer/core/Problems.h"

#include <yaml-cpp/yaml.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace packer {

class YamlFile {
public:
    /// Reads and parses the file; a syntax error becomes a SourceError at its line.
    static YamlFile load(const std::filesystem::path& path);
    static YamlFile parse(const std::filesystem::path& path, const std::string& text);

    const std::filesystem::path& path() const { return path_; }
    const YAML::Node& root() const { return root_; }

    /// The 1-based line where `node` starts.
    static int lineOf(const YAML::Node& node) { return node.Mark().line + 1; }

    [[noreturn]] void fail(const YAML::Node& at, const std::string& reason) const;

    std::int64_t integer(const YAML::Node& node, std::int64_t min, std::int64_t max) const;
    double number(const YAML::Node& node) const;
    std::string text(const YAML::Node& node) const;
    bool flag(const YAML::Node& node) const;

    /// A child of a map that must be there.
    YAML::Node need(const YAML::Node& map, const char* key) const;
    /// Also refuses a key given twice, which YAML readers would otherwise resolve silently.
    void needMap(const YAML::Node& node, std::string_view what) const;
    void needList(const YAML::Node& node, std::string_view what) const;

    /// Fails at the first key of `map` that is not one of `allowed`, so that a misspelt key is not ignored.
    void onlyKeys(const YAML::Node& map, std::initializer_list<std::string_view> allowed) const;

private:
    std::filesystem::path path_;
    YAML::Node root_;
};

}
