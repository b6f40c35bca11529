// A picture's one-line recipe: "PAINTER WxH key=value key=\"a text\" flag ...", and readers of its values that
// name the source line in every complaint.
#pragma once

#include "tools/packer/paint/Colour.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace packer {

class Recipe {
public:
    /// Throws SourceError at `file`:`line` when the line does not parse.
    static Recipe parse(std::string_view text, const std::filesystem::path& file, int line);

    const std::string& painter() const { return painter_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::map<std::string, std::string>& values() const { return values_; }
    const std::string& source() const { return source_; }
    const std::filesystem::path& file() const { return file_; }
    int line() const { return line_; }

    bool has(const std::string& key) const { return values_.contains(key); }
    std::string text(const std::string& key, std::string fallback = {}) const;
    double number(const std::string& key, double fallback) const;
    Colour colour(const std::string& key, Colour fallback) const;
    /// A flag is a bare word, or key=true / key=false.
    bool flag(const std::string& key) const;
    /// One of `choices`, or the first of them when the key is absent.
    std::string choice(const std::string& key, std::initializer_list<std::string_view> choices) const;

    [[noreturn]] void fail(const std::string& reason) const;

private:
    std::string painter_;
    int width_ = 0;
    int height_ = 0;
    std::map<std::string, std::string> values_;
    std::string source_;
    std::filesystem::path file_;
    int line_ = 0;
};

}
