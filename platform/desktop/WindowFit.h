// Sizes of the window and of the picture inside it, which keep the game's portrait shape on any screen.
#pragma once

#include "engine/core/Geometry.h"
#include "platform/desktop/Flags.h"

#include <optional>

namespace desktop {

/// The game's shape: 2 wide to 3 high.
inline constexpr WindowSize kDesignShape{640, 960};
/// A headless run draws the design size pixel for pixel.
inline constexpr WindowSize kHeadlessWindow = kDesignShape;

/// The largest window of the game's exact shape that takes up at most nine tenths of the usable screen, in whole
/// points; the design size itself when the screen is unknown (zero).
WindowSize fitWindow(WindowSize usableScreen);

/// The largest window of the game's exact shape inside `box`.
WindowSize shapeWithin(WindowSize box);

/// The window's size: the asked one; else the remembered one, in the game's shape, while it fits the usable screen;
/// else `fitWindow`.
WindowSize chooseWindow(std::optional<WindowSize> asked, std::optional<WindowSize> remembered, WindowSize usableScreen);

/// The largest rectangle of the design's shape centred in the drawable, in pixels from the top-left corner, with
/// whole-pixel edges. The bars beside or above it stay empty.
engine::Rect letterbox(engine::Size drawable, engine::Size design);

}
