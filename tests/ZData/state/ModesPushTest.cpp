/*
 * Each push is written field by field into a Wire, handed to a ZPlayer method through apply, and
 * the state it leaves in the player is compared with the numbers sent. The reader takes fields in
 * sequence, so the Wire lines also record the layout: a field of another width or place shifts
 * what follows it. Beyond the layout, the tests fix how short, closed and out-of-range input is
 * taken, how end times turn into countdowns against the test clock, and which bits of a wide
 * number are kept.
 */
#include "StateFixture.h"

using namespace statetest;

namespace {

class ModesPush : public StateTest {
protected:
    ZPlayer player;
};

TEST_F(ModesPush, ActivityPushReadsDungeonsTeamsAndTheEndlessTrial)
{
    Wire w;
    w.i32(1).i32(5).text("grpName.png").i32(1);
    w.i64(77).text("fbName.png").i32(1).i32(3).text("601,602").text("icon.png").text("[0XFF00FF00,go]").text("3/5");
    w.i32(6).text("closed");
    // Space-rift rows: the second is short and the third empty, and a trailing ";" ends no row; world boss: one.
    w.text("1,2,3;4;;5;").text("7,8,9");
    w.i16(4).i16(9).i16(0).text("1,2");
    // An enemy is one text: hero code, level, then sixteen values. The 5 is the eighteenth number
    // and so lands in values[15], while the third number, 1, is what grade() returns.
    w.text("30,12,1,2,0,0,0,0,0,0,0,0,0,0,0,0,0,5").text("31,8").text("");
    w.text("2:55");
    apply(player, &ZPlayer::refreshActivityFBInfo, w);

    ASSERT_TRUE(player.activity);
    ASSERT_EQ(player.activity->groups.size(), 1u);
    EXPECT_EQ(player.activity->groups[0].name, "grpName.png");
    const auto& dungeon = player.activity->groups[0].dungeons.at(0);
    EXPECT_EQ(dungeon.fbId, 77);
    EXPECT_EQ(dungeon.attacksLeft, 3);
    EXPECT_EQ(dungeon.stageIds, "601,602");
    EXPECT_EQ(dungeon.label, "3/5");
    EXPECT_EQ(dungeon.battleType, 6);
    EXPECT_EQ(dungeon.closedText, "closed");

    ASSERT_EQ(player.spaceRiftTeams.size(), 4u);
    EXPECT_EQ(player.spaceRiftTeams[1], (ZPlayer::SFormationRow{4, 0, 0})) << "a short row has empty places";
    EXPECT_EQ(player.spaceRiftTeams[2], (ZPlayer::SFormationRow{0, 0, 0}));
    EXPECT_EQ(player.worldBossTeams.at(0), (ZPlayer::SFormationRow{7, 8, 9}));

    EXPECT_EQ(player.endlessStage, 4);
    EXPECT_EQ(player.endlessValue2, 9);
    EXPECT_FALSE(player.endlessCanReset);
    // The text held two ids, and the list is filled up with 0 to its three places.
    EXPECT_EQ(player.endlessFightList, (std::vector<int64_t>{1, 2, 0}));
    ASSERT_EQ(player.endlessEnemies.size(), 3u);
    EXPECT_EQ(player.endlessEnemies[0].heroCode, 30);
    EXPECT_EQ(player.endlessEnemies[0].level, 12);
    EXPECT_EQ(player.endlessEnemies[0].grade(), 1);
    EXPECT_EQ(player.endlessEnemies[0].values[15], 5);
    EXPECT_EQ(player.endlessEnemies[1].heroCode, 31);
    EXPECT_EQ(player.endlessEnemies[1].values[0], 0) << "numbers a short text leaves out are 0";
    EXPECT_EQ(player.endlessEnemies[2].heroCode, 0) << "an empty text leaves the record empty";
    EXPECT_TRUE(player.endlessHeroes.empty()) << "the player owns no hero";
}

TEST_F(ModesPush, FormationRowsOfTheModesAreBoundedByTheFormationCount)
{
    // Two rows exist although the player has one formation, so row 1 is refused because of the
    // formation count and not because of the list's length.
    player.spaceRiftTeams = {{0, 0, 0}, {0, 0, 0}};
    player.heroes.set(5, std::make_unique<ZHero>(5, 1, 1, 0, 0, 0, ZHero::SGrowthValues{}));
    player.setSpaceCracksHeroId(1, 0, 5);
    EXPECT_EQ(player.spaceRiftTeams[1][0], 0) << "row 1 is beyond one formation";
    // Places run from 0 to 2, so place 5 must not write outside the row. Place 2 is the last valid
    // one.
    player.setSpaceCracksHeroId(0, 5, 5);
    player.setSpaceCracksHeroId(0, 2, 5);
    EXPECT_EQ(player.spaceRiftTeams[0][2], 5);
    EXPECT_EQ(player.getSpaceCracksFormation(0).at(2), player.getHeroByHeroId(5));
    player.setWroldBossHeroId(0, 0, 5);
    EXPECT_TRUE(player.worldBossTeams.empty()) << "a row the list does not have";
}

// A block is its id and an open flag, followed by its content when the flag is 1. A closed block
// ends right after the flag: reading on in block 102 would swallow the 103 that follows and
// misplace the remaining blocks.
TEST_F(ModesPush, WelfareBlocksReadOnlyWhatTheirOpenFlagAllows)
{
    // End times in the push are absolute milliseconds and are stored as the distance from this
    // clock: 5'060'000 leaves 60'000, and 4'000'000 leaves -1'000'000.
    useClock(5'000'000);
    Wire w;
    // Sign-in: open, hot, two signed days, may sign, one day.
    w.i32(101).i32(1).i32(1).i32(2).i32(1).i32(1).i32(3).i32(2).i32(4).i32(800).i32(1);
    // Gambling: closed, only its two numbers.
    w.i32(102).i32(0);
    // Level gifts: one at level 10, not received, one reward.
    w.i32(103).i32(1).i32(0).i32(1).i32(1).i32(0).i32(10).i32(1).i32(5).i32(0).i32(100);
    // Growth fund: bought from level 20, one row at level 15.
    w.i32(104).i32(1).i32(0).i32(20).i32(1).i32(2).i32(0).i32(15).i32(0);
    // Seven days: day 3, one row of day 4.
    w.i32(105).i32(1).i32(0).i32(3).i32(1).i32(4).i32(0).i32(7).i32(0);
    // Limited-time gifts: ends at 5'060'000, amount 50, one row of threshold 50.
    w.i32(106).i32(1).i32(0).i64(5'060'000).i32(50).i32(1).i32(1).i32(0).i32(50).i32(0);
    // Limited-time draw: ends at 4'000'000, prices 100 and 900, one featured hero.
    w.i32(107).i32(1).i32(1).i64(4'000'000).i32(100).i32(900).i32(1).i32(1).i32(30).text("bg.png").text("h.png");
    // This number still belongs to the featured hero's row and becomes its stars.
    w.i32(5);
    w.i32(108).i32(1).i32(1);
    player.level = 12;
    apply(player, &ZPlayer::refreshWeflareInfo, w);

    ASSERT_TRUE(player.welfare);
    // This is a reference to the player's own object, so the checks after the setters and
    // updateEndTime see the changed state.
    const auto& welfare = *player.welfare;
    EXPECT_EQ(welfare.openBlocks, (Ints{101, 103, 104, 105, 106, 107, 108}));
    EXPECT_TRUE(welfare.signInFlag);
    EXPECT_EQ(welfare.signInValue, 2);
    EXPECT_TRUE(welfare.getIsCanSignIn());
    EXPECT_EQ(welfare.signIns.find(3)->vipLevel, 2);
    EXPECT_TRUE(welfare.gamblings.empty());
    EXPECT_EQ(welfare.gamblingTimeLeft, 0);
    EXPECT_TRUE(welfare.getIsReceiveLevelGigt(10));
    EXPECT_FALSE(welfare.getIsReceiveLevelGigt(9));
    EXPECT_EQ(welfare.levelGifts.find(1)->rewards.at(0).amount, 100);
    EXPECT_EQ(welfare.growthFundValue, 20);
    EXPECT_FALSE(welfare.getIsReceiveGrwothFund(15, false)) << "only a bought fund";
    EXPECT_TRUE(welfare.getIsReceiveGrwothFund(15, true));
    EXPECT_FALSE(welfare.getIsSevenDaysGift()) << "day 4 has not come on day 3";
    EXPECT_EQ(welfare.sevenDays.find(4)->picture, 7);
    EXPECT_EQ(welfare.timeLimitTimeLeft, 60'000);
    EXPECT_FALSE(welfare.getIsTimeLimitGift()) << "the amount must exceed the threshold";
    EXPECT_EQ(welfare.drawTimeLeft, -1'000'000);
    EXPECT_EQ(welfare.drawValue2, 900);
    EXPECT_EQ(welfare.draws.find(1)->heroPicture, "h.png");
    EXPECT_EQ(welfare.draws.find(1)->stars, 5);
    EXPECT_TRUE(welfare.lastFlag);

    player.welfare->setTimeLimitReceiveState(1, 1);
    // No gift has id 2, so this call has to cope with an unknown id.
    player.welfare->setTimeLimitReceiveState(2, 1);
    EXPECT_EQ(welfare.timeLimitGifts.find(1)->state, 1);
    // The step is given in seconds while the countdowns are in milliseconds: 60'000 - 500 =
    // 59'500.
    player.welfare->updateEndTime(0.5f);
    EXPECT_EQ(welfare.timeLimitTimeLeft, 59'500);
    EXPECT_EQ(welfare.drawTimeLeft, 0) << "an ended countdown settles at 0";
}

TEST_F(ModesPush, TheDrawRankingKeepsTheLowThirtyTwoBits)
{
    ZWeflare welfare;
    // Two old rows are in place so that the size check tells replacing the ranking from appending
    // to it.
    welfare.ranks = {{1, 1}, {2, 2}};
    // Both numbers have bits above the low 32: 2^32 + 1 is kept as 1, and 7 x 2^32 + 9 as 9.
    auto body = Wire().i32(1).i64((int64_t{1} << 32) + 1).i64((int64_t{7} << 32) + 9).buffer();
    welfare.refreshWelfareRankInfo(&body);
    ASSERT_EQ(welfare.ranks.size(), 1u);
    EXPECT_EQ(welfare.ranks[0].playerId, 1);
    EXPECT_EQ(welfare.ranks[0].value, 9);
}

}
