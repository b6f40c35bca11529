// Quick purchases of stamina, gold and energy: limits and price tiers from a small pack of tables written here, the
// charge and the grant, the pushes before the reply, refusals that change nothing, and the test switches.
#include "ZData/format/ZDataFile.h"
#include "tests/localserver/support/Bytes.h"
#include "tests/localserver/support/ServerFixture.h"

#include <fstream>

namespace testing_server {
namespace {

// A purchase goes out from the client as kBuy and ends with kReply, and whatever the server pushes
// in between is part of what the tests compare. Ids are a pair of 16-bit numbers in the frame
// header: kReply {11, 4} shows up as 0B 00 04 00 in the raw bytes checked below.
constexpr MessageId kBuy{11, 3};
constexpr MessageId kReply{11, 4};
constexpr MessageId kCurrencies{3, 6};
constexpr MessageId kStamina{3, 7};
constexpr MessageId kCounts{11, 2};
constexpr MessageId kDoubles{8, 24};

constexpr int32_t kStaminaGood = 1;
constexpr int32_t kGoldGood = 2;
constexpr int32_t kEnergyGood = 3;

struct VipLimits {
    int32_t vipLevel, stamina, gold, energy;
};

// Writes one table as data/<id>.dat under the pack folder. The temporary stream is closed at the
// end of its statement, so the file is complete on disk before a server opens it. Binary mode
// keeps the bytes from being altered by newline translation.
void writeTable(const std::filesystem::path& pack, int id, const ZDataFileWriter& rows)
{
    std::filesystem::create_directories(pack / "data");
    std::ofstream(pack / "data" / (std::to_string(id) + ".dat"), std::ios::binary) << rows.write();
}

// Table 27, keyed by VIP level + 1. Every column in order; only the three limits matter here.
ZRowWriter vipRow(const VipLimits& v)
{
    // Columns have no names, so position is what counts. After the first five columns the loop
    // adds fourteen: the stamina limit lands in column 8, gold in 11 and energy in 12, counted
    // from 0. Adding or removing a zero shifts the limits onto other columns.
    ZRowWriter row;
    row.int32(v.vipLevel + 1).int32(v.vipLevel).int32(0).int32(1).text("");
    for (int32_t value : {0, 0, 0, v.stamina, 0, 0, v.gold, v.energy, 0, 0, 0, 0, 0, 0})
        row.int32(value);
    row.text("0");
    for (int k = 0; k < 6; ++k)
        row.int32(0);
    return row;
}

// The four lists are read side by side: entry k of each one makes up tier k, with its first and
// last purchase number, the amount granted and the price in diamonds. They may differ in length,
// which the energy row uses to build an incomplete tier.
ZRowWriter shopRow(int32_t id, std::initializer_list<int32_t> from, std::initializer_list<int32_t> to,
                   std::initializer_list<int32_t> amounts, std::initializer_list<int32_t> prices)
{
    ZRowWriter row;
    row.int32(id).text("icon.png").int32(3).text("good").intList(from).intList(to).intList(amounts).intList(prices);
    row.int32(id);
    return row;
}

class QuickBuy : public ServerTest {
protected:
    // The order matters: the tables must be on disk before the server is created with the pack
    // path, and the purse is set before the login, so that the login frames are consumed before a
    // test sends its first purchase.
    QuickBuy()
    {
        ZDataFileWriter vip;
        // Rows exist for VIP 0 and VIP 1, with gold limits of 3 and 5. A test that sets another
        // level, such as 7, gets the case of a missing row.
        for (const VipLimits& v : {VipLimits{0, 2, 3, 5}, VipLimits{1, 3, 5, 5}})
            vip.addRow(v.vipLevel + 1, vipRow(v));
        writeTable(pack.path(), 27, vip);
        ZDataFileWriter shop;
        shop.addRow(kStaminaGood, shopRow(kStaminaGood, {1}, {99}, {60}, {50}));
        // Purchases 1-2 at 10 diamonds for 1000 gold, 3-5 at 20 for 1500.
        shop.addRow(kGoldGood, shopRow(kGoldGood, {1, 3}, {2, 5}, {1000, 1500}, {10, 20}));
        // A third tier with no upper bound or amount: only the first two can be bought.
        shop.addRow(kEnergyGood, shopRow(kEnergyGood, {1, 2, 3}, {1, 2}, {100, 200, 300}, {5, 6}));
        writeTable(pack.path(), 29, shop);

        server = std::make_unique<Server>(ServerOptions{{}, 0, false, kNow, pack.path()});
        ann = newPlayer("ann");
        setPurse(100, 0);
        client = connect();
        login(*client, ann);
    }

    // Gold and energy are reset to 0 as well, so tests can compare totals instead of differences.
    // Stamina is left alone. ASSERT_TRUE needs a function returning void, so these lines cannot
    // move straight into the constructor.
    void setPurse(int64_t diamonds, int32_t vipLevel)
    {
        ASSERT_TRUE(server->changeRole(ann.account, [&](Role& role) {
            role.profile.diamonds = diamonds;
            role.profile.vipLevel = vipLevel;
            role.profile.gold = 0;
            role.profile.energy = 0;
        }));
    }

    /// A count below 0 leaves the good without a record, as before its first purchase.
    void setBought(int32_t good, int32_t count)
    {
        // The old record is erased first, so a good has at most one record however often this is
        // called. A count of 0 stores a record holding zero, which is a different state from
        // having none.
        ASSERT_TRUE(server->changeRole(ann.account, [&](Role& role) {
            std::erase_if(role.shops.purchases, [&](const auto& p) { return p.kind == good; });
            if (count >= 0)
                role.shops.purchases.push_back({good, count});
        }));
    }

    /// Every frame up to and including the reply.
    std::vector<Frame> buy(int32_t good)
    {
        client->send(kBuy, Bytes().i32(good));
        return client->receiveUntil(kReply);
    }

    // Gives 0 both for a missing record and for a record of zero; compare whole roles where that
    // difference matters.
    int32_t bought(int32_t good)
    {
        const Role role = stored();
        for (const auto& p : role.shops.purchases)
            if (p.kind == good)
                return p.count;
        return 0;
    }

    // Returns a copy, so a result kept in a variable is a snapshot that later purchases do not
    // change.
    Role stored() { return *server->role(ann.account); }

    TempFolder pack;
    Player ann;
    std::unique_ptr<Client> client;
};

TEST_F(QuickBuy, GoldIsChargedGrantedTimesTheMultiplierAndPushedBeforeTheReply)
{
    // Pins the multiplier, which is otherwise drawn by luck, so that exact amounts can be
    // expected.
    server->setPurchaseMultiplier(3);
    const auto frames = buy(kGoldGood);
    EXPECT_EQ(idsOf(frames), (std::vector<MessageId>{kCurrencies, kCounts, kReply}));
    // The length 0x10 counts the whole 16-byte frame, header included. The body is status 0
    // followed by the multiplier 3.
    EXPECT_EQ(toHex(frames.back().raw), toHex(hex("10 00 00 00  0B 00 04 00  00 00 00 00  03 00 00 00")));
    // The currencies open with experience, gold and diamonds.
    const std::string currencies = bodyOf(frames, kCurrencies);
    // Skipping 8 bytes passes the experience. The multiplier applies to the grant but not to the
    // price: 1000 * 3 = 3000 gold, and 100 - 10 = 90 diamonds.
    EXPECT_EQ(toHex(currencies.substr(8, 16)), toHex(Bytes().i64(3000).i64(90)));
    // The treasure-draw push carries the counts after two ints and two longs.
    const std::string counts = bodyOf(frames, kCounts);
    // Offset 24 is 2 * 4 + 2 * 8. What follows is a list of one entry: the good and its count of
    // purchases.
    EXPECT_EQ(toHex(counts.substr(24, 12)), toHex(Bytes().i32(1).i32(kGoldGood).i32(1)));
    const Role role = stored();
    EXPECT_EQ(role.profile.diamonds, 90);
    EXPECT_EQ(role.profile.gold, 3000);
    EXPECT_EQ(bought(kGoldGood), 1);
}

TEST_F(QuickBuy, StaminaAlsoPushesStaminaAndMayPassTheCap)
{
    server->setPurchaseMultiplier(1);
    // Starting exactly at the cap means that a grant clamped to the cap would leave the value
    // unchanged and fail the check of cap + 60.
    ASSERT_TRUE(server->changeRole(ann.account, [](Role& role) { role.profile.stamina = role.profile.staminaCap; }));
    const auto frames = buy(kStaminaGood);
    EXPECT_EQ(idsOf(frames), (std::vector<MessageId>{kCurrencies, kStamina, kCounts, kReply}));
    const int32_t cap = stored().profile.staminaCap;
    // The stamina value is a 16-bit number behind two ints, hence the 8 bytes skipped.
    EXPECT_EQ(toHex(bodyOf(frames, kStamina).substr(8)), toHex(Bytes().i16(cap + 60)));
    EXPECT_EQ(stored().profile.diamonds, 50);
}

TEST_F(QuickBuy, ThePriceRisesATierWithThePurchasesOfTheDay)
{
    server->setPurchaseMultiplier(1);
    // Running totals from 100 diamonds and no gold: two purchases at 10 leave 80, then the third
    // enters the second tier, costs 20 and brings 1500 gold. It is also the last one VIP 0 allows.
    const int64_t diamondsAfter[] = {90, 80, 60};
    const int64_t goldAfter[] = {1000, 2000, 3500};
    for (int k = 0; k < 3; ++k) {
        buy(kGoldGood);
        EXPECT_EQ(stored().profile.diamonds, diamondsAfter[k]) << "purchase " << k + 1;
        EXPECT_EQ(stored().profile.gold, goldAfter[k]) << "purchase " << k + 1;
    }
}

TEST_F(QuickBuy, RefusalsChangeNothing)
{
    struct Case {
        const char* what;
        int32_t good;
        int32_t boughtBefore;
        int64_t diamonds;
        int32_t vipLevel;
        int32_t status;
    };
    // Status 1 stands for a good or tier that cannot be bought, 2 for the limit and 3 for too few
    // diamonds. Each case leaves one obstacle: with two gold purchases made, the third costs 20,
    // so 19 falls short, while the energy case is below its limit of 5 and has 1000 diamonds.
    const Case cases[] = {
        {"the limit is used up, diamonds or not", kGoldGood, 3, 1000, 0, 2},
        {"a VIP level without a row has no limit", kGoldGood, -1, 1000, 7, 2},
        {"one diamond short", kGoldGood, 2, 19, 0, 3},
        {"no goods of that id", 4, -1, 1000, 0, 1},
        {"a tier that one list lacks", kEnergyGood, 2, 1000, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setPurse(c.diamonds, c.vipLevel);
        setBought(c.good, c.boughtBefore);
        // Taken after the setup, so the comparison at the end covers just what the purchase did.
        const Role before = stored();
        const auto frames = buy(c.good);
        // A refusal sends no pushes, so the reply is the sole frame.
        ASSERT_EQ(idsOf(frames), (std::vector<MessageId>{kReply}));
        ZByteBuffer reply(frames.back().body);
        EXPECT_EQ(reply.readInt(), c.status);
        EXPECT_FALSE(reply.readString().empty());
        EXPECT_EQ(stored(), before);
    }
}

TEST_F(QuickBuy, DiamondsEqualToThePriceAreEnough)
{
    // The counterpart of the 19-diamond refusal: the third purchase costs 20, and a strict
    // comparison of purse and price would turn it away.
    setPurse(20, 1);
    setBought(kGoldGood, 2);
    server->setPurchaseMultiplier(1);
    ZByteBuffer reply(buy(kGoldGood).back().body);
    EXPECT_EQ(reply.readInt(), 0);
    EXPECT_EQ(stored().profile.diamonds, 0);
    EXPECT_EQ(bought(kGoldGood), 3);
}

TEST_F(QuickBuy, TheDoubleEventDoublesTheLimitAndHalvesTheTierCount)
{
    server->setPurchaseMultiplier(1);
    ASSERT_TRUE(server->setPurchaseDoubleEvent(ann.account, true));
    const auto events = client->receive();
    ASSERT_TRUE(events);
    EXPECT_EQ(events->id, kDoubles);
    // Seven four-byte values fill the first 28 bytes, so this is the eighth, stored as doubles[7].
    // Comparing the rest of the body also proves that nothing follows it.
    EXPECT_EQ(toHex(events->body.substr(28)), toHex(Bytes().i32(1)));

    // Three bought: the fourth is purchase number 4 / 2 + 1 = 2 of the tiers, still 10 diamonds.
    setBought(kGoldGood, 3);
    buy(kGoldGood);
    // Without the event, VIP 0 would refuse a fourth purchase.
    EXPECT_EQ(stored().profile.diamonds, 90);
    // The limit of 3 is now 6.
    setBought(kGoldGood, 5);
    // The sixth purchase passes and the seventh is refused. Enough diamonds remain, so status 2
    // comes from the limit.
    EXPECT_EQ(ZByteBuffer(buy(kGoldGood).back().body).readInt(), 0);
    EXPECT_EQ(ZByteBuffer(buy(kGoldGood).back().body).readInt(), 2);

    ASSERT_TRUE(server->setPurchaseDoubleEvent(ann.account, false));
    EXPECT_EQ(stored().rewards.doubles[7], 0);
    EXPECT_FALSE(server->setPurchaseDoubleEvent(424242, true));
}

TEST_F(QuickBuy, TheUsualLuckGrantsOneOfTheKnownMultiples)
{
    setPurse(100000, 1);
    ASSERT_TRUE(server->changeRole(ann.account, [](Role& role) { role.rewards.doubles[7] = 1; }));
    setBought(kStaminaGood, 0);
    ZByteBuffer reply(buy(kStaminaGood).back().body);
    ASSERT_EQ(reply.readInt(), 0);
    // The multiplier is not pinned here, so the test accepts a set of values and not one result.
    EXPECT_THAT(reply.readInt(), testing::AnyOf(1, 2, 3, 10));
    EXPECT_THROW(server->setPurchaseMultiplier(0), std::invalid_argument);
}

TEST_F(QuickBuy, HoldingThePurchaseKeepsTheServerSilentThoughItCharged)
{
    server->setPurchaseMultiplier(1);
    server->hold(kBuy);
    client->send(kBuy, Bytes().i32(kGoldGood));
    // Waiting for the request first makes the silence below meaningful; otherwise it could just
    // mean that the server had not read the message yet.
    ASSERT_TRUE(server->waitForRequests(kBuy, 1));
    EXPECT_FALSE(client->receive(std::chrono::milliseconds(200)));
    // The hold delays the frames, not the work: the price of 10 is already taken while the client
    // has heard nothing.
    EXPECT_EQ(stored().profile.diamonds, 90);
    server->release();
    EXPECT_EQ(idsOf(client->receiveUntil(kReply)), (std::vector<MessageId>{kCurrencies, kCounts, kReply}));
}

TEST(QuickBuyWithoutPack, EveryPurchaseIsRefused)
{
    Server server(ServerOptions{{}, 0, false, kNow});
    const int64_t account = server.createAccount("bob", "secret-bob");
    server.createRole(account, "bob", 1001);
    Client client(server.gamePort());
    client.login(server.issueTicket(account));
    // Consumes the login frames up to {2, 2}, so that the size check below counts what the
    // purchase alone caused.
    client.receiveUntil({2, 2});
    client.send(kBuy, Bytes().i32(kGoldGood));
    const auto frames = client.receiveUntil(kReply);
    ASSERT_EQ(frames.size(), 1u);
    // Just a non-zero status is required, leaving open which refusal applies.
    EXPECT_NE(ZByteBuffer(frames.back().body).readInt(), 0);
}

}
}
