// The hero screens' requests: recruiting a hero with its soul stones and gold.
#include "ZData/rows/ZHeroRows.h"
#include "localserver/core/Core.h"
#include "localserver/handlers/Handler.h"
#include "localserver/handlers/Inventory.h"
#include "localserver/pushes/Push.h"
#include "localserver/tables/Tables.h"

#include <algorithm>

namespace localserver {

namespace {

constexpr MessageId kRecruit{6, 27};

enum RecruitStatus : int32_t { kNotRecruitable = 1, kAlreadyOwned = 2, kStonesShort = 3, kGoldShort = 4 };

const ZHeroRecruitTable* recruitRowOf(const Tables& tables, int32_t heroCode)
{
    for (const auto& [key, row] : tables.rows<ZHeroRecruitTable>())
        if (row.heroCode == heroCode)
            return &row;
    return nullptr;
}

void recruit(Request& request)
{
    const int32_t heroCode = request.body.readInt();
    Role& role = request.role();
    const ZHeroRecruitTable* row = recruitRowOf(request.tables(), heroCode);
    if (!row)
        return request.refuse(kNotRecruitable, "This hero cannot be recruited.");
    if (std::ranges::any_of(role.heroes, [&](const Hero& hero) { return hero.code == heroCode; }))
        return request.refuse(kAlreadyOwned, "You already have this hero.");
    if (inventory::count(role, row->soulStoneCode) < row->stoneNeed)
        return request.refuse(kStonesShort, "Not enough soul stones.");
    if (role.profile.gold < row->goldCost)
        return request.refuse(kGoldShort, "Not enough gold.");

    inventory::take(role, row->soulStoneCode, row->stoneNeed);
    role.profile.gold -= row->goldCost;
    Hero hero;
    hero.code = heroCode;
    hero.level = 1;
    hero.values[0] = row->grade;
    hero.values[1] = row->star;
    role.heroes.push_back(hero);
    request.push(push::kHeroes);
    request.push(push::kItems);
    request.push(push::kCurrencies);
    request.reply();
}

const Handler::Register kRegister{kRecruit, Access::Role, StatusWidth::Int, recruit};

}

}
