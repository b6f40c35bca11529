/*
 * Runs ZPlayer's refresh handlers, through a table of member pointers, on bodies whose list count
 * is 2^31 - 1 while next to nothing follows it. Each case gets a new player, so one set of checks
 * serves them all: whichever list the handler fills, it may hold at most one entry. A further
 * handler with a counted list needs a row in the table and, if its list is not checked yet, a
 * check after the call.
 */
#include "StateFixture.h"

using namespace statetest;

namespace {

constexpr int64_t kHuge = 0x7fffffff;

struct HugeCount {
    // Only names the case in a failure message; the handler to run is picked by apply.
    const char* push;
    void (ZPlayer::*apply)(ZByteBuffer*);
    Wire body;
};

class BoundedLists : public StateTest {};

// A tiny frame whose count says 2^31 - 1 ends its list when the body is used up, instead of making billions of
// empty entries.
TEST_F(BoundedLists, ACountTheBodyCannotHoldEndsWithTheBody)
{
    // 3.61 and 8.51 carry a second huge count inside their first entry, so the inner and the outer
    // walk both have to stop. 13.2 ends right after its count, with no entry at all.
    const std::vector<HugeCount> cases{
        {"3.39", &ZPlayer::refreshVipLevelItemGetVector, Wire().i32(kHuge).i32(5)},
        {"3.40", &ZPlayer::refreshfixedFriend, Wire().i32(kHuge).i16(1).i64(2)},
        {"3.61", &ZPlayer::refershFiexdShopInfo, Wire().i32(kHuge).i32(1).i32(kHuge).i32(3)},
        {"8.14", &ZPlayer::dailyTaskMsgFunc, Wire().i64(1).i32(0).i32(kHuge).i32(4)},
        {"8.33", &ZPlayer::refreshWeflareInfo, Wire().i32(1).i32(1).i32(0).i32(0).i32(0).i32(kHuge).i32(2)},
        {"8.47", &ZPlayer::refreshOnlineRewardsInfo, Wire().i32(0).i64(0).i32(0).i32(1).i64(0).i32(kHuge).i16(2)},
        {"8.51", &ZPlayer::refreshActivityFBInfo, Wire().i32(kHuge).i32(1).text("g").i32(kHuge).i64(3)},
        {"9.1", &ZPlayer::refreshAllMail, Wire().i32(0).i32(kHuge).i64(6)},
        {"11.12", &ZPlayer::refreshMysteriousShop, Wire().text("").i32(0).i32(0).i32(0).i32(kHuge).i32(7)},
        {"11.24", &ZPlayer::refreshArenaExchangeInfo, Wire().text("").i32(0).i32(0).i32(kHuge).i32(8)},
        {"11.29", &ZPlayer::refreshExploreExchangeInfo, Wire().text("").i32(0).i32(0).i32(kHuge).i32(9)},
        {"11.39", &ZPlayer::refreshSoulStoneExchangeInfo, Wire().i64(0).i32(0).i32(0).i32(kHuge).i32(10)},
        {"11.47", &ZPlayer::refreshSpaceShopInfo, Wire().text("").i32(0).i32(0).i32(kHuge).i32(11)},
        {"13.2", &ZPlayer::refreshExploreInfo, Wire().i64(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(kHuge)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.push);
        ZPlayer player;
        apply(player, c.apply, c.body);
        // One sum is enough because the lists a handler does not touch are empty in a new player.
        // Zero passes too, so an entry that is cut short may be kept or dropped.
        EXPECT_LE(player.vipItemsGot.size() + player.fixedFriends.size() + player.fixedShop.size() +
                      player.dailyTasks.size() + player.mails.size() + player.mysteriousShop.size() +
                      player.arenaExchange.size() + player.exploreExchange.size() + player.soulStoneExchange.size() +
                      player.spaceShop.size(),
                  1u);
        if (player.welfare)
            EXPECT_LE(player.welfare->signIns.size(), 1u);
        if (player.activity)
            EXPECT_LE(player.activity->groups.size(), 1u);
        if (auto* step = player.onlineRewards.find(1))
            EXPECT_LE(step->rewards.size(), 1u);
        if (player.explore)
            EXPECT_LE(player.explore->resources.size(), 1u);
    }
}

}
