// The finger of the guide's tips, borrowed with its place and rectangle from a row of the guide table.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

#include <optional>
#include <string>

namespace tips {

struct Finger {
    /// The animation's file spec, to drop the reference when the tip goes.
    std::string spec;
    /// In scene points, shifted past the border bar like the finger.
    engine::Rect rect;
};

/// Adds the finger of guide row `step` to `tip`, which stands at the scene's origin. None, and nothing added, when
/// the row is missing or its finger position has fewer than two numbers.
std::optional<Finger> addFinger(engine::Node& tip, int step);

/// The shift past the border bars of the fitted screen: right by a side bar, down by a top bar.
engine::Point borderShift();

}
