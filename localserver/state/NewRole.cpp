#include "localserver/state/NewRole.h"

#include "localserver/db/Schema.h"
#include "localserver/hub/HubStart.h"

namespace localserver {

int64_t createRole(RoleStore& store, const NewRole& what)
{
    Role role;
    role.accountId = what.accountId;
    auto& p = role.profile;
    p.name = std::string(what.name);
    p.createdMs = what.nowMs;
    p.lastOnlineMs = what.nowMs;
    if (what.design)
        followLevel(role, *what.design);
    p.stamina = p.staminaCap;
    p.veteran = what.veteran ? 1 : 0;
    if (what.veteran)
        p.guideStep = kGuideFinished;

    Hero hero;
    hero.id = nextId(store.db(), "hero");
    hero.code = what.startingHero;
    role.heroes.push_back(hero);
    role.formations.resize(static_cast<size_t>(p.formationCount));
    role.formations.front().heroes[1] = hero.id;

    role.dungeons.stars.push_back({kFirstStage, 0});
    role.activities.endlessHp.push_back({hero.id, 100});
    startHub(store.db(), role, what.nowMs, what.veteran);
    return store.create(std::move(role));
}

}
