/*
 * Keeps the time at which the next frame is due and compares it with a clock in milliseconds. The
 * caller waits as long as millisecondsToWait says, then calls beginFrame, which moves the due time
 * on.
 */
#include "platform/desktop/FramePacer.h"

#include <SDL.h>

#include <algorithm>

namespace desktop {

FramePacer::FramePacer(double interval, std::function<double()> clock)
    : intervalMs_(interval * 1000), clock_(std::move(clock))
{}

double FramePacer::now() const
{
    if (clock_)
        return clock_();
    return static_cast<double>(SDL_GetPerformanceCounter()) * 1000 / static_cast<double>(SDL_GetPerformanceFrequency());
}

double FramePacer::millisecondsToWait() const
{
    return started_ ? std::max(0.0, due_ - now()) : 0;
}

float FramePacer::beginFrame()
{
    const double time = now();
    const double elapsed = started_ ? time - last_ : intervalMs_;
    due_ = started_ ? due_ + intervalMs_ : time + intervalMs_;
    // With an interval of 20, a frame due at 40 that starts at 45 leaves the next one due at 60.
    // If it starts at 70 instead, 60 has already passed, and the next is due at 90.
    if (due_ <= time)
        due_ = time + intervalMs_;
    started_ = true;
    last_ = time;
    return static_cast<float>(elapsed / 1000);
}

}
