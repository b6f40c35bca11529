#include "localserver/state/NewRole.h"

#include "localserver/db/Schema.h"
#include "localserver/handlers/BattleFriends.h"
#include "localserver/hub/HubStart.h"
#include "localserver/shop/ShopStock.h"
#include "localserver/shop/Welfare.h"

namespace localserver {

int64_t createRole(RoleStore& store, const NewRole& what)
{
    Role role;
    role.accountId = what.accountId;
    auto& p = role.profile;
    p.name = std::string(what.name);
    p.createdMs = what.nowMs;
    p.lastOnlineMs = what.nowMs;
    // A seasoned player has every module open: the level past the last opening level, and the first story chapter
    // won, which opens the elite dungeons. The first stage of each other dungeon kind can be played.
    if (what.veteran)
        p.level = kVeteranLevel;
    if (what.design)
        followLevel(role, *what.design);
    p.stamina = p.staminaCap;
    // Enough for what the new-player guide has them do: recruit a hero, then train and evolve the leader.
    p.gold = what.veteran ? kVeteranGold : kStartingGold;
    p.energy = what.veteran ? kVeteranEnergy : kStartingEnergy;
    p.diamonds = what.veteran ? kVeteranDiamonds : 0;
    p.veteran = what.veteran ? 1 : 0;
    if (what.veteran)
        p.guideStep = kGuideFinished;

    Hero hero;
    hero.id = nextId(store.db(), "hero");
    hero.code = what.startingHero;
    role.heroes.push_back(hero);
    role.formations.resize(static_cast<size_t>(p.formationCount));
    role.formations.front().heroes[1] = hero.id;

    role.dungeons.stars.push_back({kFirstStage, what.veteran ? 3 : 0});
    if (what.veteran) {
        for (const int32_t stage : {10102, 10103, 10104})
            role.dungeons.stars.push_back({stage, 3});
        for (const int32_t stage : {10201, 20101, 30101, 50101})
            role.dungeons.stars.push_back({stage, 0});
    }
    // The guide's first battles take a friend along before the player has any.
    role.social.battleFriends = adventurerOffers(store.db());
    role.social.fixedBattleFriends = role.social.battleFriends;
    role.activities.endlessHp.push_back({hero.id, 100});
    // Five free gold draws a day; the first diamond draw is free at once. A new player's mysterious shop opens at a
    // later level and is stocked by its first refresh; a seasoned player finds it stocked.
    role.shops.freeDraws = 5;
    role.shops.freeDrawLimit = 5;
    if (what.veteran)
        shop::stockMysteriousShop(role, shop::secureRoll());
    for (const int32_t type : {shop::kRiftShop, shop::kHonourShop, shop::kBadgeShop})
        shop::stockExchangeShop(role, type);
    shop::stockSoulStoneShop(role, what.nowMs);
    startHub(store.db(), role, what.nowMs, what.veteran);
    shop::startWelfare(role, what.nowMs);
    if (what.design)
        followHeroes(role, *what.design);
    return store.create(std::move(role));
}

}
