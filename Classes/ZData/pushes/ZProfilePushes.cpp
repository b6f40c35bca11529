// The profile, currency and stamina pushes.
#include "ZData/state/ZPlayer.h"

#include "ZData/format/ZByteBuffer.h"
#include "ZData/state/ZStateScreens.h"

void ZPlayer::refreshInfo(ZByteBuffer* buf)
{
    const int oldLevel = level;
    const int oldVipLevel = vipLevel;
    const int oldGrowthFund = growthFundBought;
    const int oldPermanentGift = permanentGiftBought;
    playerId = buf->readLong();
    name = buf->readStringFromServer();
    showId = buf->readLong();
    level = buf->readInt();
    vipLevel = buf->readInt();
    exp = buf->readLong();
    stamina = buf->readShort();
    gold = buf->readLong();
    diamonds = buf->readLong();
    buf->readLong(); // not used by the client
    energy = buf->readLong();
    maxFriends = buf->readInt();
    maxEquipPoints = buf->readShort();
    equipPoints = buf->readShort();
    equipPointSecs = static_cast<float>(buf->readInt());
    equipPointInterval = static_cast<float>(buf->readInt());
    equipPointsBought = buf->readInt();
    maxSkillPoints = buf->readShort();
    skillPoints = buf->readShort();
    skillPointsBought = buf->readInt();
    giftsToGive = buf->readShort();
    giftsToReceive = buf->readShort();
    arenaHonour = buf->readLong();
    arenaScore = buf->readLong();
    arenaRank = buf->readInt();
    chargeTotal = buf->readInt();
    freeSweeps = buf->readShort();
    sweepsUsed = buf->readShort();
    giftCodeSwitch = buf->readShort();
    chargeGiftStep = buf->readShort();
    growthFundBought = buf->readShort();
    permanentGiftBought = buf->readShort();
    arenaScoreCap = buf->readInt();
    spaceRiftCurrency = buf->readLong();
    exchangeCurrency2 = buf->readLong();
    soulStones = buf->readLong();
    exchangeCurrency3 = buf->readLong();

    // The VIP level's stamina bonus is in the cap before the info bar shows it.
    if (vipLevel != oldVipLevel)
        changeVipLevelRefreshData();
    // A level change refreshes the level values; the info bar is left to the stamina push that follows.
    if (level == oldLevel) {
        zscreens::refreshMainHeroInfo();
    } else {
        changeLevelRefreshData();
        zscreens::reportPlayerLevel();
        if (oldLevel != 0)
            zscreens::playerLevelChanged(oldLevel, level);
    }
    if (growthFundBought != oldGrowthFund || permanentGiftBought != oldPermanentGift)
        zscreens::refreshChargePage();
}

void ZPlayer::playerUpdateBusinessMsgFunc(ZByteBuffer* buf)
{
    exp = buf->readLong();
    gold = buf->readLong();
    diamonds = buf->readLong();
    buf->readLong(); // not used by the client
    energy = buf->readLong();
    equipPoints = static_cast<int16_t>(buf->readInt());
    skillPoints = static_cast<int16_t>(buf->readInt());
    equipPointsBought = buf->readInt();
    skillPointsBought = buf->readInt();
    giftsToGive = buf->readShort();
    giftsToReceive = buf->readShort();
    arenaHonour = buf->readLong();
    arenaScore = buf->readLong();
    arenaRank = buf->readInt();
    // Badges belong to the exploration state, which the server sends first; without it they are dropped.
    const int64_t badges = buf->readLong();
    if (explore)
        explore->badges = badges;
    growthFundBought = buf->readShort();
    permanentGiftBought = buf->readShort();
    spaceRiftCurrency = buf->readLong();
    exchangeCurrency2 = buf->readLong();
    soulStones = buf->readLong();
    exchangeCurrency3 = buf->readLong();
    zscreens::refreshMainHeroInfo();
}

void ZPlayer::refreshTiliData(ZByteBuffer* buf)
{
    const int32_t secondsLeft = buf->readInt();
    const int32_t interval = buf->readInt();
    stamina = buf->readShort();
    // Whole seconds of the clock, added in 64 bits: epoch seconds in single precision move in steps of 128 s.
    const int64_t now = zstate::nowMs() / 1000;
    staminaSecsLeft = static_cast<float>(secondsLeft);
    staminaInterval = static_cast<float>(interval);
    staminaIntervalSecs_ = interval;
    lastStaminaTime = now - (int64_t{interval} - secondsLeft);
    nextStaminaTime = now + secondsLeft;
    staminaKnown_ = true;
    zscreens::refreshMainHeroInfo();
}
