// A player's total power as others see it: the server computes it from the same tables and the same formula as the
// game, so a friend's record carries what the player's own game shows.
#include "ZData/net/ZNetMessages.h"
#include "ZUtility/ui/ZNet.h"
#include "tests/journeys/data/DataJourney.h"

namespace datajourney {
namespace {

class PowerJourney : public DataJourney {
protected:
    // Three fire heroes of one group, raised in level, grade, star, pieces and skills, so that every part of the
    // formula counts, the float steps of the star and grade coefficients among them.
    LocalServer::Account ann = server.newAccount("Ann", kAurel, [](Role& role) {
        role.heroes.front().level = 9;
        role.heroes.front().values = {3, 1, 4, 1, 2, 0, 0, 0, 0, 0, 3, 1, 2, 1, 0, 1};
        role.heroes.push_back({0, kSable, 12, 0, {5, 2, 6, 2, 1, 1, 3, 0, 0, 0, 1, 2, 0, 1, 2, 1}});
        role.heroes.push_back({0, kCinda, 4, 0, {1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}});
        role.heroes.push_back({0, kLoner, 30, 0, {7, 3, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}});
    });
    LocalServer::Account bob = server.newAccount("Bob", kLoner);
    LocalAccount annAccount{server, ann};
    LocalAccount bobAccount{server, bob};
};

TEST_F(PowerJourney, AFriendsRecordCarriesThePowerThatThePlayersOwnGameComputes)
{
    const Role stored = server.role(ann);
    ASSERT_TRUE(server->changeRole(ann.id, [&](Role& role) {
        role.formations.front().heroes = {stored.heroes[1].id, stored.heroes[0].id, stored.heroes[2].id};
    }));
    ASSERT_TRUE(server->changeRole(bob.id, [&](Role& role) { role.social.friends.push_back({ann.playerId, 0, 1}); }));

    signIn(annAccount);
    int64_t annSees = state().getAllCombatPower();
    // More than the three heroes' bare bases: the raised parts and the group's skill count.
    EXPECT_GT(annSees, 420 + 440 + 460 + 50);
    EXPECT_EQ(server.role(ann).profile.power, annSees);

    // The formation screen's save: the loner takes Cinda's place and the group is gone; what others see follows.
    net::send(net::request(ZNetMsg{5, 3}, int16_t{0}, int16_t{1}, stored.heroes[1].id, stored.heroes[0].id,
                           stored.heroes[3].id));
    ASSERT_TRUE(pump.until([&] { return server.role(ann).formations.front().heroes[2] == stored.heroes[3].id; }));
    catchUpWith(ann);
    const int64_t annSeesNow = state().getAllCombatPower();
    EXPECT_NE(annSeesNow, annSees);
    EXPECT_EQ(server.role(ann).profile.power, annSeesNow);
    annSees = annSeesNow;

    net().clearSocket();
    signIn(bobAccount);
    const auto& friends = state().friends;
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_EQ(friends.begin()->second->combatPower, annSees);

    // Ann's loner stands outside her team and counts for nothing; Bob's is the whole of his team.
    const int64_t bobSees = state().getAllCombatPower();
    EXPECT_GT(bobSees, 0);
    EXPECT_EQ(server.role(bob).profile.power, bobSees);
}

}
}
