// The game login: the ticket check, what is sent before the reply and in what order, and the account without a
// role.
#include "tests/localserver/support/Bytes.h"
#include "tests/localserver/support/ServerFixture.h"

namespace testing_server {
namespace {

using Login = ServerTest;

constexpr MessageId kLogin{2, 1};
constexpr MessageId kReply{2, 2};

// Every list and state push, in the order the client needs them, before the reply.
const std::vector<MessageId> kLoginSequence = {
    {3, 2},  {3, 7},  {6, 6},  {6, 2},   {5, 2},   {13, 2},  {3, 6},   {3, 22},  {3, 26}, {3, 29}, {3, 39}, {3, 40},
    {3, 50}, {3, 52}, {3, 61}, {7, 2},   {7, 14},  {8, 5},   {8, 8},   {8, 11},  {8, 14}, {8, 24}, {8, 33}, {8, 47},
    {8, 51}, {9, 1},  {11, 2}, {11, 12}, {11, 24}, {11, 29}, {11, 39}, {11, 47}, {4, 6},  kReply};

size_t placeOf(const std::vector<MessageId>& ids, MessageId id)
{
    return static_cast<size_t>(std::find(ids.begin(), ids.end(), id) - ids.begin());
}

TEST_F(Login, ReadsTheLoginFieldsInOrderAndRepliesWithAnIntStatus)
{
    const Player ann = newPlayer("ann");
    auto client = connect();
    const Ticket& t = ann.ticket;
    // Account id, zone, three texts, three version numbers.
    client->send(kLogin, Bytes()
                             .raw(Bytes().i64(t.accountId))
                             .i32(1)
                             .text(t.token1)
                             .text(t.token2)
                             .text(t.token3)
                             .raw(hex("01 00 02 00 03 00")));
    const auto frames = client->receiveUntil(kReply);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(toHex(frames.back().raw), toHex(hex("0C 00 00 00 02 00 02 00 00 00 00 00")));
}

TEST_F(Login, SaysNothingUntilTheLoginThenSendsEveryStatePushBeforeTheReply)
{
    const Player ann = newPlayer("ann");
    auto client = connect();
    // Traffic before the login, and hours without any, get no answer and do not end the connection.
    client->send({1, 0}, hex("06 00 01 00"));
    client->send({13, 19});
    ASSERT_TRUE(server->waitForRequests({13, 19}, 1));
    server->clock().advance(3 * 3600 * 1000);
    client->login(ann.ticket);
    const auto frames = client->receiveUntil(kReply);
    // Had anything been sent before the login, it would come first.
    EXPECT_EQ(idsOf(frames), kLoginSequence);
}

TEST_F(Login, OrderHoldsWhatTheClientNeeds)
{
    const auto& ids = kLoginSequence;
    EXPECT_LT(placeOf(ids, {3, 2}), placeOf(ids, {3, 7}));
    for (const MessageId later : {MessageId{5, 2}, MessageId{3, 50}, MessageId{8, 51}})
        EXPECT_LT(placeOf(ids, {6, 6}), placeOf(ids, later)) << later.text();
    EXPECT_LT(placeOf(ids, {13, 2}), placeOf(ids, {3, 6}));
    EXPECT_EQ(ids.size(), 34u);
}

TEST_F(Login, RefusesABadOrExpiredTicketWithTheStatusAndAText)
{
    const Player ann = newPlayer("ann");
    const Player bob = newPlayer("bob");
    struct Case {
        const char* what;
        Ticket ticket;
        int64_t clockMoveMs;
    };
    Ticket wrongFirst = ann.ticket, wrongSecond = ann.ticket, otherAccount = bob.ticket;
    wrongFirst.token1[0] = wrongFirst.token1[0] == 'a' ? 'b' : 'a';
    wrongSecond.token2 = "";
    otherAccount.accountId = ann.account;
    const Case cases[] = {
        {"first token wrong", wrongFirst, 0},
        {"second token missing", wrongSecond, 0},
        {"another account's tokens", otherAccount, 0},
        {"ticket a day old", ann.ticket, 24 * 3600 * 1000},
    };
    for (const auto& c : cases) {
        server->clock().set(kNow + c.clockMoveMs);
        auto client = connect();
        client->login(c.ticket);
        const auto reply = client->receive();
        ASSERT_TRUE(reply) << c.what;
        EXPECT_EQ(reply->id, kReply) << c.what;
        ZByteBuffer body(reply->body);
        EXPECT_EQ(body.readInt(), 1) << c.what;
        EXPECT_FALSE(body.readString().empty()) << c.what;
        EXPECT_EQ(body.remaining(), 0) << c.what;
        EXPECT_FALSE(server->connected(ann.account)) << c.what;
    }
    // The third text is carried along and not checked: a registration gives none.
    server->clock().set(kNow);
    Ticket noThird = ann.ticket;
    noThird.token3 = "";
    auto client = connect();
    EXPECT_FALSE(login(*client, {ann.account, noThird}).empty());
}

TEST_F(Login, AnAccountWithoutARolePushesTheSuggestedNameAndNoReply)
{
    const Player cid = newPlayer("cid", false);
    auto client = connect();
    client->login(cid.ticket);
    const auto push = client->receive();
    ASSERT_TRUE(push);
    EXPECT_EQ(push->id, (MessageId{2, 5}));
    ZByteBuffer body(push->body);
    EXPECT_EQ(body.readInt(), 0);
    EXPECT_FALSE(body.readString().empty());
    EXPECT_EQ(body.remaining(), 0);
    // Nothing follows: no state, no reply. A role's own request would be answered if it had one; it has not.
    client->send({13, 19});
    ASSERT_TRUE(server->waitForRequests({13, 19}, 1));
    EXPECT_TRUE(server->connected(cid.account));
    EXPECT_FALSE(client->hasBytes());
}

TEST_F(Login, ASecondLoginGetsEveryListAgainAndTakesOverTheAccount)
{
    const Player ann = newPlayer("ann");
    auto first = connect();
    ASSERT_FALSE(login(*first, ann).empty());
    // The lists empty out between the two logins; the second login must still carry each of them.
    ASSERT_TRUE(server->changeRole(ann.account, [](Role& role) {
        role.heroes.clear();
        role.items = {{0, 7, 3}};
        role.mail.clear();
        role.dungeons = {};
    }));
    auto second = connect();
    const auto frames = login(*second, ann);
    EXPECT_EQ(idsOf(frames), kLoginSequence);
    EXPECT_EQ(toHex(bodyOf(frames, {6, 6})), toHex(hex("00 00")));
    EXPECT_EQ(toHex(bodyOf(frames, {9, 1})), toHex(hex("01 00 00 00 00 00 00 00")));
    EXPECT_EQ(bodyOf(frames, {6, 2}).size(), 2u + 16u);
    // The newest connection wins; the old one is closed.
    EXPECT_TRUE(first->closedByServer());
    EXPECT_TRUE(server->connected(ann.account));
}

TEST_F(Login, ABrokenFrameClosesTheConnectionAndTheServerCarriesOn)
{
    const Player ann = newPlayer("ann");
    for (const char* bytes : {"03 00 00 00 01 00 00", "00 00 00 40"}) {
        auto client = connect();
        client->sendRaw(hex(bytes));
        EXPECT_TRUE(client->closedByServer()) << bytes;
    }
    auto client = connect();
    EXPECT_FALSE(login(*client, ann).empty());
}

TEST_F(Login, FramesAreReassembledWhateverTheirCutAndTwoInOneReadAreBothHandled)
{
    const Player ann = newPlayer("ann");
    auto client = connect();
    const std::string loginFrame = localserver::clientFrame(kLogin, Client::loginBody(ann.ticket));
    // The login one byte at a time, with the exploration check glued to its end.
    for (const char byte : loginFrame)
        client->sendRaw(std::string(1, byte));
    client->sendRaw(localserver::clientFrame({13, 19}, ""));
    const auto frames = client->receiveUntil(kReply);
    EXPECT_EQ(frames.size(), kLoginSequence.size());
    const auto next = client->receive();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->id, (MessageId{13, 2}));
}

}
}
