/*
 * Feeds hand-built battle start replies to the manager's readBattleStartTail and checks what the
 * manager keeps. A body is put together in wire order: six reward values, a counted list of random
 * values, the friend block, the drops by wave and fighter, then the extra drops. The reader runs
 * on a buffer held by the fixture, so a test can look at the manager's fields and also read on
 * from where parsing stopped. Bodies that end early or carry false counts must leave short or
 * empty lists.
 */
#include "BattleFixture.h"

using namespace battletest;

namespace {

using Drop = ZBattleRecord::SBRDropItemInfo;
using Drops = ZBattleManager::DropList;

class StartReply : public BattleTest {
protected:
    // The leading 11 has no expectation in these tests; the other five come back as waveMoney,
    // waveEnergy, arenaLossScore, arenaWinScore and arenaResultValue, in that order.
    static Wire rewards() { return Wire().i32(11).i32(250).i32(30).i32(1500).i32(2500).i32(8); }

    static Wire& noFriend(Wire& w)
    {
        // Id and hero code 0: the skipped int32 and the eight stats are still read.
        w.i64(0).i32(0).i32(77);
        for (int i = 1; i <= 8; ++i)
            w.i32(i);
        return w;
    }

    void read(const Wire& tail)
    {
        // buf is a member because the reader moves its position; the first test reads its end
        // marker from that same buffer afterwards.
        buf = tail.buffer();
        manager().readBattleStartTail(&buf);
    }

    ZByteBuffer buf;
};

TEST_F(StartReply, ReadsRewardsRandomsFriendAndDrops)
{
    auto w = rewards();
    w.i16(3).i16(100).i16(-1).i16(9999);
    noFriend(w);
    // Two waves: three fighters (one item; none; gold and energy), then one fighter without drops; one extra.
    w.i32(2).i32(3).i32(1).i32(2001).i32(2).i32(1).i32(0).i32(2).i32(0).i32(4).i32(100).i32(0).i32(7).i32(20);
    w.i32(1).i32(0);
    w.i32(1).i32(3005).i32(2).i32(2);
    w.i32(0x1234);
    // Stale values set on purpose: without them the checks for cursor 0 and for no friend could
    // also pass on a reader that resets nothing.
    manager().randomCursor = 2;
    manager().friendUnit = fighter(6, {});
    read(w);

    auto& m = manager();
    EXPECT_EQ(m.waveMoney, 250);
    EXPECT_EQ(m.waveEnergy, 30);
    EXPECT_EQ(m.arenaLossScore, 1500);
    EXPECT_EQ(m.arenaWinScore, 2500);
    EXPECT_EQ(m.arenaResultValue, 8);
    EXPECT_EQ(m.randomValues, (std::vector<int16_t>{100, -1, 9999}));
    EXPECT_EQ(m.randomCursor, 0);
    EXPECT_FALSE(m.friendUnit) << "id and code 0: no friend, and the old one is gone";
    // On the wire a drop is id, kind, count; kept it is kind, id, count.
    ASSERT_EQ(m.dropItems.size(), 2u);
    EXPECT_EQ(m.dropItems[0], (std::vector<Drops>{{{2, 2001, 1}}, {}, {{4, 0, 100}, {7, 0, 20}}}));
    EXPECT_EQ(m.dropItems[1], (std::vector<Drops>{{}}));
    EXPECT_EQ(m.extraDropItems, (Drops{{2, 3005, 2}}));
    EXPECT_EQ(buf.readInt(), 0x1234) << "every field consumed, no more";
}

TEST_F(StartReply, AFriendTakesTheServersStatsAsItsBases)
{
    auto w = rewards();
    w.i16(1).i16(5);
    w.i64(42).i32(9).i32(0);
    for (int32_t stat : {5000, 600, 300, 150, 1000, 200, 300, 50})
        w.i32(stat);
    w.i32(0).i32(0);
    read(w);
    const auto* f = manager().friendUnit.get();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->unitType, 1);
    EXPECT_EQ(f->unitId, 42);
    EXPECT_EQ(f->tableId, 9);
    EXPECT_EQ((std::array{f->hpBase, f->attackBase, f->defenseBase, f->rateBase, f->hitRateBase, f->dodgeBase,
                          f->critBase, f->toughnessBase}),
              (std::array{5000, 600, 300, 150, 1000, 200, 300, 50}));
    EXPECT_EQ(f->hpAdd, 0);
    EXPECT_EQ(f->getHp(), 5000);
    EXPECT_TRUE(f->normalSkill && f->angerSkill) << "a hero always hands its four skills on";
}

TEST_F(StartReply, ServerCountsStopWhereTheBytesDo)
{
    // A random count of 1000 with two values; a wave count of 2^31 - 1 with one wave whose fighter count is as
    // large; no extra count at all.
    auto w = rewards();
    w.i16(1000).i16(3).i16(4);
    read(w);
    EXPECT_EQ(manager().randomValues, (std::vector<int16_t>{3, 4}));

    auto w2 = rewards();
    w2.i16(-3);
    noFriend(w2);
    // Wave 1 claims 2^31 - 1 fighters. The first has one drop (id 2001, kind 2, count 1); the
    // second claims 2^31 - 1 drops, but the bytes end after id 9 and kind 2. That leaves one wave
    // with two fighters.
    w2.i32(0x7fffffff).i32(0x7fffffff).i32(1).i32(2001).i32(2).i32(1).i32(0x7fffffff).i32(9).i32(2);
    read(w2);
    EXPECT_TRUE(manager().randomValues.empty()) << "a negative count is no values";
    ASSERT_EQ(manager().dropItems.size(), 1u);
    ASSERT_EQ(manager().dropItems[0].size(), 2u);
    EXPECT_EQ(manager().dropItems[0][0], (Drops{{2, 2001, 1}}));
    EXPECT_EQ(manager().dropItems[0][1], (Drops{{2, 9, 0}})) << "a count cut off reads as 0";
    EXPECT_TRUE(manager().extraDropItems.empty());
}

TEST_F(StartReply, AMissingDropListIsEmpty)
{
    auto w = rewards();
    w.i16(0);
    noFriend(w);
    w.i32(1).i32(1).i32(1).i32(2001).i32(2).i32(1).i32(0);
    read(w);
    // Waves are numbered from 1 and fighters from 0, so (1, 0) is the first list, and wave 0 is
    // out of range just as fighter -1 is.
    EXPECT_EQ(manager().getDropItems(1, 0), (Drops{{2, 2001, 1}}));
    EXPECT_TRUE(manager().getDropItems(1, 1).empty()) << "the wave names one fighter only";
    EXPECT_TRUE(manager().getDropItems(2, 0).empty()) << "no second wave";
    EXPECT_TRUE(manager().getDropItems(0, 0).empty());
    EXPECT_TRUE(manager().getDropItems(1, -1).empty());
}

TEST_F(StartReply, ANewReplyReplacesTheOldDrops)
{
    auto first = rewards();
    first.i16(0);
    noFriend(first);
    first.i32(1).i32(1).i32(1).i32(2001).i32(2).i32(1).i32(1).i32(3005).i32(2).i32(2);
    read(first);
    auto second = rewards();
    second.i16(0);
    noFriend(second);
    // Both counts are 0, so the empty lists below can only come from clearing what the first reply
    // left in the same manager.
    second.i32(0).i32(0);
    read(second);
    EXPECT_TRUE(manager().dropItems.empty());
    EXPECT_TRUE(manager().extraDropItems.empty());
}

}
