// What the game's widgets share: the callback that tells a target which widget sent it, the press tint and the
// click sounds. The font and the touch priorities are the helpers' (ZPlace.h, ZTouchPriority.h).
#pragma once

#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZTouchPriority.h"
#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

/// A target's member function, told the widget that sent it: `{this, &ZScreen::okCallback}` with
/// `void okCallback(engine::Node* sender)`, or a member without arguments. The target is held weakly.
using ZSenderCallback = engine::Callback<engine::Node*>;

/// Pressed and disabled widgets are tinted with it.
inline constexpr engine::Color kPressedGrey{187, 187, 187};

/// The three click sounds. They sound only while the effects are switched on.
namespace ZClickSound {
inline constexpr const char* kButton = "music/click_button.mp3";
inline constexpr const char* kBack = "music/click_fanhui.mp3";
inline constexpr const char* kRefused = "music/click_shibai.mp3";

/// Plays the sound when `ZUtility`'s effect switch is on; null plays nothing.
void play(const char* sound);
}
