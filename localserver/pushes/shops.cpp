// Treasure draws, shops and exchanges, exchange counts and bought VIP gifts.
#include "localserver/pushes/Push.h"
#include "localserver/shop/ShopStock.h"
#include "localserver/state/Timers.h"

namespace localserver {

namespace {

using namespace push;

// Each good is six 32-bit numbers in this fixed order. The shop writers below all end with this
// list, and an empty one is just its count.
void writeGoods(ZByteBuffer& b, const std::vector<Good>& goods)
{
    const size_t n = writeIntCount(b, goods.size());
    for (size_t k = 0; k < n; ++k) {
        const auto& g = goods[k];
        keepRoom(b);
        // The six fields must share one type, or the braced list could not be looped over.
        for (const int32_t value : {g.id, g.itemCode, g.count, g.value4, g.value5, g.value6})
            b.writeInt(value);
    }
}

// Only the numbers are sent, so an entry's index is the sole sign of which level it belongs to;
// the order of the stored list must be kept.
bool writeVipGifts(const PushContext& c, ZByteBuffer& b)
{
    const auto& levels = c.role.shops.vipGiftsBought;
    const size_t n = writeIntCount(b, levels.size());
    for (size_t k = 0; k < n; ++k)
        b.writeInt(levels[k]);
    return true;
}

// A counted list inside a counted list. A shop of type 3 with counts 1 and 0 goes out as 3, 2, 1,
// 0, where the 2 is the length of the inner list.
bool writeExchangeCounts(const PushContext& c, ZByteBuffer& b)
{
    const auto& shops = c.role.shops.exchangeCounts;
    const size_t n = writeIntCount(b, shops.size());
    for (size_t k = 0; k < n; ++k) {
        keepRoom(b);
        b.writeInt(shops[k].shopType);
        const size_t m = writeIntCount(b, shops[k].counts.size());
        for (size_t i = 0; i < m; ++i)
            b.writeInt(shops[k].counts[i]);
    }
    return true;
}

bool writeTreasureDraw(const PushContext& c, ZByteBuffer& b)
{
    const auto& s = c.role.shops;
    b.writeInt(s.freeDraws);
    b.writeInt(s.freeDrawLimit);
    // The stored moments become remaining times here, as does the end of the double draw further
    // down. They are right for the moment of writing, so a later push has to work them out again.
    b.writeLong(msUntil(s.nextFreeDraw1Ms, c.nowMs));
    b.writeLong(msUntil(s.nextFreeDraw2Ms, c.nowMs));
    const size_t n = writeIntCount(b, s.purchases.size());
    for (size_t k = 0; k < n; ++k) {
        b.writeInt(s.purchases[k].kind);
        b.writeInt(s.purchases[k].count);
    }
    b.writeLong(msUntil(s.doubleDrawEndMs, c.nowMs));
    b.writeInt(s.shopValue3);
    return true;
}

bool writeMysterious(const PushContext& c, ZByteBuffer& b)
{
    const auto& s = c.role.shops;
    b.writeString(s.mysteriousCaption);
    b.writeInt(s.mysteriousRefreshes);
    // Worked out from the shop's state at each push, whereas the other shops here send a stored
    // refresh price.
    b.writeInt(shop::mysteriousRefreshPrice(s));
    b.writeInt(1); // rebuild an open shop page
    writeGoods(b, s.mysterious);
    return true;
}

bool writeArenaExchange(const PushContext& c, ZByteBuffer& b)
{
    const auto& s = c.role.shops;
    b.writeString(s.arenaExchangeCaption);
    b.writeInt(s.arenaExchangeRefreshPrice);
    // Stands where writeMysterious sends its 1 for a rebuild, so the goods begin at the same place
    // in both layouts.
    b.writeInt(0);
    writeGoods(b, s.arenaExchange);
    return true;
}

bool writeExploreExchange(const PushContext& c, ZByteBuffer& b)
{
    const auto& s = c.role.shops;
    b.writeString(s.exploreExchangeCaption);
    b.writeInt(s.exploreExchangeRefreshPrice);
    b.writeInt(0);
    writeGoods(b, s.exploreExchange);
    return true;
}

// Begins with the time left until the refresh instead of a caption and has no refresh count, so
// this layout cannot be read as one of the other shops.
bool writeSoulStoneShop(const PushContext& c, ZByteBuffer& b)
{
    const auto& s = c.role.shops;
    b.writeLong(msUntil(s.soulStoneRefreshMs, c.nowMs));
    b.writeInt(s.soulStoneRefreshPrice);
    b.writeInt(1); // rebuild an open soul-stone page
    writeGoods(b, s.soulStone);
    return true;
}

bool writeSpaceRiftShop(const PushContext& c, ZByteBuffer& b)
{
    const auto& s = c.role.shops;
    // Holds the place where the mysterious and exchange shops send their caption, which keeps the
    // price and goods after it in step.
    b.writeString("");
    b.writeInt(s.spaceShopRefreshPrice);
    b.writeInt(0);
    writeGoods(b, s.spaceRift);
    return true;
}

// The ids and writers are paired by hand, and all the writers have the same signature, so a
// swapped pair would still compile and send one shop's layout under another's id.
const Push::Register kWriters[] = {{kVipGifts, writeVipGifts},           {kExchangeCounts, writeExchangeCounts},
                                   {kTreasureDraw, writeTreasureDraw},   {kMysteriousShop, writeMysterious},
                                   {kArenaExchange, writeArenaExchange}, {kExploreExchange, writeExploreExchange},
                                   {kSoulStoneShop, writeSoulStoneShop}, {kSpaceRiftShop, writeSpaceRiftShop}};

}

}
