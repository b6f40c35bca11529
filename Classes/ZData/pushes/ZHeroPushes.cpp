// The formation, item and hero list pushes.
#include "ZData/state/ZPlayer.h"

#include "ZData/pushes/ZPushReaders.h"

// Replaces the whole formation list; each row takes as many ids as its fixed size.
void ZPlayer::refreshFormationInfo(ZByteBuffer* buf)
{
    formationHead = buf->readShort();
    const int16_t count = buf->readShort();
    formations.clear();
    for (int64_t i = 0; buf->hasEntry(i, count); ++i) {
        auto& row = formations.emplace_back();
        for (auto& id : row)
            id = buf->readLong();
    }
}

void ZPlayer::refreshItemInfo(ZByteBuffer* buf)
{
    const int16_t count = buf->readShort();
    // The key is peeked with getLong, which must leave the read position alone, because the fill
    // function reads the same id again.
    zpush::refillKeeping(
        buf, count, items, [](ZByteBuffer* b) { return b->getLong(); },
        [](std::unique_ptr<ZItem>& item, ZByteBuffer* b) {
            const int64_t id = b->readLong();
            const int32_t code = b->readInt();
            const int32_t amount = b->readInt();
            // A stack that stays keeps its item code.
            if (item)
                item->count = amount;
            else
                item = std::make_unique<ZItem>(id, code, amount);
        });
}

void ZPlayer::refreshHeroInfo(ZByteBuffer* buf)
{
    const size_t oldCount = heroes.size();
    const int16_t count = buf->readShort();
    zpush::refillKeeping(
        buf, count, heroes, [](ZByteBuffer* b) { return b->getLong(); },
        [](std::unique_ptr<ZHero>& hero, ZByteBuffer* b) {
            // The entry is read in full for new and kept heroes alike, so the next one starts at
            // the right place.
            SPHeroInfo info;
            info.initHeroInfo(b);
            if (!hero) {
                hero = std::make_unique<ZHero>(info);
                return;
            }
            // A hero that stays keeps its object and its hero code.
            hero->level = info.level;
            hero->grade = info.grade();
            hero->star = info.star();
            hero->energy = info.energy;
            // The growth values hold only skill and equipment numbers, so level, grade and star
            // are stored before the rebuild.
            hero->refreshHeroData(info.levelFirstValues());
        });
    // The first list leaves the flag alone. Later it compares sizes only: 3 to 4 heroes sets it,
    // while one hero swapped for another clears it.
    if (oldCount > 0)
        newHeroFlag = oldCount < heroes.size();
    // An endless-trial record goes with its hero.
    endlessHeroes.eraseIf([this](int64_t id, const SPEndlessChall&) { return !heroes.contains(id); });
}
