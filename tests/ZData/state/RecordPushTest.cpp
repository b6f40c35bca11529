/*
 * Pushes that carry records (dungeon progress, rewards, tasks, double events and mail) are applied
 * to a player, mostly as raw hex with the low byte first, and the getters and maps are read back.
 * Lists begin with a count, and a wrong entry length would shift the entries behind it, so several
 * cases place further fields after a list to prove that it ended in the right place. Some tests go
 * on to change the stored entries locally, as when a reward is taken or a mail is read.
 */
#include "StateFixture.h"

using namespace statetest;
using datatest::hex;

namespace {

class RecordPush : public StateTest {
protected:
    ZPlayer player;
};

TEST_F(RecordPush, DungeonRecordsReplaceFourMapsAndUpdatesChangeOnlyTheirStages)
{
    apply(player, &ZPlayer::refreshFbRecordInfo,
          Wire().raw(hex("0200 65000000 0500 66000000 0000" // stage stars
                         "0100 65000000 0100"               // stories
                         "0100 65000000"                    // boss dialogues shown
                         "0100 01000000 0b00"               // chapter star boxes
                         "00000000 02000000")));
    EXPECT_EQ(player.getFBPointState(101), 3) << "stars are capped at 3";
    // 0 and -1 differ: stage 102 has a record without stars, while 103 has no record at all.
    EXPECT_EQ(player.getFBPointState(102), 0);
    EXPECT_EQ(player.getFBPointState(103), -1) << "a stage without a record cannot be entered";
    EXPECT_EQ(player.getFBStoryState(101), 1);
    EXPECT_EQ(player.fbBossIsTalk(101), 1);
    EXPECT_EQ(player.getBigFBStarRewardState(1), 11);
    EXPECT_EQ(player.dungeonFlag1, 0);
    EXPECT_EQ(player.dungeonFlag2, 2);

    // 0x67 is stage 103. The update adds its record, and the 3 stars of stage 101 must survive it.
    apply(player, &ZPlayer::updateFbRecordInfo, Wire().raw(hex("0100 67000000 0000")));
    EXPECT_EQ(player.getFBPointState(103), 0);
    EXPECT_EQ(player.getFBPointState(101), 3);

    // Stage 101 gets 2 attacks. The two flags that follow are int16, where the full record push
    // sends them as int32.
    apply(player, &ZPlayer::playerFBAttackNumMsgFunc, Wire().raw(hex("0100 65000000 0200 0100 0000")));
    EXPECT_EQ(player.getFBAttackNum(101), 2);
    EXPECT_EQ(player.dungeonFlag1, 1) << "16 bits here";
    EXPECT_EQ(player.dungeonFlag2, 0);
}

// A received entry is a lone int16 state, and the next int16 starts the next entry.
TEST_F(RecordPush, LoginRewardsSkipReceivedEntries)
{
    apply(player, &ZPlayer::loginRewardMsgFunc,
          Wire().raw(hex("0200 0200"                                  // received
                         "0100 0700 0300 0100 0400 e8030000 05000000" // waiting: id 7, one gold reward
                         "0400 0300")));
    ASSERT_EQ(player.loginRewards.size(), 1u);
    const auto& reward = *player.loginRewards.find(7);
    EXPECT_EQ(reward.state, 1);
    EXPECT_EQ(reward.value, 3);
    ASSERT_EQ(reward.rewards.size(), 1u);
    EXPECT_EQ(reward.rewards[0].kind, 4);
    EXPECT_EQ(reward.rewards[0].id, 1000);
    EXPECT_EQ(reward.rewards[0].amount, 5);
    EXPECT_EQ(player.loginRewardCount1, 4);
    EXPECT_EQ(player.loginRewardCount2, 3);

    // Marking the reward as received (state 2) also lowers the first counter from 4 to 3.
    player.setRewardMapState(7, 2);
    EXPECT_EQ(player.loginRewardCount1, 3);
    player.setRewardMapState(8, 2);
    EXPECT_EQ(player.loginRewardCount1, 3) << "an unknown id changes nothing";
    player.deleteRewardData();
    EXPECT_TRUE(player.loginRewards.empty());
}

TEST_F(RecordPush, SignInAchievementsAndTasks)
{
    apply(player, &ZPlayer::signInRewardMsgFunc,
          Wire().raw(hex("0900000000000000 0100 0300 0100 0500 02000000 0a000000")));
    EXPECT_EQ(player.signInValue, 9);
    EXPECT_EQ(player.signInRewards.find(3)->amount, 10);
    // The result is 1 when the entry was found and changed, and 0 for a state of -1 or for an id
    // that has no entry.
    EXPECT_EQ(player.refreshSignInReward(3, 2), 1);
    EXPECT_EQ(player.refreshSignInReward(3, -1), 0);
    EXPECT_EQ(player.refreshSignInReward(4, 1), 0);

    // The count arrives in 32 bits and is taken in 16: 0x10001 is one entry.
    apply(player, &ZPlayer::achieveRewardMsgFunc,
          Wire().raw(hex("02000000 01000100 0c000000 05000000 0300 312f32 0100 0d000000")));
    ASSERT_EQ(player.achievements.size(), 1u);
    EXPECT_EQ(player.achievements.find(12)->text, "1/2");
    EXPECT_EQ(player.achievementCount, 2);
    // A reward can be taken once: the first call returns 1 and lowers the count from 2 to 1, the
    // second returns 0.
    EXPECT_EQ(player.refreshAchieveMentReward(12), 1);
    EXPECT_EQ(player.achievementCount, 1);
    EXPECT_EQ(player.refreshAchieveMentReward(12), 0);

    apply(player, &ZPlayer::dailyTaskMsgFunc,
          Wire().raw(hex("40420f0000000000 01000000 02000000"
                         "01000000 0300000000000000 0100 02000000 0000000000000000 0000")));
    EXPECT_EQ(player.taskRefreshTime, 1'000'000);
    EXPECT_EQ(player.getTaskRewardNum(), 1);
    EXPECT_EQ(player.dailyTasks.find(1)->progress, 3);
}

TEST_F(RecordPush, DoubleEventsShareOneValueForThePurchaseKinds)
{
    apply(player, &ZPlayer::refreshActiveIsDouble,
          Wire().raw(hex("01000000 00000000 01000000 00000000 01000000 01000000 02000000 01000000")));
    const std::vector<bool> expected{true, false, true, false, true, true, false, true, true, true};
    for (int kind = 0; kind < 10; ++kind)
        EXPECT_EQ(player.getActiveIsDouble(kind), expected[kind]) << kind;
    EXPECT_FALSE(player.getActiveIsDouble(10));
    EXPECT_FALSE(player.getActiveIsDouble(-1));
}

TEST_F(RecordPush, OnlineRewardHoldsOnlyItsCurrentStep)
{
    // Step 1 is put in beforehand to show that the push clears it and leaves step 4 alone.
    player.onlineRewards.set(1, {});
    apply(player, &ZPlayer::refreshOnlineRewardsInfo,
          Wire().i32(6).i64(15000).i32(1).i32(4).i64(60000).i32(2).i16(2).i32(800).i32(1).i16(5).i32(0).i32(20));
    EXPECT_EQ(player.onlineTimeLeft, 45000);
    EXPECT_EQ(player.onlineRewardReady, 1);
    EXPECT_EQ(player.onlineRewards.keys(), (std::vector<int32_t>{4}));
    EXPECT_EQ(player.onlineRewards.find(4)->rewards.size(), 2u);
}

// The first text of a mail is its content, the second its title.
TEST_F(RecordPush, MailReadsContentBeforeTitleAndOneMailReplacesItsOld)
{
    const auto mail = [](int64_t id, std::string_view content, int16_t read, int16_t kind) {
        Wire w;
        w.i64(id).text(content).i16(read).i64(1'700'000'000'000).text("Title");
        // Four attachment places are always sent, each a 16-bit kind, an id and a count. Kind 0
        // marks an empty place, so the 5 and 6 of the first one are ignored.
        w.i16(0).i32(5).i32(6).i16(kind).i32(800).i32(2).i16(0).i32(0).i32(0).i16(0).i32(0).i32(0);
        return w;
    };
    Wire all;
    all.i32(1).i32(2).raw(mail(5, "Hello", 1, 0).bytes()).raw(mail(6, "Gift", 2, 2).bytes());
    apply(player, &ZPlayer::refreshAllMail, all);
    // The map holds owning pointers and find returns a pointer to one of them, hence the two
    // dereferences.
    const auto& first = **player.mails.find(5);
    EXPECT_EQ(first.content, "Hello");
    EXPECT_EQ(first.title, "Title");
    EXPECT_TRUE(first.read);
    EXPECT_FALSE(first.hasAttachments) << "ids and counts without a kind are no attachment";
    const auto& second = **player.mails.find(6);
    EXPECT_FALSE(second.read) << "a read flag of 2 is unread";
    EXPECT_TRUE(second.hasAttachments);
    EXPECT_EQ(second.attachments[1].id, 800);

    apply(player, &ZPlayer::updateOneMail, mail(6, "Gift again", 0, 0));
    // The mail is looked up again because the update put a new object in place of the one that
    // second refers to.
    EXPECT_EQ((*player.mails.find(6))->content, "Gift again");
    apply(player, &ZPlayer::updateOneMail, mail(7, "New", 0, 0));
    EXPECT_EQ(player.mails.size(), 3u);
    player.setSystemEmailState(7);
    EXPECT_TRUE((*player.mails.find(7))->read);
}

}
