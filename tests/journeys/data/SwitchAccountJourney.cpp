// Switching to another account: the next login's lists replace every list of the first, so nothing of the first
// account stays on screen. Then quitting: the link's receive thread ends at once. The settings' switch and the login
// screen will do by touch what this journey does through the link.
#include "tests/journeys/data/DataJourney.h"

namespace datajourney {
namespace {

constexpr int32_t kPanda = 105;

class SwitchAccountJourney : public DataJourney {
protected:
    // A new role comes with its exchange shops stocked, the guide's two tasks and the adventurers to take along;
    // Bob's are emptied, so that none of his lists are filled.
    LocalServer::Account bob = server.newAccount("Bob", kPanda, [](Role& role) {
        role.rewards.tasks.clear();
        role.social.battleFriends.clear();
        role.social.fixedBattleFriends.clear();
        role.shops.soulStone.clear();
        role.shops.arenaExchange.clear();
        role.shops.exploreExchange.clear();
        role.shops.spaceRift.clear();
    });
    LocalServer::Account ann =
        server.newAccount("Ann", kAurel, [this](Role& role) { fillEveryList(role, bob.playerId); });
    LocalAccount annAccount{server, ann};
    LocalAccount bobAccount{server, bob};
};

/// Every list that the first account fills and a new role leaves empty, by name.
std::vector<std::pair<const char*, std::function<size_t()>>> accountLists()
{
    const auto& me = *ZPlayerManager::instance()->player;
    return {
        {"items", [&] { return me.items.size(); }},
        {"mail", [&] { return me.mails.size(); }},
        {"friends", [&] { return me.friends.size(); }},
        {"friend requests", [&] { return me.addFriendList.size(); }},
        {"battle friends", [&] { return me.battleFriends.size(); }},
        {"fixed friends", [&] { return me.fixedFriends.size(); }},
        {"VIP gifts", [&] { return me.vipItemsGot.size(); }},
        {"stories", [&] { return me.stageStories.size(); }},
        {"boss talks", [&] { return me.bossTalks.size(); }},
        {"star boxes", [&] { return me.chapterStarRewards.size(); }},
        {"attacks today", [&] { return me.stageAttackCounts.size(); }},
        {"daily tasks", [&] { return me.dailyTasks.size(); }},
        {"achievements", [&] { return me.achievements.size(); }},
        {"sign-in days", [&] { return me.signInRewards.size(); }},
        {"login rewards", [&] { return me.loginRewards.size(); }},
        {"mysterious shop", [&] { return me.mysteriousShop.size(); }},
        {"soul-stone shop", [&] { return me.soulStoneExchange.size(); }},
        {"arena exchange", [&] { return me.arenaExchange.size(); }},
        {"exploration exchange", [&] { return me.exploreExchange.size(); }},
        {"space-rift shop", [&] { return me.spaceShop.size(); }},
        {"purchases today", [&] { return me.purchaseCounts.size(); }},
        {"defence records", [&] { return me.defenceRecords.size(); }},
        {"resource points", [&] { return me.explore ? me.explore->resources.size() : 0; }},
    };
}

TEST_F(SwitchAccountJourney, NoneOfTheFirstAccountsListsRemainAndQuittingEndsTheLinkAtOnce)
{
    signIn(annAccount);
    const auto& me = state();
    ASSERT_EQ(me.name, "Ann");
    ASSERT_EQ(me.heroes.size(), 2u);
    ASSERT_EQ(me.stageStars.size(), 2u);
    for (const auto& [name, size] : accountLists())
        ASSERT_GT(size(), 0u) << "Ann has no " << name;

    // The account switch of the settings: the link closes, and the login screen signs the other account in.
    net().clearSocket();
    signIn(bobAccount);

    EXPECT_EQ(me.playerId, bob.playerId);
    EXPECT_EQ(me.name, "Bob");
    for (const auto& [name, size] : accountLists())
        EXPECT_EQ(size(), 0u) << "Ann's " << name << " are still there";
    ASSERT_EQ(me.heroes.size(), 1u);
    EXPECT_EQ(me.heroes.begin()->second->heroCode, kPanda);
    EXPECT_EQ(me.getFormationHero(0)[1]->heroCode, kPanda);
    // Only the first stage, which every new role may play; the endless trial's records only for the panda.
    EXPECT_EQ(me.stageStars.size(), 1u);
    EXPECT_EQ(me.getFBPointState(10102), -1);
    EXPECT_EQ(me.endlessHeroes.size(), 1u);
    EXPECT_EQ(me.arenaEnemy.playerId, 0);

    // Quitting with the link up and the receive thread back on its full wait of a second.
    net().setSettings({});
    const auto quitting = std::chrono::steady_clock::now();
    player.quit();
    EXPECT_LT(std::chrono::steady_clock::now() - quitting, std::chrono::milliseconds(1500));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (server->connected(bob.id) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    EXPECT_FALSE(server->connected(bob.id)) << "the server did not see the game go";
}

}
}
