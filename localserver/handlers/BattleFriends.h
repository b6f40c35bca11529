// The battle friends on offer, which the dungeons keep and a won battle renews.
#pragma once

#include "localserver/handlers/Handler.h"

namespace localserver {

/// The player's friends at a small price, then the adventurers; the first offer also becomes the fixed list.
void offerBattleFriends(Request& request);

}
