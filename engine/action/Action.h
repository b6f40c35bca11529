// Actions change a node over time. All are linear. Run them with `Node::runAction`.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <initializer_list>
#include <vector>

namespace engine {

class Node;

class Action : public Object {
public:
    /// Called when the action starts on a node; a repeated action starts again this way.
    virtual void startWithTarget(Node* target);
    /// Called once when the action ends or is stopped.
    virtual void stop();
    virtual bool isDone() const = 0;
    /// Advances by the frame time.
    virtual void step(float dt) = 0;
    /// Shows the state at fraction `t` (0..1) of the way.
    virtual void update(float t);

    Node* target() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }
    bool isStopped() const { return stopped_; }

protected:
    Weak<Node> target_;

private:
    int tag_ = -1;
    bool stopped_ = false;
};

/// An action with a length in seconds.
class FiniteTimeAction : public Action {
public:
    float duration() const { return duration_; }

protected:
    explicit FiniteTimeAction(float duration) : duration_(duration < 0 ? 0 : duration) {}
    float duration_;
};

/// Runs over its duration; a zero duration completes on the first step.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return elapsed_ >= duration_ && stepped_; }
    void step(float dt) override;
    float elapsed() const { return elapsed_; }

protected:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}

private:
    float elapsed_ = 0;
    bool stepped_ = false;
};

/// Happens at once, on the first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return done_; }
    void step(float dt) override;

protected:
    ActionInstant() : FiniteTimeAction(0) {}

private:
    bool done_ = false;
};

// --- Placement

class MoveTo : public ActionInterval {
public:
    MoveTo(float duration, Point end) : ActionInterval(duration), end_(end) {}
    static MoveTo* create(float duration, Point end);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Point start_;
    Point end_;
};

class MoveBy : public MoveTo {
public:
    MoveBy(float duration, Point delta) : MoveTo(duration, {}), delta_(delta) {}
    static MoveBy* create(float duration, Point delta);
    void startWithTarget(Node* target) override;

private:
    Point delta_;
};

class ScaleTo : public ActionInterval {
public:
    ScaleTo(float duration, float scaleX, float scaleY) : ActionInterval(duration), endX_(scaleX), endY_(scaleY) {}
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float startX_ = 1, startY_ = 1, endX_, endY_;
};

class ScaleBy : public ScaleTo {
public:
    ScaleBy(float duration, float scaleX, float scaleY) : ScaleTo(duration, scaleX, scaleY), byX_(scaleX), byY_(scaleY)
    {}
    static ScaleBy* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;

private:
    float byX_, byY_;
};

class RotateTo : public ActionInterval {
public:
    RotateTo(float duration, float degrees) : ActionInterval(duration), end_(degrees) {}
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float start_ = 0;
    float end_;
};

class RotateBy : public RotateTo {
public:
    RotateBy(float duration, float degrees) : RotateTo(duration, 0), by_(degrees) {}
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;

private:
    float by_;
};

/// A cubic Bézier path from the start through two control points to the end.
struct BezierPath {
    Point control1;
    Point control2;
    Point end;
};

class BezierTo : public ActionInterval {
public:
    BezierTo(float duration, BezierPath path) : ActionInterval(duration), path_(path) {}
    static BezierTo* create(float duration, BezierPath path);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Point start_;
    BezierPath path_;
    BezierPath absolute_;
};

/// The control points and the end are offsets from the start.
class BezierBy : public BezierTo {
public:
    using BezierTo::BezierTo;
    static BezierBy* create(float duration, BezierPath path);
    void startWithTarget(Node* target) override;
};

// --- Colour

class FadeTo : public ActionInterval {
public:
    FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), end_(opacity) {}
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    uint8_t start_ = 255;
    uint8_t end_;
};

/// From transparent to full.
class FadeIn : public FadeTo {
public:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
    static FadeIn* create(float duration);
    void startWithTarget(Node* target) override;
};

/// From full to transparent, whatever the opacity was.
class FadeOut : public FadeTo {
public:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
    static FadeOut* create(float duration);
    void startWithTarget(Node* target) override;
};

class TintTo : public ActionInterval {
public:
    TintTo(float duration, Color color) : ActionInterval(duration), end_(color) {}
    static TintTo* create(float duration, Color color);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color start_;
    Color end_;
};

/// Anything with a percentage, such as a progress bar.
class PercentageTarget {
public:
    virtual void setPercentage(float percent) = 0;
    virtual float percentage() const = 0;

protected:
    ~PercentageTarget() = default;
};

class ProgressFromTo : public ActionInterval {
public:
    ProgressFromTo(float duration, float from, float to) : ActionInterval(duration), from_(from), to_(to) {}
    static ProgressFromTo* create(float duration, float from, float to);
    void update(float t) override;

protected:
    float from_;
    float to_;
};

class ProgressTo : public ProgressFromTo {
public:
    ProgressTo(float duration, float to) : ProgressFromTo(duration, 0, to) {}
    static ProgressTo* create(float duration, float to);
    void startWithTarget(Node* target) override;
};

// --- Time and composition

class DelayTime : public ActionInterval {
public:
    explicit DelayTime(float duration) : ActionInterval(duration) {}
    static DelayTime* create(float duration);
};

/// Runs its actions one after another. A long frame completes every action it passes, in order.
class Sequence : public ActionInterval {
public:
    explicit Sequence(std::vector<Ref<FiniteTimeAction>> actions);
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<Ref<FiniteTimeAction>> actions_;
    size_t current_ = 0;
    bool currentStarted_ = false;
};

/// Runs its actions together; it lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    explicit Spawn(std::vector<Ref<FiniteTimeAction>> actions);
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<Ref<FiniteTimeAction>> actions_;
    std::vector<bool> finished_;
};

/// Runs an action a number of times.
class Repeat : public ActionInterval {
public:
    Repeat(FiniteTimeAction* action, unsigned times);
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Ref<FiniteTimeAction> action_;
    unsigned times_;
    unsigned done_ = 0;
};

class RepeatForever : public Action {
public:
    explicit RepeatForever(FiniteTimeAction* action) : action_(action) {}
    static RepeatForever* create(FiniteTimeAction* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    void step(float dt) override;

private:
    Ref<FiniteTimeAction> action_;
};

// --- Instants

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
};

class Place : public ActionInstant {
public:
    explicit Place(Point position) : position_(position) {}
    static Place* create(Point position);
    void update(float t) override;

private:
    Point position_;
};

/// Removes the node from its parent, with clean-up.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    void update(float t) override;
};

/// Calls back; the callback may remove the node or stop this action.
class CallFunc : public ActionInstant {
public:
    explicit CallFunc(Callback<> callback) : callback_(std::move(callback)) {}
    static CallFunc* create(Callback<> callback);
    void update(float t) override;

private:
    Callback<> callback_;
};

/// Calls back with the node that runs the action.
class CallFuncN : public ActionInstant {
public:
    explicit CallFuncN(Callback<Node*> callback) : callback_(std::move(callback)) {}
    static CallFuncN* create(Callback<Node*> callback);
    void update(float t) override;

private:
    Callback<Node*> callback_;
};

}
