// Signing in: the link comes up after one quiet wait with the server silent, then the game login brings the whole
// player state. The home view will show the name and currencies in its info bar and the team in its strip.
#include "tests/journeys/data/DataJourney.h"

namespace datajourney {
namespace {

class LoginJourney : public DataJourney {
protected:
    LocalServer::Account ann = server.newAccount("Ann", kAurel, [](Role& role) {
        auto& p = role.profile;
        p.gold = 12345;
        p.diamonds = 678;
        p.energy = 910;
        p.soulStones = 11;
        p.arenaHonour = 12;
        role.heroes.push_back({0, kSable, 3, 40, {}});
        role.heroes.push_back({0, kCinda, 2, 0, {}});
    });
    LocalAccount account{server, ann};
};

TEST_F(LoginJourney, TheLinkComesUpAfterAQuietSecondAndTheLoginBringsNameCurrenciesAndTeam)
{
    // The real wait: the receive thread reports the link up after a second without data.
    net().setSettings({std::chrono::milliseconds(1000), std::chrono::seconds(30), 16 << 20});
    const Role stored = server.role(ann);
    ASSERT_EQ(stored.heroes.size(), 3u);
    ASSERT_TRUE(server->changeRole(ann.id, [&](Role& role) {
        role.formations.front().heroes = {stored.heroes[1].id, stored.heroes[0].id, stored.heroes[2].id};
    }));

    const int64_t before = server.clockMs();
    ASSERT_TRUE(account.signIn());
    const auto connected = std::chrono::steady_clock::now();
    ASSERT_TRUE(login->connect(account));
    EXPECT_FALSE(net().isLinkUp());
    ASSERT_TRUE(pump.until([&] { return net().isLinkUp(); }));
    EXPECT_GE(std::chrono::steady_clock::now() - connected, std::chrono::milliseconds(1000));
    // Until the login the server says nothing, and the client has sent nothing either.
    EXPECT_EQ(net().queuedMsgCount(), 0u);
    EXPECT_EQ(server->requests(kGameLogin), 0);
    ASSERT_TRUE(pump.untilLoginSent(*server, 1));
    ASSERT_TRUE(pump.until([&] { return !login->replies.empty(); }));
    EXPECT_EQ(login->replies, std::vector<int32_t>{0});

    const auto& me = state();
    EXPECT_EQ(me.playerId, ann.playerId);
    EXPECT_EQ(me.name, "Ann");
    EXPECT_EQ(me.level, 1);
    EXPECT_EQ(me.gold, 12345);
    EXPECT_EQ(me.diamonds, 678);
    EXPECT_EQ(me.energy, 910);
    EXPECT_EQ(me.soulStones, 11);
    EXPECT_EQ(me.arenaHonour, 12);
    // The level's row of the sample pack: stamina cap 61 with no VIP bonus, one formation.
    EXPECT_EQ(me.maxStamina, 61);
    EXPECT_EQ(me.formationCount, 1);

    const auto team = me.getFormationHero(0);
    ASSERT_EQ(team.size(), 3u);
    ASSERT_TRUE(team[0] && team[1] && team[2]);
    EXPECT_EQ(team[0]->heroCode, kSable);
    EXPECT_EQ(team[0]->level, 3);
    EXPECT_EQ(team[0]->energy, 40);
    EXPECT_EQ(team[1]->heroCode, kAurel);
    EXPECT_EQ(team[1]->name, "Aurel");
    EXPECT_EQ(team[2]->heroCode, kCinda);
    EXPECT_EQ(me.heroes.size(), 3u);
    EXPECT_GT(me.getAllCombatPower(), 0);

    // The server noted the login on its clock, which is the game's.
    EXPECT_TRUE(server->connected(ann.id));
    const int64_t seen = server.role(ann).profile.lastOnlineMs;
    EXPECT_GE(seen, before);
    EXPECT_LE(seen, player.app().wallClockMs());
}

}
}
