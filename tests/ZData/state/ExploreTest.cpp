/*
 * Covers exploration state from the wire to the link. The helpers build a push body with resource
 * trips and one friend visit, which the player or a ZExplore then reads; the tests check which
 * entries survive a second push, how trips end and what the server hears of it. The dungeon map
 * tests feed ZFMapManager::parseMap small hand-made files, including ones that are cut short or
 * name a start outside the grid.
 */
#include "StateFixture.h"

#include "ZData/explore/ZFMapManager.h"
#include "tests/link/LinkFixture.h"

using namespace statetest;

namespace {

// Appends one resource entry in the order the reader expects. Nothing in the bytes marks a field,
// so a wrong width or order shifts all that follows; distinct values such as 5000, 11 to 13 and
// 4800 make such a shift visible.
Wire& resource(Wire& w, int32_t id, int32_t state, int64_t total, int64_t elapsed)
{
    w.i32(id).i32(2).i32(state).i64(5000).i64(11).i64(12).i64(13).i64(4800).i32(3).i16(2);
    return w.i32(800).i32(0).i32(2).i32(600).i32(10).i64(total).i64(elapsed);
}

Wire& visit(Wire& w, int32_t id, int32_t state, int64_t total, int64_t elapsed)
{
    w.i32(id).i32(state).i64(44).text("Fay");
    for (int hero = 0; hero < 3; ++hero)
        w.i32(8).i16(20).i16(1);
    for (int item = 0; item < 3; ++item)
        w.i32(800 + item).i16(2);
    return w.i32(90).i64(total).i64(elapsed);
}

// The count of resources comes before their entries and the count of visits, here 1, before its
// own. Every trip gets the same total and elapsed time.
Wire exploration(std::initializer_list<int32_t> resourceIds, int64_t total = 120'000, int64_t elapsed = 0)
{
    Wire w;
    w.i64(77).i32(1).i32(20).i32(3).i32(0).i32(30).i32(4).i32(static_cast<int32_t>(resourceIds.size()));
    for (int32_t id : resourceIds)
        resource(w, id, ZExplore::UnderWay, total, elapsed);
    w.i32(1);
    visit(w, 9, ZExplore::UnderWay, total, elapsed);
    return w;
}

class Exploration : public StateTest {
protected:
    ZPlayer player;
};

TEST_F(Exploration, ThePushKeepsTheEntriesOfIdsThatComeAgain)
{
    apply(player, &ZPlayer::refreshExploreInfo, exploration({3, 1}));
    ASSERT_TRUE(player.explore);
    // This reference is used again after the second push, so the checks need the ZExplore object
    // itself to stay in place too, not just its entries.
    const auto& explore = *player.explore;
    EXPECT_EQ(explore.badges, 77);
    EXPECT_EQ(explore.resourceRefreshPrice, 20);
    EXPECT_EQ(explore.friendMapId, 4);
    EXPECT_EQ(explore.resources.keys(), (std::vector<int32_t>{1, 3}));
    const auto* kept = explore.resources.find(3)->get();
    EXPECT_EQ(kept->recommendedPower, 5000);
    EXPECT_EQ(kept->heroIds[1], 12);
    EXPECT_EQ(kept->startPower, 4800);
    EXPECT_EQ(kept->rewardKind, 2);
    EXPECT_EQ(kept->savingPercent, 10);
    const auto& trip = **explore.friendVisits.find(9);
    EXPECT_EQ(trip.friendName, "Fay");
    EXPECT_EQ(trip.items[2].itemCode, 802);
    EXPECT_EQ(trip.durationMinutes, 90);
    EXPECT_EQ(explore.getNowExploreResourceNum(), 2);
    EXPECT_EQ(explore.getNowExploreFriendNum(), 1);

    apply(player, &ZPlayer::refreshExploreInfo, exploration({3}));
    EXPECT_EQ(explore.resources.keys(), (std::vector<int32_t>{3}));
    EXPECT_EQ(explore.resources.find(3)->get(), kept);
}

TEST(DungeonMaps, CellsAreReadRowByRowWithTheStartMarked)
{
    // Two columns, one row, both cells absent: 2 + 2 + 2 + 2 + 2 + 2 bytes.
    const auto empty = ZFMapManager::parseMap(Wire().i16(2).i16(1).i16(0).i16(0).i16(1).i16(0).bytes());
    ASSERT_EQ(empty.size(), 1u);
    ASSERT_EQ(empty[0].size(), 2u);
    EXPECT_FALSE(empty[0][0].present);
    EXPECT_TRUE(empty[0][1].start);

    // One column and two rows: an absent cell is a lone 0, a present one is 1, its flag, value and
    // text. The start comes last as column, then row, so 0 and 1 mark grid[1][0], which is indexed
    // by row first.
    const auto grid =
        ZFMapManager::parseMap(Wire().i16(1).i16(2).i16(0).i16(1).i16(1).i32(42).text("boss").i16(0).i16(1).bytes());
    ASSERT_EQ(grid.size(), 2u);
    EXPECT_TRUE(grid[1][0].present);
    EXPECT_TRUE(grid[1][0].flag);
    EXPECT_EQ(grid[1][0].value, 42);
    EXPECT_EQ(grid[1][0].text, "boss");
    EXPECT_TRUE(grid[1][0].start);
}

TEST(DungeonMaps, AStartOutsideTheGridOrACutFileMarksNothingOutsideIt)
{
    const auto outside = ZFMapManager::parseMap(Wire().i16(2).i16(1).i16(0).i16(0).i16(5).i16(-1).bytes());
    ASSERT_EQ(outside.size(), 1u);
    EXPECT_FALSE(outside[0][0].start);
    EXPECT_FALSE(outside[0][1].start);
    // A count of 32767 by 32767 cells in a file of a few bytes.
    const auto cut = ZFMapManager::parseMap(Wire().i16(32767).i16(32767).i16(0).bytes());
    // The data ends after one cell, so at most the row being read may exist; rows must not be set
    // up from the count alone.
    EXPECT_LE(cut.size(), 1u);
    EXPECT_TRUE(ZFMapManager::parseMap("").empty());
    EXPECT_TRUE(ZFMapManager::instance()->getMapInfo(404).empty()) << "no such file";
    ZFMapManager::destroy();
}

class ExplorationLink : public linktest::LinkTest {
protected:
    ZExplore explore;
};

// Two expeditions end in one frame; the server hears one finish, and sends the new state.
TEST_F(ExplorationLink, AFinishIsToldOnceWhileTheLinkIsUp)
{
    ASSERT_TRUE(connectAndWaitUp());
    // 990 + 16 passes the total of 1000, so a single frame ends the trips. refreshInfo takes the
    // body by pointer, hence the named variable.
    auto body = exploration({1, 2}, 1000, 990).buffer();
    explore.refreshInfo(&body);
    explore.updateExploreTime(0.016f);
    EXPECT_EQ(receiveWhileStepping(8), linktest::bytes({4, 0, 0, 0, 13, 0, 19, 0}));
    explore.updateExploreTime(0.016f);
    // The steps give a second message time to arrive; without them the empty read below would
    // prove nothing.
    step(3);
    EXPECT_EQ(server.receiveAvailable(), "");
    EXPECT_EQ(explore.getNowExploreResourceNum(), 0);
}

// After a logout the countdowns still run; a finish then must not raise the network prompt over the login screen.
TEST_F(ExplorationLink, AFinishWithTheLinkDownSendsNothing)
{
    auto body = exploration({1}, 1000, 990).buffer();
    explore.refreshInfo(&body);
    explore.updateExploreTime(0.016f);
    step(2);
    // The trip finishes on the client's own countdown, with no answer from the server.
    EXPECT_EQ((**explore.resources.find(1)).state, ZExplore::Finished);
    EXPECT_FALSE(ZLinkScreens::netPromptShown());
}

}
