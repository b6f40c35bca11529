/*
 * Runs the nodes' per-frame updates and their interval timers from one `update` call. It walks the
 * updates in priority order, then the timers target by target through `runTimer`. Callbacks may
 * change the schedule in mid-walk, so `walking_` diverts new timers to `added_` and postpones
 * sorting, while removal only sets `dead`. After both walks `update` erases the dead entries,
 * sorts if needed and moves the added timers into `timers_`.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

namespace engine {

void Scheduler::scheduleUpdate(Node* target, int priority)
{
    // The weak target is tested as well as the address, since a new node may reuse that of a dead
    // one.
    const auto found = std::find_if(updates_.begin(), updates_.end(), [target](const Update& update) {
        return update.key == target && !update.dead && update.target;
    });
    if (found != updates_.end()) {
        if (found->priority == priority)
            return;
        found->priority = priority;
    } else {
        updates_.push_back({target, Weak<Node>(target), priority, false});
    }
    // Sorting during a walk would shift the walk's index; the walk sorts when it ends.
    if (walking_)
        updatesUnsorted_ = true;
    else
        sortUpdates();
}

void Scheduler::sortUpdates()
{
    // Stable, so that equal priorities keep their order of scheduling.
    std::stable_sort(updates_.begin(), updates_.end(),
                     [](const Update& a, const Update& b) { return a.priority < b.priority; });
    updatesUnsorted_ = false;
}

void Scheduler::unscheduleUpdate(Node* target)
{
    // Only marks the entry, because erasing would shift the walk's index. Scheduling again appends
    // a fresh entry behind its equals.
    for (auto& update : updates_)
        if (update.key == target)
            update.dead = true;
}

bool Scheduler::hasUpdate(const Node* target) const
{
    return std::any_of(updates_.begin(), updates_.end(),
                       [&](const Update& update) { return update.key == target && !update.dead && update.target; });
}

Scheduler::Timer* Scheduler::findTimer(const Node* target, const TimerKey& key)
{
    if (auto* timers = timers_.find(target)) {
        for (auto& timer : timers->list)
            if (!timer.dead && timer.key == key)
                return &timer;
    }
    // Timers scheduled during the current walk are still here, and can be re-armed or dropped
    // before they first run.
    for (auto& [owner, timer] : added_)
        if (owner.get() == target && !timer.dead && timer.key == key)
            return &timer;
    return nullptr;
}

void Scheduler::schedule(Node* target, TimerKey key, std::function<void(float)> function, float interval,
                         unsigned repeat, float delay)
{
    if (auto* timer = findTimer(target, key)) {
        timer->function = std::move(function);
        timer->interval = interval;
        timer->repeat = repeat;
        timer->delay = delay;
        timer->elapsed = 0;
        timer->fired = 0;
        timer->started = false;
        return;
    }
    Timer timer{std::move(key), std::move(function), interval, repeat, delay};
    // Growing the target's list now could move the timer that `runTimer` is still working on.
    if (walking_)
        added_.emplace_back(Weak<Node>(target), std::move(timer));
    else
        timers_.at(target).list.push_back(std::move(timer));
}

void Scheduler::unschedule(Node* target, const TimerKey& key)
{
    if (auto* timer = findTimer(target, key)) {
        timer->dead = true;
        timer->function = nullptr;
    }
}

bool Scheduler::isScheduled(const Node* target, const TimerKey& key) const
{
    return const_cast<Scheduler*>(this)->findTimer(target, key) != nullptr;
}

void Scheduler::unscheduleAll(Node* target)
{
    unscheduleUpdate(target);
    if (auto* timers = timers_.find(target))
        for (auto& timer : timers->list) {
            timer.dead = true;
            timer.function = nullptr;
        }
    for (auto& [owner, timer] : added_)
        if (owner.get() == target)
            timer.dead = true;
}

void Scheduler::runTimer(Node& target, Timer& timer, float dt)
{
    timer.elapsed += dt;
    // The delay replaces the first interval: interval 0.5 with delay 2 fires at about 2, 2.5 and 3
    // seconds.
    const float due = timer.started ? timer.interval : (timer.delay > 0 ? timer.delay : timer.interval);
    if (timer.interval <= 0 && timer.started) {
        // A per-frame timer passes the frame time.
    } else if (timer.elapsed + 1e-6 < due) {
        return;
    }
    // The callback gets the whole time since the last fire, and any excess is dropped: interval
    // 0.5 after a 1.2 s frame passes 1.2 and counts from 0 again.
    const auto passed = static_cast<float>(timer.elapsed);
    timer.elapsed = 0;
    timer.started = true;
    // With `repeat` 2, `fired` reads 0, 1 and 2 on successive fires, so the third is the last.
    const bool last = timer.repeat != kRepeatForever && timer.fired++ >= timer.repeat;
    const auto function = timer.function; // the callback may re-arm or drop this timer
    if (last) {
        // Marked before the call, so that a callback scheduling the same key gets a new timer
        // instead of re-arming this finished one.
        timer.dead = true;
        timer.function = nullptr;
    }
    if (function)
        function(passed);
    static_cast<void>(target);
}

void Scheduler::update(float dt)
{
    walking_ = true;
    // Fixed before the walk, so updates scheduled during it wait for the next frame.
    const size_t updateCount = updates_.size();
    for (size_t i = 0; i < updateCount; ++i) {
        if (updates_[i].dead)
            continue;
        // Holds the node through its own `update`, even if that drops the last other reference.
        const Ref<Node> target = updates_[i].target.get();
        if (target && target->timersActive() && !updates_[i].dead)
            target->update(dt);
    }

    const size_t targetCount = timers_.size();
    for (size_t t = 0; t < targetCount; ++t) {
        const Ref<Node> target = timers_.slot(t).target.get();
        if (!target || !target->timersActive())
            continue;
        // Indexes, since a callback may schedule into this very list.
        for (size_t i = 0; i < timers_.slot(t).entry.list.size(); ++i) {
            auto& timer = timers_.slot(t).entry.list[i];
            if (!timer.dead)
                runTimer(*target, timer, dt);
        }
    }
    walking_ = false;

    std::erase_if(updates_, [](const Update& update) { return update.dead || !update.target; });
    if (updatesUnsorted_)
        sortUpdates();
    // Runs after the walks, when lists may grow; timers whose owner died or that were unscheduled
    // meanwhile are dropped.
    for (auto& [owner, timer] : added_)
        if (auto* target = owner.get(); target && !timer.dead)
            timers_.at(target).list.push_back(std::move(timer));
    added_.clear();
    // Dead timers go first, so that compaction also drops targets left with none.
    for (size_t t = 0; t < timers_.size(); ++t)
        std::erase_if(timers_.slot(t).entry.list, [](const Timer& timer) { return timer.dead; });
    timers_.compact([](const Timers& timers) { return timers.empty(); });
}

size_t Scheduler::timerCount() const
{
    size_t count = 0;
    auto& self = const_cast<Scheduler&>(*this);
    for (size_t t = 0; t < self.timers_.size(); ++t)
        for (const auto& timer : self.timers_.slot(t).entry.list)
            count += timer.dead ? 0 : 1;
    for (const auto& added : added_)
        count += added.second.dead ? 0 : 1;
    return count;
}

}
