// The stored state: every part of a role comes back as it was written, also after a restart.
#include "localserver/db/Database.h"
#include "localserver/state/Timers.h"
#include "tests/localserver/support/ServerFixture.h"

#include <fstream>

namespace testing_server {
namespace {

using namespace localserver;

/// A value of its own, never the default, in every field of the state: a column that is not stored shows.
void fill(Role& role)
{
    // Runs on through the whole function, so neighbouring fields get different numbers and two
    // swapped columns would show.
    int32_t n = 1;
    auto& p = role.profile;
    // Fields are listed by hand. A new profile field that is not added here keeps its default, and
    // the restart test would then pass even if that field were not stored.
    for (int32_t* field : {&p.zone,
                           &p.level,
                           &p.vipLevel,
                           &p.chargeTotal,
                           &p.chargeGiftStep,
                           &p.growthFundBought,
                           &p.permanentGiftBought,
                           &p.giftCodeOpen,
                           &p.maxFriends,
                           &p.giftsToGive,
                           &p.giftsToReceive,
                           &p.freeSweeps,
                           &p.sweepsUsed,
                           &p.stamina,
                           &p.staminaCap,
                           &p.staminaIntervalSeconds,
                           &p.equipPoints,
                           &p.equipPointsCap,
                           &p.equipPointIntervalSeconds,
                           &p.equipPointsBought,
                           &p.skillPoints,
                           &p.skillPointsCap,
                           &p.skillPointsBought,
                           &p.formationCount,
                           &p.formationHead,
                           &p.eliteDungeonValue,
                           &p.heroDungeonValue,
                           &p.veteran})
        *field = 1000 + n++;
    // Values above 2^40 do not fit in 32 bits, so a column or conversion that cuts them short is
    // caught.
    for (int64_t* field : {&p.showId, &p.exp, &p.gold, &p.diamonds, &p.energy, &p.soulStones, &p.arenaHonour, &p.badges,
                           &p.spaceRiftCurrency, &p.exchangeCurrency2, &p.exchangeCurrency3, &p.staminaNextMs,
                           &p.equipPointNextMs, &p.power, &p.createdMs, &p.lastOnlineMs})
        *field = (int64_t{1} << 40) + n++;
    p.name = "Ann the Bold";
    // Above the cap, so that settling the timers leaves the values alone.
    p.stamina = p.staminaCap + 1;
    p.equipPoints = p.equipPointsCap + 1;

    // Appended, so the hero that a new role starts with stays and the list holds two. The items
    // below are replaced instead. The ids are non-zero because an id of 0 asks the server to
    // assign one.
    role.heroes.push_back(
        {900001, 1002, 30, int64_t{99} << 33, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}});
    role.items = {{900002, 1101, 4}, {900003, 1201, 1}};
    role.formations.push_back(Team{{1, 2, 3}});
    role.dungeons = {{{10102, 3}}, {{10101, 1}}, {{10103, 1}}, {{101, 110}}, {{20101, 2}}};
    role.social = {{{100002, 1, 2}}, {{100003, 777, 3}}, {{100004, 1, 500}}, {{100005, 4, 600}}};
    role.arena = {4200, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 100006, {Team{{9, 8, 7}}}, {{31, 100007, 1, -250, 1, 1234}}};
    auto& r = role.rewards;
    // Aggregate initialisation goes by position: reordering members of the same type moves these
    // values without a compile error, and members added at the end fall back to their defaults.
    r = {1,
         2,
         3,
         4,
         5,
         {1, 2, 3, 4, 5, 6, 7, 8},
         6,
         7,
         8,
         9,
         10,
         {{4, 1, 300}},
         {{1, 2, 3, {{2, 1101, 1}, {5, 7, 20}}}},
         {{1, 2, 4, 5, 1000}},
         {{11, 3, "3/10", 4}},
         {{301, int64_t{4} << 35, 1}}};
    // Works on the blocks the new role already has. The right side is built before the assignment,
    // so pageId is still the old one when 10 is added, and n++ in a braced list is evaluated from
    // left to right.
    for (auto& block : role.welfare.blocks)
        block = {
            block.pageId + 10, 1, 1, n++, n++, (int64_t{1} << 41) + n++, {{n++, 1, 2, 3, 4, "a", "b", {{1, 2, 3}}}}};
    auto& a = role.activities;
    a = {{{1, "g", {{5, "n", 1, 2, "1,2", "i", "d", "l", 3, "c"}}}, {2, "h", {}}},
         {Team{{4, 5, 6}}},
         {Team{{6, 5, 4}}},
         4,
         5,
         6,
         Team{{1, 7, 2}},
         {EndlessEnemy{2001, 7, {1}}, EndlessEnemy{2002, 8, {2}}, EndlessEnemy{2003, 9, {3}}},
         {{1, 50}, {2, 60}}};
    role.mail = {{900004, "t", "c", 1, 5, {{4, 6, 1}}}};
    auto& s = role.shops;
    // Replaces the whole structure, so it has to come before the shop lists below; placed after
    // them it would wipe them out. The exploration further down follows the same order.
    s = {1, 2, 3, 4, 5, 6, "Today", 7, 8, 9, 10, "Honour", 11, "Badges", 12, 13, {{1, 2}}, {1, 3}, {{4, {0, 2, 1}}}};
    s.mysterious = {{1, 1101, 1, 1, 50, 1}};
    s.soulStone = {{2, 1102, 2, 5, 60, 1}};
    s.arenaExchange = {{3, 1103, 3, 4, 70, 4}};
    s.exploreExchange = {{4, 1104, 4, 3, 80, 5}};
    s.spaceRift = {{5, 1105, 5, 2, 90, 1}};
    role.exploration = {1, 2, 3, 4, 5, 6};
    role.exploration.resources = {{1, 2, 2, 500, {1, 2, 3}, 450, 4, 2, {1101, 1, 7, 600, 5}, 600000, 12}};
    role.exploration.visits = {
        {2, 2, 100002, "Bo", {1, 2, 3}, {4, 5, 6}, {7, 1, 2}, {1101, 8, 9}, {1, 2, 3}, 30, 1800000, 99}};
}

TEST(Storage, EveryPartOfARoleSurvivesARestartOnTheSameFolder)
{
    const TempFolder folder;
    Player ann;
    Role expected;
    {
        // The inner block ends this server before the second one opens the same folder, so what
        // the second one knows must come from disk.
        Server server({folder.path(), 0, false, kNow});
        ann.account = server.createAccount("ann", "pw");
        ann.ticket = server.issueTicket(ann.account);
        server.createRole(ann.account, "Ann", 1001);
        // Starts from a created role, so anything fill does not touch keeps the value the server
        // gave it.
        expected = *server.role(ann.account);
        fill(expected);
        ASSERT_TRUE(server.changeRole(ann.account, [&](Role& role) { role = expected; }));
        // Checked before the restart too, which tells a change that was not taken over from one
        // that was lost on reload.
        EXPECT_TRUE(*server.role(ann.account) == expected);
    }
    // Uses the same fixed time as the first run, so no time passes between writing and reading.
    Server server({folder.path(), 0, false, kNow});
    const auto read = server.role(ann.account);
    ASSERT_TRUE(read);
    EXPECT_TRUE(*read == expected);
    EXPECT_EQ(server.signIn("ann", "pw"), ann.account);
    EXPECT_EQ(server.signIn("ann", "wrong"), std::nullopt);

    // The ticket of the first run still signs in, and the state is what the client gets.
    Client client(server.gamePort());
    client.login(ann.ticket);
    const auto frames = client.receiveUntil({2, 2});
    // Counts the frames of a full login, so adding or removing one there means changing this
    // number.
    ASSERT_EQ(frames.size(), 34u);
    ZByteBuffer items(bodyOf(frames, {6, 2}));
    // The reads advance through the body: a 16-bit count, then the first item, which begins with
    // its id.
    EXPECT_EQ(items.readShort(), 2);
    EXPECT_EQ(items.readLong(), 900002);
}

TEST(Storage, NewHeroesItemsAndMailGetIdsOfTheirOwn)
{
    Server server({{}, 0, false, kNow});
    const int64_t account = server.createAccount("ann", "pw");
    server.createRole(account, "Ann", 1001);
    ASSERT_TRUE(server.changeRole(account, [](Role& role) {
        role.heroes.push_back({0, 1002});
        // Two stacks of the same code 1101 must still get separate ids. The assignment replaces
        // the starting items, so exactly two are expected below.
        role.items = {{0, 1101, 1}, {0, 1101, 2}};
        role.mail = {{0, "t", "c"}};
    }));
    const auto role = server.role(account);
    // A set drops duplicates, so its size equals the number of entries only if the ids differ. The
    // two heroes are the starting one and the one added above.
    std::set<int64_t> heroIds, itemIds;
    for (const auto& hero : role->heroes)
        heroIds.insert(hero.id);
    for (const auto& item : role->items)
        itemIds.insert(item.id);
    EXPECT_EQ(heroIds.size(), 2u);
    EXPECT_EQ(itemIds.size(), 2u);
    EXPECT_FALSE(heroIds.contains(0));
    EXPECT_FALSE(itemIds.contains(0));
    EXPECT_NE(role->mail.at(0).id, 0);
}

TEST(Storage, AFolderFromABuildWithFewerColumnsGetsThemAdded)
{
    const TempFolder folder;
    int64_t account = 0;
    {
        Server server({folder.path(), 0, false, kNow});
        account = server.createAccount("ann", "pw");
        server.createRole(account, "Ann", 1001);
        ASSERT_TRUE(server.changeRole(account, [](Role& role) { role.profile.gold = 42; }));
    }
    {
        // Opened after the server's block has ended, so the schema is changed with no server using
        // the database.
        localserver::Database db(folder.path() / "server.sqlite");
        db.execute("ALTER TABLE roles DROP COLUMN power; ALTER TABLE heroes DROP COLUMN value16;");
    }
    // Opening the folder has to add the dropped columns before roles are read or written.
    Server server({folder.path(), 0, false, kNow});
    const auto role = server.role(account);
    ASSERT_TRUE(role);
    EXPECT_EQ(role->profile.gold, 42);
    // An existing row gets 0 in the column that was added back, while the gold beside it is kept.
    // The write below then shows that the new column is usable.
    EXPECT_EQ(role->profile.power, 0);
    ASSERT_TRUE(server.changeRole(account, [](Role& role) { role.profile.power = 7; }));
    EXPECT_EQ(server.role(account)->profile.power, 7);
}

TEST(Storage, ARestartedServerCanTakeTheSamePortAgain)
{
    const TempFolder folder;
    uint16_t port = 0;
    {
        Server first({folder.path(), 0, false, std::nullopt});
        // Port 0 lets the system choose a free port, so the actual number must be asked for before
        // the server goes.
        port = first.gamePort();
        // A connection must be open when the server stops. In TCP the side that closes first can
        // leave the port in TIME_WAIT, which may block a new bind unless address reuse is set;
        // without a client the test would not reach that case.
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
        // A second account of the same name is refused by an exception, even with another
        // password.
        EXPECT_THROW(server.createAccount("ann", "again"), std::invalid_argument);
    }
    std::string everything;
    // Reads the files directly in the folder, not just the main database, so text left in a side
    // file would be found as well. The server is gone by now.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        std::ifstream in(entry.path(), std::ios::binary);
        everything += std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Proves that the search works: the account name is stored as plain text and must be found.
    // Without this check, an empty folder would pass the three below.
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
        // settlePoints changes the value and the next time in place, so it works on copies of the
        // constant case.
        int32_t value = c.value;
        int64_t next = c.nextMs;
        settlePoints(value, 10, 300, next, c.nowMs);
        EXPECT_EQ(value, c.wantValue) << c.what;
        EXPECT_EQ(next, c.wantNextMs) << c.what;
    }
    // With no point pending the full interval is shown. Otherwise milliseconds are rounded up,
    // 10'001 to 11 s, and an overdue time gives 0, not a negative number.
    EXPECT_EQ(secondsToNextPoint(300, 0, 5), 300);
    EXPECT_EQ(secondsToNextPoint(300, 10'001, 0), 11);
    EXPECT_EQ(secondsToNextPoint(300, 10'000, 20'000), 0);
}

}
}
