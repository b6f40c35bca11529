// Keeps the frames at a steady rate, whatever the monitor, and measures the frame time.
#pragma once

#include <cstdint>
#include <functional>

namespace desktop {

/// Frames are due at whole multiples of the interval. A frame that comes late moves the schedule instead of being
/// followed by a burst of catch-up frames.
class FramePacer {
public:
    /// `clock` gives milliseconds; by default SDL's.
    explicit FramePacer(double interval, std::function<double()> clock = {});

    /// Milliseconds until the next frame is due; zero when it already is.
    double millisecondsToWait() const;
    /// Starts a frame and returns the seconds since the one before. The first frame, and the first after `restart`,
    /// takes one interval.
    float beginFrame();
    /// After a pause in which no frame ran, as in the background.
    void restart() { started_ = false; }

private:
    double now() const;

    double intervalMs_;
    std::function<double()> clock_;
    bool started_ = false;
    double due_ = 0;
    double last_ = 0;
};

}
