/*
 * Keeps a list of running actions for each target node and steps them on each `update`. An action
 * enters its node's list before it starts and leaves by having its slot set to null, so indexes
 * stay valid while an action's own code adds or removes others. The end of `update` erases the
 * null slots and drops the nodes whose lists are empty; until then the lookups and counts skip
 * nulls.
 */
#include "engine/action/ActionManager.h"

#include "engine/scene/Node.h"

namespace engine {

void ActionManager::add(Action* action, Node* target)
{
    if (!action || !target)
        return;
    // The extra reference keeps the action alive through `startWithTarget`, even if starting it
    // leads to its removal from the list.
    const Ref<Action> held(action);
    targets_.at(target).list.emplace_back(action);
    action->startWithTarget(target);
}

void ActionManager::stopAt(Running& running, size_t index)
{
    // Copied before the slot is cleared, because the slot may hold the last reference. The slot is
    // null before `stop` runs, so code called from there no longer finds the action.
    const Ref<Action> action = running.list[index];
    running.list[index] = nullptr;
    if (action && !action->isStopped())
        action->stop();
}

void ActionManager::remove(Action* action)
{
    if (!action)
        return;
    if (auto* running = targets_.find(action->target()))
        for (size_t i = 0; i < running->list.size(); ++i)
            if (running->list[i].get() == action) {
                stopAt(*running, i);
                return;
            }
    // The target died already: search everywhere.
    for (size_t t = 0; t < targets_.size(); ++t) {
        auto& running = targets_.slot(t).entry;
        for (size_t i = 0; i < running.list.size(); ++i)
            if (running.list[i].get() == action) {
                stopAt(running, i);
                return;
            }
    }
}

void ActionManager::removeByTag(int tag, const Node* target)
{
    if (auto* running = targets_.find(target))
        for (size_t i = 0; i < running->list.size(); ++i)
            if (running->list[i] && running->list[i]->tag() == tag) {
                stopAt(*running, i);
                return;
            }
}

void ActionManager::removeAll(const Node* target)
{
    if (auto* running = targets_.find(target))
        for (size_t i = 0; i < running->list.size(); ++i)
            if (running->list[i])
                stopAt(*running, i);
}

Action* ActionManager::getByTag(int tag, const Node* target) const
{
    if (const auto* running = targets_.find(target))
        for (const auto& action : running->list)
            if (action && action->tag() == tag)
                return action;
    return nullptr;
}

size_t ActionManager::count(const Node* target) const
{
    size_t count = 0;
    if (const auto* running = targets_.find(target))
        for (const auto& action : running->list)
            count += action ? 1 : 0;
    return count;
}

void ActionManager::update(float dt)
{
    walking_ = true;
    const size_t targetCount = targets_.size();
    for (size_t t = 0; t < targetCount; ++t) {
        // Holds the node while its actions run, since one of them may remove it from its parent.
        const Ref<Node> target = targets_.slot(t).target.get();
        if (!target || !target->timersActive())
            continue;
        // Actions added during the walk wait for the next frame.
        const size_t actionCount = targets_.slot(t).entry.list.size();
        for (size_t i = 0; i < actionCount; ++i) {
            const Ref<Action> action = targets_.slot(t).entry.list[i];
            if (!action || action->isStopped())
                continue;
            action->step(dt);
            // Fetched again because the step may have added actions and moved the storage.
            // Comparing the slot with `action` passes over one that the step itself removed.
            auto& list = targets_.slot(t).entry.list;
            if (action->isDone() && i < list.size() && list[i] == action) {
                list[i] = nullptr;
                if (!action->isStopped())
                    action->stop();
            }
        }
    }
    walking_ = false;
    for (size_t t = 0; t < targets_.size(); ++t)
        std::erase_if(targets_.slot(t).entry.list, [](const Ref<Action>& action) { return !action; });
    targets_.compact([](const Running& running) { return running.empty(); });
}

}
