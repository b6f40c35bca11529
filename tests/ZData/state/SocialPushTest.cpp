/*
 * Feeds hand-written push bodies to the player's friend, battle-friend, VIP, shop and arena
 * handlers and checks what the player holds afterwards. Each test builds a Wire with its fields in
 * the handler's reading order, passes it to apply() and reads the player's members. The two static
 * helpers write entry layouts without the count that has to come before them. Where a handler runs
 * twice, the test shows that a push replaces the earlier state instead of adding to it.
 */
#include "StateFixture.h"

using namespace statetest;
using datatest::hex;

namespace {

class SocialPush : public StateTest {
protected:
    // Appends the player part shared by battle-friend and fixed-friend entries; the caller writes
    // the count, kind and price first. The hero id is made from the player id, so 40 gives 940,
    // and the closing 11 shows that an entry was read to its end.
    static Wire& brief(Wire& w, int64_t id, std::string_view name)
    {
        w.i64(id).text(name).i16(12).i16(3).i64(1).i64(2).i32(3).i16(4).i16(5).i16(6);
        w.i64(900 + id).i32(8).i16(30).i16(2).i16(5).i16(4).i64(7).i32(8).i16(9).i16(10).i16(11);
        return w;
    }

    // Differs from brief() in the three 16-bit values after the offline time: request order, gift
    // to collect and can give. The hero id is 70 + id, so friend 8 has hero 78.
    static Wire& friendEntry(Wire& w, int64_t id, std::string_view name)
    {
        w.i64(id).text(name).i16(20).i16(2).i64(55000).i64(3'600'000).i16(1).i16(1).i16(0);
        return w.i64(70 + id).i32(8).i16(31).i16(3).i16(6).i16(0);
    }

    ZPlayer player;
};

TEST_F(SocialPush, FriendListsKeepTheObjectsOfIdsThatComeAgain)
{
    Wire first;
    // The entries go in as 8, 3 and the keys come back as 3, 8: the order is that of the ids, not
    // of the push.
    first.i16(2);
    friendEntry(first, 8, "Bo");
    friendEntry(first, 3, "Cy");
    apply(player, &ZPlayer::refreshFriend, first);
    ASSERT_EQ(player.friends.keys(), (std::vector<int64_t>{3, 8}));
    // This raw pointer is held across the next push. It stays usable because the handler updates
    // the object in place; a list rebuilt from new objects would leave it dangling.
    const SFVFriendInfo* kept = player.friends.find(8)->get();
    EXPECT_EQ(kept->name, "Bo");
    EXPECT_EQ(kept->level, 20);
    EXPECT_EQ(kept->combatPower, 55000);
    EXPECT_EQ(kept->offlineTime, 3'600'000);
    EXPECT_EQ(kept->requestOrder, 1);
    EXPECT_EQ(kept->giftToCollect, 1);
    EXPECT_EQ(kept->canGive, 0);
    EXPECT_EQ(kept->heroId, 78);
    EXPECT_EQ(kept->heroStars, 3);
    EXPECT_EQ(kept->heroGrade, 6);

    Wire second;
    second.i16(1);
    friendEntry(second, 8, "Bo2");
    apply(player, &ZPlayer::refreshFriend, second);
    // Friend 3 is missing from the second push and is dropped, while 8 keeps its address and takes
    // the new name.
    ASSERT_EQ(player.friends.keys(), (std::vector<int64_t>{8}));
    EXPECT_EQ(player.friends.find(8)->get(), kept);
    EXPECT_EQ(kept->name, "Bo2");
    EXPECT_EQ(player.getFriendMap().find(8)->name, "Bo2");

    apply(player, &ZPlayer::refreshAddFriend, first);
    EXPECT_EQ(player.getAddFriendAddMap().keys(), (std::vector<int64_t>{3, 8}));
}

// The battle-friend list counts in 16 bits, the fixed list in 32.
TEST_F(SocialPush, BattleFriendListsCountInTheirOwnWidths)
{
    Wire invite;
    // Both entries use id 40 but differ in kind, 1 and 0, and in name, which tells which of them
    // survived.
    invite.i16(2).i16(1).i64(250);
    brief(invite, 40, "Di");
    invite.i16(0).i64(0);
    brief(invite, 40, "Di again");
    apply(player, &ZPlayer::inviteBattleFriendMsgFunc, invite);
    ASSERT_EQ(player.battleFriends.size(), 1u) << "a later duplicate id overwrites";
    const auto& friendOffer = *player.battleFriends.find(40);
    EXPECT_EQ(friendOffer.kind, 0);
    EXPECT_EQ(friendOffer.brief.name, "Di again");
    EXPECT_EQ(friendOffer.brief.heroId, 940);
    EXPECT_EQ(friendOffer.brief.heroLevel, 30);
    EXPECT_EQ(friendOffer.brief.leaderSkillLevel, 4);
    EXPECT_EQ(friendOffer.brief.value11, 11);

    Wire fixed;
    fixed.i32(1).i16(1).i64(99);
    brief(fixed, 41, "Ed");
    apply(player, &ZPlayer::refreshfixedFriend, fixed);
    ASSERT_EQ(player.fixedFriends.size(), 1u);
    EXPECT_EQ(player.fixedFriends[0].kind, 1);
    EXPECT_EQ(player.fixedFriends[0].price, 99);
    EXPECT_EQ(player.fixedFriends[0].brief.playerId, 41);
}

TEST_F(SocialPush, VipRewardsAndFixedShopCountsReplaceTheirLists)
{
    // 9 is put in directly so that the push has an old entry to remove.
    player.vipItemsGot = {9};
    apply(player, &ZPlayer::refreshVipLevelItemGetVector, Wire().raw(hex("02000000 03000000 05000000")));
    EXPECT_EQ(player.vipItemsGot, (Ints{3, 5}));
    EXPECT_EQ(player.isGetVipLevelItem(5), 1);
    EXPECT_EQ(player.isGetVipLevelItem(9), 0);

    apply(player, &ZPlayer::refershFiexdShopInfo,
          Wire().raw(hex("02000000 04000000 02000000 01000000 03000000 05000000 00000000")));
    ASSERT_EQ(player.fixedShop.keys(), (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(player.fixedShop.find(4)->values, (Ints{1, 3}));
    // An id that comes without values is still kept as a key.
    EXPECT_TRUE(player.fixedShop.find(5)->values.empty());
}

TEST_F(SocialPush, ArenaPushReplacesTeamsAndDefenceRecords)
{
    // Builds an arena push with a chosen number of defence records. The nine leading ids are three
    // teams of three, so the third team is 7, 8, 9. Record ids run from 100 upward.
    const auto arena = [](int16_t records) {
        Wire w;
        for (int64_t id = 1; id <= 9; ++id)
            w.i64(id);
        w.i16(4).i16(1).i32(20).i64(3600).i16(2).i32(10).i16(3).i32(500).i16(records);
        for (int16_t r = 0; r < records; ++r) {
            w.i64(100 + r).i64(7).text("Foe").i16(9).i16(1).i64(12000).i64(0);
            for (int slot = 0; slot < 3; ++slot)
                w.i64(slot).i32(8).i16(10).i16(1).i16(2);
            // The score change is signed: -150 must come back negative from its 32 bits.
            w.i32(0).i32(-150).i16(0).i64(1'700'000'000'000);
        }
        return w;
    };
    apply(player, &ZPlayer::refreshArenaInfo, arena(1));
    ASSERT_EQ(player.arenaTeams.size(), 3u);
    EXPECT_EQ(player.arenaTeams[2], (ZPlayer::SFormationRow{7, 8, 9}));
    EXPECT_EQ(player.arenaChallengesLeft, 4);
    EXPECT_EQ(player.arenaChallengePrice, 20);
    EXPECT_EQ(player.arenaFreeChallengeSecs, 3600.0f);
    EXPECT_EQ(player.arenaFreeRefreshes, 2);
    EXPECT_EQ(player.arenaRefreshPrice, 10);
    EXPECT_EQ(player.promotionRewardKind, 3);
    EXPECT_EQ(player.promotionRewardAmount, 500);
    EXPECT_FALSE(player.newDefenceRecord) << "no records were held before";
    const auto& record = **player.defenceRecords.find(100);
    EXPECT_EQ(record.attacker.name, "Foe");
    EXPECT_EQ(record.attacker.heroes[2].heroId, 2);
    EXPECT_EQ(record.revenged, 0);
    EXPECT_EQ(record.scoreChange, -150);
    EXPECT_EQ(record.won, 0);
    EXPECT_EQ(record.attackTime, 1'700'000'000'000);

    // The player holds record 100; this push adds 101 and raises the flag. The next push brings
    // the same two ids and lowers it again, so the flag describes the latest push.
    apply(player, &ZPlayer::refreshArenaInfo, arena(2));
    EXPECT_TRUE(player.newDefenceRecord);
    apply(player, &ZPlayer::refreshArenaInfo, arena(2));
    EXPECT_FALSE(player.newDefenceRecord);
}

TEST_F(SocialPush, OpponentPushReadsARecordOrClearsIt)
{
    Wire found;
    // The leading 0 says that an opponent follows. The level is 32 bits wide here, unlike the 16
    // bits in a friend entry, and the last 2 is the number of teams.
    found.i16(0).i64(5).text("Gil").i32(33).i16(2).i64(4400).i64(98000).i16(2);
    found.i16(1).i64(61).i32(8).i16(20).i64(0);
    // Each of the sixteen values equals its index, so a misaligned read would show in values[15].
    for (int v = 0; v < 16; ++v)
        found.i16(v);
    // The second team has a hero count of 0 and is still kept, as an empty team.
    found.i16(0);
    apply(player, &ZPlayer::refreshArenaEnemyPlayerInfo, found);
    EXPECT_EQ(player.arenaEnemy.level, 33);
    EXPECT_EQ(player.arenaEnemy.combatPower, 98000);
    ASSERT_EQ(player.arenaEnemy.teams.size(), 2u);
    ASSERT_EQ(player.arenaEnemy.teams[0].size(), 1u);
    EXPECT_EQ(player.arenaEnemy.teams[0][0].heroId, 61);
    EXPECT_EQ(player.arenaEnemy.teams[0][0].values[15], 15);
    EXPECT_TRUE(player.arenaEnemy.teams[1].empty());

    // A leading 1 means that there is no opponent, and nothing follows it. The level falls back to
    // 1, not to 0.
    apply(player, &ZPlayer::refreshArenaEnemyPlayerInfo, Wire().i16(1));
    EXPECT_EQ(player.arenaEnemy.playerId, 0);
    EXPECT_EQ(player.arenaEnemy.level, 1);
    EXPECT_TRUE(player.arenaEnemy.teams.empty());
}

}
