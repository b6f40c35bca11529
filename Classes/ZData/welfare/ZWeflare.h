// The welfare centre's pages as the server last sent them, with their countdowns and the red-point checks.
#pragma once

#include "ZData/state/ZBucketMap.h"
#include "ZData/state/ZStateSupport.h"

#include <cstdint>
#include <string>
#include <vector>

class ZByteBuffer;

/// Eight page blocks in a fixed order. A page that the server marks closed has no entries; the ids of the open ones
/// are kept in message order. Every end time arrives as an absolute client time and is kept as milliseconds left.
class ZWeflare {
public:
    struct SWItemInfo {
        int32_t kind = 0;
        int32_t id = 0;
        int32_t amount = 0;
    };

    struct SWSignInData {
        int32_t day = 0;
        /// The VIP level from which the day's reward is doubled.
        int32_t vipLevel = 0;
        int32_t rewardKind = 0;
        int32_t rewardId = 0;
        int32_t amount = 0;
    };

    struct SWGamblingData {
        int32_t stageId = 0;
        /// In diamonds.
        int32_t cost = 0;
        int32_t value1 = 0;
        int32_t value2 = 0;
    };

    struct SWLevelGiftData {
        int32_t id = 0;
        /// 0 not received.
        int32_t state = 0;
        /// The player level the gift needs.
        int32_t level = 0;
        std::vector<SWItemInfo> rewards;
    };
    using SWGrowthFundData = SWLevelGiftData;

    struct SWSevenDaysGiftData {
        int32_t day = 0;
        int32_t state = 0;
        /// The number of the day's picture.
        int32_t picture = 0;
        std::vector<SWItemInfo> rewards;
    };

    struct SWTimeLimitGiftData {
        int32_t id = 0;
        int32_t state = 0;
        /// The amount the player must exceed.
        int32_t threshold = 0;
        std::vector<SWItemInfo> rewards;
    };

    /// A hero featured in the limited-time draw.
    struct SWLimitThatCardData {
        int32_t id = 0;
        int32_t heroCode = 0;
        std::string cardBackground;
        std::string heroPicture;
        int32_t stars = 0;
    };

    struct SWLimitThatCardRank {
        int32_t playerId = 0;
        int32_t value = 0;
    };

    /// The blocks in message order.
    enum EBlock { SignIn, Gambling, LevelGift, GrowthFund, SevenDays, TimeLimit, Draw, PermanentGift, BlockCount };

    std::vector<int32_t> openBlocks;

    // Each block's flag marks its page as featured.
    bool signInFlag = false;
    /// The days signed in so far.
    int32_t signInValue = 0;
    int32_t canSignIn = 0;
    int32_t signInCount = 0;
    ZBucketMap<int32_t, SWSignInData> signIns;

    bool gamblingFlag = false;
    int64_t gamblingTimeLeft = 0;
    /// The last stage played.
    int32_t gamblingValue = 0;
    int32_t gamblingCount = 0;
    ZBucketMap<int32_t, SWGamblingData> gamblings;

    bool levelGiftFlag = false;
    ZBucketMap<int32_t, SWLevelGiftData> levelGifts;

    bool growthFundFlag = false;
    /// The player level from which the fund can be bought.
    int32_t growthFundValue = 0;
    ZBucketMap<int32_t, SWGrowthFundData> growthFunds;

    bool sevenDaysFlag = false;
    int32_t currentDay = 0;
    ZBucketMap<int32_t, SWSevenDaysGiftData> sevenDays;

    bool timeLimitFlag = false;
    int64_t timeLimitTimeLeft = 0;
    /// The player's progress.
    int32_t timeLimitAmount = 0;
    int32_t timeLimitCount = 0;
    ZBucketMap<int32_t, SWTimeLimitGiftData> timeLimitGifts;

    bool drawFlag = false;
    int64_t drawTimeLeft = 0;
    /// The diamond prices of one draw and of ten.
    int32_t drawValue1 = 0;
    int32_t drawValue2 = 0;
    ZBucketMap<int32_t, SWLimitThatCardData> draws;

    /// The permanent gifts' block, which has no entries.
    bool lastFlag = false;

    std::vector<SWLimitThatCardRank> ranks;

    void refreshWeflareInfo(ZByteBuffer* buf);
    void refreshWelfareRankInfo(ZByteBuffer* buf);
    void updateEndTime(float dt);
    void deleteMapInfo();

    bool getIsCanSignIn() const { return canSignIn == 1; }
    /// The red-point checks against the signed-in player.
    bool getIsReceiveLevelGigt() const;
    bool getIsReceiveGrwothFund() const;
    bool getIsReceiveLevelGigt(int playerLevel) const;
    bool getIsReceiveGrwothFund(int playerLevel, bool fundBought) const;
    bool getIsSevenDaysGift() const;
    bool getIsTimeLimitGift() const;

    void setGrowthFundRecieveState(int id, int state);
    void setTimeLimitReceiveState(int id, int state);

private:
    void readBlockBody(EBlock block, ZByteBuffer* buf, int64_t now);

    zstate::ZFrameMs frameMs_;
};
