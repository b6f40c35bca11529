// Goods of the shops and exchanges, and the exchange counts of the fixed shops.
#pragma once

#include <cstdint>
#include <vector>

class ZByteBuffer;

/// A good of the mysterious shop or of the soul-stone shop.
struct SPMysteroiusShop {
    int32_t goodsId = 0;
    /// Key of the item table.
    int32_t itemCode = 0;
    int32_t count = 0;
    /// 1 diamonds, 2 gold, 3 arena honour, 4 exploration badges, 5 soul stones.
    int32_t currencyType = 0;
    int32_t price = 0;
    /// 1 when sold out.
    int32_t soldOut = 0;

    void initInfo(ZByteBuffer* buf);
};

/// A good of the space-rift shop or of the arena and exploration exchanges, which sell for their own currency.
struct SPLingShi {
    int32_t goodsId = 0;
    int32_t itemCode = 0;
    int32_t count = 0;
    /// How often the good may be exchanged; the fixed-shop counts say how often it was.
    int32_t exchangeLimit = 0;
    /// The shop the good belongs to, which is also the currency it costs: 1 space rift, 4 arena honour, 5 badges.
    int32_t shopType = 0;
    int32_t price = 0;

    void initInfo(ZByteBuffer* buf);
};

/// The exchanges already made in one fixed shop, one count per goods position.
struct SPFixedShop {
    /// The shop type.
    int32_t id = 0;
    std::vector<int32_t> values;

    void initInfo(ZByteBuffer* buf);
};
