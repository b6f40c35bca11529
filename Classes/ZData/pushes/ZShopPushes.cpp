// The shop pushes: treasure draw, the mysterious and soul-stone shops, the exchanges and the space-rift shop.
#include "ZData/state/ZPlayer.h"

#include "ZData/pushes/ZPushReaders.h"
#include "ZData/state/ZStateScreens.h"

void ZPlayer::refreshShopInfo(ZByteBuffer* buf)
{
    freeDraws1 = buf->readInt();
    freeDraws2 = buf->readInt();
    // The server sends durations; the draws are offered from these client times on.
    const int64_t now = zstate::nowMs();
    nextFreeDraw1 = now + buf->readLong();
    nextFreeDraw2 = now + buf->readLong();
    zpush::readPairs<int32_t>(buf, buf->readInt(), purchaseCounts);
    shopDoubleTimeLeft = buf->readLong();
    shopValue3 = buf->readInt();
    zscreens::refreshChargePage();
}

void ZPlayer::refreshMysteriousShop(ZByteBuffer* buf)
{
    mysteriousShopText = buf->readStringFromServer();
    mysteriousShopRefreshes = buf->readInt();
    mysteriousShopRefreshPrice = buf->readInt();
    const int32_t rebuild = buf->readInt();
    zpush::readGoods(buf, buf->readInt(), mysteriousShop);
    if (rebuild != 0)
        zscreens::refreshMysteriousShop();
}

void ZPlayer::refreshArenaExchangeInfo(ZByteBuffer* buf)
{
    arenaExchangeText = buf->readStringFromServer();
    arenaExchangeRefreshPrice = buf->readInt();
    buf->readInt(); // not used by the client
    arenaExchangeExtra.clear();
    zpush::readGoods(buf, buf->readInt(), arenaExchange);
}

void ZPlayer::refreshExploreExchangeInfo(ZByteBuffer* buf)
{
    exploreExchangeText = buf->readStringFromServer();
    exploreExchangeRefreshPrice = buf->readInt();
    buf->readInt(); // not used by the client
    exploreExchangeExtra.clear();
    zpush::readGoods(buf, buf->readInt(), exploreExchange);
}

void ZPlayer::refreshSoulStoneExchangeInfo(ZByteBuffer* buf)
{
    soulStoneRefreshTime = buf->readLong();
    soulStoneRefreshPrice = buf->readInt();
    const int32_t rebuild = buf->readInt();
    zpush::readGoods(buf, buf->readInt(), soulStoneExchange);
    if (rebuild != 0)
        zscreens::refreshSoulStoneShop();
}

void ZPlayer::refreshSpaceShopInfo(ZByteBuffer* buf)
{
    buf->readStringFromServer(); // not used by the client
    spaceShopRefreshPrice = buf->readInt();
    buf->readInt(); // not used by the client
    spaceShopExtra.clear();
    zpush::readGoods(buf, buf->readInt(), spaceShop);
}
