/*
 * Sends every line to the installed sink, or to standard error, one at a time.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex sinkMutex;
LogSink currentSink;

}

void setLogSink(LogSink sink)
{
    const std::lock_guard lock(sinkMutex);
    currentSink = std::move(sink);
}

void logLine(LogKind kind, std::string_view line)
{
    // Held while the sink runs, so a sink must not log or replace itself.
    const std::lock_guard lock(sinkMutex);
    if (currentSink)
        currentSink(kind, line);
    else
        std::fputs(fmt::format("{}\n", line).c_str(), stderr);
}

void logMissing(std::string_view what, std::string_view name)
{
    logLine(LogKind::MissingContent, fmt::format("missing {}: {}", what, name));
}

}
