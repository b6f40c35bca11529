// The hero screens' requests against a small pack written here: recruiting, saving formations and the bag's
// actions. Each changes the role, pushes the lists before the reply, and refuses without changing anything.
#include "ZData/format/ZDataFile.h"
#include "tests/localserver/support/Bytes.h"
#include "tests/localserver/support/ServerFixture.h"

#include <algorithm>
#include <fstream>

namespace testing_server {
namespace {

constexpr MessageId kRecruit{6, 27};
constexpr MessageId kRecruitReply{6, 28};
constexpr MessageId kSaveMain{5, 3};
constexpr MessageId kSaveMainReply{5, 4};
constexpr MessageId kSell{6, 19};
constexpr MessageId kSellReply{6, 20};
constexpr MessageId kUse{6, 50};
constexpr MessageId kUseReply{6, 51};
constexpr MessageId kResolve{6, 7};
constexpr MessageId kResolveReply{6, 8};
constexpr MessageId kFormations{5, 2};
constexpr MessageId kItems{6, 2};
constexpr MessageId kHeroes{6, 6};
constexpr MessageId kCurrencies{3, 6};

constexpr int32_t kStone = 2105;
constexpr int32_t kPouch = 1001;
constexpr int32_t kShard = 1101;

// Writes one table as data/<id>.dat inside the pack. Binary mode keeps the bytes from being
// changed by newline translation. The stream is a temporary, so the file is flushed and closed
// when the statement ends, before a server can open it.
void writeTable(const std::filesystem::path& pack, int id, const ZDataFileWriter& rows)
{
    std::filesystem::create_directories(pack / "data");
    std::ofstream(pack / "data" / (std::to_string(id) + ".dat"), std::ios::binary) << rows.write();
}

// Builds an item row whose values are written by position, so their order must not change. The
// parameters are the values the tests depend on: the sale price, what the item can be used for,
// what it gives and the level it needs.
ZRowWriter itemRow(int32_t code, int32_t price, int32_t action, int32_t gainKind, int32_t gain, int32_t level)
{
    ZRowWriter row;
    row.int32(code).int32(1).text("item").text("").int32(1).text("").int32(price).int32(0).int32(0).text("");
    row.int32(action).int32(gainKind).int32(gain).int32(level);
    return row;
}

// Replaces the base fixture's server by one that reads a pack with two tables, and gives ann just
// enough for each action. Her 31 stones and 1000 gold cover one recruit costing 30 and 1000, and
// level 5 is exactly what the pouch asks for.
class HeroItems : public ServerTest {
protected:
    HeroItems()
    {
        ZDataFileWriter recruits;
        // Hero 105 costs 30 stones and 1000 gold and joins with grade 1 and star 2.
        recruits.addRow(5, ZRowWriter().int32(5).int32(kStone).int32(30).int32(1000).int32(105).int32(1).int32(2));
        writeTable(pack.path(), 12, recruits);
        ZDataFileWriter items;
        items.addRow(kStone, itemRow(kStone, 500, 0, 0, 0, 0));
        items.addRow(kPouch, itemRow(kPouch, 10, 1, 3, 5000, 5));
        items.addRow(kShard, itemRow(kShard, 200, 2, 0, 0, 0));
        writeTable(pack.path(), 13, items);
        // Made after the tables are on disk and before the player and the connection, so that both
        // belong to this server.
        server = std::make_unique<Server>(ServerOptions{{}, 0, false, kNow, pack.path()});
        ann = newPlayer("ann");
        EXPECT_TRUE(server->changeRole(ann.account, [](Role& role) {
            role.profile.gold = 1000;
            role.profile.level = 5;
            // The stones go in first because the recruit cases change them as items[0]. The ids
            // are given as 0, so the tests look up the current id by code when a request needs
            // one.
            role.items.push_back({0, kStone, 31});
            role.items.push_back({0, kPouch, 2});
            role.items.push_back({0, kShard, 7});
        }));
        client = connect();
        login(*client, ann);
    }

    Role stored() { return *server->role(ann.account); }
    // Finds a stack's id by item code, or 0 when there is none. The role is kept in a local
    // variable because the iterator points into it; searching a temporary would leave the iterator
    // dangling.
    int64_t itemId(int32_t code)
    {
        const Role role = stored();
        const auto found = std::ranges::find(role.items, code, &localserver::Item::code);
        return found == role.items.end() ? 0 : found->id;
    }
    // Gives 0 for a missing stack, so this alone cannot tell a removed stack from an empty one.
    int32_t count(int32_t code)
    {
        const Role role = stored();
        const auto found = std::ranges::find(role.items, code, &localserver::Item::code);
        return found == role.items.end() ? 0 : found->count;
    }
    std::vector<Frame> ask(MessageId id, const Bytes& body, MessageId reply)
    {
        client->send(id, body);
        return client->receiveUntil(reply);
    }

    TempFolder pack;
    Player ann;
    std::unique_ptr<Client> client;
};

TEST_F(HeroItems, ARecruitTakesStonesAndGoldAndPushesTheListsBeforeTheReply)
{
    const auto frames = ask(kRecruit, Bytes().i32(105), kRecruitReply);
    EXPECT_EQ(idsOf(frames), (std::vector<MessageId>{kHeroes, kItems, kCurrencies, kRecruitReply}));
    // The frame's length counts itself: 4 + 2 + 2 + 4 = 12, or 0C. Command 28 is 1C, and the last
    // four bytes are status 0.
    EXPECT_EQ(toHex(frames.back().raw), toHex(hex("0C 00 00 00  06 00 1C 00  00 00 00 00")));
    const Role role = stored();
    const auto hero = std::ranges::find(role.heroes, 105, &localserver::Hero::code);
    ASSERT_NE(hero, role.heroes.end());
    EXPECT_EQ(hero->grade(), 1) << "the recruit row's grade";
    EXPECT_EQ(hero->star(), 2);
    EXPECT_EQ(role.profile.gold, 0) << "exactly the cost is enough";
    // 31 - 30 = 1 stone is left, so the stack stays.
    EXPECT_EQ(count(kStone), 1);
}

TEST_F(HeroItems, RecruitRefusalsChangeNothing)
{
    struct Case {
        const char* what;
        int32_t heroCode;
        std::function<void(Role&)> arrange;
        int32_t status;
    };
    // Each case breaks one condition of a recruit that would otherwise succeed, with amounts one
    // below the cost: 29 stones of 30, or 999 gold of 1000.
    const Case cases[] = {
        {"not recruitable", 999, {}, 1},
        {"already owned", 105,
         [](Role& r) {
             r.heroes.push_back({0, 105});
         },
         2},
        {"stones short", 105, [](Role& r) { r.items[0].count = 29; }, 3},
        {"gold short", 105, [](Role& r) { r.profile.gold = 999; }, 4},
    };
    for (const Case& c : cases) {
        // Restores the good state before every case, since changes to the role stay on the server.
        // Without it the hero added by the second case would make the later ones answer "already
        // owned".
        ASSERT_TRUE(server->changeRole(ann.account, [&](Role& r) {
            std::erase_if(r.heroes, [](const auto& hero) { return hero.code == 105; });
            r.items[0].count = 31;
            r.profile.gold = 1000;
            // The first case has no change to make, and calling an empty std::function would
            // throw.
            if (c.arrange)
                c.arrange(r);
        }));
        // Taken after the case's own change, so the comparison covers what the request did and
        // nothing else.
        const Role before = stored();
        const auto frames = ask(kRecruit, Bytes().i32(c.heroCode), kRecruitReply);
        ASSERT_EQ(frames.size(), 1u) << c.what << ": a refusal pushes nothing";
        EXPECT_EQ(toHex(bodyOf(frames, kRecruitReply).substr(0, 4)), toHex(Bytes().i32(c.status))) << c.what;
        EXPECT_EQ(stored(), before) << c.what;
    }
}

TEST_F(HeroItems, SavingTheMainFormationsStoresThePagesAndPushesThemFirst)
{
    const Role role = stored();
    const int64_t leader = role.heroes.at(0).id;
    // One page of three places follows the page count of 1. A place holding 0 is empty, and the
    // middle one is the leader's.
    const auto frames = ask(kSaveMain, Bytes().i16(0).i16(1).i64(0).i64(leader).i64(0), kSaveMainReply);
    EXPECT_EQ(idsOf(frames), (std::vector<MessageId>{kFormations, kSaveMainReply}));
    EXPECT_EQ(toHex(frames.back().raw), toHex(hex("0A 00 00 00  05 00 04 00  00 00")));
    EXPECT_EQ(stored().formations.at(0).heroes, (std::array<int64_t, 3>{0, leader, 0}));
}

TEST_F(HeroItems, FormationRefusals)
{
    const int64_t leader = stored().heroes.at(0).id;
    struct Case {
        const char* what;
        Bytes body;
        int16_t status;
    };
    // The bodies differ from a valid save in one respect each. The first sends two pages for a
    // player with one formation. The last does place a hero she owns, but in the first place,
    // leaving the middle one empty.
    const Case cases[] = {
        {"more pages than formations", Bytes().i16(0).i16(2).i64(0).i64(leader).i64(0).i64(0).i64(0).i64(0), 1},
        {"a hero not hers", Bytes().i16(0).i16(1).i64(77).i64(leader).i64(0), 2},
        {"one hero in two places", Bytes().i16(0).i16(1).i64(leader).i64(leader).i64(0), 3},
        {"the first team without a leader", Bytes().i16(0).i16(1).i64(leader).i64(0).i64(0), 4},
    };
    const Role before = stored();
    for (const Case& c : cases) {
        const auto frames = ask(kSaveMain, c.body, kSaveMainReply);
        ASSERT_EQ(frames.size(), 1u) << c.what;
        EXPECT_EQ(toHex(bodyOf(frames, kSaveMainReply).substr(0, 2)), toHex(Bytes().i16(c.status))) << c.what;
        EXPECT_EQ(stored(), before) << c.what;
    }
}

TEST_F(HeroItems, SellUseAndResolveChangeTheStackAndThePurse)
{
    // Sells one stone at the price in its row: the stack goes from 31 to 30 and the gold from 1000
    // to 1500.
    auto frames = ask(kSell, Bytes().i16(1).i32(1).i64(itemId(kStone)), kSellReply);
    EXPECT_EQ(idsOf(frames), (std::vector<MessageId>{kItems, kCurrencies, kSellReply}));
    EXPECT_EQ(count(kStone), 30);
    EXPECT_EQ(stored().profile.gold, 1500);

    // One pouch gives the 5000 gold of its row, 1500 + 5000 = 6500, and one of the two is used up.
    frames = ask(kUse, Bytes().i64(itemId(kPouch)).i32(1), kUseReply);
    EXPECT_EQ(toHex(frames.back().raw), toHex(hex("0A 00 00 00  06 00 33 00  00 00")));
    EXPECT_EQ(count(kPouch), 1);
    EXPECT_EQ(stored().profile.gold, 6500);

    // A resolved shard brings one soul stone here: 7 - 3 = 4 shards left and 3 soul stones. The
    // next request takes the remaining four.
    ask(kResolve, Bytes().i64(itemId(kShard)).i32(3), kResolveReply);
    EXPECT_EQ(count(kShard), 4);
    EXPECT_EQ(stored().profile.soulStones, 3);
    ask(kResolve, Bytes().i64(itemId(kShard)).i32(4), kResolveReply);
    EXPECT_EQ(count(kShard), 0) << "the emptied stack is gone";
    // The zero id shows that the stack itself was removed, which the count of 0 does not prove.
    EXPECT_EQ(itemId(kShard), 0);
}

TEST_F(HeroItems, ItemRefusalsChangeNothing)
{
    // One below the pouch's level of 5, so using it is refused although she owns two.
    ASSERT_TRUE(server->changeRole(ann.account, [](Role& role) { role.profile.level = 4; }));
    struct Case {
        const char* what;
        MessageId id;
        Bytes body;
        MessageId reply;
        // The status is 2 bytes long in the reply to a use and 4 bytes in the replies to selling
        // and resolving.
        int width;
        int32_t status;
    };
    // The status numbers belong to their own request: 2 means a material for a sale and an item
    // without a use for a use. Resolving 8 of 7 shards and resolving 0 both give 3.
    const Case cases[] = {
        {"sell an unknown item", kSell, Bytes().i16(1).i32(1).i64(999), kSellReply, 4, 1},
        {"sell a material", kSell, Bytes().i16(1).i32(1).i64(itemId(kShard)), kSellReply, 4, 2},
        {"use below its level", kUse, Bytes().i64(itemId(kPouch)).i32(1), kUseReply, 2, 4},
        {"use a soul stone", kUse, Bytes().i64(itemId(kStone)).i32(1), kUseReply, 2, 2},
        {"resolve more than owned", kResolve, Bytes().i64(itemId(kShard)).i32(8), kResolveReply, 4, 3},
        {"resolve none", kResolve, Bytes().i64(itemId(kShard)).i32(0), kResolveReply, 4, 3},
    };
    // Taken once for all cases, as none of them may change the role; a change by one would also
    // fail those after it.
    const Role before = stored();
    for (const Case& c : cases) {
        const auto frames = ask(c.id, c.body, c.reply);
        ASSERT_EQ(frames.size(), 1u) << c.what;
        const Bytes status = c.width == 2 ? Bytes().i16(c.status) : Bytes().i32(c.status);
        EXPECT_EQ(toHex(bodyOf(frames, c.reply).substr(0, static_cast<size_t>(c.width))), toHex(status)) << c.what;
        EXPECT_EQ(stored(), before) << c.what;
    }
}

}
}
