/*
 * Keeps a fractional frame position in one movement and moves it on with each update. `advance`
 * adds the elapsed frames, `dispatch` fires what was crossed and wraps or completes the movement,
 * and `show` poses the bones. Handlers run in the middle of this and may call back in. So `play`,
 * `gotoAndPlay` and `stop` each raise `run_`, and a changed value tells the interrupted code that
 * the position and event index are no longer its own.
 */
#include "engine/animation/ArmatureAnimation.h"

#include "engine/animation/Armature.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Frame positions add up fractions such as 0.4 each frame; an event counts as reached this close before its frame.
constexpr double kReached = 1e-4;

const std::string kNoMovement;

}

bool ArmatureAnimation::hasMovement(std::string_view name) const
{
    return armature_.data().findMovement(name) != nullptr;
}

bool ArmatureAnimation::play(std::string_view name, std::optional<bool> loop)
{
    const MovementData* movement = armature_.data().findMovement(name);
    if (!movement) {
        logMissing("movement", fmt::format("{} of {}", name, armature_.stem()));
        return false;
    }
    movement_ = movement;
    loop_ = loop.value_or(movement->loop);
    state_ = State::Playing;
    paused_ = false;
    // The start event waits for the next `advance`, while the first pose is shown at once.
    startPending_ = true;
    position_ = 0;
    nextEvent_ = 0;
    ++run_;
    show();
    return true;
}

void ArmatureAnimation::gotoAndPlay(int frame)
{
    if (!movement_)
        return;
    frame = std::clamp(frame, 0, movement_->frames - 1);
    const auto& events = movement_->events;
    position_ = frame;
    // Finds the first event at or after the target: with events at 3, 5, 5 and 8, a jump to 5
    // gives index 1, so both events of frame 5 still fire.
    nextEvent_ = static_cast<size_t>(std::lower_bound(events.begin(), events.end(), frame,
                                                      [](const FrameEventData& e, int f) { return e.frame < f; }) -
                                     events.begin());
    state_ = State::Playing;
    paused_ = false;
    ++run_;
    show();
}

void ArmatureAnimation::stop()
{
    if (!movement_)
        return;
    state_ = State::Stopped;
    paused_ = false;
    ++run_;
}

const std::string& ArmatureAnimation::currentMovement() const
{
    return movement_ ? movement_->name : kNoMovement;
}

int ArmatureAnimation::currentFrame() const
{
    if (!movement_)
        return 0;
    // Within one long frame the earlier passes of a loop report the frame that the last pass reaches.
    const double frames = movement_->frames;
    const double position = loop_ ? std::fmod(position_ + kReached, frames) : position_ + kReached;
    return std::clamp(static_cast<int>(std::floor(position)), 0, movement_->frames - 1);
}

void ArmatureAnimation::advance(float dt)
{
    if (!isPlaying())
        return;
    // A handler may drop the last other reference to the armature, which owns this object; this
    // one keeps both alive until the call ends.
    const Ref<Armature> keep(&armature_);
    position_ += static_cast<double>(dt) * armature_.data().fps * speed_;
    const unsigned run = run_;
    dispatch();
    if (run == run_)
        show();
}

bool ArmatureAnimation::interrupted(unsigned run) const
{
    return run != run_ || paused_ || !armature_.timersActive();
}

void ArmatureAnimation::hold(unsigned run, double frame)
{
    // Paused from inside a handler: the pose waits at the moment of the event, and the events after it wait for the
    // next update after the pause ends.
    if (run == run_)
        position_ = std::min(position_, frame);
}

void ArmatureAnimation::dispatch()
{
    const unsigned run = run_;
    if (startPending_) {
        startPending_ = false;
        fire(MovementEvent::Start);
        if (interrupted(run))
            return hold(run, 0);
    }
    const MovementData& movement = *movement_;
    while (true) {
        while (nextEvent_ < movement.events.size() && movement.events[nextEvent_].frame <= position_ + kReached) {
            // The index moves on before the call, so that a pause does not fire this event again
            // and a `play` in the handler can reset the index undisturbed.
            const FrameEventData& event = movement.events[nextEvent_++];
            // Called through a copy, since the handler may set another one while it runs.
            const auto handler = frameHandler_;
            handler(event.bone, event.name, event.frame, currentFrame());
            if (interrupted(run))
                return hold(run, event.frame);
        }
        if (position_ + kReached < movement.frames)
            return;
        if (!loop_) {
            position_ = movement.frames - 1;
            state_ = State::Complete;
            return fire(MovementEvent::Complete);
        }
        // With 10 frames and a position of 23.4, two wraps leave 3.4, and each pass fires its own
        // events. The floor at 0 serves a wrap made just short of the end, such as at 9.99995.
        position_ = std::max(0.0, position_ - movement.frames);
        nextEvent_ = 0;
        fire(MovementEvent::LoopComplete);
        if (interrupted(run))
            return hold(run, 0);
    }
}

void ArmatureAnimation::fire(MovementEvent event)
{
    const auto handler = movementHandler_;
    handler(&armature_, event, movement_->name);
}

void ArmatureAnimation::show()
{
    // The last frame is held until the position reaches the full length: 9.4 of 10 frames still
    // shows frame 9.
    armature_.showPose(movement_, std::min(position_, static_cast<double>(movement_->frames - 1)));
}

}
