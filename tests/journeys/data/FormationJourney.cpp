// Changing a place of the team: the total power follows, a group of three gives its skill's power, and a hero that
// stands in the team already is refused. The formation screen will show the power and send the new team.
#include "tests/journeys/data/DataJourney.h"

namespace datajourney {
namespace {

class FormationJourney : public DataJourney {
protected:
    // Sable, Aurel and the loner in the team; Cinda waiting. All at level 1, grade 0, nothing raised.
    LocalServer::Account ann = server.newAccount("Ann", kAurel, [](Role& role) {
        role.heroes.push_back({0, kSable, 1, 0, {}});
        role.heroes.push_back({0, kLoner, 1, 0, {}});
        role.heroes.push_back({0, kCinda, 1, 0, {}});
    });
    LocalAccount account{server, ann};

    int64_t idOf(int32_t code) const
    {
        const auto* hero = state().getHeroByHeroCode(code);
        return hero ? hero->id : 0;
    }
};

TEST_F(FormationJourney, SwappingAPlaceChangesThePowerAndADuplicateIsRefused)
{
    const Role stored = server.role(ann);
    ASSERT_TRUE(server->changeRole(ann.id, [&](Role& role) {
        role.formations.front().heroes = {stored.heroes[1].id, stored.heroes[0].id, stored.heroes[2].id};
    }));
    signIn(account);
    auto& me = state();

    // At level 1 a hero's power is its base and its first piece's 100: Aurel 420, Sable 440, Cinda 460, the
    // loner 480. The loner belongs to no group.
    EXPECT_EQ(me.getHeroByHeroCode(kAurel)->combatPower, 420);
    EXPECT_EQ(me.getHeroByHeroCode(kSable)->combatPower, 440);
    EXPECT_EQ(me.getHeroByHeroCode(kCinda)->combatPower, 460);
    EXPECT_EQ(me.getHeroByHeroCode(kLoner)->combatPower, 480);
    EXPECT_EQ(me.getAllCombatPower(), 440 + 420 + 480);

    // Cinda takes the loner's place: three fire heroes of one group, whose bond skill adds its power of 50.
    EXPECT_EQ(me.setHeroFormation(0, 2, idOf(kCinda)), 1);
    EXPECT_EQ(me.formations[0], (ZPlayer::SFormationRow{idOf(kSable), idOf(kAurel), idOf(kCinda)}));
    EXPECT_EQ(me.getAllCombatPower(), 440 + 420 + 460 + 50);

    // Aurel leads already: putting him in the first place too is refused, as is a place past the row, a row past
    // the level's one formation and a hero the player lacks.
    EXPECT_EQ(me.setHeroFormation(0, 0, idOf(kAurel)), 0);
    EXPECT_EQ(me.setHeroFormation(0, 3, idOf(kLoner)), 0);
    EXPECT_EQ(me.setHeroFormation(1, 0, idOf(kLoner)), 0);
    EXPECT_EQ(me.setHeroFormation(0, 0, 999999), 0);
    EXPECT_EQ(me.formations[0], (ZPlayer::SFormationRow{idOf(kSable), idOf(kAurel), idOf(kCinda)}));
    // Emptying a place is allowed, and the group is gone with it.
    EXPECT_EQ(me.setHeroFormation(0, 0, 0), 1);
    EXPECT_EQ(me.getAllCombatPower(), 420 + 460);

    // Nothing was sent: the server keeps the team it had until the formation screen sends one.
    EXPECT_EQ(server.role(ann).formations.front().heroes,
              (std::array<int64_t, 3>{stored.heroes[1].id, stored.heroes[0].id, stored.heroes[2].id}));
}

}
}
