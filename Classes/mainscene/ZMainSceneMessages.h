// The server messages that the main layer handles while it is on the stage: a re-login's reply, the task toast
// and being kicked off.
#pragma once

#include "ZData/net/ZNetMessages.h"

class ZMainScene;

namespace mainmsg {

inline constexpr ZNetMsg kReloginReply{2, 2};
inline constexpr ZNetMsg kTaskToastPush{1, 4};
inline constexpr ZNetMsg kKickedOffPush{3, 16};

void registerReceivers(ZMainScene& layer);
void removeReceivers();

}
