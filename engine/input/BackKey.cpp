/*
 * Keeps the handlers in a list whose end is the top: `add` pushes at the back and `press` searches
 * from the back. Handlers whose target has died stay in the list until a later `add`, `remove` or
 * `press` sweeps them out.
 */
#include "engine/input/BackKey.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {
namespace {

bool canTake(const Callback<>& handler)
{
    const Object* target = handler.target();
    if (!target)
        return false;
    // Only a node can be off the scene; for another kind of target, being alive is enough.
    const auto* node = dynamic_cast<const Node*>(target);
    return !node || node->isRunning();
}

}

BackKey& BackKey::instance()
{
    static BackKey key;
    return key;
}

void BackKey::add(Callback<> handler)
{
    if (!handler)
        return;
    remove(handler.target());
    handlers_.push_back(std::move(handler));
}

void BackKey::remove(const Object* target)
{
    std::erase_if(handlers_, [&](const Callback<>& handler) { return !handler || handler.target() == target; });
}

bool BackKey::contains(const Object* target) const
{
    return target && std::any_of(handlers_.begin(), handlers_.end(),
                                 [&](const Callback<>& handler) { return handler.target() == target; });
}

bool BackKey::press()
{
    std::erase_if(handlers_, [](const Callback<>& handler) { return !handler; });
    // Handlers passed over here stay registered, so a node that runs again later gets its turn
    // back.
    const auto top = std::find_if(handlers_.rbegin(), handlers_.rend(), canTake);
    if (top == handlers_.rend())
        return false;
    // A copy, since the handler may add or remove handlers, its own included.
    const Callback<> handler = *top;
    handler();
    return true;
}

}
