// Opening a full screen: it takes the main layer's place of the current screen, with the home widgets it wants.
#pragma once

#include "ZUtility/back/ZScreenHooks.h"

namespace ui {

/// The z order of full screens on the main layer.
inline constexpr int kFullScreenZ = 2;

/// Removes the current screen, sets the home widgets and shows `screen` as the main layer's current screen. False,
/// and one log line, while the game has no main layer or when there is no screen.
bool openFullScreen(engine::Node* screen, HomeWidgets widgets = HomeWidgets::bars(), int z = kFullScreenZ);

}
