/*
 * Reads shop goods and exchange counts from the server's buffer. The two kinds of goods both take
 * six ints, but the meaning differs from the fourth on.
 */
#include "ZData/records/ZShopRecords.h"

#include "ZData/format/ZByteBuffer.h"

void SPMysteroiusShop::initInfo(ZByteBuffer* buf)
{
    goodsId = buf->readInt();
    itemCode = buf->readInt();
    count = buf->readInt();
    currencyType = buf->readInt();
    price = buf->readInt();
    soldOut = buf->readInt();
}

void SPLingShi::initInfo(ZByteBuffer* buf)
{
    goodsId = buf->readInt();
    itemCode = buf->readInt();
    count = buf->readInt();
    exchangeLimit = buf->readInt();
    shopType = buf->readInt();
    price = buf->readInt();
}

void SPFixedShop::initInfo(ZByteBuffer* buf)
{
    id = buf->readInt();
    const int32_t count = buf->readInt();
    // Values are appended below, so a reused record must start empty.
    values.clear();
    for (int64_t i = 0; buf->hasEntry(i, count); ++i)
        values.push_back(buf->readInt());
}
