// A stamina countdown: a clock and the minutes and seconds to the next point. No screen creates one.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

/// Ticks once a second while the player's stamina is below its maximum; at full stamina it shows "00:00" and stands.
class ZTimer : public engine::Node {
public:
    enum Direction { Down = 0, Up = 1 };
    static constexpr int kClockElement = 113016;
    static constexpr int kTextElement = 113017;

    static ZTimer* create();
    bool init();
    /// Starts showing `seconds`, counting in `direction`; at full stamina stops instead, and puts the stamina on the
    /// info bar.
    void setTimer(int direction, int seconds);
    /// One second: down or up, and the label redrawn; a value of 1 no longer changes.
    void timerUpdate(float dt);

    int seconds() const { return seconds_; }
    bool isStopped() const { return stopped_; }
    engine::Label* label() const { return label_; }

private:
    void build();
    void showTime();

    int direction_ = Down;
    int seconds_ = 0;
    engine::Ref<engine::Label> label_;
    engine::Ref<engine::Sprite> clock_;
    bool stopped_ = false;
};
