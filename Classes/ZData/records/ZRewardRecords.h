// Reward entries of the player: login rewards, sign-in days, achievements, daily tasks and online-reward steps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ZByteBuffer;

/// One reward: a reward kind (2 item, 3 hero, 4 gold, 5 diamonds, 7 energy, 8 exploration badges, 12 experience), an
/// id and an amount.
struct SPItemInf {
    int16_t kind = 0;
    int32_t id = 0;
    int32_t amount = 0;

    void initInfo(ZByteBuffer* buf);
};

/// Reads `count` rewards, ending early when the body is used up.
std::vector<SPItemInf> readRewardList(ZByteBuffer* buf, int64_t count);

/// One login-reward entry.
struct SPRewardInfo {
    static constexpr int32_t kReceived = 2;

    int16_t id = 0;
    int16_t value = 0;
    int16_t rewardCount = 0;
    int32_t state = 0;
    std::vector<SPItemInf> rewards;
};

/// One day of the seven-day sign-in.
struct SPSignInReward {
    int16_t day = 0;
    /// 0 not yet, 1 claimable today, 2 taken.
    int16_t state = 0;
    int16_t kind = 0;
    int32_t id = 0;
    int32_t amount = 0;

    void initInfo(ZByteBuffer* buf);
};

struct SPAchieveMentReward {
    int32_t id = 0;
    int32_t value = 0;
    /// The progress: entries separated by "/".
    std::string text;
    /// 0 in progress, 1 reward waiting.
    int16_t state = 0;

    void initInfo(ZByteBuffer* buf);
};

struct SPDailyTask {
    int32_t taskId = 0;
    int64_t progress = 0;
    /// 0 in progress, 1 reward waiting.
    int16_t state = 0;

    void initInfo(ZByteBuffer* buf);
};

/// The rewards of one online-reward step.
struct SPOnlineRewards {
    std::vector<SPItemInf> rewards;
};
