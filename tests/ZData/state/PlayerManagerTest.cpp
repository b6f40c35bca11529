/*
 * Creating the ZPlayerManager singleton registers its table of pushes with the network layer, and
 * destroying it takes them out again. The tests check that table against a fixed list of ids, then
 * send one framed message through the frame tick to see it reach the manager's player.
 */
#include "StateFixture.h"

#include "ZData/state/ZPlayerManager.h"
#include "tests/link/LinkFixture.h"

#include <set>

using namespace statetest;

namespace {

class PlayerManager : public linktest::LinkTest {
protected:
    // This body runs before the base fixture is torn down, so the manager goes first. After a test
    // that has already destroyed it, this is a second call.
    ~PlayerManager() override { ZPlayerManager::destroy(); }

    static std::unique_ptr<ZByteBuffer> frame(int16_t module, int16_t command, std::string_view body)
    {
        auto msg = std::make_unique<ZByteBuffer>();
        // The length counts the whole frame, its own 4 bytes and the two shorts included: a body
        // of 10 bytes gives 18.
        msg->writeInt(static_cast<int32_t>(8 + body.size()));
        msg->writeShort(module);
        msg->writeShort(command);
        msg->writeData(body.data(), static_cast<int>(body.size()));
        return msg;
    }
};

TEST_F(PlayerManager, RegistersEveryPushAndRemovesThemWhenItGoes)
{
    const std::set<int32_t> expected{
        (3 << 16) + 2,   (3 << 16) + 6,   (3 << 16) + 7,   (3 << 16) + 22, (3 << 16) + 26,  (3 << 16) + 29,
        (3 << 16) + 39,  (3 << 16) + 40,  (3 << 16) + 50,  (3 << 16) + 52, (3 << 16) + 61,  (5 << 16) + 2,
        (6 << 16) + 2,   (6 << 16) + 6,   (7 << 16) + 2,   (7 << 16) + 11, (7 << 16) + 14,  (8 << 16) + 5,
        (8 << 16) + 8,   (8 << 16) + 11,  (8 << 16) + 14,  (8 << 16) + 24, (8 << 16) + 33,  (8 << 16) + 47,
        (8 << 16) + 51,  (9 << 16) + 1,   (9 << 16) + 2,   (11 << 16) + 2, (11 << 16) + 12, (11 << 16) + 24,
        (11 << 16) + 29, (11 << 16) + 39, (11 << 16) + 47, (13 << 16) + 2};
    // A set drops duplicates, so an id typed twice above would show up here as a smaller size.
    ASSERT_EQ(expected.size(), 34u);
    std::set<int32_t> table;
    for (const auto& push : ZPlayerManager::pushes())
        table.insert(push.id());
    EXPECT_EQ(table, expected);

    ZPlayerManager::instance();
    for (int32_t id : expected)
        EXPECT_TRUE(net().hasNetMsgFunc(id)) << (id >> 16) << "." << (id & 0xffff);
    ZPlayerManager::destroy();
    for (int32_t id : expected)
        EXPECT_FALSE(net().hasNetMsgFunc(id));
}

// A stamina push dispatched by the frame tick reaches the player, and the same tick then runs its countdown.
TEST_F(PlayerManager, PushesAndCountdownsRunFromTheFrameTick)
{
    useManualClock();
    auto& player = *ZPlayerManager::instance()->player;
    net().addRecvMsg(frame(3, 7, linktest::bytes({1, 0, 0, 0, 60, 0, 0, 0, 10, 0})));
    step();
    EXPECT_EQ(player.stamina, 10);
    EXPECT_EQ(player.staminaTimeLeft, 1);
    // The first step came without any clock movement, so 1 second was still left. This second uses
    // it up and brings one point of stamina.
    clockMs += 1000;
    step();
    EXPECT_EQ(player.stamina, 11);
    EXPECT_EQ(player.staminaTimeLeft, 0);
}

}
