// Granting rewards as the hub's claims do (daily tasks, online rewards, mail attachments), with the level-ups
// that experience brings, and the pushes that tell the client.
#pragma once

#include "localserver/state/Role.h"

#include <cstdint>

namespace localserver {

class Request;

struct Granted {
    bool currencies = false;
    bool stamina = false;
    bool items = false;
    bool heroes = false;
    bool levelled = false;
};

/// Adds one reward to the role. Kinds: 1 stamina, 2 item, 3 hero (by code), 4 gold, 5 diamonds, 7 energy,
/// 8 badges, 12 experience; any other kind is ignored.
void grantReward(Request& request, const Reward& reward, Granted& granted);
void grantRewards(Request& request, const Rewards& rewards, Granted& granted);

/// Experience up to the level table's cap: each level whose need is met is gained, with its stamina, friend limit
/// and caps. False when the level stayed.
bool gainExperience(Request& request, int64_t amount);

/// Pushes what changed: items, heroes, stamina and the currencies; a new level as the profile and then the
/// currencies again, since a level-changing profile does not refresh the info bar.
void pushGranted(Request& request, const Granted& granted);

}
