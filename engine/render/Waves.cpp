/*
 * Bends a grid node's corners with sine waves while the action lasts. Starting opens the grid,
 * each update works out the corners anew from the flat ones, and stopping closes the grid; on any
 * other node `grid()` gives null and these steps are skipped.
 */
#include "engine/render/Waves.h"

#include "engine/core/Log.h"
#include "engine/render/GridNode.h"

#include <cmath>
#include <numbers>

namespace engine {

Waves::Waves(float duration, int columns, int rows, int waves, float amplitude, bool horizontal, bool vertical)
    : ActionInterval(duration), columns_(columns), rows_(rows), waves_(waves), amplitude_(amplitude),
      horizontal_(horizontal), vertical_(vertical)
{}

Waves* Waves::create(float duration, int columns, int rows, int waves, float amplitude, bool horizontal, bool vertical)
{
    return make<Waves>(duration, columns, rows, waves, amplitude, horizontal, vertical);
}

GridNode* Waves::grid() const
{
    return dynamic_cast<GridNode*>(target());
}

void Waves::startWithTarget(Node* target)
{
    // The base class gets the target first, since `grid()` looks it up through `target()`.
    ActionInterval::startWithTarget(target);
    if (auto* node = grid())
        node->startGrid(columns_, rows_);
    else
        logError("a wave effect runs only on a grid node");
}

void Waves::update(float t)
{
    auto* node = grid();
    if (!node || !node->isGridActive())
        return;
    const auto flat = node->flatCorners();
    const auto corners = node->corners();
    // With 4 waves, t = 0.25 gives one whole turn and t = 1 gives four, so the swing ends as it
    // began.
    const float phase = 2 * std::numbers::pi_v<float> * static_cast<float>(waves_) * t;
    // Each corner swings by its place on the other axis, so the waves travel across the picture.
    constexpr float kRadiansPerPoint = 0.02f;
    for (size_t i = 0; i < flat.size(); ++i) {
        // Starting from the flat corner keeps the swings of earlier updates from adding up.
        corners[i] = flat[i];
        if (horizontal_)
            corners[i].x += amplitude_ * std::sin(phase + flat[i].y * kRadiansPerPoint);
        if (vertical_)
            corners[i].y += amplitude_ * std::sin(phase + flat[i].x * kRadiansPerPoint);
    }
}

void Waves::stop()
{
    if (auto* node = grid())
        node->stopGrid();
    ActionInterval::stop();
}

}
