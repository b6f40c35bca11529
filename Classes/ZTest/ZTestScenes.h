// How a developer reaches the test scenes: by name, from the client's command line. The game itself never opens them.
#pragma once

#include "engine/scene/Scene.h"

#include <string_view>

class ZTestScenes {
public:
    /// Seconds between two sets of the animation stress test.
    static constexpr float kArmatureStep = 1;

    /// "box2d": the physics playground; "armature": the animation stress test, stepping once a second. Null for any
    /// other name, the empty one included.
    static engine::Scene* sceneNamed(std::string_view name);
};
