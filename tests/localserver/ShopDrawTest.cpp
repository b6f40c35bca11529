// The treasure draw on the server: the pushes before the reply, the free draws and what they leave, the prices of
// the design table, and refusals that change nothing.
#include "ZData/format/ZDataFile.h"
#include "tests/localserver/support/Bytes.h"
#include "tests/localserver/support/ServerFixture.h"

#include <fstream>

namespace testing_server {
namespace {

constexpr MessageId kDraw{11, 9};
constexpr MessageId kReply{11, 10};
constexpr MessageId kCurrencies{3, 6};
constexpr MessageId kHeroes{6, 6};
constexpr MessageId kItems{6, 2};
constexpr MessageId kCounts{11, 2};

constexpr int32_t kGold = 1;
constexpr int32_t kDiamond = 2;
constexpr int32_t kOnce = 1;
constexpr int32_t kTen = 2;

ZRowWriter drawRow(int32_t id, int32_t currency, int32_t price, int32_t ten)
{
    ZRowWriter row;
    row.int32(id).int32(currency).int32(price).int32(ten).text("chest.png").int32(0).int32(0);
    return row;
}

class ShopDraw : public ServerTest {
protected:
    ShopDraw()
    {
        ZDataFileWriter draws;
        draws.addRow(1, drawRow(1, 1, 10000, 90000));
        draws.addRow(2, drawRow(2, 2, 280, 2500));
        std::filesystem::create_directories(pack.path() / "data");
        std::ofstream(pack.path() / "data" / "7.dat", std::ios::binary) << draws.write();
        server = std::make_unique<Server>(ServerOptions{{}, 0, false, kNow, pack.path()});
        server->setDrawRoll([](uint32_t bound) { return bound == 0 ? 0u : bound - 1; });
        ann = newPlayer("ann");
        client = connect();
        login(*client, ann);
    }

    std::vector<Frame> draw(int32_t type, int32_t count)
    {
        client->send(kDraw, Bytes().i32(type).i32(count));
        return client->receiveUntil(kReply);
    }

    Role stored() { return *server->role(ann.account); }

    TempFolder pack;
    Player ann;
    std::unique_ptr<Client> client;
};

TEST_F(ShopDraw, TheFirstDiamondDrawIsFreeBringsAHeroAndStartsTheWait)
{
    const auto frames = draw(kDiamond, kOnce);
    EXPECT_EQ(idsOf(frames), (std::vector<MessageId>{kCurrencies, kHeroes, kItems, kCounts, kReply}));
    const std::string reply = bodyOf(frames, kReply);
    // Status 0, one result: kind 1 (a hero), its code, amount 1, grade 0, star 0, no text.
    EXPECT_EQ(toHex(reply.substr(0, 12)), toHex(Bytes().i32(0).i32(1).i32(1)));
    const Role role = stored();
    EXPECT_EQ(role.heroes.size(), 2u);
    EXPECT_EQ(role.profile.diamonds, 0);
    EXPECT_EQ(role.shops.nextFreeDraw2Ms, kNow + 48 * 3600 * 1000LL);

    // The next one is paid, and this player cannot pay.
    const auto refused = draw(kDiamond, kOnce);
    EXPECT_EQ(idsOf(refused), (std::vector<MessageId>{kReply}));
    EXPECT_NE(toHex(bodyOf(refused, kReply).substr(0, 4)), toHex(Bytes().i32(0)));
    EXPECT_EQ(stored(), role) << "a refused draw changes nothing";
}

TEST_F(ShopDraw, PaidDrawsChargeTheTablesPriceOnce)
{
    ASSERT_TRUE(server->changeRole(ann.account, [](Role& role) {
        role.profile.diamonds = 3000;
        role.profile.gold = 100000;
        role.shops.nextFreeDraw2Ms = kNow + 1000;
        role.shops.freeDraws = 0;
    }));
    draw(kDiamond, kTen);
    EXPECT_EQ(stored().profile.diamonds, 500);
    // Gold shows as free by time, but without free draws left the single gold draw is paid.
    draw(kGold, kOnce);
    EXPECT_EQ(stored().profile.gold, 90000);
    const auto ten = draw(kGold, kTen);
    EXPECT_EQ(stored().profile.gold, 0);
    const std::string reply = bodyOf(ten, kReply);
    EXPECT_EQ(toHex(reply.substr(0, 8)), toHex(Bytes().i32(0).i32(10)));
}

TEST_F(ShopDraw, UnknownDrawsAreRefused)
{
    const Role before = stored();
    for (const auto& [type, count] : {std::pair{3, 1}, std::pair{1, 3}, std::pair{0, 0}}) {
        const auto frames = draw(type, count);
        EXPECT_EQ(idsOf(frames), (std::vector<MessageId>{kReply})) << type << "," << count;
    }
    EXPECT_EQ(stored(), before);
}

}
}
