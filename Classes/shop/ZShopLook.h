// What the shop's screens share in their look and feel: pictures by name, pictures fitted to a box, effect sounds
// that honour the setting, and toasts through the main layer's queue.
#pragma once

#include "engine/core/Geometry.h"

#include <string_view>

namespace engine {
class Node;
class Sprite;
}

namespace shoplook {

/// "pic/sheet.plist,frame.png" (loading the sheet) or a bare frame of a loaded sheet; null when missing.
engine::Sprite* sprite(std::string_view picture);
/// Scales a picture to a box, x and y apart.
void fitTo(engine::Node& node, engine::Size box);
/// Plays an effect when sound effects are on.
void playEffect(std::string_view file);
/// A toast through the main layer's queue: colour 0 white, 1 red, else a quality colour.
void toast(std::string_view text, int colour);
/// A toast of a text with colour mark-up.
void markupToast(std::string_view text);
/// The click sound of a refusal.
void refusalSound();

}
