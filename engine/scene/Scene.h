// The root of what is on screen, and the screen-sized layer that screens derive from.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// As large as the window; its children are placed from its bottom-left corner.
class Scene : public Node {
public:
    Scene();
    static Scene* create();
};

/// A screen-sized node, placed from its bottom-left corner like a scene.
class Layer : public Node {
public:
    Layer();
    static Layer* create();
};

}
