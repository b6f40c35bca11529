// The new-player guide as the server sees it: the two daily tasks that a new role starts with, which the guide's
// battles finish, and the step the client resumes from after a restart. The client can only pick the guide up at a
// few steps, so the server answers with the furthest of those that what the player has done allows.
#pragma once

#include "localserver/state/Role.h"

#include <cstdint>

namespace localserver::guide {

/// The daily tasks of the guide: A is finished by the first story stage, B by the second.
inline constexpr int32_t kTaskA = 20;
inline constexpr int32_t kTaskB = 21;
inline constexpr int32_t kSecondStage = 10102;
/// From this step on the guide is over and the stored step is told as it stands.
inline constexpr int32_t kGuideOver = 72;

/// The tasks a new player starts the guide with.
void startTasks(Role& role);

/// The last finished step to tell the client at sign-in.
int32_t resumeStep(const Role& role);

}
