// How the server's requests move the daily tasks on.
#pragma once

#include "localserver/state/Role.h"

namespace localserver {

/// The daily task that counts gold bought with diamonds, and how many it needs.
inline constexpr int32_t kBuyGoldTask = 8;
inline constexpr int32_t kBuyGoldTaskTarget = 1;

/// One more step of a daily task the role has; at its target its reward waits. False when the role has no such
/// task under way, so nothing changed.
bool progressTask(Role& role, int32_t taskId, int32_t target);

}
