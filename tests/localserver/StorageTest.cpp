// The stored state: every part of a role comes back as it was written, also after a restart.
#include "localserver/state/Timers.h"
#include "tests/localserver/support/ServerFixture.h"

#include <fstream>

namespace testing_server {
namespace {

using namespace localserver;

/// A value in every part of the state, so that a column that is not stored shows.
void fill(Role& role)
{
    role.profile.gold = 123456789012;
    role.profile.veteran = 1;
    role.profile.formationHead = 2;
    role.heroes.push_back({0, 1002, 30, 99, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}});
    role.items = {{0, 1101, 4}, {0, 1201, 1}};
    role.formations.push_back(Team{{1, 2, 3}});
    role.dungeons.stars.push_back({10102, 3});
    role.dungeons.stories = {{10101, 1}};
    role.dungeons.bossTalks = {{10103, 1}};
    role.dungeons.chapterBoxes = {{101, 110}};
    role.dungeons.attacksToday = {{20101, 2}};
    role.social.friends = {{100002, 1, 0}};
    role.social.requests = {{100003, 777, 0}};
    role.social.battleFriends = {{100004, 1, 500}};
    role.social.fixedBattleFriends = {{100005, 0, 0}};
    role.arena.score = 4200;
    role.arena.opponentId = 100006;
    role.arena.teams = {Team{{9, 8, 7}}};
    role.arena.defences = {{31, 100007, 1, -250, 1, 1234}};
    role.rewards.doubles = {1, 0, 1, 0, 0, 0, 1, 1};
    role.rewards.onlineRewards = {{4, 0, 300}};
    role.rewards.loginRewards = {{1, 2, 0, {{2, 1101, 1}, {5, 0, 20}}}};
    role.rewards.signIns = {{1, 2, 4, 0, 1000}};
    role.rewards.achievements = {{11, 3, "3/10", 0}};
    role.rewards.tasks = {{301, 4, 1}};
    role.welfare.page(WelfarePage::Gambling) = {2, 1, 1, 5, 0, 99999, {{1, 10, 0, 0, 0, "", "", {}}}};
    role.activities.groups = {{1, "g", {{5, "n", 1, 2, "1,2", "i", "d", "l", 3, "c"}}}};
    role.activities.spaceRiftTeams = {Team{{4, 5, 6}}};
    role.activities.worldBossTeams = {Team{{6, 5, 4}}};
    role.activities.endlessStage = 4;
    role.activities.endlessFighters = Team{{1, 0, 2}};
    role.activities.endlessEnemies[2] = {2001, 7, {1}};
    role.mail = {{0, "t", "c", 1, 5, {{4, 0, 1}}}};
    role.shops.mysteriousCaption = "Today";
    role.shops.purchases = {{1, 2}};
    role.shops.vipGiftsBought = {1, 3};
    role.shops.exchangeCounts = {{4, {0, 2, 1}}};
    role.shops.mysterious = {{1, 1101, 1, 1, 50, 0}};
    role.shops.spaceRift = {{2, 1102, 1, 5, 1, 80}};
    role.exploration.friendMapId = 3;
    role.exploration.resources = {{1, 2, 2, 500, {1, 2, 3}, 450, 4, 2, {1101, 1, 0, 600, 5}, 600000, 12}};
    role.exploration.visits = {
        {2, 2, 100002, "Bo", {1, 2, 3}, {4, 5, 6}, {0, 1, 2}, {1101, 0, 0}, {1, 0, 0}, 30, 1800000, 99}};
}

TEST(Storage, EveryPartOfARoleSurvivesARestartOnTheSameFolder)
{
    const TempFolder folder;
    Player ann;
    std::optional<Role> written;
    {
        Server server({folder.path(), 0, false, kNow});
        ann.account = server.createAccount("ann", "pw");
        ann.ticket = server.issueTicket(ann.account);
        server.createRole(ann.account, "Ann", 1001);
        ASSERT_TRUE(server.changeRole(ann.account, fill));
        written = server.role(ann.account);
        ASSERT_TRUE(written);
        // Every id was given out.
        for (const auto& hero : written->heroes)
            EXPECT_NE(hero.id, 0);
        EXPECT_NE(written->mail.at(0).id, 0);
    }
    Server server({folder.path(), 0, false, kNow});
    const auto read = server.role(ann.account);
    ASSERT_TRUE(read);
    EXPECT_TRUE(*read == *written);
    EXPECT_EQ(server.signIn("ann", "pw"), ann.account);
    EXPECT_EQ(server.signIn("ann", "wrong"), std::nullopt);

    // The ticket of the first run still signs in, and the state is what the client gets.
    Client client(server.gamePort());
    client.login(ann.ticket);
    const auto frames = client.receiveUntil({2, 2});
    ASSERT_EQ(frames.size(), 33u);
    ZByteBuffer items(bodyOf(frames, {6, 2}));
    EXPECT_EQ(items.readShort(), 2);
}

TEST(Storage, ARestartedServerCanTakeTheSamePortAgain)
{
    const TempFolder folder;
    uint16_t port = 0;
    {
        Server first({folder.path(), 0, false, std::nullopt});
        port = first.gamePort();
        Client client(port);
        first.stop();
        EXPECT_TRUE(client.closedByServer());
    }
    Server second({folder.path(), port, false, std::nullopt});
    EXPECT_EQ(second.gamePort(), port);
}

TEST(Storage, PasswordsAndTokensAreNotStoredInTheClear)
{
    const TempFolder folder;
    Ticket ticket;
    {
        Server server({folder.path(), 0, false, std::nullopt});
        const int64_t account = server.createAccount("ann", "correct horse");
        ticket = server.issueTicket(account);
        EXPECT_THROW(server.createAccount("ann", "again"), std::invalid_argument);
    }
    std::string everything;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        std::ifstream in(entry.path(), std::ios::binary);
        everything += std::string(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_NE(everything.find("ann"), std::string::npos);
    EXPECT_EQ(everything.find("correct horse"), std::string::npos);
    EXPECT_EQ(everything.find(ticket.token1), std::string::npos);
    EXPECT_EQ(everything.find(ticket.token2), std::string::npos);
}

TEST(Timers, PointsComeOneIntervalAfterTheOneBefore)
{
    struct Case {
        const char* what;
        int32_t value;
        int64_t nextMs;
        int64_t nowMs;
        int32_t wantValue;
        int64_t wantNextMs;
    };
    // Cap 10, interval 300 s.
    const Case cases[] = {
        {"not yet due", 4, 1'000'000, 999'999, 4, 1'000'000},
        {"due exactly", 4, 1'000'000, 1'000'000, 5, 1'300'000},
        {"three due", 4, 1'000'000, 1'600'000, 7, 1'900'000},
        {"reaches the cap", 8, 1'000'000, 1'300'000, 10, 0},
        {"far past the cap", 1, 1'000'000, 90'000'000, 10, 0},
        {"just spent, nothing due", 9, 0, 5'000'000, 9, 5'300'000},
        {"above the cap stays", 15, 1'000'000, 9'000'000, 15, 0},
    };
    for (const auto& c : cases) {
        int32_t value = c.value;
        int64_t next = c.nextMs;
        settlePoints(value, 10, 300, next, c.nowMs);
        EXPECT_EQ(value, c.wantValue) << c.what;
        EXPECT_EQ(next, c.wantNextMs) << c.what;
    }
    EXPECT_EQ(secondsToNextPoint(300, 0, 5), 300);
    EXPECT_EQ(secondsToNextPoint(300, 10'001, 0), 11);
    EXPECT_EQ(secondsToNextPoint(300, 10'000, 20'000), 0);
}

}
}
