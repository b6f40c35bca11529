/*
 * Keeps the settings as a sorted map of strings that load fills from the file, set changes in
 * memory and save writes back. What set refuses is what load could not read back as the same pair,
 * so a saved file gives the same values on the next run. The free functions choose the data folder
 * from two environment values.
 */
#include "platform/desktop/Settings.h"

#include "engine/core/Log.h"
#include "engine/file/Files.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>

namespace desktop {
namespace {

constexpr std::string_view kGameFolder = "hero-client";

bool storable(std::string_view text)
{
    return text.find_first_of("\r\n") == std::string_view::npos;
}

}

Settings Settings::load(std::filesystem::path file)
{
    Settings settings;
    settings.file_ = std::move(file);
    std::ifstream in(settings.file_);
    std::string line;
    while (std::getline(in, line)) {
        const auto equals = line.find('=');
        if (line.starts_with('#') || equals == std::string::npos || equals == 0)
            continue;
        // The split is at the first "=", so "a=b=c" gives the key "a" and the value "b=c"; of two
        // lines with the same key the later one wins.
        settings.values_[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return settings;
}

std::optional<std::string> Settings::get(std::string_view key) const
{
    const auto found = values_.find(key);
    if (found == values_.end())
        return std::nullopt;
    return found->second;
}

void Settings::set(const std::string& key, const std::string& value)
{
    if (key.empty() || key.find('=') != std::string::npos || key.starts_with('#') || !storable(key) || !storable(value))
        return;
    values_[key] = value;
}

bool Settings::save() const
{
    std::string text = "# The client's settings, one \"key=value\" a line.\n";
    for (const auto& [key, value] : values_)
        text += fmt::format("{}={}\n", key, value);
    if (engine::files::writeAtomically(file_.string(), text, 0600))
        return true;
    engine::logError("cannot write the settings to {}", file_.string());
    return false;
}

std::filesystem::path defaultDataDir(const char* xdgDataHome, const char* home)
{
    // A relative path counts as unset and falls through to the home folder.
    if (xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute())
        return std::filesystem::path(xdgDataHome) / kGameFolder;
    if (home && std::filesystem::path(home).is_absolute())
        return std::filesystem::path(home) / ".local/share" / kGameFolder;
    return {};
}

std::filesystem::path defaultDataDir()
{
    return defaultDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

}
