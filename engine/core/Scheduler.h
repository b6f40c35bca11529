// Per-frame updates and interval timers of nodes. Reached through the director.
#pragma once

#include "engine/core/TargetList.h"
#include "engine/scene/Node.h"

#include <functional>
#include <vector>

namespace engine {

/// A timer fires at most once a frame and never catches up: after a long frame it fires once and starts again.
/// Timers of a node run only while the node runs and is not paused. Timers scheduled during a frame start with the
/// next one; a timer may unschedule or re-arm itself, or remove its node, from inside its callback.
class Scheduler {
public:
    /// Scheduling again changes the priority. Lower priorities run first; equal ones in order of scheduling.
    void scheduleUpdate(Node* target, int priority);
    void unscheduleUpdate(Node* target);
    bool hasUpdate(const Node* target) const;

    /// Re-arms the timer when the key is already scheduled for the target. `repeat` counts the fires after the first.
    void schedule(Node* target, TimerKey key, std::function<void(float)> function, float interval, unsigned repeat,
                  float delay);
    void unschedule(Node* target, const TimerKey& key);
    bool isScheduled(const Node* target, const TimerKey& key) const;
    void unscheduleAll(Node* target);

    /// Runs the per-frame updates, by priority and then in order of scheduling, then the interval timers.
    void update(float dt);

    size_t timerCount() const;

private:
    struct Timer {
        TimerKey key{""};
        std::function<void(float)> function;
        float interval = 0;
        unsigned repeat = 0;
        float delay = 0;
        double elapsed = 0; // double, so that sixty frames of 1/60 s make a whole second
        unsigned fired = 0;
        bool started = false;
        bool dead = false;
    };
    struct Timers {
        std::vector<Timer> list;
        bool empty() const { return list.empty(); }
    };
    struct Update {
        Node* key = nullptr;
        Weak<Node> target;
        int priority = 0;
        bool dead = false;
    };

    void sortUpdates();
    void runTimer(Node& target, Timer& timer, float dt);
    Timer* findTimer(const Node* target, const TimerKey& key);

    std::vector<Update> updates_;
    TargetList<Node, Timers> timers_;
    std::vector<std::pair<Weak<Node>, Timer>> added_;
    bool walking_ = false;
    bool updatesUnsorted_ = false;
};

}
