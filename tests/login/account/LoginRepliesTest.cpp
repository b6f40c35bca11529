/*
 * Feeds literal reply bodies to the readers of the login namespace and compares the fields that
 * come out. Across the bodies ';' parts the top-level fields, while a list packs records that end
 * in '^' and whose fields end in '&'. No fixture or shared state is involved, so a case stands on
 * its own and shows either the accepted form or what a reader does with a damaged or refused one.
 */
#include "login/account/ZLoginReplies.h"

#include <gtest/gtest.h>

namespace {

using login::readLoginReply;

TEST(LoginReplies, ReadsALoginReply)
{
    struct Case {
        const char* body;
        int32_t status;
        std::string message;
        int64_t accountId;
        int32_t number;
        size_t servers; // SIZE_MAX: no list
    };
    // Row four has the account id 0, and the 5 and the server list after it are then left out of
    // the result. In the last row 4294967297 is 2^32 + 1: the expected 2147483647 shows the id
    // held at the int32 maximum rather than wrapped round to 1.
    const std::vector<Case> cases{
        {"0;77;ann;pw;t1xx;t2;t3;0", 0, "", 77, 0, SIZE_MAX},
        {"0;77;ann;pw;t1xx;t2;t3;5;3&A&1.2.3.4&9&2&^", 0, "", 77, 5, 1},
        {"1;wrong password", 1, "wrong password", 0, 0, SIZE_MAX},
        {"0;0;ann;pw;t1;t2;t3;5;3&A&1.2.3.4&9&2&^", 0, "", 0, 0, SIZE_MAX},
        {"0;-5;ann;pw;t1;t2;t3;0", 0, "", -5, 0, SIZE_MAX},
        {"0;4294967297;a;b;c;d;e;0", 0, "", 2147483647, 0, SIZE_MAX},
    };
    for (const auto& c : cases) {
        const auto reply = readLoginReply(c.body);
        EXPECT_EQ(reply.status, c.status) << c.body;
        EXPECT_EQ(reply.message, c.message) << c.body;
        EXPECT_EQ(reply.accountId, c.accountId) << c.body;
        EXPECT_EQ(reply.number, c.number) << c.body;
        // Maps an absent list to SIZE_MAX, so that it can't be mistaken for a list that is present
        // and empty, which gives 0.
        EXPECT_EQ(reply.servers ? reply.servers->size() : SIZE_MAX, c.servers) << c.body;
    }
    const auto full = readLoginReply("0;77;ann;pw;t1xx;t2;t3;0");
    EXPECT_EQ(full.name, "ann");
    EXPECT_EQ(full.password, "pw");
    EXPECT_EQ(full.texts, (std::array<std::string, 3>{"t1xx", "t2", "t3"}));
}

TEST(LoginReplies, ReadsRegistrationAndPasswordChange)
{
    const auto registered = login::readRegistrationReply("0;12;token1;token2");
    EXPECT_EQ(registered.accountId, 12);
    EXPECT_EQ(registered.texts, (std::array<std::string, 2>{"token1", "token2"}));
    EXPECT_EQ(login::readRegistrationReply("1;name taken").message, "name taken");
    EXPECT_EQ(login::readPasswordChangeRefusal("0"), std::nullopt);
    EXPECT_EQ(login::readPasswordChangeRefusal("1;old password wrong"), "old password wrong");
}

TEST(LoginReplies, ReadsServerRecords)
{
    // The closing '^' ends a record, so the unfinished "tail" adds none and the count stays at
    // three.
    const auto servers = login::readServerList("1&One&10.0.0.1&7001&2&^2&Two&10.0.0.2&7002&1^3&Three&h&7003&6&^tail");
    ASSERT_EQ(servers.size(), 3u);
    EXPECT_EQ(servers[0], (SAMServerInfo{1, "One", "10.0.0.1", 7001, 2}));
    // A state not ended by '&' is no state.
    EXPECT_EQ(servers[1], (SAMServerInfo{2, "Two", "10.0.0.2", 7002, 0}));
    EXPECT_EQ(servers[2].state, 6);
    EXPECT_TRUE(login::readServerList("").empty());
}

TEST(LoginReplies, ReadsAnnouncements)
{
    const auto notes = login::readAnnouncements("1;1735000000000;0&News&Hello&[0XFFFF0000,red]&9&1-2&0&^"
                                                "1&Event&Go&body&3&&2&^");
    EXPECT_EQ(notes.date, 1735000000000);
    ASSERT_EQ(notes.items.size(), 2u);
    EXPECT_EQ(notes.items[0].title, "Hello");
    EXPECT_EQ(notes.items[0].body, "[0XFFFF0000,red]");
    EXPECT_EQ(notes.items[0].number, 9);
    EXPECT_EQ(notes.items[0].servers, (std::map<int32_t, int32_t>{{1, 1}, {2, 2}}));
    // An empty server list means every server.
    EXPECT_EQ(notes.items[1].servers, (std::map<int32_t, int32_t>{{0, 0}}));
    EXPECT_EQ(notes.items[1].place, 2);
    // The leading 0 discards the items even though a well-formed record follows, but the date is
    // still read.
    const auto none = login::readAnnouncements("0;55;1&x&y&z&1&&0&^");
    EXPECT_EQ(none.date, 55);
    EXPECT_TRUE(none.items.empty());
}

TEST(LoginReplies, ReadsServerInfoByKind)
{
    // The second field picks the parts: 1 brings servers and announcements, 0 servers alone, 2
    // announcements alone. The announcements stay raw text in the form readAnnouncements takes.
    const auto both = login::readServerInfoReply("0;1;1;4&S&1.1.1.1&80&2&^;1;9;0&t&ti&b&0&&0&^");
    ASSERT_TRUE(both.servers);
    EXPECT_EQ(both.servers->size(), 1u);
    EXPECT_EQ(both.announcements, "1;9;0&t&ti&b&0&&0&^");

    const auto servers = login::readServerInfoReply("0;0;1;4&S&1.1.1.1&80&2&^");
    EXPECT_TRUE(servers.servers);
    EXPECT_FALSE(servers.announcements);

    const auto notes = login::readServerInfoReply("0;2;1;9;0&t&ti&b&0&&0&^");
    EXPECT_FALSE(notes.servers);
    EXPECT_EQ(notes.announcements, "1;9;0&t&ti&b&0&&0&^");

    // One cause each for an empty result: a status of 1, a third field of 0, and a kind of 3.
    for (const char* nothing : {"1;1;1;4&S&h&80&2&^;1;9;", "0;1;0;4&S&h&80&2&^;1;9;", "0;3;1;4&S&h&80&2&^"}) {
        const auto reply = login::readServerInfoReply(nothing);
        EXPECT_FALSE(reply.servers) << nothing;
        EXPECT_FALSE(reply.announcements) << nothing;
    }
}

}
