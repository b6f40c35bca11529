// Plays the movements of one armature and reports its movement and frame events.
#pragma once

#include "engine/animation/AnimationData.h"
#include "engine/core/Callback.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Armature;

/// The numbers are those the game's handlers compare with.
enum class MovementEvent { Start = 0, Complete = 1, LoopComplete = 2 };

/// (armature, what happened, movement name).
using MovementHandler = Callback<Armature*, MovementEvent, const std::string&>;
/// (bone name, event text, the event's own frame, the frame playback has reached).
using FrameEventHandler = Callback<const std::string&, const std::string&, int, int>;

/// Advances with its armature's per-frame update, so it holds still while the armature is not running or is paused.
/// Every frame event that playback crosses fires once, in order, even when one long frame crosses several events or
/// whole loops. A handler may pause, play, jump, stop, remove the armature or unload its file: a pause holds the
/// remaining events back until `resume`, and a play, jump or stop drops the old run's remaining events.
class ArmatureAnimation {
public:
    explicit ArmatureAnimation(Armature& armature) : armature_(armature) {}
    ArmatureAnimation(const ArmatureAnimation&) = delete;
    ArmatureAnimation& operator=(const ArmatureAnimation&) = delete;

    bool hasMovement(std::string_view name) const;
    /// Starts a movement from its first frame, looping as the file says unless `loop` overrides it. Clears a pause.
    /// An unknown movement logs a missing-content line, changes nothing and gives false.
    bool play(std::string_view name, std::optional<bool> loop = std::nullopt);
    /// Goes to a frame of the current movement and plays on from there, also after a pause, stop or completion. The
    /// events between the old and the new place do not fire; those of the new frame do.
    void gotoAndPlay(int frame);
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    /// Ends the movement where it stands: no further events; only `play` or `gotoAndPlay` go on.
    void stop();

    /// A movement runs: not paused, stopped or complete.
    bool isPlaying() const { return movement_ && state_ == State::Playing && !paused_; }
    bool isPaused() const { return paused_; }
    /// A movement that does not loop has reached its end.
    bool isComplete() const { return state_ == State::Complete; }
    /// False until the first `play`; until then the armature draws nothing.
    bool hasPlayed() const { return movement_ != nullptr; }
    /// Empty before the first `play`.
    const std::string& currentMovement() const;
    int currentFrame() const;
    /// The length of the current movement in frames; 0 before the first `play`.
    int frameCount() const { return movement_ ? movement_->frames : 0; }
    bool isLooping() const { return loop_; }

    /// Multiplies the file's frame rate; negative counts as 0.
    void setSpeedScale(float scale) { speed_ = scale > 0 ? scale : 0; }
    float speedScale() const { return speed_; }

    void setMovementHandler(MovementHandler handler) { movementHandler_ = std::move(handler); }
    void setFrameEventHandler(FrameEventHandler handler) { frameHandler_ = std::move(handler); }

private:
    friend class Armature;
    enum class State { Playing, Complete, Stopped };

    /// Called by the armature's update with the frame time.
    void advance(float dt);
    void dispatch();
    bool interrupted(unsigned run) const;
    void hold(unsigned run, double frame);
    void fire(MovementEvent event);
    void show();

    Armature& armature_;
    const MovementData* movement_ = nullptr;
    bool loop_ = false;
    State state_ = State::Stopped;
    bool paused_ = false;
    bool startPending_ = false;
    double position_ = 0; ///< In frames from the start of the current pass.
    size_t nextEvent_ = 0;
    unsigned run_ = 0; ///< Grows with every play, jump and stop, so that a dispatch sees that its run has ended.
    float speed_ = 1;
    MovementHandler movementHandler_;
    FrameEventHandler frameHandler_;
};

}
