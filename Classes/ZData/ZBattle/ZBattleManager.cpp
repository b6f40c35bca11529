/*
 * Holds the state of one battle and hands it out to the rules and the scene. The fighters are
 * moved in as waves owned here, and `units` lends them out as plain pointers, valid until their
 * list is replaced or cleared. Two maps count attacks in progress by fighter address, so they are
 * emptied before the fighters are destroyed. The record is made on demand and dropped with the
 * fighters.
 */
#include "ZData/ZBattle/ZBattleManager.h"

ZBattleManager::ZBattleManager() : battleRecord(std::make_unique<ZBattleRecord>()) {}

ZBattleManager::~ZBattleManager()
{
    clearBattleData();
}

void ZBattleManager::initSkillBuffOnlyData()
{
    ZBuffTypeMap::instance()->loadFromTable();
}

ZBuffTypeMap::SBuffTypeRule ZBattleManager::getBuffTypeOnly(int kind) const
{
    return ZBuffTypeMap::instance()->getBuffTypeOnly(kind);
}

void ZBattleManager::initMyBattleUnit(Waves waves)
{
    myWaves = std::move(waves);
}

void ZBattleManager::initEnemyBattleUnit(Waves waves)
{
    enemyWaves = std::move(waves);
}

void ZBattleManager::setFriendBattleUnit(std::unique_ptr<ZBattleUnit> unit)
{
    friendUnit = std::move(unit);
}

// An entry leaves the map when its count would reach zero, because the `isIn...` queries test only
// for presence. With two attacks playing, the first call lowers 2 to 1 and the second erases the
// entry; an unknown fighter is ignored.
void ZBattleManager::removeFrom(std::unordered_map<const ZBattleUnit*, int>& map, const ZBattleUnit* u)
{
    const auto found = map.find(u);
    if (found == map.end())
        return;
    if (found->second > 1)
        --found->second;
    else
        map.erase(found);
}

void ZBattleManager::clearAttackDefenseMap()
{
    attackUnitMap.clear();
    defenseUnitMap.clear();
}

ZBattleRecord* ZBattleManager::getBattleRecord()
{
    if (!battleRecord)
        battleRecord = std::make_unique<ZBattleRecord>();
    return battleRecord.get();
}

void ZBattleManager::clearBattleUnit()
{
    clearAttackDefenseMap();
    // The maps hold fighters by address: they go before the fighters do.
    myWaves.clear();
    enemyWaves.clear();
    friendUnit.reset();
    battleRecord.reset();
}

void ZBattleManager::clearBattleData()
{
    // Rewards, drops and the damage total stay as they are.
    clearBattleUnit();
    randomValues.clear();
}

void ZBattleManager::addAllHurtValue(int64_t v)
{
    allHurtValue = static_cast<int64_t>(static_cast<uint64_t>(allHurtValue) + static_cast<uint64_t>(v));
}

const ZBattleManager::DropList& ZBattleManager::getDropItems(int waveNum, int place) const
{
    // Static, so the returned reference outlives the call.
    static const DropList none;
    // The sign is tested before the cast, which would turn a negative number into a huge index.
    if (waveNum < 1 || static_cast<size_t>(waveNum) > dropItems.size())
        return none;
    const auto& wave = dropItems[static_cast<size_t>(waveNum) - 1];
    if (place < 0 || static_cast<size_t>(place) >= wave.size())
        return none;
    return wave[static_cast<size_t>(place)];
}

std::vector<ZBattleUnit*> ZBattleManager::units(const Waves& waves, int index)
{
    std::vector<ZBattleUnit*> list;
    if (index < 0 || static_cast<size_t>(index) >= waves.size())
        return list;
    // Null slots are kept, so an index in the list is still the fighter's place.
    for (const auto& unit : waves[static_cast<size_t>(index)])
        list.push_back(unit.get());
    return list;
}
