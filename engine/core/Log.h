// The log, and the record of content that was asked for and not found. Usable from any thread.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogKind { Info, Error, MissingContent };

using LogSink = std::function<void(LogKind, std::string_view line)>;

/// Replaces where lines go; an empty sink restores the default, which writes to standard error.
void setLogSink(LogSink sink);

void logLine(LogKind kind, std::string_view line);

template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args)
{
    logLine(LogKind::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args)
{
    logLine(LogKind::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs "missing <what>: <name>" for a frame, text, element, sound or other content that is absent or unreadable.
void logMissing(std::string_view what, std::string_view name);

}
