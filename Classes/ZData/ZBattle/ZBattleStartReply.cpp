// Reading the shared tail of the battle-start replies: rewards, random values, battle friend and drops.
#include "ZData/ZBattle/ZBattleManager.h"
#include "ZData/format/ZByteBuffer.h"
#include "ZData/objects/ZHero.h"

#include <array>

namespace {

// The server's counts are not to be trusted: every list stops where the bytes do.
ZBattleRecord::SBRDropItemInfo readDrop(ZByteBuffer* buf)
{
    ZBattleRecord::SBRDropItemInfo drop;
    drop.id = buf->readInt();
    drop.kind = buf->readInt();
    drop.count = buf->readInt();
    return drop;
}

ZBattleManager::DropList readDrops(ZByteBuffer* buf)
{
    ZBattleManager::DropList drops;
    const int32_t count = buf->readInt();
    for (int32_t i = 0; buf->hasEntry(i, count); ++i)
        drops.push_back(readDrop(buf));
    return drops;
}

}

void ZBattleManager::readBattleStartTail(ZByteBuffer* buf)
{
    refreshFBDropInfo(buf);
    refreshBattleRandomValueList(buf);
    setFriendBattleUnit(buf);
    refreshBattleDropItemInfo(buf);
}

void ZBattleManager::refreshFBDropInfo(ZByteBuffer* buf)
{
    for (int32_t* value : {&rewardUnused, &waveMoney, &waveEnergy, &arenaLossScore, &arenaWinScore, &arenaResultValue})
        *value = buf->readInt();
}

void ZBattleManager::refreshBattleRandomValueList(ZByteBuffer* buf)
{
    randomValues.clear();
    randomCursor = 0;
    const int16_t count = buf->readShort();
    for (int32_t i = 0; buf->hasEntry(i, count); ++i)
        randomValues.push_back(buf->readShort());
}

void ZBattleManager::setFriendBattleUnit(ZByteBuffer* buf)
{
    friendUnit.reset();
    const int64_t id = buf->readLong();
    const int32_t heroCode = buf->readInt();
    buf->readInt();
    std::array<int32_t, 8> stats{};
    for (int32_t& stat : stats)
        stat = buf->readInt();
    if (id == 0 && heroCode == 0)
        return;
    const ZHero hero(id, heroCode, 0, 0, 0, 0, ZHero::SGrowthValues{});
    friendUnit = std::make_unique<ZBattleUnit>(&hero);
    // The server sends the friend's own attributes; its equipment bonus stays as the hero gives it.
    auto& f = *friendUnit;
    for (auto [base, value] : {std::pair{&f.hpBase, stats[0]},
                               {&f.attackBase, stats[1]},
                               {&f.defenseBase, stats[2]},
                               {&f.rateBase, stats[3]},
                               {&f.hitRateBase, stats[4]},
                               {&f.dodgeBase, stats[5]},
                               {&f.critBase, stats[6]},
                               {&f.toughnessBase, stats[7]}})
        *base = value;
}

void ZBattleManager::refreshBattleDropItemInfo(ZByteBuffer* buf)
{
    dropItems.clear();
    extraDropItems.clear();
    const int32_t waves = buf->readInt();
    for (int32_t w = 0; buf->hasEntry(w, waves); ++w) {
        auto& wave = dropItems.emplace_back();
        const int32_t fighters = buf->readInt();
        for (int32_t f = 0; buf->hasEntry(f, fighters); ++f)
            wave.push_back(readDrops(buf));
    }
    extraDropItems = readDrops(buf);
}
