/*
 * Applies rewards to the requesting role and tells the client what changed. grantRewards hands
 * each reward to grantReward, which alters the role by kind and notes the touched areas in a
 * Granted that the caller owns. Experience goes through gainExperience, which may raise the level
 * several times and add stamina on the way. Once everything is granted, the caller passes the same
 * Granted to pushGranted, which turns the notes into pushes. The Granted must start fresh for each
 * request, since its flags are set here but not cleared.
 */
#include "localserver/hub/HubRewards.h"

#include "ZData/rows/ZHeroRows.h"
#include "ZData/rows/ZItemRows.h"
#include "ZData/rows/ZPlayerRows.h"
#include "localserver/db/Schema.h"
#include "localserver/handlers/Handler.h"
#include "localserver/pushes/Push.h"
#include "localserver/rules/DesignData.h"
#include "localserver/state/RoleStore.h"
#include "localserver/tables/Tables.h"

#include <algorithm>
#include <limits>

namespace localserver {

namespace {

constexpr int64_t kStaminaMost = std::numeric_limits<int16_t>::max(); // the client's width

// One entry per item code: more of an item already held raises its count and keeps its id, and a
// new code draws an id from the database.
void addItem(Request& request, int32_t code, int32_t count)
{
    auto& items = request.role().items;
    if (auto found = std::ranges::find(items, code, &Item::code); found != items.end()) {
        found->count += count;
        return;
    }
    items.push_back({nextId(request.db(), "item"), code, count});
}

// Heroes do not stack; a second one with the same code becomes a separate hero with its own id.
void addHero(Request& request, int32_t code)
{
    Hero hero;
    hero.id = nextId(request.db(), "hero");
    hero.code = code;
    request.role().heroes.push_back(hero);
}

}

bool gainExperience(Request& request, int64_t amount)
{
    Profile& p = request.role().profile;
    p.exp += amount;
    bool levelled = false;
    // One gain can pass several levels: 250 experience against needs of 100 and 120 gives two
    // levels and leaves 30.
    for (;;) {
        const auto* row = request.tables().row<ZPlayerTable>(p.level);
        const auto* next = request.tables().row<ZPlayerTable>(p.level + 1);
        // Without a row for the next level the player stays put and experience piles up. A need of
        // zero or less also stops here, as it would otherwise raise levels without using up
        // experience.
        if (!row || !next || row->expNeed <= 0 || p.exp < row->expNeed)
            break;
        p.exp -= row->expNeed;
        ++p.level;
        // Added in 64 bits, then capped: 32,760 plus 20 gives 32,767.
        p.stamina = static_cast<int32_t>(std::min<int64_t>(kStaminaMost, int64_t{p.stamina} + row->levelUpStamina));
        p.maxFriends = next->shownValue;
        levelled = true;
    }
    // Runs once, after the last level gained, so it sees the final level.
    if (levelled)
        followLevel(request.role(), request.design());
    return levelled;
}

void grantReward(Request& request, const Reward& r, Granted& granted)
{
    Profile& p = request.role().profile;
    switch (r.kind) {
    case 1:
        p.stamina = static_cast<int32_t>(std::min<int64_t>(kStaminaMost, int64_t{p.stamina} + r.amount));
        granted.stamina = true;
        break;
    case 2:
        // The id must exist in the item table; an unknown one adds nothing and leaves the items
        // flag alone. Heroes are checked likewise.
        if (request.tables().row<ZItemTable>(r.id)) {
            addItem(request, r.id, r.amount);
            granted.items = true;
        }
        break;
    case 3:
        if (request.tables().row<ZHeroTable>(r.id)) {
            addHero(request, r.id);
            granted.heroes = true;
        }
        break;
    case 4: p.gold += r.amount; break;
    case 5: p.diamonds += r.amount; break;
    case 7: p.energy += r.amount; break;
    case 8: p.badges += r.amount; break;
    // The call stands left of the || on purpose: the other way round, a second experience reward
    // would be skipped once a level had been gained.
    case 12: granted.levelled = gainExperience(request, r.amount) || granted.levelled; break;
    // An unknown kind leaves both the role and the flags untouched.
    default: return;
    }
    granted.currencies = true;
}

void grantRewards(Request& request, const Rewards& rewards, Granted& granted)
{
    for (const Reward& r : rewards)
        grantReward(request, r, granted);
}

void pushGranted(Request& request, const Granted& granted)
{
    if (granted.items)
        request.push(push::kItems);
    if (granted.heroes)
        request.push(push::kHeroes);
    // A level-up adds stamina too, so it calls for this push even without a stamina reward.
    if (granted.stamina || granted.levelled)
        request.push(push::kStamina);
    request.push(push::kCurrencies);
    if (granted.levelled) {
        request.push(push::kProfile);
        request.push(push::kCurrencies);
    }
}

}
