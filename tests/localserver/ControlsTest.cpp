// What tests can do to the server: refuse, hold, push, cut and move the clock.
#include "tests/localserver/support/Bytes.h"
#include "tests/localserver/support/ServerFixture.h"

namespace testing_server {
namespace {

using Controls = ServerTest;

constexpr MessageId kLogin{2, 1};
constexpr MessageId kReply{2, 2};

TEST_F(Controls, RefuseAnswersWithTheStatusAndTextForAsManyTimesAsAsked)
{
    const Player ann = newPlayer("ann");
    server->refuse(kLogin, 7, "Down for maintenance", 1);
    auto client = connect();
    client->login(ann.ticket);
    const auto refusal = client->receive();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(toHex(refusal->raw), toHex(Bytes().i32(12 + 2 + 20).i16(2).i16(2).i32(7).text("Down for maintenance")));
    EXPECT_FALSE(server->connected(ann.account));
    // Once only: the next login goes through.
    EXPECT_EQ(login(*client, ann).size(), 34u);

    server->refuse(kLogin, 3, "No");
    for (int k = 0; k < 2; ++k) {
        auto again = connect();
        again->login(ann.ticket);
        ASSERT_TRUE(again->receive());
    }
    server->allow(kLogin);
    auto last = connect();
    EXPECT_EQ(login(*last, ann).size(), 34u);
}

TEST_F(Controls, HoldKeepsTheRepliesAndWhatFollowsUntilRelease)
{
    const Player ann = newPlayer("ann");
    server->hold(kLogin);
    auto client = connect();
    client->login(ann.ticket);
    ASSERT_TRUE(server->waitForRequests(kLogin, 1));
    EXPECT_EQ(server->heldFrames(ann.account), 34u);
    // A push made now queues behind them.
    EXPECT_TRUE(server->push(ann.account, {3, 7}));
    EXPECT_EQ(server->heldFrames(ann.account), 35u);
    EXPECT_FALSE(client->hasBytes());
    server->release();
    const auto frames = client->receiveUntil(kReply);
    EXPECT_EQ(frames.size(), 34u);
    const auto after = client->receive();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->id, (MessageId{3, 7}));
}

TEST_F(Controls, PushSendsAnyPushFromTheStoredStateAndSendTakesAnyBody)
{
    const Player ann = newPlayer("ann");
    auto client = connect();
    ASSERT_FALSE(login(*client, ann).empty());
    // One mail and nothing to send yet: no frame.
    EXPECT_FALSE(server->push(ann.account, {9, 2}));
    ASSERT_TRUE(server->changeRole(ann.account, [](Role& role) { role.mail.push_back({0, "Hi", "Body", 0, 5, {}}); }));
    ASSERT_TRUE(server->push(ann.account, {9, 2}));
    const auto mail = client->receive();
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->id, (MessageId{9, 2}));
    ZByteBuffer body(mail->body);
    EXPECT_NE(body.readLong(), 0); // the mail got an id
    EXPECT_EQ(body.readString(), "Body");

    // A malformed push for the client's own checks: a count far past the bytes.
    ASSERT_TRUE(server->send(ann.account, {6, 2}, hex("FF 7F")));
    const auto raw = client->receive();
    ASSERT_TRUE(raw);
    EXPECT_EQ(toHex(raw->raw), toHex(hex("0A 00 00 00 06 00 02 00 FF 7F")));
    EXPECT_FALSE(server->push(12345, {3, 2}));
}

TEST_F(Controls, CutDropsTheConnectionAndALaterLoginWorks)
{
    const Player ann = newPlayer("ann");
    auto client = connect();
    ASSERT_FALSE(login(*client, ann).empty());
    EXPECT_TRUE(server->cut(ann.account));
    EXPECT_TRUE(client->closedByServer());
    EXPECT_FALSE(server->connected(ann.account));
    EXPECT_FALSE(server->cut(ann.account));
    auto again = connect();
    EXPECT_FALSE(login(*again, ann).empty());
}

TEST_F(Controls, TheClockDrivesStaminaWhileThePlayerIsAway)
{
    const Player ann = newPlayer("ann");
    ASSERT_TRUE(server->changeRole(ann.account, [](Role& role) {
        role.profile.stamina = 40;
        role.profile.staminaNextMs = kNow + 125'500;
    }));
    // Past the first point by three whole intervals: four points, and the next a full interval away.
    server->clock().advance(125'500 + 3 * 300'000);
    auto client = connect();
    const auto frames = login(*client, ann);
    EXPECT_EQ(toHex(bodyOf(frames, {3, 7})), toHex(Bytes().i32(300).i32(300).i16(44)));
    EXPECT_EQ(server->role(ann.account)->profile.stamina, 44);
    // Far past the cap it stops there and no point is due. The old ticket has run out by then.
    server->clock().advance(int64_t{1000} * 24 * 3600 * 1000);
    const Player again{ann.account, server->issueTicket(ann.account)};
    auto later = connect();
    EXPECT_EQ(toHex(bodyOf(login(*later, again), {3, 7})), toHex(Bytes().i32(300).i32(300).i16(100)));
    EXPECT_EQ(server->role(ann.account)->profile.staminaNextMs, 0);
}

TEST_F(Controls, ExplorationsThatAreDueFinishOnTheClientsWord)
{
    const Player ann = newPlayer("ann");
    ASSERT_TRUE(server->changeRole(ann.account, [](Role& role) {
        localserver::ResourcePoint due, running;
        due.id = 1;
        due.state = running.state = 2;
        due.totalMs = running.totalMs = 60'000;
        due.startedMs = kNow - 60'000;
        running.id = 2;
        running.startedMs = kNow - 59'999;
        localserver::FriendVisit visit;
        visit.id = 3;
        visit.state = 2;
        visit.totalMs = 1000;
        visit.startedMs = kNow - 5000;
        role.exploration.resources = {due, running};
        role.exploration.visits = {visit};
    }));
    auto client = connect();
    ASSERT_FALSE(login(*client, ann).empty());
    client->send({13, 19});
    const auto push = client->receive();
    ASSERT_TRUE(push);
    EXPECT_EQ(push->id, (MessageId{13, 2}));
    const auto role = server->role(ann.account);
    EXPECT_EQ(role->exploration.resources[0].state, 3);
    EXPECT_EQ(role->exploration.resources[1].state, 2);
    EXPECT_EQ(role->exploration.visits[0].state, 3);
    // The finished one reports its whole time, the running one what has passed.
    ZByteBuffer body(push->body);
    body.setReadPos(8 + 6 * 4 + 4);
    const int resourceBytes = 3 * 4 + 5 * 8 + 4 + 2 + 5 * 4 + 2 * 8;
    body.setReadPos(body.readPos + resourceBytes - 16);
    EXPECT_EQ(body.readLong(), 60'000);
    EXPECT_EQ(body.readLong(), 60'000);
    body.setReadPos(body.readPos + resourceBytes - 8);
    EXPECT_EQ(body.readLong(), 59'999);
}

}
}
