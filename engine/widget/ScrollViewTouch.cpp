// The scroll view's dragging, and the flings, bounces and animations that move it frame by frame.
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Visibility.h"

#include <cmath>

namespace engine {
namespace {

// The finger travels this far, in the view's points, before the container follows it: a shorter touch is a tap.
constexpr float kDragThreshold = 8;
// Per frame a fling keeps this much of its speed, and much less beyond an end.
constexpr float kFlingKeep = 0.95f;
constexpr float kOverscrollKeep = 0.5f;
constexpr float kStopSpeed = 0.5f;
// Beyond an end the container follows the finger at this fraction of its movement.
constexpr float kOverscrollDrag = 0.5f;
// Per frame a bounce closes this fraction of the way back.
constexpr float kBounceStep = 0.25f;
constexpr float kBounceDone = 0.5f;
// A release this many frames after the last move is a stop, not a fling.
constexpr unsigned long kFlingFrames = 2;

// Beyond an end the container moves at a fraction of the finger's speed: finger travel maps to offsets through this.
float elastic(float offset, float step, float low, float high)
{
    const float finger = offset < low    ? low - (low - offset) / kOverscrollDrag
                         : offset > high ? high + (offset - high) / kOverscrollDrag
                                         : offset;
    const float moved = finger + step;
    return moved < low    ? low - (low - moved) * kOverscrollDrag
           : moved > high ? high + (moved - high) * kOverscrollDrag
                          : moved;
}

Point perAxis(Point a, Point b)
{
    return {a.x * b.x, a.y * b.y};
}

unsigned long currentFrame()
{
    return Director::instance().frameCount();
}

}

bool ScrollView::onTouchBegan(Touch& touch)
{
    if (!touchEnabled_ || touchId_ >= 0 || !isShownWithParents(*this) || !isPointInView(touch.location))
        return false;
    stopScrolling();
    touchId_ = touch.id;
    dragging_ = false;
    touchMoved_ = false;
    velocity_ = {};
    return true;
}

void ScrollView::onTouchMoved(Touch& touch)
{
    if (touch.id != touchId_)
        return;
    const Point axis = axes();
    const Point delta = perAxis(convertToNodeSpace(touch.location) - convertToNodeSpace(touch.previous), axis);
    if (!dragging_) {
        const Point travel = perAxis(convertToNodeSpace(touch.location) - convertToNodeSpace(touch.start), axis);
        if (travel.length() <= kDragThreshold)
            return;
        dragging_ = true;
        touchMoved_ = true;
    }
    const Point offset = contentOffset();
    const Point low = minContainerOffset();
    const Point high = maxContainerOffset();
    const Point next = bounceable_ ? Point(axis.x > 0 ? elastic(offset.x, delta.x, low.x, high.x) : offset.x,
                                           axis.y > 0 ? elastic(offset.y, delta.y, low.y, high.y) : offset.y)
                                   : clamped(offset + delta);
    // Moves within one frame add up, so that the fling speed is per frame.
    velocity_ = lastMoveFrame_ == currentFrame() ? velocity_ + (next - offset) : next - offset;
    lastMoveFrame_ = currentFrame();
    moveContainer(next);
}

void ScrollView::onTouchEnded(Touch& touch)
{
    if (touch.id != touchId_)
        return;
    if (dragging_ && currentFrame() - lastMoveFrame_ > kFlingFrames)
        velocity_ = {};
    released();
}

void ScrollView::onTouchCancelled(Touch& touch)
{
    if (touch.id != touchId_)
        return;
    velocity_ = {};
    released();
}

void ScrollView::released()
{
    const bool wasDragging = dragging_;
    touchId_ = -1;
    dragging_ = false;
    if (wasDragging && velocity_.length() > kStopSpeed)
        startMotion(Motion::Fling);
    else if (outOfRange(contentOffset()))
        startMotion(Motion::Bounce);
}

// --- Frame by frame

void ScrollView::startMotion(Motion motion)
{
    motion_ = motion;
    scheduleTimer(kStepTimer, [this](float dt) { step(dt); });
}

void ScrollView::stopScrolling()
{
    motion_ = Motion::None;
    velocity_ = {};
    unscheduleTimer(kStepTimer);
}

void ScrollView::step(float dt)
{
    switch (motion_) {
    case Motion::Fling: stepFling(); break;
    case Motion::Bounce: stepBounce(); break;
    case Motion::Animate: {
        animateElapsed_ += dt;
        const float t = animateDuration_ > 0 ? std::min(animateElapsed_ / animateDuration_, 1.0f) : 1;
        if (t >= 1)
            stopScrolling();
        moveContainer(animateFrom_ + (animateTo_ - animateFrom_) * t);
        break;
    }
    case Motion::None: stopScrolling(); break;
    }
}

void ScrollView::stepFling()
{
    const Point offset = contentOffset();
    Point next = offset + velocity_;
    const Point inside = clamped(next);
    if (!bounceable_) {
        if (inside.x != next.x)
            velocity_.x = 0;
        if (inside.y != next.y)
            velocity_.y = 0;
        next = inside;
    }
    velocity_.x *= inside.x != next.x ? kOverscrollKeep : kFlingKeep;
    velocity_.y *= inside.y != next.y ? kOverscrollKeep : kFlingKeep;
    if (velocity_.length() <= kStopSpeed) {
        velocity_ = {};
        motion_ = outOfRange(next) ? Motion::Bounce : Motion::None;
        if (motion_ == Motion::None)
            unscheduleTimer(kStepTimer);
    }
    moveContainer(next);
}

void ScrollView::stepBounce()
{
    const Point offset = contentOffset();
    const Point target = clamped(offset);
    Point next = offset + (target - offset) * kBounceStep;
    if ((target - next).length() <= kBounceDone) {
        next = target;
        stopScrolling();
    }
    moveContainer(next);
}

}
