// The battle friends on offer, which the dungeons keep and a won battle renews.
#pragma once

#include "localserver/handlers/Handler.h"
#include "localserver/state/Role.h"

#include <vector>

namespace localserver {

class Database;

/// The player's friends at a small price, then the adventurers; the first offer also becomes the fixed list.
void offerBattleFriends(Request& request);
/// The adventurers who fight along for a price, cheapest first; a new role's first battles choose among them.
std::vector<BattleFriend> adventurerOffers(Database& db);

}
