// Whether a node shows at all: hidden widgets keep their touch handlers, so they ask this before claiming a touch.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// True when the node and every one of its parents are visible.
inline bool isShownWithParents(const Node& node)
{
    for (const Node* up = &node; up; up = up->parent())
        if (!up->isVisible())
            return false;
    return true;
}

}
