/*
 * Changes nodes over time: startWithTarget binds a node and reads its present values, step turns
 * elapsed time into a fraction up to 1, and update writes the value for that fraction. Actions
 * with a relative change work out their end at each start, so a repeated one goes on from where
 * the node then is. Sequence, Spawn and Repeat call their children's update directly with
 * fractions rescaled to each child's length, while RepeatForever passes plain time to its child's
 * step. A callback may stop the tree that is running it, so these containers hold a reference to
 * themselves and check isStopped as they go.
 */
#include "engine/action/Action.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float lerp(float from, float to, float t)
{
    return from + (to - from) * t;
}

// Rounds instead of cutting off, so 0 to 255 at 0.5 gives 128. The result stays within a byte as
// long as t is between 0 and 1.
uint8_t lerpByte(uint8_t from, uint8_t to, float t)
{
    return static_cast<uint8_t>(std::lround(lerp(from, to, t)));
}

// The four weights add up to 1, so the path starts exactly at p0 and finishes exactly at path.end.
// At t = 0.5 they are 1/8, 3/8, 3/8 and 1/8: the control points pull the path without lying on it.
Point cubic(Point p0, const BezierPath& path, float t)
{
    const float u = 1 - t;
    const auto blend = [&](float a, float b, float c, float d) {
        return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
    };
    return {blend(p0.x, path.control1.x, path.control2.x, path.end.x),
            blend(p0.y, path.control1.y, path.control2.y, path.end.y)};
}

// Null entries are dropped, so a caller may pass an action that is only sometimes there.
std::vector<Ref<FiniteTimeAction>> collect(std::initializer_list<FiniteTimeAction*> actions)
{
    std::vector<Ref<FiniteTimeAction>> list;
    for (auto* action : actions)
        if (action)
            list.emplace_back(action);
    return list;
}

}

// Clearing the stopped mark lets the same action be started again, which Repeat and RepeatForever
// depend on.
void Action::startWithTarget(Node* target)
{
    target_ = target;
    stopped_ = false;
}

void Action::stop()
{
    stopped_ = true;
}

void Action::update(float) {}

void ActionInterval::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    elapsed_ = 0;
    stepped_ = false;
}

// The fraction is capped at 1, and a duration of 0 goes straight there without a division. With a
// duration of 0.5, two steps of 0.3 give 0.6 and then 1; the extra 0.1 is dropped.
void ActionInterval::step(float dt)
{
    stepped_ = true;
    elapsed_ += dt;
    update(duration_ > 0 ? std::min(1.0f, elapsed_ / duration_) : 1.0f);
}

void ActionInstant::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    done_ = false;
}

// `done_` is already set when update runs, because update may call out to other code. Inside a
// Sequence, Spawn or Repeat only update is called, so `done_` plays no part there.
void ActionInstant::step(float)
{
    done_ = true;
    update(1);
}

// --- Placement

MoveTo* MoveTo::create(float duration, Point end)
{
    return make<MoveTo>(duration, end);
}

void MoveTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->position();
}

// Each update sets a position worked out from the start, so anything else that moves the node
// meanwhile is overwritten.
void MoveTo::update(float t)
{
    if (auto* node = target())
        node->setPosition(Point(lerp(start_.x, end_.x, t), lerp(start_.y, end_.y, t)));
}

MoveBy* MoveBy::create(float duration, Point delta)
{
    return make<MoveBy>(duration, delta);
}

// The base must run first, since it reads `start_`. A move by 5 from 10 ends at 15, and started
// again from there it ends at 20.
void MoveBy::startWithTarget(Node* target)
{
    MoveTo::startWithTarget(target);
    end_ = start_ + delta_;
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY)
{
    return make<ScaleTo>(duration, scaleX, scaleY);
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    startX_ = target->scaleX();
    startY_ = target->scaleY();
}

void ScaleTo::update(float t)
{
    if (auto* node = target()) {
        node->setScaleX(lerp(startX_, endX_, t));
        node->setScaleY(lerp(startY_, endY_, t));
    }
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY)
{
    return make<ScaleBy>(duration, scaleX, scaleY);
}

// The change is a factor and not a sum: a scale of 2 by 1.5 ends at 3, and a scale of 0 stays 0.
void ScaleBy::startWithTarget(Node* target)
{
    ScaleTo::startWithTarget(target);
    endX_ = startX_ * byX_;
    endY_ = startY_ * byY_;
}

RotateTo* RotateTo::create(float duration, float degrees)
{
    return make<RotateTo>(duration, degrees);
}

void RotateTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->rotation();
}

// Turns straight through the numbers, not the shorter way round: 350 to 10 goes back through 340
// degrees.
void RotateTo::update(float t)
{
    if (auto* node = target())
        node->setRotation(lerp(start_, end_, t));
}

RotateBy* RotateBy::create(float duration, float degrees)
{
    return make<RotateBy>(duration, degrees);
}

void RotateBy::startWithTarget(Node* target)
{
    RotateTo::startWithTarget(target);
    end_ = start_ + by_;
}

BezierTo* BezierTo::create(float duration, BezierPath path)
{
    return make<BezierTo>(duration, path);
}

// update reads `absolute_` and not `path_`, which lets BezierBy put shifted points there while
// `path_` keeps the ones it was given.
void BezierTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->position();
    absolute_ = path_;
}

void BezierTo::update(float t)
{
    if (auto* node = target())
        node->setPosition(cubic(start_, absolute_, t));
}

BezierBy* BezierBy::create(float duration, BezierPath path)
{
    return make<BezierBy>(duration, path);
}

// Shifts all three points by the start and leaves `path_` alone, so a repeat does not add the
// shift twice.
void BezierBy::startWithTarget(Node* target)
{
    BezierTo::startWithTarget(target);
    absolute_ = {start_ + path_.control1, start_ + path_.control2, start_ + path_.end};
}

// --- Colour

FadeTo* FadeTo::create(float duration, uint8_t opacity)
{
    return make<FadeTo>(duration, opacity);
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->opacity();
}

void FadeTo::update(float t)
{
    if (auto* node = target())
        node->setOpacity(lerpByte(start_, end_, t));
}

FadeIn* FadeIn::create(float duration)
{
    return make<FadeIn>(duration);
}

// Replaces the opacity just read, so the fade begins at 0 even on a node that is fully visible.
void FadeIn::startWithTarget(Node* target)
{
    FadeTo::startWithTarget(target);
    start_ = 0;
}

FadeOut* FadeOut::create(float duration)
{
    return make<FadeOut>(duration);
}

// Likewise begins at 255, whatever the node's opacity was.
void FadeOut::startWithTarget(Node* target)
{
    FadeTo::startWithTarget(target);
    start_ = 255;
}

TintTo* TintTo::create(float duration, Color color)
{
    return make<TintTo>(duration, color);
}

void TintTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->color();
}

void TintTo::update(float t)
{
    if (auto* node = target())
        node->setColor({lerpByte(start_.r, end_.r, t), lerpByte(start_.g, end_.g, t), lerpByte(start_.b, end_.b, t)});
}

ProgressFromTo* ProgressFromTo::create(float duration, float from, float to)
{
    return make<ProgressFromTo>(duration, from, to);
}

// A target that has no percentage is left alone, without an error.
void ProgressFromTo::update(float t)
{
    if (auto* bar = dynamic_cast<PercentageTarget*>(target()))
        bar->setPercentage(lerp(from_, to_, t));
}

ProgressTo* ProgressTo::create(float duration, float to)
{
    return make<ProgressTo>(duration, to);
}

void ProgressTo::startWithTarget(Node* target)
{
    ProgressFromTo::startWithTarget(target);
    if (auto* bar = dynamic_cast<PercentageTarget*>(target))
        from_ = bar->percentage();
}

// --- Time and composition

DelayTime* DelayTime::create(float duration)
{
    return make<DelayTime>(duration);
}

namespace {

float totalDuration(const std::vector<Ref<FiniteTimeAction>>& actions)
{
    float total = 0;
    for (const auto& action : actions)
        total += action->duration();
    return total;
}

float longestDuration(const std::vector<Ref<FiniteTimeAction>>& actions)
{
    float longest = 0;
    for (const auto& action : actions)
        longest = std::max(longest, action->duration());
    return longest;
}

}

// The base is built before `actions_`, so the durations are summed before the list is moved away.
// Spawn's constructor relies on the same order.
Sequence::Sequence(std::vector<Ref<FiniteTimeAction>> actions)
    : ActionInterval(totalDuration(actions)), actions_(std::move(actions))
{}

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions)
{
    return make<Sequence>(collect(actions));
}

// The children are not started here. Each starts when its turn comes, so it reads the values that
// the one before it left on the node.
void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

// Only the child under way needs stopping: earlier ones were stopped as they finished, and later
// ones never started.
void Sequence::stop()
{
    if (currentStarted_ && current_ < actions_.size() && !actions_[current_]->isStopped())
        actions_[current_]->stop();
    ActionInterval::stop();
}

void Sequence::update(float t)
{
    const Ref<Action> self(this); // a callback may stop this sequence and drop the manager's reference
    const float now = t * duration();
    float offset = 0;
    for (size_t i = 0; i < current_; ++i)
        offset += actions_[i]->duration();
    // One update can finish several children, so a long frame skips none of them. With lengths
    // 0.2, 0 and 0.8, t = 0.5 finishes the first, runs the second, and gives the third (0.5 - 0.2)
    // / 0.8 = 0.375.
    while (current_ < actions_.size() && !isStopped()) {
        Node* node = target();
        if (!node)
            return;
        auto& action = actions_[current_];
        if (!currentStarted_) {
            action->startWithTarget(node);
            currentStarted_ = true;
        }
        const float length = action->duration();
        // At t = 1 every remaining child is finished regardless of this sum, so rounding in the
        // added lengths cannot leave the last one short.
        if (t < 1 && now < offset + length) {
            action->update(length > 0 ? (now - offset) / length : 1);
            return;
        }
        action->update(1);
        // If the child's callback stopped this sequence, stop() has already stopped the child, and
        // it is not stopped twice.
        if (!action->isStopped())
            action->stop();
        offset += length;
        ++current_;
        currentStarted_ = false;
    }
}

Spawn::Spawn(std::vector<Ref<FiniteTimeAction>> actions)
    : ActionInterval(longestDuration(actions)), actions_(std::move(actions))
{}

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions)
{
    return make<Spawn>(collect(actions));
}

// All children start together, so each reads the node as it was before any of them changed it.
void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    for (auto& action : actions_)
        action->startWithTarget(target);
}

void Spawn::stop()
{
    for (size_t i = 0; i < actions_.size(); ++i)
        if (!finished_[i])
            actions_[i]->stop();
    ActionInterval::stop();
}

void Spawn::update(float t)
{
    const Ref<Action> self(this);
    const float now = t * duration();
    for (size_t i = 0; i < actions_.size() && !isStopped(); ++i) {
        if (finished_[i])
            continue;
        const float length = actions_[i]->duration();
        // A child of length 0 ends on its first update, so the division below never sees 0. With
        // lengths 1 and 0.25, t = 0.5 finishes the second child and gives the first 0.5.
        const bool ends = t >= 1 || now >= length;
        actions_[i]->update(ends ? 1 : now / length);
        if (ends) {
            finished_[i] = true;
            actions_[i]->stop();
        }
    }
}

// The length is read from `action` right away, so it must not be null. A later change to the
// child's duration would not reach this total.
Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action->duration() * static_cast<float>(times)), action_(action), times_(times)
{}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times)
{
    return make<Repeat>(action, times);
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    done_ = 0;
    if (times_ > 0)
        action_->startWithTarget(target);
}

void Repeat::stop()
{
    if (done_ < times_)
        action_->stop();
    ActionInterval::stop();
}

void Repeat::update(float t)
{
    const Ref<Action> self(this);
    const float length = action_->duration();
    const float now = t * duration();
    // Counts the runs that should be over by now. With a length of 0.5, three runs and t = 0.8,
    // now is 1.2: two runs are over and the third gets (1.2 - 1.0) / 0.5 = 0.4. The end and a
    // length of 0 take all runs directly, which avoids dividing by 0 and losing the last run to
    // rounding.
    const auto passed = t >= 1 || length <= 0 ? times_ : std::min(times_, static_cast<unsigned>(now / length));
    // Every run that is due gets its final update, even when several fall into one frame, so
    // callbacks inside run the full number of times. Starting the child again makes it read the
    // node's new values.
    while (done_ < passed && !isStopped()) {
        action_->update(1);
        action_->stop();
        if (++done_ < times_ && target())
            action_->startWithTarget(target());
    }
    if (done_ < times_ && !isStopped())
        action_->update((now - static_cast<float>(done_) * length) / length);
}

RepeatForever* RepeatForever::create(FiniteTimeAction* action)
{
    return make<RepeatForever>(action);
}

void RepeatForever::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    action_->startWithTarget(target);
}

void RepeatForever::stop()
{
    action_->stop();
    Action::stop();
}

// The child is started again in the step that finishes it, and the time left over is dropped: a
// child of 0.5 stepped by 0.3 takes two steps, 0.6, for each round. Without the isStopped check, a
// callback that stops this action would see its child started again.
void RepeatForever::step(float dt)
{
    const Ref<Action> self(this);
    action_->step(dt);
    if (action_->isDone() && !isStopped() && target()) {
        action_->stop();
        action_->startWithTarget(target());
    }
}

// --- Instants

Show* Show::create()
{
    return make<Show>();
}

void Show::update(float)
{
    if (auto* node = target())
        node->setVisible(true);
}

Hide* Hide::create()
{
    return make<Hide>();
}

void Hide::update(float)
{
    if (auto* node = target())
        node->setVisible(false);
}

Place* Place::create(Point position)
{
    return make<Place>(position);
}

void Place::update(float)
{
    if (auto* node = target())
        node->setPosition(position_);
}

RemoveSelf* RemoveSelf::create()
{
    return make<RemoveSelf>();
}

void RemoveSelf::update(float)
{
    if (auto* node = target())
        node->removeFromParent(true);
}

CallFunc* CallFunc::create(Callback<> callback)
{
    return make<CallFunc>(std::move(callback));
}

void CallFunc::update(float)
{
    // The copy keeps the callable alive while it runs, even if the call leads to this action being
    // destroyed.
    const auto callback = callback_;
    callback();
}

CallFuncN* CallFuncN::create(Callback<Node*> callback)
{
    return make<CallFuncN>(std::move(callback));
}

void CallFuncN::update(float)
{
    // The reference keeps the node alive through the callback, even if that removes it from its
    // parent. Without a target the callback is skipped, whereas CallFunc calls its own regardless.
    const Ref<Node> node = target();
    const auto callback = callback_;
    if (node)
        callback(node);
}

}
