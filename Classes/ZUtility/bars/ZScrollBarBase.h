// A value bar: a background picture, a fill that shows a fraction, and for some kinds a frame on top.
#pragma once

#include "engine/core/Callback.h"
#include "engine/render/ProgressBar.h"
#include "engine/scene/Node.h"

#include <string>

/// The pictures of one kind of bar and the way its fill runs.
struct ZScrollBarLook {
    std::string sheet;
    std::string background;
    std::string fill;
    /// Empty for the kinds without a frame.
    std::string frame;
    /// Fills from the bottom edge instead of the left one.
    bool vertical = false;
    /// How far the fill sits above the other pictures.
    float fillRaise = 0;
};

/// The pictures sit centred on the bar's origin, and the bar is scaled so that its reference picture (the frame, or
/// the background of kinds without one) has the size the bar was made at. A missing picture is left out.
class ZScrollBarBase : public engine::Node {
public:
    /// Shows `fraction` (held to 0..1) at once, or runs the fill from what it shows to it in 0.2 s and then calls
    /// `done` with the fill. A new animated call restarts the run, so only the last callback runs; a call without
    /// animation leaves a running one alone.
    virtual void percentValue(float fraction, bool animate = false, engine::Callback<engine::Node*> done = {}) = 0;

    /// The fill, or null when its picture is missing.
    engine::ProgressBar* fill() const { return fill_; }

    void build(const ZScrollBarLook& look, engine::Size size);

    static constexpr float kAnimationSeconds = 0.2f;

protected:
    /// Shows a percentage of the fill picture, as `percentValue` describes.
    void showPercent(float percent, bool animate, engine::Callback<engine::Node*> done);

private:
    engine::Ref<engine::ProgressBar> fill_;
};

/// The bars whose fill shows the fraction as it is.
class ZPlainScrollBar : public ZScrollBarBase {
public:
    void percentValue(float fraction, bool animate = false, engine::Callback<engine::Node*> done = {}) override;
};
