// The hero screens' requests: recruiting a hero with its soul stones and gold, and growing one: feeding it energy
// and gold toward its levels, evolving it a grade and advancing it a star, and raising its pieces and skills.
#include "ZData/format/ZByteBuffer.h"
#include "ZData/rows/ZBattleRows.h"
#include "ZData/rows/ZHeroRows.h"
#include "ZData/rows/ZItemRows.h"
#include "ZData/rows/ZPlayerRows.h"
#include "localserver/core/Core.h"
#include "localserver/handlers/Handler.h"
#include "localserver/handlers/Inventory.h"
#include "localserver/pushes/Push.h"
#include "localserver/tables/Tables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace localserver {

namespace {

constexpr MessageId kRecruit{6, 27};
constexpr MessageId kFeed{6, 33};
constexpr MessageId kEvolve{6, 29};
constexpr MessageId kAdvance{6, 52};
constexpr MessageId kBuyEquipPoints{11, 17};
constexpr MessageId kStrengthenPiece{6, 54};
constexpr MessageId kEvolvePiece{6, 56};
constexpr MessageId kBuySkillPoints{11, 19};
constexpr MessageId kStrengthenSkill{6, 58};
constexpr MessageId kEvolveSkill{6, 60};
/// The double event that halves what feeding a hero costs.
constexpr size_t kFeedDouble = 4;
/// A batch longer than this is not a player's.
constexpr int16_t kMaxFeedSteps = 10000;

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

enum GrowStatus : int32_t {
    kNoSuchHero = 1,
    kAtLimit = 2,
    kEnergyShort = 15,
    kLevelShort = 16,
    kMaterialsShort = 17,
    kBadBatch = 18,
};

Hero* heroOf(Role& role, int64_t id)
{
    const auto found = std::ranges::find(role.heroes, id, &Hero::id);
    return found == role.heroes.end() ? nullptr : &*found;
}

template <class List>
int32_t entry(const List& list, int64_t index, int32_t fallback)
{
    return index >= 0 && index < static_cast<int64_t>(list.size()) ? list[static_cast<size_t>(index)] : fallback;
}

/// The level a hero may reach: its grade's level limit, and no more than the player level allows.
int32_t levelCapOf(const Request& request, const Role& role, const Hero& hero, const ZHeroTable& row)
{
    int32_t cap = entry(row.levelCaps, hero.grade(), 1);
    if (const auto* level = request.tables().row<ZPlayerTable>(role.profile.level))
        cap = std::min(cap, level->heroLevelCap);
    return cap;
}

/// Each step gives its energy to the hero, raising its levels; the player pays each step's gold and energy, half of
/// both (rounded up) under the double event. The batch is taken whole or not at all.
void feed(Request& request)
{
    Role& role = request.role();
    const int16_t count = request.body.readShort();
    if (count <= 0 || count > kMaxFeedSteps)
        return request.refuse(kBadBatch, "Nothing to feed.");
    const bool halved = role.rewards.doubles[kFeedDouble] != 0;
    std::vector<Hero> heroes = role.heroes;
    int64_t gold = role.profile.gold;
    int64_t energy = role.profile.energy;
    for (int16_t k = 0; k < count; ++k) {
        const int64_t id = request.body.readLong();
        request.body.readInt(); // the level before the step, as the client saw it
        request.body.readInt(); // how the client cut the step
        const int32_t given = request.body.readInt();
        const int32_t paid = request.body.readInt();
        const auto found = std::ranges::find(heroes, id, &Hero::id);
        const ZHeroTable* row = found == heroes.end() ? nullptr : request.tables().row<ZHeroTable>(found->code);
        if (!row)
            return request.refuse(kNoSuchHero, "You do not have this hero.");
        if (given < 0 || paid < 0)
            return request.refuse(kBadBatch, "Nothing to feed.");
        Hero& hero = *found;
        const int32_t cap = levelCapOf(request, role, hero, *row);
        if (hero.level >= cap)
            return request.refuse(kAtLimit, "This hero cannot rise further for now.");
        const int64_t goldCost = halved ? (paid + 1) / 2 : paid;
        const int64_t energyCost = halved ? (given + 1) / 2 : given;
        if (gold < goldCost)
            return request.refuse(kGoldShort, "Not enough gold.");
        if (energy < energyCost)
            return request.refuse(kEnergyShort, "Not enough energy.");
        gold -= goldCost;
        energy -= energyCost;
        hero.energy += given;
        while (hero.level < cap) {
            const auto* level = request.tables().row<ZHeroLevelTable>(hero.level);
            if (!level || level->energyNeed <= 0 || hero.energy < level->energyNeed)
                break;
            hero.energy -= level->energyNeed;
            ++hero.level;
        }
        if (hero.level >= cap)
            hero.energy = 0;
    }
    role.heroes = std::move(heroes);
    role.profile.gold = gold;
    role.profile.energy = energy;
    request.push(push::kHeroes);
    request.push(push::kCurrencies);
    request.reply();
}

std::string idBody(int64_t id)
{
    ZByteBuffer out;
    out.writeLong(id);
    return out.toData();
}

/// One grade up for the condition's gold and materials; the hero starts the grade at its level after evolving.
void evolve(Request& request)
{
    const int64_t id = request.body.readLong();
    Role& role = request.role();
    Hero* hero = heroOf(role, id);
    const ZHeroTable* row = hero ? request.tables().row<ZHeroTable>(hero->code) : nullptr;
    if (!row)
        return request.refuse(kNoSuchHero, "You do not have this hero.");
    const int32_t grade = hero->grade();
    const int32_t lastGrade = static_cast<int32_t>(row->evolveLevels.size()) - 1;
    const auto* condition = request.tables().row<ZHeroEvConTable>(entry(row->evolveConditionIds, grade, 0));
    if (grade >= lastGrade || !condition)
        return request.refuse(kAtLimit, "This hero cannot evolve further.");
    if (hero->level < entry(row->evolveLevels, grade, 1))
        return request.refuse(kLevelShort, "The hero's level is too low to evolve.");
    if (role.profile.gold < condition->goldCost)
        return request.refuse(kGoldShort, "Not enough gold.");
    const size_t materials = std::min(condition->materialCodes.size(), condition->materialCounts.size());
    for (size_t j = 0; j < materials; ++j)
        if (inventory::count(role, condition->materialCodes[j]) < condition->materialCounts[j])
            return request.refuse(kMaterialsShort, "Not enough materials.");
    for (size_t j = 0; j < materials; ++j)
        inventory::take(role, condition->materialCodes[j], condition->materialCounts[j]);
    role.profile.gold -= condition->goldCost;
    const int32_t after = entry(row->levelsAfterEvolve, grade, 0);
    if (after > 0)
        hero->level = after;
    hero->energy = 0;
    hero->values[0] = grade + 1;
    request.push(push::kHeroes);
    request.push(push::kItems);
    request.push(push::kCurrencies);
    request.reply(idBody(id));
}

/// One star more for the hero's own soul stones and gold.
void advance(Request& request)
{
    const int64_t id = request.body.readLong();
    Role& role = request.role();
    Hero* hero = heroOf(role, id);
    const ZHeroTable* row = hero ? request.tables().row<ZHeroTable>(hero->code) : nullptr;
    if (!row)
        return request.refuse(kNoSuchHero, "You do not have this hero.");
    const int32_t star = hero->star();
    if (row->soulStoneCode == 0 || star >= static_cast<int32_t>(row->starStoneNeeds.size()))
        return request.refuse(kAtLimit, "This hero has all its stars.");
    const int32_t stones = entry(row->starStoneNeeds, star, 0);
    const int32_t gold = entry(row->starGoldCosts, star, 0);
    if (role.profile.gold < gold)
        return request.refuse(kGoldShort, "Not enough gold.");
    if (inventory::count(role, row->soulStoneCode) < stones)
        return request.refuse(kMaterialsShort, "Not enough soul stones.");
    inventory::take(role, row->soulStoneCode, stones);
    role.profile.gold -= gold;
    hero->values[1] = star + 1;
    request.push(push::kHeroes);
    request.push(push::kItems);
    request.push(push::kCurrencies);
    request.reply(idBody(id));
}

/// Ten strengthen or skill points for diamonds, at the price of today's next purchase. A refusal carries no text.
void buyPoints(Request& request, bool strengthen)
{
    constexpr int32_t kPoints = 10;
    constexpr int32_t kNoPrice = 1;
    constexpr int32_t kDiamondsShort = 2;
    Role& role = request.role();
    Profile& p = role.profile;
    int32_t& bought = strengthen ? p.equipPointsBought : p.skillPointsBought;
    int32_t price = 0;
    if (const auto* row = request.tables().row<ZEquipSkillStrenPointTable>(strengthen ? 1 : 2)) {
        const size_t tiers = std::min({row->countFrom.size(), row->countTo.size(), row->prices.size()});
        for (size_t b = 0; b < tiers; ++b)
            if (bought + 1 >= row->countFrom[b] && bought < row->countTo[b])
                price = row->prices[b];
    }
    ZByteBuffer out;
    if (price <= 0 || p.diamonds < price) {
        out.writeInt(price <= 0 ? kNoPrice : kDiamondsShort);
        return request.send(request.id.reply(), out.toData());
    }
    p.diamonds -= price;
    ++bought;
    int32_t& points = strengthen ? p.equipPoints : p.skillPoints;
    points += kPoints;
    request.push(push::kCurrencies);
    out.writeInt(0);
    out.writeInt(points);
    request.send(request.id.reply(), out.toData());
}

/// The numbers of a "|"-separated text.
std::vector<int32_t> numbersOf(const std::string& text)
{
    std::vector<int32_t> out;
    size_t from = 0;
    while (from <= text.size()) {
        const size_t bar = std::min(text.find('|', from), text.size());
        if (bar > from)
            out.push_back(std::atoi(text.substr(from, bar - from).c_str()));
        from = bar + 1;
    }
    return out;
}

struct PieceOf {
    Hero* hero = nullptr;
    const ZHeroTable* heroRow = nullptr;
    const ZEquipTable* row = nullptr;
    int32_t* count = nullptr;
    int32_t* level = nullptr;
};

/// The hero's opened piece at a slot, with its strengthen count and level in the hero's values.
PieceOf pieceOf(Request& request, Role& role, int64_t heroId, int64_t slot)
{
    PieceOf p;
    p.hero = heroOf(role, heroId);
    p.heroRow = p.hero ? request.tables().row<ZHeroTable>(p.hero->code) : nullptr;
    if (!p.heroRow || slot < 0 || slot >= 4 || slot >= static_cast<int64_t>(p.heroRow->equipCodes.size()))
        return {};
    const auto index = static_cast<size_t>(slot);
    if (entry(p.heroRow->equipUnlockGrades, slot, 0) > p.hero->grade())
        return {};
    p.row = request.tables().row<ZEquipTable>(p.heroRow->equipCodes[index]);
    p.count = &p.hero->values[2 + 2 * index];
    p.level = &p.hero->values[3 + 2 * index];
    return p.row ? p : PieceOf{};
}

enum PieceStatus : int16_t {
    kNoPiece = 1,
    kPieceAtCap = 2,
    kHeroLimit = 3,
    kNoPoints = 4,
    kPieceEnergyShort = 5,
    kPieceAtLastLevel = 6,
    kPieceMaterialsShort = 7,
};

/// The steps strengthened before `level`, plus `count` of it: what the hero's grade limits.
template <class Row>
int32_t stepsDone(const Row& row, int32_t level, int32_t count)
{
    int32_t total = count;
    for (int32_t l = 0; l < level; ++l)
        total += entry(row.strengthenSteps, l, 0);
    return total;
}

/// A strengthen step's energy, the level's base grown by its percentage once for each step already done; false,
/// with the refusal sent, when the role has too little.
template <class Row>
bool payStrengthen(Request& request, Role& role, const Row& row, int32_t level, int32_t count)
{
    const auto base = static_cast<float>(entry(row.strengthenEnergy, level, 0));
    const auto percent = static_cast<float>(entry(row.strengthenGrowthPercents, level, 0)) / 100;
    const auto cost = static_cast<int64_t>(base * static_cast<float>(std::pow(static_cast<double>(percent), count)));
    if (role.profile.energy < cost) {
        request.refuse(kPieceEnergyShort, "Not enough energy.");
        return false;
    }
    role.profile.energy -= cost;
    return true;
}

/// The pushes and the reply of a done strengthen step.
void strengthened(Request& request)
{
    request.push(push::kHeroes);
    request.push(push::kCurrencies);
    request.reply();
}

/// An evolution's energy and material, then the next level with its strengthen count started again.
void evolveTo(Request& request, Role& role, int32_t energy, int32_t material, int32_t needed, int32_t& level,
              int32_t& count)
{
    if (role.profile.energy < energy)
        return request.refuse(kPieceEnergyShort, "Not enough energy.");
    if (inventory::count(role, material) < needed)
        return request.refuse(kPieceMaterialsShort, "Not enough materials.");
    inventory::take(role, material, needed);
    role.profile.energy -= energy;
    ++level;
    count = 0;
    request.push(push::kHeroes);
    request.push(push::kItems);
    request.push(push::kCurrencies);
    request.reply();
}

/// One strengthen step of a piece: a strengthen point and the step's energy, within its level's steps and the
/// hero's grade's limit of steps.
void strengthenPiece(Request& request)
{
    const int64_t heroId = request.body.readLong();
    const int64_t slot = request.body.readLong();
    Role& role = request.role();
    const PieceOf p = pieceOf(request, role, heroId, slot);
    if (!p.row)
        return request.refuse(kNoPiece, "There is no such piece.");
    const int32_t level = *p.level;
    const int32_t count = *p.count;
    if (count >= entry(p.row->strengthenSteps, level, 0) ||
        level + 1 >= static_cast<int32_t>(p.row->strengthenSteps.size()))
        return request.refuse(kPieceAtCap, "This piece must evolve first.");
    if (stepsDone(*p.row, level, count) >= entry(numbersOf(p.heroRow->extraList2), p.hero->grade(), 0))
        return request.refuse(kHeroLimit, "Evolve the hero to strengthen further.");
    if (role.profile.equipPoints <= 0)
        return request.refuse(kNoPoints, "No strengthen points left.");
    if (!payStrengthen(request, role, *p.row, level, count))
        return;
    if (role.profile.equipPoints-- >= role.profile.equipPointsCap && role.profile.equipPointNextMs == 0)
        role.profile.equipPointNextMs = request.nowMs() + int64_t{role.profile.equipPointIntervalSeconds} * 1000;
    ++*p.count;
    strengthened(request);
}

/// A piece's evolution to its next level once every step of its level is done: its energy and material. The
/// strengthen count starts again.
void evolvePiece(Request& request)
{
    const int64_t heroId = request.body.readLong();
    const int64_t slot = request.body.readLong();
    Role& role = request.role();
    const PieceOf p = pieceOf(request, role, heroId, slot);
    if (!p.row)
        return request.refuse(kNoPiece, "There is no such piece.");
    const int32_t level = *p.level;
    if (level >= static_cast<int32_t>(p.row->evolveMaterialCodes.size()))
        return request.refuse(kPieceAtLastLevel, "This piece is at its last level.");
    if (*p.count < entry(p.row->strengthenSteps, level, 0))
        return request.refuse(kPieceAtCap, "Strengthen this piece fully first.");
    evolveTo(request, role, entry(p.row->evolveEnergy, level, 0), entry(p.row->evolveMaterialCodes, level, 0),
             entry(p.row->evolveMaterialCounts, level, 0), *p.level, *p.count);
}

struct SkillOf {
    Hero* hero = nullptr;
    const ZHeroTable* heroRow = nullptr;
    const ZSkillTable* row = nullptr;
    int32_t* count = nullptr;
    int32_t* level = nullptr;
};

/// The hero's skill at a place (0 the leader, 1 the anger and 2 the passive skill), with its strengthen count and
/// level in the hero's values after the four pieces.
SkillOf skillOf(Request& request, Role& role, int64_t heroId, int64_t place)
{
    SkillOf s;
    s.hero = heroOf(role, heroId);
    s.heroRow = s.hero ? request.tables().row<ZHeroTable>(s.hero->code) : nullptr;
    if (!s.heroRow || place < 0 || place >= 3)
        return {};
    const int32_t ids[] = {s.heroRow->leaderSkillId, s.heroRow->angerSkillId, s.heroRow->passiveSkillId};
    const auto index = static_cast<size_t>(place);
    s.row = request.tables().row<ZSkillTable>(ids[index]);
    s.count = &s.hero->values[10 + 2 * index];
    s.level = &s.hero->values[11 + 2 * index];
    return s.row ? s : SkillOf{};
}

/// An entry of a per-level list, its last entry past the end.
int32_t levelEntry(const std::vector<int32_t>& list, int32_t level)
{
    if (list.empty() || level < 0)
        return 0;
    return list[std::min(static_cast<size_t>(level), list.size() - 1)];
}

/// One strengthen step of a skill: a skill point and the step's energy, within its level's steps and the hero's
/// grade's limit of steps. Skill points do not come back by themselves.
void strengthenSkill(Request& request)
{
    const int64_t heroId = request.body.readLong();
    const int64_t place = request.body.readLong();
    Role& role = request.role();
    const SkillOf s = skillOf(request, role, heroId, place);
    if (!s.row)
        return request.refuse(kNoPiece, "There is no such skill.");
    const int32_t level = *s.level;
    const int32_t count = *s.count;
    if (level + 1 >= static_cast<int32_t>(s.row->strengthenSteps.size()))
        return request.refuse(kPieceAtLastLevel, "This skill is at its last level.");
    if (count >= entry(s.row->strengthenSteps, level, 0))
        return request.refuse(kPieceAtCap, "This skill must evolve first.");
    if (stepsDone(*s.row, level, count) >= entry(numbersOf(s.heroRow->extraList1), s.hero->grade(), 0))
        return request.refuse(kHeroLimit, "Evolve the hero to strengthen further.");
    if (role.profile.skillPoints <= 0)
        return request.refuse(kNoPoints, "No skill points left.");
    if (!payStrengthen(request, role, *s.row, level, count))
        return;
    --role.profile.skillPoints;
    ++*s.count;
    strengthened(request);
}

/// A skill's evolution to its next level once every step of its level is done: the level's energy and material.
/// The last level has steps but no evolution; the strengthen count starts again.
void evolveSkill(Request& request)
{
    const int64_t heroId = request.body.readLong();
    const int64_t place = request.body.readLong();
    Role& role = request.role();
    const SkillOf s = skillOf(request, role, heroId, place);
    if (!s.row)
        return request.refuse(kNoPiece, "There is no such skill.");
    const int32_t level = *s.level;
    if (level + 1 >= static_cast<int32_t>(s.row->strengthenSteps.size()))
        return request.refuse(kPieceAtLastLevel, "This skill is at its last level.");
    if (*s.count < entry(s.row->strengthenSteps, level, 0))
        return request.refuse(kPieceAtCap, "Strengthen this skill fully first.");
    evolveTo(request, role, levelEntry(s.row->evolveEnergy, level), levelEntry(s.row->materialCodes, level),
             levelEntry(s.row->materialCounts, level), *s.level, *s.count);
}

const Handler::Register kRegister{kRecruit, Access::Role, StatusWidth::Int, recruit};
const Handler::Register kFeedRegister{kFeed, Access::Role, StatusWidth::Int, feed};
const Handler::Register kEvolveRegister{kEvolve, Access::Role, StatusWidth::Int, evolve};
const Handler::Register kAdvanceRegister{kAdvance, Access::Role, StatusWidth::Int, advance};
const Handler::Register kStrengthenPieceRegister{kStrengthenPiece, Access::Role, StatusWidth::Short, strengthenPiece};
const Handler::Register kEvolvePieceRegister{kEvolvePiece, Access::Role, StatusWidth::Short, evolvePiece};
const Handler::Register kStrengthenSkillRegister{kStrengthenSkill, Access::Role, StatusWidth::Short, strengthenSkill};
const Handler::Register kEvolveSkillRegister{kEvolveSkill, Access::Role, StatusWidth::Short, evolveSkill};
const Handler::Register kEquipPointsRegister{kBuyEquipPoints, Access::Role, StatusWidth::Int,
                                             [](Request& request) { buyPoints(request, true); }};
const Handler::Register kSkillPointsRegister{kBuySkillPoints, Access::Role, StatusWidth::Int,
                                             [](Request& request) { buyPoints(request, false); }};

}

}
