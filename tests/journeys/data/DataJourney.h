// The game headless against the local server in the same process, for the journeys of the server link, the design
// data and the player's state: the server keeps the game's stepped clock, and an account signs in over loopback.
#pragma once

#include "ZData/net/ZNetManager.h"
#include "ZData/state/ZPlayerManager.h"
#include "tests/support/game/Player.h"
#include "tests/support/server/LocalServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace datajourney {

using localserver::Role;
using support::LocalAccount;
using support::LocalServer;

/// Ids of the messages that the journeys watch.
inline constexpr localserver::MessageId kGameLogin{2, 1};
inline constexpr localserver::MessageId kExploreTimeUp{13, 19};

/// Hero codes of the sample pack: three fire heroes of one group, and one of none.
inline constexpr int32_t kAurel = 101;
inline constexpr int32_t kSable = 102;
inline constexpr int32_t kCinda = 103;
inline constexpr int32_t kLoner = 104;

/// Puts something into every list that a login sends: heroes, items, mail, friends, dungeons, rewards, welfare,
/// activities, shops, the arena and exploration. `other` is another player, the friend and the opponent.
inline void fillEveryList(Role& role, int64_t other)
{
    using namespace localserver;
    role.heroes.push_back({0, 102, 4, 25, {1, 1, 3, 1, 2, 0, 0, 0, 0, 0, 2, 1, 0, 0, 1, 1}});
    role.items.push_back({0, 2101, 7});
    role.mail.push_back({0, "Hello", "From the team.", 0, 1, {{4, 0, 100}, {2, 1101, 2}}});
    role.social.friends.push_back({other, 1, 1});
    role.social.requests.push_back({other, 0, 1});
    role.social.battleFriends.push_back({other, 0, 100});
    role.social.fixedBattleFriends.push_back({other, 1, 0});
    role.dungeons.stars.push_back({10102, 2});
    role.dungeons.stories.push_back({10101, 1});
    role.dungeons.bossTalks.push_back({10101, 1});
    role.dungeons.chapterBoxes.push_back({101, 1});
    role.dungeons.attacksToday.push_back({10101, 3});
    auto& r = role.rewards;
    r.tasks.push_back({1, 2, 1});
    r.achievements.push_back({1, 1, "1/5", 0});
    r.signIns.push_back({1, 1, 4, 0, 100});
    r.loginRewards.push_back({1, 0, 0, {{4, 0, 100}}});
    r.loginRewards.push_back({2, 0, 2, {}});
    r.onlineRewards = {{4, 0, 50}, {5, 0, 5}};
    r.onlineRequiredMs = 60000;
    r.doubles = {1, 0, 1, 0, 1, 0, 0, 1};
    for (auto& block : role.welfare.blocks) {
        block.open = 1;
        block.hot = 1;
        block.endMs = 1;
        block.entries.push_back({1, 0, 1, 2, 3, "card", "hero", {{4, 0, 10}}});
    }
    auto& a = role.activities;
    a.groups.push_back({1, "group.png", {{7, "fb.png", 1, 3, "10101,10102", "icon.png", "about", "new", 2, "shut"}}});
    a.spaceRiftTeams.push_back({});
    a.worldBossTeams.push_back({});
    a.endlessEnemies[0] = {104, 5, {1, 0}};
    auto& s = role.shops;
    s.mysterious.push_back({1, 1101, 1, 1, 10, 0});
    s.soulStone.push_back({1, 2101, 1, 1, 10, 0});
    s.arenaExchange.push_back({1, 1101, 1, 1, 3, 10});
    s.exploreExchange.push_back({1, 1101, 1, 1, 4, 10});
    s.spaceRift.push_back({1, 1101, 1, 1, 5, 10});
    s.purchases.push_back({1, 2});
    s.vipGiftsBought.push_back(2);
    s.exchangeCounts.push_back({1, {1, 0, 2}});
    role.arena.defences.push_back({0, other, 0, 100, 1, 5});
    role.arena.opponentId = other;
    auto& e = role.exploration;
    e.resources.emplace_back().id = 1;
    FriendVisit visit;
    visit.id = 2;
    visit.friendId = other;
    visit.friendName = "Friend";
    e.visits.push_back(visit);
}

/// Counts the markers that the server sends after what a journey waits for.
class Marker : public engine::Object {
public:
    /// A message id that the game never uses.
    static constexpr localserver::MessageId kId{1, 99};

    Marker() { ZNetManager::instance()->addNetMsgFunc(kId.value(), this, &Marker::mark); }
    ~Marker() override
    {
        if (auto* net = ZNetManager::existing())
            net->removeNetMsgFunc(kId.value());
    }
    void mark(ZByteBuffer*) { ++seen; }

    int seen = 0;
};

class DataJourney : public ::testing::Test {
protected:
    /// The link's waits, shortened: a quiet wait of 50 ms brings the link up; a healthy link is never probed.
    static constexpr ZNetManager::Settings kLink{std::chrono::milliseconds(50), std::chrono::seconds(30), 16 << 20};

    /// The game in the data area; undrawn frames unless a journey takes screenshots.
    static support::Player::Options game(bool drawn = false)
    {
        support::Player::Options options;
        options.area = "data";
        options.app.draw = drawn;
        options.opening = support::Player::Opening::EmptyScene;
        return options;
    }

    explicit DataJourney(support::Player::Options options = game())
        : player(std::move(options)), server({player.app().wallClockMs(), CONTENT_DIR, false})
    {
        player.app().followClock([this](int64_t nowMs) { server.setClock(nowMs); });
        ZNetManager::instance()->setSettings(kLink);
    }

    ~DataJourney() override
    {
        marker.reset();
        login.reset();
        player.app().followClock({});
    }

    static ZPlayer& state() { return *ZPlayerManager::instance()->player; }
    static ZNetManager& net() { return *ZNetManager::instance(); }

    /// Signs the account in as the login screen does and waits for every push and the reply.
    void signIn(LocalAccount& account)
    {
        ASSERT_TRUE(pump.signIn(*login, account, *server)) << "the sign-in did not finish";
        ASSERT_FALSE(login->replies.empty());
        ASSERT_EQ(login->replies.back(), 0) << "the game login was refused";
    }

    /// Until everything that the server has sent so far has been handled: its frames go out in order, so once a
    /// marker sent now has been dispatched, whatever came before it has been too.
    void catchUpWith(const LocalServer::Account& account)
    {
        const int before = marker->seen;
        ASSERT_TRUE(server->send(account.id, Marker::kId, {}));
        ASSERT_TRUE(pump.until([&] { return marker->seen > before; }));
    }

    /// Frames for this long on the stepped clock, dispatching what comes.
    void play(double seconds) { player.app().stepSeconds(seconds); }

    support::Player player;
    LocalServer server;
    engine::Ref<support::LoginStandIn> login = engine::makeRef<support::LoginStandIn>();
    engine::Ref<Marker> marker = engine::makeRef<Marker>();
    support::LinkPump pump{[this] { player.app().step(); }};
};

}
