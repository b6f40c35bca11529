// What the running scene shows, for the sign-in tests.
#pragma once

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace login_test {

/// The first child of the running scene that is a T, or null.
template <class T>
T* shownLayer()
{
    auto* scene = engine::Director::instance().runningScene();
    if (!scene)
        return nullptr;
    for (const auto& child : scene->children())
        if (auto* layer = dynamic_cast<T*>(child.get()))
            return layer;
    return nullptr;
}

}
