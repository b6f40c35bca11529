// The values that the client remembers from run to run, in a small text file in the data folder: "key=value" lines.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace desktop {

class Settings {
public:
    /// Reads the file; a missing one gives no values, and lines that are not "key=value" are skipped.
    static Settings load(std::filesystem::path file);

    std::optional<std::string> get(std::string_view key) const;
    /// Keys and values may hold no line breaks, and keys no "="; such a value is not stored.
    void set(const std::string& key, const std::string& value);

    /// Replaces the file whole, so that it is never half written. False, and a log line, when that fails.
    bool save() const;

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    std::map<std::string, std::string, std::less<>> values_;
};

/// The folder for the game's files under a user's data folder: $XDG_DATA_HOME when it is an absolute path, else
/// ~/.local/share. Empty when neither is known.
std::filesystem::path defaultDataDir(const char* xdgDataHome, const char* home);

/// `defaultDataDir` for this process's environment.
std::filesystem::path defaultDataDir();

}
