// The server's wall clock, which tests can stop and move.
#pragma once

#include <atomic>
#include <cstdint>

namespace localserver {

/// Epoch milliseconds. It follows the system clock until a test sets it; from then on it only moves when told.
class Clock {
public:
    int64_t nowMs() const;

    /// Stops the clock at `epochMs`.
    void set(int64_t epochMs);
    /// Moves the clock on by `ms`, stopping it first where it is.
    void advance(int64_t ms);
    /// Follows the system clock again.
    void release();
    bool stopped() const { return stopped_.load(); }

    static int64_t systemNowMs();

private:
    std::atomic<bool> stopped_{false};
    std::atomic<int64_t> stoppedAt_{0};
};

}
