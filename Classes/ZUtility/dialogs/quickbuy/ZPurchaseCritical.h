// The animations that celebrate a purchase granted two, three or ten times over.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

/// Each multiple has its animation, one at a time on its parent; a new purchase of the same multiple starts it
/// again, and it removes itself when it has played.
class ZPurchaseCritical {
public:
    static constexpr int kParentZ = 108;

    /// Through the main layer when the game has one, otherwise on the running scene.
    static void show(int multiplier);
    /// Plays the animation of 2, 3 or 10 on `parent` at `at`; any other multiplier removes those there.
    static void play(engine::Node& parent, int multiplier, engine::Point at = {});
};
