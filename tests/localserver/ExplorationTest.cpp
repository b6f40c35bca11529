// The server's side of friend visits and of finishing an exploration at once: what it refuses, and what a visit
// takes and brings.
#include "tests/localserver/support/Bytes.h"
#include "tests/localserver/support/ServerFixture.h"

#include "ZData/format/ZByteBuffer.h"

namespace testing_server {
namespace {

using Exploration = ServerTest;

constexpr MessageId kVisit{13, 15};
constexpr MessageId kVisitReply{13, 16};
constexpr MessageId kFinishVisit{13, 17};
constexpr MessageId kFinishVisitReply{13, 18};
constexpr MessageId kFinishExploration{13, 9};
constexpr MessageId kFinishExplorationReply{13, 10};

// Reads frames up to the given reply and returns the number its body starts with. If the reply
// never comes the result is -1, which differs from the 0 and 1 the tests expect, so a missing
// answer cannot pass as a status.
int32_t statusOf(Client& client, MessageId reply)
{
    const auto frames = client.receiveUntil(reply);
    if (frames.empty() || frames.back().id != reply)
        return -1;
    ZByteBuffer body(frames.back().body);
    return body.readInt();
}

// A visit that has not started: state 1, lasting 30 minutes, and asking for two of item 1101 in
// its first slot. A zero code marks an unused slot. No start time or total is set here; starting
// the visit fills in the total.
localserver::FriendVisit openVisit()
{
    localserver::FriendVisit visit;
    visit.id = 7;
    visit.state = 1;
    visit.heroCodes = {0, 101, 0};
    visit.itemCodes = {1101, 0, 0};
    visit.itemCounts = {2, 0, 0};
    visit.minutes = 30;
    return visit;
}

TEST_F(Exploration, RequestsOnVisitsAndPointsThatDoNotAllowThemAreRefused)
{
    const Player ann = newPlayer("ann");
    // Sets up one obstacle for each request below: one shard where two are needed, no diamonds,
    // and a visit in state 1 that cannot be finished before it starts. The point in state 2 is
    // under way, so the missing diamonds are what stops it.
    ASSERT_TRUE(server->changeRole(ann.account, [](localserver::Role& role) {
        role.profile.diamonds = 0;
        role.items = {{.id = 0, .code = 1101, .count = 1}};
        role.exploration.visits = {openVisit()};
        localserver::ResourcePoint point;
        point.id = 3;
        point.state = 2;
        point.totalMs = 600'000;
        point.startedMs = kNow;
        role.exploration.resources = {point};
    }));
    auto client = connect();
    ASSERT_FALSE(login(*client, ann).empty());
    const struct {
        MessageId request;
        std::string body;
        MessageId reply;
    } refused[] = {
        {kVisit, std::string(Bytes().i32(7)), kVisitReply},                    // one shard of the two asked
        {kVisit, std::string(Bytes().i32(99)), kVisitReply},                   // no such visit
        {kFinishVisit, std::string(Bytes().i32(7).i32(1)), kFinishVisitReply}, // not under way
        {kFinishExploration, std::string(Bytes().i32(3).i32(10)), kFinishExplorationReply}, // no diamonds
        {kFinishExploration, std::string(Bytes().i32(4).i32(1)), kFinishExplorationReply},  // no such point
    };
    for (const auto& request : refused) {
        client->send(request.request, request.body);
        // The refusals share status 1, so the message prints the request's module and command to
        // tell which one failed.
        EXPECT_EQ(statusOf(*client, request.reply), 1) << request.request.module << "." << request.request.command;
    }
    // Checked once after all the requests, so a change made by one of them would show here.
    const auto role = server->role(ann.account);
    EXPECT_EQ(role->exploration.visits[0].state, 1);
    EXPECT_EQ(role->items.at(0).count, 1);
    EXPECT_EQ(role->exploration.resources[0].state, 2);
}

TEST_F(Exploration, AVisitTakesItsItemsAndFinishingItPaysTheShownCostForAStoneAndBadges)
{
    const Player ann = newPlayer("ann");
    ASSERT_TRUE(server->changeRole(ann.account, [](localserver::Role& role) {
        role.profile.diamonds = 50;
        role.items = {{.id = 0, .code = 1101, .count = 3}};
        role.exploration.visits = {openVisit()};
    }));
    auto client = connect();
    ASSERT_FALSE(login(*client, ann).empty());
    client->send(kVisit, Bytes().i32(7));
    EXPECT_EQ(statusOf(*client, kVisitReply), 0);
    auto role = server->role(ann.account);
    EXPECT_EQ(role->exploration.visits[0].state, 2);
    // The total is derived from the visit's minutes: 30 * 60'000 = 1'800'000 ms.
    EXPECT_EQ(role->exploration.visits[0].totalMs, 30 * 60'000);
    ASSERT_FALSE(role->items.empty());
    // Starting takes the two items asked for: 3 - 2 = 1.
    EXPECT_EQ(role->items[0].count, 1);
    // Kept from before the finish, because the test asks for a gain in badges and not for a fixed
    // amount.
    const int64_t badges = role->profile.badges;

    // The second number is the cost shown to the player, and that is what gets paid: 50 - 29 = 21
    // diamonds. The visit then goes from state 2 to 3.
    client->send(kFinishVisit, Bytes().i32(7).i32(29));
    EXPECT_EQ(statusOf(*client, kFinishVisitReply), 0);
    role = server->role(ann.account);
    EXPECT_EQ(role->exploration.visits[0].state, 3);
    EXPECT_EQ(role->profile.diamonds, 21);
    EXPECT_GT(role->profile.badges, badges);
}

}
}
