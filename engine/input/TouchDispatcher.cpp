/*
 * Offers each new touch to the registered nodes and remembers, under the touch's id, which of them
 * claimed it. Moves, ends and cancels all go through `follow`, which tells those claimers only.
 * Nodes may add or remove handlers while they are being called, so the loops run over copies and
 * check that a node is alive and registered just before calling it.
 */
#include "engine/input/TouchDispatcher.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

void TouchDispatcher::add(Node* node, int priority, bool swallows)
{
    if (!node || contains(node))
        return;
    // `key` holds the bare address for comparison only, so that `remove` still matches once the
    // weak reference has gone empty.
    handlers_.push_back({Weak<Node>(node), node, priority, swallows, nextOrder_++});
}

void TouchDispatcher::remove(const Node* node)
{
    std::erase_if(handlers_, [&](const Handler& handler) { return handler.key == node; });
}

bool TouchDispatcher::contains(const Node* node) const
{
    // The entry of a dead node can linger, and a new node may get the same address; checking
    // `handler.node` keeps the old entry from counting as the new node's.
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [&](const Handler& handler) { return handler.key == node && handler.node; });
}

size_t TouchDispatcher::handlerCount() const
{
    return static_cast<size_t>(std::count_if(handlers_.begin(), handlers_.end(),
                                             [](const Handler& handler) { return static_cast<bool>(handler.node); }));
}

std::vector<TouchDispatcher::Handler> TouchDispatcher::ordered() const
{
    std::vector<Handler> list;
    for (const auto& handler : handlers_)
        if (handler.node)
            list.push_back(handler);
    // `order` grows with each registration. Three handlers with priorities 0, 0 and -1, added in
    // that order, are asked third, second, first.
    std::sort(list.begin(), list.end(), [](const Handler& a, const Handler& b) {
        return a.priority != b.priority ? a.priority < b.priority : a.order > b.order;
    });
    return list;
}

void TouchDispatcher::began(int id, Point location)
{
    std::erase_if(handlers_, [](const Handler& handler) { return !handler.node; });
    const Touch initial{id, location, location, location, inView(location), inView(location), inView(location)};
    active_[id] = {initial, {}};
    for (const auto& handler : ordered()) {
        const Ref<Node> node = handler.node.get();
        if (!node || !contains(node))
            continue;
        Touch touch = initial;
        if (!node->onTouchBegan(touch))
            continue;
        active_[id].claimers.emplace_back(node.get());
        if (handler.swallows)
            break;
    }
}

void TouchDispatcher::follow(int id, Point location, Phase phase)
{
    const auto found = active_.find(id);
    if (found == active_.end())
        return;
    auto& touch = found->second.touch;
    // The last location becomes the previous one: a touch begun at x 10 and moved to 14, then to
    // 20, reports 14 as previous and a delta of 6.
    touch.previous = touch.location;
    touch.previousInView = touch.locationInView;
    touch.location = location;
    touch.locationInView = inView(location);
    // Copied out, since the entry may be erased below or by a handler, which would leave `touch`
    // dangling.
    const Touch current = touch;
    const auto claimers = found->second.claimers;
    // A finished touch leaves the table before its claimers hear of it, so a handler that calls
    // `cancelAll` does not cancel it a second time.
    if (phase != Phase::Moved)
        active_.erase(found);
    for (const auto& claimer : claimers) {
        const Ref<Node> node = claimer.get();
        if (!node || !contains(node))
            continue;
        // Each claimer gets its own copy, so nothing it changes reaches the next one.
        Touch copy = current;
        switch (phase) {
        case Phase::Moved: node->onTouchMoved(copy); break;
        case Phase::Ended: node->onTouchEnded(copy); break;
        case Phase::Cancelled: node->onTouchCancelled(copy); break;
        }
    }
}

void TouchDispatcher::moved(int id, Point location)
{
    follow(id, location, Phase::Moved);
}

void TouchDispatcher::ended(int id, Point location)
{
    follow(id, location, Phase::Ended);
}

void TouchDispatcher::cancelled(int id, Point location)
{
    follow(id, location, Phase::Cancelled);
}

void TouchDispatcher::cancelAll()
{
    // Collected first, because `cancelled` erases from `active_` and would invalidate an iterator
    // walking it.
    std::vector<std::pair<int, Point>> touches;
    for (const auto& [id, active] : active_)
        touches.emplace_back(id, active.touch.location);
    for (const auto& [id, location] : touches)
        cancelled(id, location);
}

}
