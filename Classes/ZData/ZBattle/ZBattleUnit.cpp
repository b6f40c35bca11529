#include "ZData/ZBattle/ZBattleUnit.h"

#include "ZData/format/ZByteBuffer.h"
#include "ZData/objects/ZHero.h"
#include "ZData/state/ZArith32.h"
#include "ZData/state/ZRows.h"

#include <algorithm>

using zstate::add32;
using zstate::low32;

namespace {

// ((level - 1) x growth + base) x perMille / 1000: the bracket wraps as unsigned 32 bits and is then widened
// without a sign, the product is 64-bit and the division signed.
int32_t scaledBase(int level, int32_t base, int32_t growth, int perMille)
{
    const uint32_t bracket =
        (static_cast<uint32_t>(level) - 1u) * static_cast<uint32_t>(growth) + static_cast<uint32_t>(base);
    return low32(static_cast<int64_t>(bracket) * perMille / 1000);
}

int32_t scaledGrowth(int32_t growth, int perMille)
{
    return static_cast<int32_t>(static_cast<uint32_t>(perMille) * static_cast<uint32_t>(growth) / 1000u);
}

}

ZBattleUnit::ZBattleUnit() = default;

ZBattleUnit::ZBattleUnit(const ZHero* hero)
{
    if (hero)
        readHero(*hero);
}

ZBattleUnit::ZBattleUnit(const ZMonsterTable* row, int lvl, int perMille)
{
    initBattleUnit(row, lvl, perMille);
}

ZBattleUnit::ZBattleUnit(int monsterId, int lvl, int perMille)
{
    initBattleUnit(zstate::findRow<ZMonsterTable>(static_cast<unsigned>(monsterId)), lvl, perMille);
}

ZBattleUnit::ZBattleUnit(const ZBattleUnit* other)
{
    if (other)
        copyFrom(*other);
}

ZBattleUnit::ZBattleUnit(const ZBattleUnit& /*other*/) {}

ZBattleUnit::~ZBattleUnit() = default;

void ZBattleUnit::readHero(const ZHero& hero)
{
    using P = ZHero::EHeroBaseProperty;
    unitType = 1;
    unitId = hero.id;
    tableId = hero.heroCode;
    name = hero.name;
    icon = hero.headIcon;
    level = hero.level;
    grade = hero.grade;
    element = hero.element;
    hpBase = low32(hero.getSelfHp());
    hpAdd = hero.getEquipAdd(P::Hp);
    curHp = low32(hero.getHp());
    attackBase = low32(hero.getSelfAttack());
    attackAdd = hero.getEquipAdd(P::Attack);
    defenseBase = low32(hero.getSelfDefense());
    defenseAdd = hero.getEquipAdd(P::Defense);
    rateBase = low32(hero.getSelfRate());
    rateAdd = hero.getEquipAdd(P::Rate);
    hitRateBase = low32(hero.getSelfHitRate());
    hitRateAdd = hero.getEquipAdd(P::HitRate);
    dodgeBase = low32(hero.getSelfDodge());
    dodgeAdd = hero.getEquipAdd(P::Dodge);
    critBase = low32(hero.getSelfCrit());
    critAdd = hero.getEquipAdd(P::Crit);
    toughnessBase = low32(hero.getSelfToughness());
    toughnessAdd = hero.getEquipAdd(P::Toughness);
    startAnger = hero.startAnger;
    curAnger = hero.startAnger;
    angerGainPercent = hero.angerGainPercent;
    armature = hero.armature;
    effectArmatures = hero.effectArmatures;
    // A copy of a missing skill is a skill with the defaults, as the hero screens would show it.
    leaderSkill = std::make_unique<ZSkill>(hero.leaderSkill.get());
    passiveSkill = std::make_unique<ZSkill>(hero.passiveSkill.get());
    normalSkill = std::make_unique<ZSkill>(hero.normalSkill.get());
    angerSkill = std::make_unique<ZSkill>(hero.angerSkill.get());
    groupId = hero.groupId;
}

void ZBattleUnit::initBattleUnit(const ZMonsterTable* row, int lvl, int perMille)
{
    if (!row)
        return;
    unitType = 2;
    unitId = row->id;
    tableId = row->id;
    name = row->name;
    icon = row->icon;
    grade = row->grade;
    element = row->element;
    level = lvl;
    hpBase = scaledBase(lvl, row->hpBase, row->hpGrowth, perMille);
    attackBase = scaledBase(lvl, row->attackBase, row->attackGrowth, perMille);
    defenseBase = scaledBase(lvl, row->defenseBase, row->defenseGrowth, perMille);
    rateBase = scaledBase(lvl, row->rateBase, row->rateGrowth, perMille);
    hpGrowth = scaledGrowth(row->hpGrowth, perMille);
    attackGrowth = scaledGrowth(row->attackGrowth, perMille);
    defenseGrowth = scaledGrowth(row->defenseGrowth, perMille);
    rateGrowth = scaledGrowth(row->rateGrowth, perMille);
    hpAdd = attackAdd = defenseAdd = rateAdd = 0;
    curHp = hpBase;
    startAnger = row->startAnger;
    curAnger = row->startAnger;
    angerGainPercent = row->angerGainPercent;
    hitRateBase = row->hitRate;
    dodgeBase = row->dodge;
    critBase = row->crit;
    toughnessBase = row->toughness;
    hitRateAdd = dodgeAdd = critAdd = toughnessAdd = 0;
    armature = row->armature;
    tintColor = row->tintColor;
    effectArmatures = row->effectArmatures;
    leaderSkill.reset();
    passiveSkill = row->passiveSkillId != 0 ? std::make_unique<ZSkill>(row->passiveSkillId, 0, 0) : nullptr;
    normalSkill = std::make_unique<ZSkill>(row->normalSkillId, 0, 0);
    angerSkill =
        row->angerSkillId != 0 ? std::make_unique<ZSkill>(row->angerSkillId, row->angerSkillLevel, 0) : nullptr;
}

void ZBattleUnit::copyFrom(const ZBattleUnit& o)
{
    unitType = o.unitType;
    unitId = o.unitId;
    tableId = o.tableId;
    pos = o.pos;
    name = o.name;
    icon = o.icon;
    level = o.level;
    grade = o.grade;
    element = o.element;
    curHp = o.curHp;
    startAnger = o.startAnger;
    curAnger = o.curAnger;
    angerGainPercent = o.angerGainPercent;
    hpBase = o.hpBase;
    hpAdd = o.hpAdd;
    attackBase = o.attackBase;
    attackAdd = o.attackAdd;
    defenseBase = o.defenseBase;
    defenseAdd = o.defenseAdd;
    rateBase = o.rateBase;
    rateAdd = o.rateAdd;
    hitRateBase = o.hitRateBase;
    hitRateAdd = o.hitRateAdd;
    dodgeBase = o.dodgeBase;
    dodgeAdd = o.dodgeAdd;
    critBase = o.critBase;
    critAdd = o.critAdd;
    toughnessBase = o.toughnessBase;
    toughnessAdd = o.toughnessAdd;
    hpGrowth = o.hpGrowth;
    attackGrowth = o.attackGrowth;
    defenseGrowth = o.defenseGrowth;
    rateGrowth = o.rateGrowth;
    armature = o.armature;
    tintColor = o.tintColor;
    effectArmatures = o.effectArmatures;
    groupId = o.groupId;
    const auto copySkill = [](const std::unique_ptr<ZSkill>& s) {
        return s ? std::make_unique<ZSkill>(s.get()) : nullptr;
    };
    leaderSkill = copySkill(o.leaderSkill);
    passiveSkill = copySkill(o.passiveSkill);
    normalSkill = copySkill(o.normalSkill);
    angerSkill = copySkill(o.angerSkill);
}

ZSkill* ZBattleUnit::getSkill(int type) const
{
    switch (type) {
    case ZBattleRecord::NormalAttack: return normalSkill.get();
    case ZBattleRecord::AngerAttack: return angerSkill.get();
    default: return nullptr;
    }
}

int64_t ZBattleUnit::attribute(int32_t base, int32_t add, int32_t (ZSkillBuff::*contribution)(int64_t) const) const
{
    const int32_t own = add32(base, add);
    int64_t total = own;
    for (const Buffs* list : {&selfBuffs, &skillBuffs})
        for (const auto& buff : *list)
            total += (buff.get()->*contribution)(own);
    if (passiveSkill && passiveSkill->buff)
        total += (passiveSkill->buff.get()->*contribution)(own);
    return total;
}

int64_t ZBattleUnit::getHp() const
{
    // Each buff adds its HP (always 0) and its maximum-HP change.
    const int32_t own = add32(hpBase, hpAdd);
    int64_t total = own;
    const auto add = [&](const ZSkillBuff& buff) { total += int64_t{buff.getHp()} + buff.getMaxHp(own); };
    for (const Buffs* list : {&selfBuffs, &skillBuffs})
        for (const auto& buff : *list)
            add(*buff);
    if (passiveSkill && passiveSkill->buff)
        add(*passiveSkill->buff);
    return total;
}

int64_t ZBattleUnit::getAttack() const
{
    return attribute(attackBase, attackAdd, &ZSkillBuff::getAttack);
}

int64_t ZBattleUnit::getDefense() const
{
    return attribute(defenseBase, defenseAdd, &ZSkillBuff::getDefense);
}

int64_t ZBattleUnit::getRate() const
{
    return attribute(rateBase, rateAdd, &ZSkillBuff::getRate);
}

int64_t ZBattleUnit::getHitRate() const
{
    return attribute(hitRateBase, hitRateAdd, &ZSkillBuff::getHitRate);
}

int64_t ZBattleUnit::getDodge() const
{
    return attribute(dodgeBase, dodgeAdd, &ZSkillBuff::getDodge);
}

int64_t ZBattleUnit::getCrit() const
{
    return attribute(critBase, critAdd, &ZSkillBuff::getCrit);
}

int64_t ZBattleUnit::getToughness() const
{
    return attribute(toughnessBase, toughnessAdd, &ZSkillBuff::getToughness);
}

int32_t ZBattleUnit::buffSum(int32_t (ZSkillBuff::*contribution)() const) const
{
    int32_t total = 0;
    for (const Buffs* list : {&selfBuffs, &skillBuffs})
        for (const auto& buff : *list)
            total = add32(total, (buff.get()->*contribution)());
    return total;
}

int32_t ZBattleUnit::getHurtPer() const
{
    return buffSum(&ZSkillBuff::getHurtPer);
}

int32_t ZBattleUnit::getCurePer() const
{
    return buffSum(&ZSkillBuff::getCurePer);
}

int32_t ZBattleUnit::getByCurePer() const
{
    return buffSum(&ZSkillBuff::getByCurePer);
}

int32_t ZBattleUnit::getSubHurtValue() const
{
    int32_t total = 0;
    for (const auto& buff : skillBuffs)
        total = add32(total, buff->getAbsorbHurtValue());
    return total;
}

bool ZBattleUnit::anySkillBuff(bool (ZSkillBuff::*flag)() const) const
{
    return std::any_of(skillBuffs.begin(), skillBuffs.end(), [&](const auto& buff) { return (buff.get()->*flag)(); });
}

bool ZBattleUnit::isCanAttack() const
{
    return std::all_of(skillBuffs.begin(), skillBuffs.end(), [](const auto& buff) { return buff->isCanAttack(); });
}

bool ZBattleUnit::isCanUseSkill() const
{
    return std::all_of(skillBuffs.begin(), skillBuffs.end(), [](const auto& buff) { return buff->isCanUseSkill(); });
}

bool ZBattleUnit::isNotAddAnger() const
{
    return anySkillBuff(&ZSkillBuff::isNotAddAnger);
}

bool ZBattleUnit::isAttractAttackAll() const
{
    return anySkillBuff(&ZSkillBuff::isAttractAttackAll);
}

bool ZBattleUnit::isIgnoreTarget() const
{
    return anySkillBuff(&ZSkillBuff::isIgnoreTarget);
}

void ZBattleUnit::addAnger(int amount)
{
    const int64_t anger = int64_t{curAnger} + zstate::mul32(amount, angerGainPercent) / 100;
    curAnger = static_cast<int32_t>(std::clamp<int64_t>(anger, 0, kMaxAnger));
}

void ZBattleUnit::resetData()
{
    curHp = low32(getHp());
    curAnger = startAnger;
}

void ZBattleUnit::addLevel()
{
    level = add32(level, 1);
    hpBase = add32(hpBase, hpGrowth);
    attackBase = add32(attackBase, attackGrowth);
    defenseBase = add32(defenseBase, defenseGrowth);
    rateBase = add32(rateBase, rateGrowth);
}

int32_t ZBattleUnit::getBattleUnitHurtValue(int targetPos) const
{
    int32_t total = 0;
    for (const auto& row : battleStep.defenseRows)
        for (const auto& entry : row)
            if (entry.defensePos == targetPos)
                total = add32(total, entry.value);
    return total;
}

void ZBattleUnit::setAddHurtPerRoundValue(int value)
{
    for (const auto& buff : skillBuffs)
        if (buff->buffType == ZSkillBuff::Bleed)
            buff->addFormulaValue(value);
}

void ZBattleUnit::getBattleUnitData(ZByteBuffer* out) const
{
    out->writeShort(static_cast<int16_t>(unitType));
    out->writeLong(unitId);
    out->writeInt(tableId);
    out->writeShort(static_cast<int16_t>(level));
    for (int64_t v : {getHp(), getAttack(), getDefense(), getRate(), int64_t{startAnger}, getHitRate(), getDodge(),
                      getCrit(), getToughness()})
        out->writeLong(v);
}

void ZBattleUnit::getEmptyBattleUnitData(ZByteBuffer* out)
{
    out->writeShort(0);
    out->writeLong(0);
    out->writeInt(0);
    out->writeShort(0);
    for (int i = 0; i < 9; ++i)
        out->writeLong(0);
}
