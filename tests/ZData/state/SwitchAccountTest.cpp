/*
 * Logs in twice on the same player object, first with entries and then with empty lists, and
 * checks that nothing of the first account is left. loginLists() returns pairs of a handler and
 * its push body, in the same order for both logins, so the two differ in content alone. The test
 * makes sure that the first login filled the player, since empty lists after the second would
 * otherwise prove nothing. Covering another list takes three additions: its push in loginLists(),
 * its size in the sum and a check at the end.
 */
#include "StateFixture.h"

using namespace statetest;

namespace {

using Push = void (ZPlayer::*)(ZByteBuffer*);

/// The list pushes of one login, with one entry in every list or with none.
std::vector<std::pair<Push, Wire>> loginLists(bool full)
{
    // n is the count written before a list, and id is the hero put into teams. For the empty login
    // id is 0, the value of an empty place, because some pushes have fixed places that cannot be
    // left out.
    const int n = full ? 1 : 0;
    const int64_t id = full ? 11 : 0;
    std::vector<std::pair<Push, Wire>> pushes;
    // The body is taken by value and moved into the pair, so a named Wire stays intact and can go
    // to two handlers, as friendList does.
    const auto add = [&](Push push, Wire body) { pushes.emplace_back(push, std::move(body)); };

    Wire friendList;
    friendList.i16(n);
    Wire battle;
    battle.i16(n);
    Wire fixed;
    fixed.i32(n);
    for (int i = 0; i < n; ++i) {
        friendList.i64(5).text("Bo").i16(1).i16(0).i64(0).i64(0).i16(0).i16(0).i16(0).i64(0).i32(0).i16(0).i16(0);
        friendList.i16(0).i16(0);
        // Battle and fixed friends share an entry layout and differ in the width of the count, so
        // one loop fills both. An entry has to be written to its last field, or the handler would
        // read past it.
        for (Wire* w : {&battle, &fixed}) {
            w->i16(0).i64(0).i64(6).text("Cy").i16(1).i16(0).i64(0).i64(0).i32(0).i16(0).i16(0).i16(0);
            w->i64(0).i32(0).i16(0).i16(0).i16(0).i16(0).i64(0).i32(0).i16(0).i16(0).i16(0);
        }
    }
    add(&ZPlayer::refreshAddFriend, friendList);
    add(&ZPlayer::refreshFriend, friendList);
    add(&ZPlayer::inviteBattleFriendMsgFunc, battle);
    add(&ZPlayer::refreshfixedFriend, fixed);
    add(&ZPlayer::refreshVipLevelItemGetVector, full ? Wire().i32(1).i32(2) : Wire().i32(0));
    // One shop id, 1, with a count of 0 values: the entry exists although its own list is empty.
    add(&ZPlayer::refershFiexdShopInfo, full ? Wire().i32(1).i32(1).i32(0) : Wire().i32(0));

    Wire arena;
    // Nine places make three teams of three. The empty login sends nine zeros here, not fewer
    // fields.
    for (int place = 0; place < 9; ++place)
        arena.i64(id);
    arena.i16(0).i16(0).i32(0).i64(0).i16(0).i32(0).i16(0).i32(0).i16(n);
    for (int i = 0; i < n; ++i) {
        arena.i64(70).i64(0).text("").i16(1).i16(0).i64(0).i64(0);
        for (int slot = 0; slot < 3; ++slot)
            arena.i64(0).i32(0).i16(0).i16(0).i16(0);
        arena.i32(0).i32(0).i16(0).i64(0);
    }
    add(&ZPlayer::refreshArenaInfo, arena);
    // A leading 0 announces an opponent, here with id 8; a leading 1 announces none, and the body
    // ends there.
    add(&ZPlayer::refreshArenaEnemyPlayerInfo,
        full ? Wire().i16(0).i64(8).text("Foe").i32(1).i16(0).i64(0).i64(0).i16(0) : Wire().i16(1));

    Wire heroList;
    heroList.i16(n);
    for (int i = 0; i < n; ++i) {
        // The hero has code 1, the default of HeroRow, which is why the test writes that row
        // before it applies the pushes.
        heroList.i64(id).i32(1).i16(1).i64(0);
        for (int v = 0; v < 16; ++v)
            heroList.i16(0);
    }
    add(&ZPlayer::refreshHeroInfo, heroList);
    // Both logins send three hero places: 11, 0, 0 and then 0, 0, 0. An empty formation overwrites
    // the old one instead of removing it.
    add(&ZPlayer::refreshFormationInfo, Wire().i16(0).i16(1).i64(id).i64(0).i64(0));
    add(&ZPlayer::refreshItemInfo, full ? Wire().i16(1).i64(3).i32(800).i32(1) : Wire().i16(0));

    // Writes a count and, for the full login, the key 101 with the value 1. The conditional is
    // used for its effect; both sides append to the same Wire.
    const auto pairs = [&](Wire& w) { full ? w.i16(1).i32(101).i16(1) : w.i16(0); };
    Wire records;
    pairs(records);
    pairs(records);
    // This list has ids without values, so pairs() does not fit.
    full ? records.i16(1).i32(101) : records.i16(0);
    pairs(records);
    records.i32(0).i32(0);
    add(&ZPlayer::refreshFbRecordInfo, records);
    Wire attacks;
    pairs(attacks);
    attacks.i16(0).i16(0);
    add(&ZPlayer::playerFBAttackNumMsgFunc, attacks);

    add(&ZPlayer::loginRewardMsgFunc,
        full ? Wire().i16(1).i16(1).i16(7).i16(0).i16(0).i16(0).i16(0) : Wire().i16(0).i16(0).i16(0));
    add(&ZPlayer::signInRewardMsgFunc,
        full ? Wire().i64(0).i16(1).i16(1).i16(0).i16(0).i32(0).i32(0) : Wire().i64(0).i16(0));
    add(&ZPlayer::achieveRewardMsgFunc,
        full ? Wire().i32(1).i32(1).i32(2).i32(0).text("").i16(0) : Wire().i32(0).i32(0));
    add(&ZPlayer::dailyTaskMsgFunc,
        full ? Wire().i64(0).i32(0).i32(1).i32(3).i64(0).i16(1) : Wire().i64(0).i32(0).i32(0));
    // The fourth number is the key of the reward set: 4 with one reward in the full login, 0
    // without rewards in the empty one.
    add(&ZPlayer::refreshOnlineRewardsInfo, full ? Wire().i32(0).i64(0).i32(0).i32(4).i64(0).i32(1).i16(4).i32(0).i32(5)
                                                 : Wire().i32(0).i64(0).i32(0).i32(0).i64(0).i32(0));

    Wire welfare;
    // Block 1 carries the sign-in entry of nine numbers. Blocks 2 to 8 are written as their number
    // and a 0 in both logins.
    welfare.i32(1).i32(n);
    if (full)
        welfare.i32(0).i32(0).i32(0).i32(1).i32(9).i32(0).i32(0).i32(0).i32(0);
    for (int block = 2; block <= 8; ++block)
        welfare.i32(block).i32(0);
    add(&ZPlayer::refreshWeflareInfo, welfare);

    Wire activity;
    activity.i32(n);
    if (full)
        activity.i32(1).text("").i32(0);
    // These lists travel as texts, so an empty text takes the part that a count of 0 has
    // elsewhere.
    activity.text(full ? "11,0,0" : "").text(full ? "11,0,0" : "").i16(1).i16(0).i16(1).text(full ? "11,0,0" : "");
    activity.text(full ? "5,1" : "").text("").text("").text(full ? "11:50" : "");
    add(&ZPlayer::refreshActivityFBInfo, activity);

    Wire mail;
    mail.i32(0).i32(n);
    for (int i = 0; i < n; ++i) {
        mail.i64(9).text("").i16(0).i64(0).text("");
        // Four triples end each mail without a count before them, so they are written even though
        // they hold zeros.
        for (int a = 0; a < 4; ++a)
            mail.i16(0).i32(0).i32(0);
    }
    add(&ZPlayer::refreshAllMail, mail);

    // Takes a shop's own header and appends the goods. The headers differ, for example a text and
    // three numbers for the mysterious shop against a 64-bit value and two numbers for soul
    // stones, while a goods entry is six numbers in each of them.
    const auto goods = [&](Wire w) {
        w.i32(n);
        for (int i = 0; i < n; ++i)
            w.i32(1).i32(800).i32(1).i32(1).i32(1).i32(0);
        return w;
    };
    // The purchase list sits between other fields, so raw() splices in one entry or nothing. The
    // temporary string lives until the statement ends, long enough for raw() to copy it.
    add(&ZPlayer::refreshShopInfo,
        Wire().i32(0).i32(0).i64(0).i64(0).i32(n).raw(full ? Wire().i32(1).i32(1).bytes() : "").i64(0).i32(0));
    add(&ZPlayer::refreshMysteriousShop, goods(Wire().text("").i32(0).i32(0).i32(0)));
    add(&ZPlayer::refreshArenaExchangeInfo, goods(Wire().text("").i32(0).i32(0)));
    add(&ZPlayer::refreshExploreExchangeInfo, goods(Wire().text("").i32(0).i32(0)));
    add(&ZPlayer::refreshSoulStoneExchangeInfo, goods(Wire().i64(0).i32(0).i32(0)));
    add(&ZPlayer::refreshSpaceShopInfo, goods(Wire().text("").i32(0).i32(0)));

    Wire explore;
    explore.i64(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(n);
    // The fields of the one entry that ends up in explore->resources; the empty login has a count
    // of 0 and skips them.
    if (full)
        explore.i32(1)
            .i32(0)
            .i32(2)
            .i64(0)
            .i64(0)
            .i64(0)
            .i64(0)
            .i64(0)
            .i32(0)
            .i16(0)
            .i32(0)
            .i32(0)
            .i32(0)
            .i32(0)
            .i32(0)
            .i64(10)
            .i64(0);
    explore.i32(0);
    add(&ZPlayer::refreshExploreInfo, explore);
    return pushes;
}

class SwitchAccount : public StateTest {};

TEST_F(SwitchAccount, TheNextLoginsPushesLeaveNoneOfTheOldLists)
{
    heroes({HeroRow{}});
    // One player takes both logins with no reset between them, so the handlers alone have to get
    // rid of the old entries.
    ZPlayer player;
    for (const auto& [push, body] : loginLists(true))
        apply(player, push, body);
    // Every list of the first account holds something, so that the second login has something to replace.
    ASSERT_EQ(player.heroes.size() + player.items.size() + player.friends.size() + player.addFriendList.size() +
                  player.battleFriends.size() + player.fixedFriends.size() + player.vipItemsGot.size() +
                  player.fixedShop.size() + player.defenceRecords.size() + player.stageStars.size() +
                  player.stageStories.size() + player.bossTalks.size() + player.chapterStarRewards.size() +
                  player.stageAttackCounts.size() + player.loginRewards.size() + player.signInRewards.size() +
                  player.achievements.size() + player.dailyTasks.size() + player.mails.size() +
                  player.purchaseCounts.size() + player.mysteriousShop.size() + player.arenaExchange.size() +
                  player.exploreExchange.size() + player.soulStoneExchange.size() + player.spaceShop.size() +
                  player.endlessHeroes.size() + player.welfare->signIns.size() + player.activity->groups.size() +
                  player.explore->resources.size() + player.onlineRewards.find(4)->rewards.size() +
                  player.spaceRiftTeams.size() + player.worldBossTeams.size(),
              32u);
    // The opponent is a single record, not a list, so it is checked apart from the sum above,
    // where 32 sizes have to add up to 32.
    ASSERT_EQ(player.arenaEnemy.playerId, 8);

    for (const auto& [push, body] : loginLists(false))
        apply(player, push, body);
    EXPECT_TRUE(player.heroes.empty());
    EXPECT_TRUE(player.items.empty());
    EXPECT_TRUE(player.friends.empty());
    EXPECT_TRUE(player.addFriendList.empty());
    EXPECT_TRUE(player.battleFriends.empty());
    EXPECT_TRUE(player.fixedFriends.empty());
    EXPECT_TRUE(player.vipItemsGot.empty());
    EXPECT_TRUE(player.fixedShop.empty());
    EXPECT_TRUE(player.defenceRecords.empty());
    // Teams and formations keep their rows of three; a cleared row holds zeros instead of being
    // empty.
    EXPECT_EQ(player.arenaTeams[0], (ZPlayer::SFormationRow{0, 0, 0}));
    EXPECT_EQ(player.arenaEnemy.playerId, 0);
    EXPECT_EQ(player.formations.at(0), (ZPlayer::SFormationRow{0, 0, 0}));
    EXPECT_TRUE(player.stageStars.empty());
    EXPECT_TRUE(player.stageStories.empty());
    EXPECT_TRUE(player.bossTalks.empty());
    EXPECT_TRUE(player.chapterStarRewards.empty());
    EXPECT_TRUE(player.stageAttackCounts.empty());
    EXPECT_TRUE(player.loginRewards.empty());
    EXPECT_TRUE(player.signInRewards.empty());
    EXPECT_TRUE(player.achievements.empty());
    EXPECT_TRUE(player.dailyTasks.empty());
    // Key 4 of the first login is gone. Key 0 comes from the second push, which names a key even
    // when it brings no rewards, so the map itself is not empty.
    EXPECT_EQ(player.onlineRewards.keys(), (std::vector<int32_t>{0}));
    EXPECT_TRUE(player.onlineRewards.find(0)->rewards.empty());
    EXPECT_TRUE(player.welfare->signIns.empty());
    EXPECT_TRUE(player.welfare->openBlocks.empty());
    EXPECT_TRUE(player.activity->groups.empty());
    EXPECT_TRUE(player.spaceRiftTeams.empty());
    EXPECT_TRUE(player.worldBossTeams.empty());
    // An empty text still gives three zeros, one for each place, unlike the endless heroes below,
    // whose list ends up empty.
    EXPECT_EQ(player.endlessFightList, (std::vector<int64_t>{0, 0, 0}));
    EXPECT_TRUE(player.endlessHeroes.empty());
    EXPECT_TRUE(player.mails.empty());
    EXPECT_TRUE(player.purchaseCounts.empty());
    EXPECT_TRUE(player.mysteriousShop.empty());
    EXPECT_TRUE(player.arenaExchange.empty());
    EXPECT_TRUE(player.exploreExchange.empty());
    EXPECT_TRUE(player.soulStoneExchange.empty());
    EXPECT_TRUE(player.spaceShop.empty());
    EXPECT_TRUE(player.explore->resources.empty());
    EXPECT_TRUE(player.explore->friendVisits.empty());
}

}
