// The back key (Escape on a desktop, the system's back button on a phone), handed to the screen that asked for it last.
#pragma once

#include "engine/core/Callback.h"

#include <vector>

namespace engine {

/// One per process, main thread only. A press goes to the most recently added handler whose target lives and, when the
/// target is a node, runs in the scene; the others wait below it. Handlers hold their targets weakly, so a screen that
/// dies drops out by itself; one that leaves the scene but lives on should remove itself.
class BackKey {
public:
    static BackKey& instance();

    /// Adding a target again replaces its handler and puts it on top.
    void add(Callback<> handler);
    void remove(const Object* target);
    bool contains(const Object* target) const;

    /// Hands the press to the handler on top. False when no handler took it.
    bool press();

    /// Forgets every handler, as at shutdown.
    void clear() { handlers_.clear(); }

private:
    BackKey() = default;

    std::vector<Callback<>> handlers_;
};

}
