// What a finished resource exploration or friend visit brings home.
#pragma once

#include "localserver/state/Role.h"

namespace localserver::explore {

/// Marks the point finished and pays its gain (gold, energy or an item) and the badges.
void finishResource(Role& role, ResourcePoint& point);
/// Marks the visit finished and pays one soul stone of the leader (its code given) and the badges.
void finishVisit(Role& role, FriendVisit& visit, int32_t soulStoneCode);

}
