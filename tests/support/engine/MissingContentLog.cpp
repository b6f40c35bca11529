/*
 * Listens to the engine's log for the length of a test. Missing content is collected silently and
 * other lines are echoed to stderr and kept; at the end each miss that was not expected fails the
 * test. The lists are shared with whichever thread logs, so they are read and written under the
 * mutex.
 */
#include "tests/support/engine/MissingContentLog.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace support {
namespace {

// Must match the engine's own wording exactly, since misses are compared as whole lines: "image"
// and "a.png" give "missing image: a.png".
std::string line(std::string_view what, std::string_view name)
{
    return fmt::format("missing {}: {}", what, name);
}

}

MissingContentLog::MissingContentLog()
{
    engine::setLogSink([this](engine::LogKind kind, std::string_view text) {
        const std::lock_guard lock(mutex_);
        if (kind != engine::LogKind::MissingContent) {
            std::fputs(fmt::format("{}\n", text).c_str(), stderr);
            lines_.emplace_back(text);
            return;
        }
        misses_.emplace_back(text);
    });
}

MissingContentLog::~MissingContentLog()
{
    // Unhooked first, so that no log line reaches an object that is going away.
    engine::setLogSink({});
    check();
}

std::vector<std::string> MissingContentLog::lines() const
{
    const std::lock_guard lock(mutex_);
    return lines_;
}

void MissingContentLog::expect(std::string_view what, std::string_view name)
{
    const std::lock_guard lock(mutex_);
    expected_.push_back(line(what, name));
}

std::vector<std::string> MissingContentLog::misses() const
{
    const std::lock_guard lock(mutex_);
    return misses_;
}

// One expectation covers the same miss however often it occurs, and an expected miss that never
// came is no failure.
std::vector<std::string> MissingContentLog::unexpected() const
{
    const std::lock_guard lock(mutex_);
    std::vector<std::string> left;
    std::copy_if(misses_.begin(), misses_.end(), std::back_inserter(left), [this](const std::string& miss) {
        return std::find(expected_.begin(), expected_.end(), miss) == expected_.end();
    });
    return left;
}

bool MissingContentLog::saw(std::string_view what, std::string_view name) const
{
    const std::lock_guard lock(mutex_);
    return std::find(misses_.begin(), misses_.end(), line(what, name)) != misses_.end();
}

void MissingContentLog::check()
{
    // unexpected() takes the lock itself, so it has to finish before the lock below.
    for (const auto& miss : unexpected())
        ADD_FAILURE() << "unexpected " << miss;
    const std::lock_guard lock(mutex_);
    misses_.clear();
}

}
