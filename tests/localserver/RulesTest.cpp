// The rules that follow the design data: a role's stamina cap and formation rows come from its level and VIP level
// in the packed tables, as the client derives them; and a push tells what a request would find now.
#include "ZData/format/ZDataFile.h"
#include "tests/localserver/support/Bytes.h"
#include "tests/localserver/support/ServerFixture.h"

#include <fstream>

namespace testing_server {
namespace {

/// A player-level row: the level, its experience, its stamina cap and its number of formations.
ZRowWriter levelRow(int32_t level, int32_t maxStamina, int32_t formations)
{
    return ZRowWriter().int32(level).int64(100).int32(maxStamina).int32(0).int32(20).int32(formations);
}

/// A VIP row, keyed by the VIP level + 1, cut after its stamina bonus and its caps of strengthen and skill points.
ZRowWriter vipRow(int32_t vipLevel, int32_t staminaBonus, int32_t pointCap)
{
    return ZRowWriter()
        .int32(vipLevel + 1)
        .int32(vipLevel)
        .int32(0)
        .int32(0)
        .text("")
        .int32(staminaBonus)
        .int32(pointCap)
        .int32(pointCap + 1);
}

class Rules : public ServerTest {
protected:
    Rules()
    {
        write(19, ZDataFileWriter().addRow(1, levelRow(1, 61, 1)).addRow(10, levelRow(10, 70, 2)));
        write(27, ZDataFileWriter().addRow(1, vipRow(0, 0, 20)).addRow(3, vipRow(2, 4, 30)));
        server = std::make_unique<Server>(ServerOptions{{}, 0, false, kNow, content.path()});
    }

    void write(int table, const ZDataFileWriter& file) const
    {
        std::filesystem::create_directories(content.path() / "data");
        std::ofstream(content.path() / "data" / (std::to_string(table) + ".dat"), std::ios::binary) << file.write();
    }

    TempFolder content;
};

TEST_F(Rules, TheCapsOfALevelComeFromItsRowAndItsVipRow)
{
    const Player ann = newPlayer("ann");
    // A new role starts full at the cap of level 1.
    EXPECT_EQ(server->role(ann.account)->profile.staminaCap, 61);
    EXPECT_EQ(server->role(ann.account)->profile.stamina, 61);

    ASSERT_TRUE(server->changeRole(ann.account, [](Role& role) {
        role.profile.level = 10;
        role.profile.vipLevel = 2;
        role.profile.stamina = 73;
    }));
    auto client = connect();
    const auto frames = login(*client, ann);
    // 70 for the level and 4 for VIP 2: one point below the cap, so the next is an interval away.
    EXPECT_EQ(toHex(bodyOf(frames, {3, 7})), toHex(Bytes().i32(300).i32(300).i16(73)));
    EXPECT_EQ(server->role(ann.account)->profile.staminaCap, 74);
    EXPECT_EQ(server->role(ann.account)->profile.equipPointsCap, 30);
    EXPECT_EQ(server->role(ann.account)->profile.skillPointsCap, 31);
    // Two formation rows for level 10: the stored one and an empty one.
    const std::string formations = bodyOf(frames, {5, 2});
    ASSERT_GE(formations.size(), 4u);
    EXPECT_EQ(toHex(formations.substr(2, 2)), toHex(Bytes().i16(2)));

    // A level without a row keeps the caps it has.
    ASSERT_TRUE(server->changeRole(ann.account, [](Role& role) { role.profile.level = 11; }));
    ASSERT_TRUE(server->push(ann.account, {3, 7}));
    ASSERT_TRUE(client->receive());
    EXPECT_EQ(server->role(ann.account)->profile.staminaCap, 74);
}

TEST_F(Rules, APushCountsThePointsThatCameSinceTheLastRequestAndStoresThem)
{
    const Player ann = newPlayer("ann");
    ASSERT_TRUE(server->changeRole(ann.account, [](Role& role) {
        role.profile.stamina = 50;
        role.profile.staminaNextMs = kNow + 1000;
    }));
    auto client = connect();
    ASSERT_FALSE(login(*client, ann).empty());

    // Two points have come by now, the next is 299.5 s away: the push says so and the role keeps it.
    server->clock().advance(301'500);
    ASSERT_TRUE(server->push(ann.account, {3, 7}));
    const auto stamina = client->receive();
    ASSERT_TRUE(stamina);
    EXPECT_EQ(toHex(stamina->body), toHex(Bytes().i32(300).i32(300).i16(52)));
    EXPECT_EQ(server->role(ann.account)->profile.stamina, 52);
    EXPECT_EQ(server->role(ann.account)->profile.staminaNextMs, kNow + 1000 + 2 * 300'000);
}

}
}
