// The pushes of login rewards, sign-in, achievements, daily tasks, double events, welfare and the online reward.
#include "ZData/state/ZPlayer.h"

#include "ZData/pushes/ZPushReaders.h"
#include "ZData/state/ZStateScreens.h"

// The push is a count, that many entries, then two closing counts. Entries vary in length, so one
// misread entry shifts everything after it, the closing counts included.
void ZPlayer::loginRewardMsgFunc(ZByteBuffer* buf)
{
    loginRewards.clear();
    const int16_t count = buf->readShort();
    for (int64_t i = 0; buf->hasEntry(i, count); ++i) {
        // A received entry is only its state.
        const int16_t state = buf->readShort();
        // A received entry ends here, so nothing more may be read for it: the next short is
        // already the next entry's state. It is not stored either, so the map can hold fewer
        // entries than the count says.
        if (state == SPRewardInfo::kReceived)
            continue;
        SPRewardInfo reward;
        reward.state = state;
        reward.id = buf->readShort();
        reward.value = buf->readShort();
        reward.rewardCount = buf->readShort();
        // rewardCount keeps the number as sent. The list can be shorter than that when the body
        // ends early.
        reward.rewards = readRewardList(buf, reward.rewardCount);
        // The key is copied out first so that it is never read from a reward that has been moved
        // away.
        const int64_t key = reward.id;
        loginRewards.set(key, std::move(reward));
    }
    loginRewardCount1 = buf->readShort();
    loginRewardCount2 = buf->readShort();
}

void ZPlayer::signInRewardMsgFunc(ZByteBuffer* buf)
{
    signInValue = buf->readLong();
    const int16_t count = buf->readShort();
    zpush::readKeyed(buf, count, signInRewards, [](const SPSignInReward& day) { return day.day; });
}

void ZPlayer::achieveRewardMsgFunc(ZByteBuffer* buf)
{
    achievementCount = static_cast<int16_t>(buf->readInt());
    // The count is sent in 32 bits and taken in 16.
    const auto count = static_cast<int16_t>(buf->readInt());
    zpush::readKeyed(buf, count, achievements, [](const SPAchieveMentReward& entry) { return entry.id; });
}

void ZPlayer::dailyTaskMsgFunc(ZByteBuffer* buf)
{
    taskRefreshTime = buf->readLong();
    const int32_t rebuild = buf->readInt();
    const int32_t count = buf->readInt();
    zpush::readKeyed(buf, count, dailyTasks, [](const SPDailyTask& task) { return task.taskId; });
    // The flag arrives before the tasks but is acted on after them, so the screen is rebuilt from
    // the new list.
    if (rebuild != 0)
        zscreens::refreshDailyTasks();
}

void ZPlayer::refreshActiveIsDouble(ZByteBuffer* buf)
{
    // The loop reads one int per kind in enum order, so the order of the enumerators from
    // DoubleExp to HeroAttempts is the wire order. A kind inserted between them would take the int
    // meant for the next.
    for (int kind = DoubleExp; kind <= HeroAttempts; ++kind)
        doubleFlags[kind] = buf->readInt();
    // One value stands for the three purchase kinds.
    const int32_t purchases = buf->readInt();
    doubleFlags[StaminaPurchase] = purchases;
    doubleFlags[GoldPurchase] = purchases;
    doubleFlags[EnergyPurchase] = purchases;
}

void ZPlayer::refreshWeflareInfo(ZByteBuffer* buf)
{
    // Created by the first push and reused by later ones; until then welfare is null.
    if (!welfare)
        welfare = std::make_unique<ZWeflare>();
    welfare->refreshWeflareInfo(buf);
    zscreens::refreshWelfareButtons();
}

void ZPlayer::refreshOnlineRewardsInfo(ZByteBuffer* buf)
{
    onlineValue = buf->readInt();
    onlineTime2 = buf->readLong();
    onlineRewardReady = buf->readInt();
    onlineStep = buf->readInt();
    onlineTime1 = buf->readLong();
    const int32_t count = buf->readInt();
    // Clearing first leaves one entry at most, that of the step just read.
    onlineRewards.clear();
    onlineRewards.set(onlineStep, SPOnlineRewards{readRewardList(buf, count)});
    // Computed once per push from the two times, which arrive in the order 2, then 1. With
    // onlineTime1 at 600 and onlineTime2 at 540, 60 is left.
    onlineTimeLeft = onlineTime1 - onlineTime2;
}
