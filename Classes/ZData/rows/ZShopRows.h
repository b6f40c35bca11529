// Rows of the tables that sell: recharge offers, the treasure draw, quick-buy goods, first-recharge gifts and
// fixed-shop entries.
#pragma once

#include "ZData/rows/ZRowColumns.h"
#include "ZData/rows/ZTableIds.h"

#include <cstdint>
#include <string>
#include <vector>

/// One offer of the recharge list, keys 1 to the row count.
struct ZChargeShopTable {
    static constexpr ZTableId kTableId = ZTableId::ChargeShop;

    int32_t id = 0;
    std::string icon;
    int32_t descColor = 0;
    std::string title;
    std::string description;
    std::string priceText;
    int32_t productId = 0;
    /// Listed only under this sub-channel.
    std::string subChannel;
    /// 1 listed first, 2 only until the growth fund is bought, 3 only until the permanent gift is bought,
    /// anything else appended.
    int32_t placement = 0;

    template <class Buffer>
    int read(Buffer* buf)
    {
        id = buf->readInt();
        icon = buf->readStringFromDat();
        descColor = buf->readInt();
        title = buf->readStringFromDat();
        description = buf->readStringFromDat();
        priceText = buf->readStringFromDat();
        productId = buf->readInt();
        subChannel = buf->readStringFromDat();
        placement = buf->readInt();
        return 0;
    }
};

/// One treasure-draw kind: row 1 the gold panel, row 2 the diamond panel.
struct ZFindTreasureTable {
    static constexpr ZTableId kTableId = ZTableId::FindTreasure;

    int32_t id = 0;
    /// 1 gold, anything else diamonds.
    int32_t currency = 0;
    int32_t price = 0;
    int32_t tenDrawPrice = 0;
    /// Shown by the draw dialog.
    std::string picture;
    int32_t value2 = 0;
    int32_t value3 = 0;

    template <class Buffer>
    int read(Buffer* buf)
    {
        id = buf->readInt();
        currency = buf->readInt();
        price = buf->readInt();
        tenDrawPrice = buf->readInt();
        picture = buf->readStringFromDat();
        value2 = buf->readInt();
        value3 = buf->readInt();
        return 0;
    }
};

/// One quick-buy good: row 1 stamina, 2 gold, 3 energy. Purchase number c + 1 uses the last tier whose bounds hold
/// it, both bounds inclusive.
struct ZShopTable {
    static constexpr ZTableId kTableId = ZTableId::Shop;

    int32_t id = 0;
    std::string icon;
    int32_t quality = 0;
    std::string name;
    std::vector<int32_t> countFrom;
    std::vector<int32_t> countTo;
    std::vector<int32_t> amounts;
    std::vector<int32_t> prices;
    /// What the good is: 1 stamina, 2 gold, 3 energy.
    int32_t goodKind = 0;

    template <class Buffer>
    int read(Buffer* buf)
    {
        id = buf->readInt();
        icon = buf->readStringFromDat();
        quality = buf->readInt();
        name = buf->readStringFromDat();
        countFrom = ZRowColumns::intList(buf);
        countTo = ZRowColumns::intList(buf);
        amounts = ZRowColumns::intList(buf);
        prices = ZRowColumns::intList(buf);
        goodKind = buf->readInt();
        return 0;
    }
};

/// One stage of the first-recharge gift, keyed by the stage number from 1.
struct ZChargeGiftTable {
    static constexpr ZTableId kTableId = ZTableId::ChargeGift;

    int32_t id = 0;
    int32_t rechargeNeed = 0;
    std::string text1;
    std::string text2;
    /// Entries joined by ";".
    std::string rewards;

    template <class Buffer>
    int read(Buffer* buf)
    {
        id = buf->readInt();
        rechargeNeed = buf->readInt();
        text1 = buf->readStringFromDat();
        text2 = buf->readStringFromDat();
        rewards = buf->readStringFromDat();
        return 0;
    }
};

/// One fixed-shop entry.
struct ZFixedShopTable {
    static constexpr ZTableId kTableId = ZTableId::FixedShop;

    int32_t id = 0;
    int32_t value1 = 0;
    std::vector<int32_t> list1;
    std::vector<int32_t> list2;
    std::vector<int32_t> list3;
    std::vector<int32_t> list4;

    template <class Buffer>
    int read(Buffer* buf)
    {
        id = buf->readInt();
        value1 = buf->readInt();
        list1 = ZRowColumns::intList(buf);
        list2 = ZRowColumns::intList(buf);
        list3 = ZRowColumns::intList(buf);
        list4 = ZRowColumns::intList(buf);
        return 0;
    }
};
