// The touch priorities of the toolkit's layers: a lower value is asked first, so each layer sits above those with
// higher values.
#pragma once

namespace ui {

inline constexpr int kQuitDialogPriority = -228;
inline constexpr int kNetPromptPriority = -138;
/// Takes touches without swallowing them.
inline constexpr int kTouchCatcherPriority = -131;
/// The waiting overlay and the fade to black.
inline constexpr int kWaitingPriority = -130;
/// The prompt dialog and the quick-buy dialogs, and the buttons inside them.
inline constexpr int kDialogPriority = -129;
/// Screens: their buttons, scroll pages, drag lists, tab bars and the rules popup.
inline constexpr int kScreenPriority = -128;

}
