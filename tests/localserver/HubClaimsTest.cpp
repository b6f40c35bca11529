// The hub's claims on the server: mail attachments taken once, the online reward when due, gift codes once per
// role, daily-task rewards, and the order of the pushes and replies that the client's screens rely on.
#include "ZData/format/ZDataFile.h"
#include "tests/localserver/support/Bytes.h"
#include "tests/localserver/support/ServerFixture.h"

#include <fstream>

namespace testing_server {
namespace {

// Each id is a pair that travels as two little-endian 16-bit numbers after the frame length, so
// {9, 10} shows up in the raw replies below as 09 00 0A 00.
constexpr MessageId kRead{9, 5};
constexpr MessageId kClaimMail{9, 9};
constexpr MessageId kClaimMailReply{9, 10};
constexpr MessageId kAllMail{9, 1};
constexpr MessageId kOneMail{9, 2};
constexpr MessageId kCollect{8, 48};
constexpr MessageId kCollectReply{8, 49};
constexpr MessageId kOnline{8, 47};
constexpr MessageId kRedeem{3, 44};
constexpr MessageId kRedeemReply{3, 45};
constexpr MessageId kMessage{3, 46};
constexpr MessageId kMessageReply{3, 47};
constexpr MessageId kClaimTask{8, 15};
constexpr MessageId kClaimTaskReply{8, 16};
constexpr MessageId kTasks{8, 14};
constexpr MessageId kCurrencies{3, 6};
constexpr MessageId kProfile{3, 2};
constexpr MessageId kStamina{3, 7};

// Needs 33 bits: the low half is 7 and the high half is 1. An id cut to 32 bits on its way would
// come out as 7 and miss this mail.
constexpr int64_t kBigMail = 0x1'0000'0007;

// Puts the rows at data/<id>.dat inside the pack. The stream is a temporary, so the file is
// flushed and closed when the statement ends, before a server can open it.
void writeTable(const std::filesystem::path& pack, int id, const ZDataFileWriter& rows)
{
    std::filesystem::create_directories(pack / "data");
    std::ofstream(pack / "data" / (std::to_string(id) + ".dat"), std::ios::binary) << rows.write();
}

// Table 19: levels 1 and 2; level 1 needs 60 experience and grants 10 stamina.
ZRowWriter levelRow(int32_t level, int64_t expNeed)
{
    // The columns have no names, only order and width: the experience is the one 64-bit field, and
    // moving a field shifts the meaning of those after it.
    ZRowWriter row;
    row.int32(level).int64(expNeed).int32(60 + level).int32(10).int32(20 + level).int32(1).int32(10 + level);
    row.int32(1).int32(1).int32(0);
    return row;
}

// Table 25: task 1 gives 5000 gold and 50 experience, task 2 nothing yet.
ZRowWriter taskRow(int32_t id, std::initializer_list<int32_t> kinds, std::initializer_list<int32_t> counts)
{
    ZRowWriter row;
    row.int32(id).text("task").text("do it").int32(0).int32(3).text("").int32(0).int32(0).int32(0).int32(0);
    // Kinds, ids and counts are parallel lists and must have equal lengths. Task 1 has kinds {4,
    // 12}, ids {0, 0} and counts {5000, 50}, so its second reward is 50 of kind 12, the
    // experience. The round brackets matter: braces would make a list of two numbers.
    std::vector<int32_t> ids(kinds.size(), 0);
    row.intList(kinds).intList(ids).intList(counts).int32(0).int32(0).int32(0);
    return row;
}

// Gives each test a server with its own small level and task tables, and a logged-in player at
// level 1 with no gold and one mail. The login pushes are already read when a test starts, so the
// first frame it sees belongs to its own request.
class HubClaims : public ServerTest {
protected:
    HubClaims()
    {
        // Both tables are on disk before the server is made with this folder, so it finds them
        // whenever it reads them.
        ZDataFileWriter levels;
        levels.addRow(1, levelRow(1, 60));
        levels.addRow(2, levelRow(2, 112));
        writeTable(pack.path(), 19, levels);
        ZDataFileWriter tasks;
        tasks.addRow(1, taskRow(1, {4, 12}, {5000, 50}));
        tasks.addRow(2, taskRow(2, {4}, {1}));
        writeTable(pack.path(), 25, tasks);
        // Replaces the server that the base class made. The player has to be created after this,
        // because accounts belong to the server that made them.
        server = std::make_unique<Server>(ServerOptions{{}, 0, false, kNow, pack.path()});
        ann = newPlayer("ann");
        EXPECT_TRUE(server->changeRole(ann.account, [](Role& role) {
            // Starting from zero makes the expected totals equal to the rewards alone, such as 700
            // gold after the mail.
            role.profile.level = 1;
            role.profile.exp = 0;
            role.profile.gold = 0;
            localserver::Mail gift;
            gift.id = kBigMail;
            gift.title = "Gift";
            // An attachment is kind, id and amount: 700 of kind 4 raise the gold and 9 of kind 5
            // the diamonds.
            gift.attachments = {{4, 0, 700}, {5, 0, 9}};
            role.mail = {gift};
        }));
        client = connect();
        login(*client, ann);
    }

    // Returns a copy of the role as it is now. It does not follow later changes, so call it again
    // after each request.
    Role stored() { return *server->role(ann.account); }
    // Reads the status from the last frame, which is the awaited reply. The list must not be
    // empty. The online reward answers with a 32-bit status and is read with readInt instead.
    int32_t status16(const std::vector<Frame>& frames)
    {
        ZByteBuffer reply(frames.back().body);
        return reply.readShort();
    }

    TempFolder pack;
    Player ann;
    // Destroyed first of these members, so the connection goes while the base class still has its
    // server.
    std::unique_ptr<Client> client;
};

TEST_F(HubClaims, AMailIsTakenOnceWithItsWholeIdAndTheListFollowsTheReply)
{
    // The read request gets no answer of its own. An answer would come ahead of the claim's frames
    // and break the comparison of ids below.
    client->send(kRead, Bytes().i64(kBigMail).str());
    client->send(kClaimMail, Bytes().i64(kBigMail).str());
    auto frames = client->receiveUntil(kClaimMailReply);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(idsOf(frames), (std::vector<MessageId>{kCurrencies, kClaimMailReply})) << "9.5 was answered";
    // The length counts itself: 4 bytes of length, 4 of id and 2 of status make 0A.
    EXPECT_EQ(toHex(frames.back().raw), toHex(hex("0A 00 00 00  09 00 0A 00  00 00")));
    // The list comes after the reply, without the attachments taken.
    const auto after = client->receive();
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->id, kAllMail);
    const Role role = stored();
    EXPECT_EQ(role.profile.gold, 700);
    EXPECT_EQ(role.profile.diamonds, 9);
    EXPECT_TRUE(role.mail.front().attachments.empty());
    EXPECT_EQ(role.mail.front().read, 1);

    // The mail is still there but empty, which gives status 2 and no currency push. The list push
    // was taken by receive() above; left unread, it would head these frames.
    client->send(kClaimMail, Bytes().i64(kBigMail).str());
    frames = client->receiveUntil(kClaimMailReply);
    EXPECT_EQ(idsOf(frames), (std::vector<MessageId>{kClaimMailReply}));
    EXPECT_EQ(status16(frames), 2);
    EXPECT_EQ(stored().profile.gold, 700) << "a second claim paid again";
    // The low 32 bits alone name no mail.
    client->send(kClaimMail, Bytes().i64(kBigMail & 0xFFFF'FFFF).str());
    // The id sent is 7. Status 1 means that no such mail exists, unlike the 2 of a mail already
    // emptied.
    EXPECT_EQ(status16(client->receiveUntil(kClaimMailReply)), 1);
}

TEST_F(HubClaims, TheOnlineRewardIsPaidWhenDueAndTheNextStepIsPushedBeforeTheReply)
{
    // The step needs 60,000 ms online, counted from kNow with nothing done before, so it falls due
    // at kNow + 60,000.
    ASSERT_TRUE(server->changeRole(ann.account, [](Role& role) {
        role.rewards.onlineStep = 1;
        role.rewards.onlineRemaining = 1;
        role.rewards.onlineRequiredMs = 60'000;
        role.rewards.onlineDoneMs = 0;
        role.rewards.onlineRewards = {{4, 0, 2000}};
        role.profile.lastOnlineMs = kNow;
    }));
    server->clock().set(kNow + 58'000);
    client->send(kCollect, Bytes().i32(1).str());
    auto frames = client->receiveUntil(kCollectReply);
    ASSERT_FALSE(frames.empty());
    ZByteBuffer early(frames.back().body);
    EXPECT_EQ(early.readInt(), 2) << "two seconds early was accepted";

    // Still 900 ms short, yet accepted: the server allows a small lead, more than this but less
    // than the two seconds refused above.
    server->clock().set(kNow + 59'100);
    client->send(kCollect, Bytes().i32(1).str());
    frames = client->receiveUntil(kCollectReply);
    EXPECT_EQ(idsOf(frames), (std::vector<MessageId>{kCurrencies, kOnline, kCollectReply}));
    EXPECT_EQ(toHex(frames.back().raw), toHex(hex("0C 00 00 00  08 00 31 00  00 00 00 00")));
    const Role role = stored();
    EXPECT_EQ(role.profile.gold, 2000);
    EXPECT_EQ(role.rewards.onlineStep, 2);
    EXPECT_NE(role.rewards.onlineRemaining, 0);

    // The number sent is the step claimed. The role is now at step 2, so step 1 is refused with 1,
    // not with the 2 of a reward that is not due.
    client->send(kCollect, Bytes().i32(1).str());
    ZByteBuffer stale(client->receiveUntil(kCollectReply).back().body);
    EXPECT_EQ(stale.readInt(), 1) << "an old step was paid";
}

TEST_F(HubClaims, AGiftCodeIsRedeemedOncePerRoleAndItsMailFollowsTheReply)
{
    // Blanks around the code and its letter case do not count: this redeems WELCOME, which is why
    // the plain spelling is refused in the loop below.
    client->send(kRedeem, Bytes().text("  welcome ").str());
    auto frames = client->receiveUntil(kRedeemReply);
    EXPECT_EQ(toHex(frames.back().raw), toHex(hex("0A 00 00 00  03 00 2D 00  00 00")));
    const auto mail = client->receive();
    ASSERT_TRUE(mail.has_value());
    EXPECT_EQ(mail->id, kOneMail);
    EXPECT_EQ(stored().mail.size(), 2U);
    EXPECT_EQ(stored().mail.back().attachments.front().amount, 100);

    // The last text is looked up like any other unknown code. Bob's redemption at the end shows
    // that the codes outlived it.
    for (const char* code : {"WELCOME", "NO-SUCH-CODE", "", "'; DROP TABLE gift_codes; --"}) {
        client->send(kRedeem, Bytes().text(code).str());
        EXPECT_NE(status16(client->receiveUntil(kRedeemReply)), 0) << code;
    }
    EXPECT_EQ(stored().mail.size(), 2U);
    // The codes are still there for another role.
    Player bob = newPlayer("bob");
    // Bob needs a connection of his own, since the first one is logged in as ann.
    auto other = connect();
    login(*other, bob);
    other->send(kRedeem, Bytes().text("WELCOME").str());
    EXPECT_EQ(status16(other->receiveUntil(kRedeemReply)), 0);
}

TEST_F(HubClaims, AServiceMessageIsStoredAndAnEmptyOneRefused)
{
    client->send(kMessage, Bytes().text("").str());
    EXPECT_EQ(status16(client->receiveUntil(kMessageReply)), 3);
    client->send(kMessage, Bytes().text("My stamina did not refill").str());
    EXPECT_EQ(toHex(client->receiveUntil(kMessageReply).back().raw), toHex(hex("0A 00 00 00  03 00 2F 00  00 00")));
}

TEST_F(HubClaims, ADoneTaskPaysItsRewardsLevelsUpAndLeavesTheList)
{
    ASSERT_TRUE(server->changeRole(ann.account, [](Role& role) {
        role.profile.exp = 20;
        // Task 1 stands at 3 with state 1 and can be claimed; task 2 stands at 0 with state 0 and
        // is refused with 2.
        role.rewards.tasks = {{1, 3, 1}, {2, 0, 0}};
    }));
    client->send(kClaimTask, Bytes().i32(2).str());
    EXPECT_EQ(status16(client->receiveUntil(kClaimTaskReply)), 2) << "a task in progress was paid";
    client->send(kClaimTask, Bytes().i32(1).str());
    const auto frames = client->receiveUntil(kClaimTaskReply);
    // The profile of a new level does not refresh the info bar: the currencies come again after it.
    EXPECT_EQ(idsOf(frames),
              (std::vector<MessageId>{kTasks, kStamina, kCurrencies, kProfile, kCurrencies, kClaimTaskReply}));
    EXPECT_EQ(toHex(frames.back().raw), toHex(hex("0A 00 00 00  08 00 10 00  00 00")));
    const Role role = stored();
    EXPECT_EQ(role.profile.level, 2);
    // 20 + 50 = 70 experience; level 2 costs 60 of it and 10 stay, short of the 112 for the next
    // level.
    EXPECT_EQ(role.profile.exp, 10);
    EXPECT_EQ(role.profile.gold, 5000);
    ASSERT_EQ(role.rewards.tasks.size(), 1U);
    // The paid task has left the list, so it is now unknown (1) and not in progress (2).
    client->send(kClaimTask, Bytes().i32(1).str());
    EXPECT_EQ(status16(client->receiveUntil(kClaimTaskReply)), 1) << "a task was paid twice";
}

}
}
