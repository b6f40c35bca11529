// Switching to another account: the next login's lists replace every list of the first, so nothing of the first
// account stays on screen. Then quitting: the link's receive thread ends at once.
#include "tests/journeys/data/DataJourney.h"

namespace datajourney {
namespace {

constexpr int32_t kPanda = 105;

class SwitchAccountJourney : public DataJourney {
protected:
    LocalServer::Account bob = server.newAccount("Bob", kPanda);
    /// Something in every list that a login sends.
    LocalServer::Account ann = server.newAccount("Ann", kAurel, [this](Role& role) {
        role.heroes.push_back({0, kSable, 4, 0, {}});
        role.items.push_back({0, 2101, 7});
        role.mail.push_back({0, "Hello", "From the team.", 0, 1, {}});
        role.social.friends.push_back({bob.playerId, 1, 1});
        role.social.requests.push_back({bob.playerId, 0, 1});
        role.social.battleFriends.push_back({bob.playerId, 0, 100});
        role.social.fixedBattleFriends.push_back({bob.playerId, 1, 0});
        role.dungeons.stars.push_back({10102, 2});
        role.dungeons.stories.push_back({10101, 1});
        role.dungeons.bossTalks.push_back({10101, 1});
        role.dungeons.chapterBoxes.push_back({101, 1});
        role.dungeons.attacksToday.push_back({10101, 3});
        role.rewards.tasks.push_back({1, 2, 1});
        role.rewards.achievements.push_back({1, 1, "1/5", 0});
        role.rewards.signIns.push_back({1, 1, 4, 0, 100});
        role.rewards.loginRewards.push_back({1, 0, 0, {{4, 0, 100}}});
        role.shops.mysterious.push_back({1, 1101, 1, 1, 10, 0});
        role.shops.soulStone.push_back({1, 2101, 1, 1, 10, 0});
        role.shops.arenaExchange.push_back({1, 1101, 1, 1, 3, 10});
        role.shops.exploreExchange.push_back({1, 1101, 1, 1, 4, 10});
        role.shops.spaceRift.push_back({1, 1101, 1, 1, 5, 10});
        role.shops.purchases.push_back({1, 2});
        role.shops.vipGiftsBought.push_back(2);
        role.exploration.resources.emplace_back().id = 1;
        role.arena.defences.push_back({0, bob.playerId, 0, 100, 1, 5});
    });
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
