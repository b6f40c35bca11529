/*
 * Builds a hero from its table row and the server's values, and derives its attributes, combat
 * power and level progress. Each constructor sets the identifying numbers first and then calls
 * `refreshHeroData`, which rebuilds skills and equipment, copies the row and ends with the combat
 * power. Attributes are computed on each call from the copied fields, as own value plus equipment
 * plus passive skill, whereas `combatPower` is a stored result.
 */
#include "ZData/objects/ZHero.h"

#include "ZData/format/ZByteBuffer.h"
#include "ZData/power/ZCombatPower.h"
#include "ZData/records/ZHeroRecords.h"
#include "ZData/state/ZArith32.h"
#include "ZData/state/ZRows.h"
#include "ZData/state/ZStateSupport.h"
#include "ZUtility/caches/ZSpriteManager.h"

#include <cmath>

using zstate::add32;
using zstate::add64;
using zstate::entryOr;
using zstate::entryOrLast;
using zstate::mul32;
using zstate::truncate32;

ZHero::ZHero(const SPHeroInfo& info)
    : id(info.heroId), heroCode(info.heroCode), level(info.level), grade(info.grade()), star(info.star()),
      energy(info.energy)
{
    refreshHeroData(info.levelFirstValues());
}

ZHero::ZHero(long long heroId, int code, int lvl, int evolution, int stars, int64_t gathered,
             const SGrowthValues& values)
    : id(heroId), heroCode(code), level(lvl), grade(evolution), star(stars), energy(gathered)
{
    refreshHeroData(values);
}

ZHero::ZHero(ZByteBuffer* buf)
{
    // The order and width of these reads are the message format; one read moved or resized shifts
    // every value after it.
    id = buf->readLong();
    heroCode = buf->readInt();
    level = buf->readInt();
    grade = buf->readInt();
    star = buf->readInt();
    energy = buf->readInt();
    SGrowthValues values{};
    for (auto& value : values)
        value = buf->readInt();
    refreshHeroData(values);
}

ZHero::~ZHero() = default;

void ZHero::refreshHeroData(const SGrowthValues& v)
{
    // Old skills and pieces are destroyed first, so pointers to them do not survive a refresh. If
    // the hero's row is missing, these lists and skills stay empty.
    equips.clear();
    leaderSkill.reset();
    normalSkill.reset();
    angerSkill.reset();
    passiveSkill.reset();
    extraList1.clear();
    extraList2.clear();
    if (const auto* row = zstate::findRow<ZHeroTable>(static_cast<unsigned>(heroCode))) {
        // The growth values are laid out by position: 0 and 1 for the leader skill, 2 and 3 for
        // the anger skill, 4 and 5 for the passive one, then a level and strengthen count for each
        // equipment slot. The normal skill has none.
        leaderSkill = std::make_unique<ZSkill>(row->leaderSkillId, v[0], v[1]);
        normalSkill = std::make_unique<ZSkill>(row->normalSkillId, 0, 0);
        angerSkill = std::make_unique<ZSkill>(row->angerSkillId, v[2], v[3]);
        passiveSkill = std::make_unique<ZSkill>(row->passiveSkillId, v[4], v[5]);
        extraList1 = zstate::splitNumbers(row->extraList1, '|');
        for (size_t slot = 0; slot < row->equipCodes.size() && slot < 4; ++slot) {
            // Compared as unsigned, a negative unlock grade becomes a huge number and keeps the
            // slot locked for any grade from 0 up.
            const auto unlock = static_cast<uint32_t>(entryOr(row->equipUnlockGrades, static_cast<int64_t>(slot), 0));
            if (unlock > static_cast<uint32_t>(grade))
                continue;
            // The values follow the slot, not the place in `equips`: with slot 1 locked, slot 2
            // still reads values 10 and 11 but becomes the second piece. Slots 0 to 3 use values 6
            // to 13.
            equips.push_back(std::make_unique<ZEquip>(static_cast<unsigned>(row->equipCodes[slot]), v[6 + 2 * slot],
                                                      v[7 + 2 * slot]));
        }
        extraList2 = zstate::splitNumbers(row->extraList2, '|');
        readRow(*row);
    }
    // Without a row for this level, `energyNeed` keeps its earlier value.
    if (const auto* levelRow = zstate::findRow<ZHeroLevelTable>(static_cast<unsigned>(level)))
        energyNeed = static_cast<uint32_t>(levelRow->energyNeed);
    // Must come last, since it adds up the skills and pieces made above and uses the power fields
    // that `readRow` fills.
    refreshHeroCombatPower();
}

void ZHero::readRow(const ZHeroTable& row)
{
    // Past the grades that the level caps cover, every per-grade value comes from the first grade.
    const int64_t g = grade >= 0 && grade < static_cast<int64_t>(row.levelCaps.size()) ? grade : 0;
    name = entryOr(row.names, g, std::string());
    levelCap = entryOr(row.levelCaps, g, 1);
    // At the top grade there is no next entry, so the last cap is used again: with three caps,
    // grade 2 gets its own cap as the next one.
    nextLevelCap = entryOrLast(row.levelCaps, g + 1, 1);
    evolveLevel = entryOrLast(row.evolveLevels, g, 1);
    levelAfterEvolve = entryOrLast(row.levelsAfterEvolve, g, 1);
    evolveConditionId = entryOrLast(row.evolveConditionIds, g, 0);
    // The highest 0-based grade: three evolve levels give 2, an empty list gives -1.
    maxGrade = static_cast<int32_t>(row.evolveLevels.size()) - 1;
    soulStoneCode = row.soulStoneCode;
    starCount = static_cast<int32_t>(row.starStoneNeeds.size());
    // A star outside the list takes the first star's costs.
    const int64_t s = star >= 0 && star < starCount ? star : 0;
    starStoneNeed = entryOr(row.starStoneNeeds, s, 0);
    starGoldCost = entryOr(row.starGoldCosts, s, 0);
    element = row.element;
    hpBase = row.hpBase;
    hpGrowth = row.hpGrowth;
    attackBase = row.attackBase;
    attackGrowth = row.attackGrowth;
    defenseBase = row.defenseBase;
    defenseGrowth = row.defenseGrowth;
    rateBase = row.rateBase;
    rateGrowth = row.rateGrowth;
    gradeCoef = row.gradeCoef;
    starCoef = row.starCoef;
    hitRate = row.hitRate;
    dodge = row.dodge;
    crit = row.crit;
    toughness = row.toughness;
    startAnger = row.startAnger;
    angerGainPercent = row.angerGainPercent;
    groupId = entryOr(row.groupIds, g, 0);
    effectArmatures = entryOr(row.effectArmatures, g, std::string());
    armature = entryOr(row.armatures, g, std::string());
    headIcon = entryOr(row.headIcons, g, std::string());
    gradeText1 = entryOr(row.gradeTexts1, g, std::string());
    gradeText2 = entryOrLast(row.gradeTexts2, g, std::string());
    powerBase = row.powerBase;
    powerGrowth = row.powerGrowth;
    // Indexed by the real grade rather than `g`, so a grade past the level caps takes the last
    // coefficient here, not the first.
    powerGradeCoef = entryOrLast(row.powerGradeCoefs, grade, 1);
    // A star beyond the per-star list takes its last entry.
    powerStarCoef = entryOrLast(row.powerStarCoefs, star, 1);
    rowText = row.rowText;
    talkPicture = entryOr(row.talkPictures, g, std::string());
}

// The grade and star multiplier, narrowed to single precision exactly as the server does it.
int64_t ZHero::scaled(int32_t base, int32_t growth) const
{
    const double s = std::pow(static_cast<double>(static_cast<float>(starCoef) / 100.0f), static_cast<double>(star));
    const double g = std::pow(static_cast<double>(static_cast<float>(gradeCoef) / 100.0f), static_cast<double>(grade));
    // The multiplier is held in whole hundredths and the result divided by 1000, so base and
    // growth count in tenths. With star coefficient 150, star 2, grade coefficient 100, base 100,
    // growth 10 and level 11, `m` is 225, `b` is 200 and the result 45. The product is formed in
    // 64 bits before the division.
    const int32_t m = truncate32(static_cast<float>(s * g) * 100.0f);
    const int32_t b = add32(base, mul32(growth, level - 1));
    return int64_t{m} * int64_t{b} / 1000;
}

int64_t ZHero::getSelfHp() const
{
    return scaled(hpBase, hpGrowth);
}

int64_t ZHero::getSelfAttack() const
{
    return scaled(attackBase, attackGrowth);
}

int64_t ZHero::getSelfDefense() const
{
    return scaled(defenseBase, defenseGrowth);
}

int64_t ZHero::getSelfRate() const
{
    return scaled(rateBase, rateGrowth);
}

int64_t ZHero::getSelf(EHeroBaseProperty p) const
{
    switch (p) {
    case Hp: return getSelfHp();
    case Attack: return getSelfAttack();
    case Defense: return getSelfDefense();
    case Rate: return getSelfRate();
    case HitRate: return getSelfHitRate();
    case Dodge: return getSelfDodge();
    case Crit: return getSelfCrit();
    case Toughness: return getSelfToughness();
    }
    return 0;
}

int32_t ZHero::getEquipAdd(EHeroBaseProperty p) const
{
    // The cast below relies on both enums using the same numbers, so anything outside the shared
    // range is turned away first.
    if (p < Hp || p > Toughness)
        return 0;
    int32_t sum = 0;
    for (const auto& piece : equips)
        sum = add32(sum, piece->getAttributeValue(static_cast<ZEquip::EEquipAttributeType>(p)));
    return sum;
}

int32_t ZHero::getPassiveSkillAdd(EHeroBaseProperty p) const
{
    if (!passiveSkill || !passiveSkill->buff || p < Hp || p > Toughness)
        return 0;
    const auto& buff = *passiveSkill->buff;
    // The raising kind of each attribute; its lowering partner is the next number. HP has the kinds 37 and 38.
    static constexpr int32_t kRaising[] = {0, 37, 1, 3, 5, 7, 9, 11, 13};
    // Attack, number 2, is raised by kind 1 and lowered by kind 2. Entry 0 only fills the place
    // before the first attribute, and the range check above keeps the index inside the table.
    const int32_t up = kRaising[p];
    if (buff.buffType != up && buff.buffType != up + 1)
        return 0;
    const bool raising = buff.buffType == up;
    const int32_t v = add32(buff.value, buff.extraValue);
    // Mode 2 adds the value as it stands; mode 1, below, takes it as thousandths.
    if (buff.valueMode == 2)
        return raising ? v : -v;
    if (buff.valueMode != 1)
        return 0;
    // The share is taken of own value plus equipment, without the passive skill itself. A base of
    // 2000 and a value of 50 give 100, or -100 for the lowering kind.
    const int64_t base = getSelf(p) + int64_t{getEquipAdd(p)};
    return zstate::low32((raising ? base : -base) * v / 1000);
}

int64_t ZHero::getTotal(EHeroBaseProperty p) const
{
    return getSelf(p) + int64_t{getEquipAdd(p)} + int64_t{getPassiveSkillAdd(p)};
}

void ZHero::refreshHeroCombatPower()
{
    int64_t total = zpower::heroOwnPower(powerStarCoef, star, powerGradeCoef, grade, powerBase, powerGrowth, level);
    for (const auto& piece : equips)
        total = add64(total, piece->getCombatPower());
    // Skills are null when the hero has no table row, and then add nothing.
    for (const auto* skill : {leaderSkill.get(), normalSkill.get(), angerSkill.get(), passiveSkill.get()})
        if (skill)
            total = add64(total, skill->getCombatPower());
    combatPower = total;
}

void ZHero::addEnergy(int amount)
{
    // Each pass fills one level and carries the rest over. With energy 80, a need of 100 and an
    // amount of 150, the total 230 leaves 130 for the next level; if that needs 120, 10 are left,
    // and they stay as energy two levels up.
    for (;;) {
        const int64_t total = energy + amount;
        // A level that needs nothing would be crossed without end; the energy then stays where it is.
        if (total < energyNeed || energyNeed <= 0) {
            energy = total;
            return;
        }
        amount = zstate::low32(total - energyNeed);
        energy = 0;
        level += 1;
        // Past the last level row the previous need goes on applying.
        if (const auto* row = zstate::findRow<ZHeroLevelTable>(static_cast<unsigned>(level)))
            energyNeed = static_cast<uint32_t>(row->energyNeed);
    }
}

std::string ZHero::getHeroTypeSpriteName(int element)
{
    // An element outside 1 to 5 gets the first icon. The name joins sheet and frame with a comma,
    // the form handed to the sprite manager below.
    const int icon = element >= 1 && element <= 5 ? element : 1;
    return "pic/heroAttribute.plist,haAttIcon" + std::to_string(icon) + ".png";
}

std::string ZHero::getHeroProBgName(int type)
{
    // Frame numbers do not follow the types: type 2 shows frame 4 and type 3 frame 2. Types
    // outside 1 to 5 get frame 1.
    static constexpr int kFrames[] = {1, 3, 4, 2, 5, 6};
    const int frame = type >= 1 && type <= 5 ? kFrames[type] : 1;
    return "pic/heroColorBg.plist,hcbBg" + std::to_string(frame) + ".png";
}

engine::Sprite* ZHero::getHeroTypeSprite(int element)
{
    return ZSpriteManager::instance()->parseSpriteFormPlistFile(getHeroTypeSpriteName(element));
}

engine::Sprite* ZHero::getHeroProBg(int type)
{
    return ZSpriteManager::instance()->parseSpriteFormPlistFile(getHeroProBgName(type));
}
