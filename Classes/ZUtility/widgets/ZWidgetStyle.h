// What the game's widgets share: the callback that tells a target which widget sent it, the font, the press tint,
// the touch priorities of the game's layers and the click sounds.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

/// A target's member function, told the widget that sent it: `{this, &ZScreen::okCallback}` with
/// `void okCallback(engine::Node* sender)`, or a member without arguments. The target is held weakly.
using ZSenderCallback = engine::Callback<engine::Node*>;

/// Every text of the toolkit is set in this font.
inline constexpr const char* kGameFont = "FZDHTJW.TTF";

/// Pressed and disabled widgets are tinted with it.
inline constexpr engine::Color kPressedGrey{187, 187, 187};

/// Touch priorities: the dispatcher asks lower values first, so what lies above a screen takes the touch before it.
namespace ZTouchPriority {
inline constexpr int kQuitPrompt = -228;
inline constexpr int kNetworkPrompt = -138;
inline constexpr int kTouchCatcher = -131;
inline constexpr int kWaiting = -130;
/// Dialogs and quick-buy prompts, and the buttons inside them.
inline constexpr int kPopup = -129;
/// Screens, rules popups, scroll pages, drag lists and tab bars.
inline constexpr int kScreen = -128;
}

/// The three click sounds. They sound only while the effects are switched on.
namespace ZClickSound {
inline constexpr const char* kButton = "music/click_button.mp3";
inline constexpr const char* kBack = "music/click_fanhui.mp3";
inline constexpr const char* kRefused = "music/click_shibai.mp3";

/// Plays the sound when `ZUtility`'s effect switch is on; null plays nothing.
void play(const char* sound);
}
