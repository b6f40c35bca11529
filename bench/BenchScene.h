// What the drawing benchmarks share: the window, the pictures and the way the sprites move.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

#include <cstdint>
#include <vector>

namespace bench {

inline constexpr int kWidth = 640;
inline constexpr int kHeight = 960;
inline constexpr int kSprites = 300;
inline constexpr int kSpriteSide = 64;

/// A backdrop of the whole window: a soft gradient, opaque.
engine::Image backdropPicture();
/// A sheet of four 64 x 64 pictures side by side: rounded shapes with soft, transparent edges.
engine::Image spriteSheetPicture();

/// Where sprite `index` is in frame `frame`: every sprite drifts on its own path, bouncing inside the window.
engine::Point spritePosition(int index, int frame);

/// Counts allocations of the whole process, so that a benchmark can report how many a frame makes.
uint64_t allocationCount();

}
