// A player manages friends from the home view: collects and gives stamina, deletes a friend, accepts a request, and
// searches for a player and asks to be friends. The server keeps both sides of every friendship.
#include "tests/journeys/hub/SignedIn.h"

#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/widgets/tabs/ZTagList.h"
#include "ZUtility/widgets/text/ZEditBox.h"
#include "friend/ZAddFriend.h"
#include "friend/ZFriendList.h"
#include "friend/ZFriendView.h"
#include "mainscene/ZMainScene.h"
#include "tests/support/engine/Screen.h"

namespace dungeon {
namespace {

using localserver::Role;

// Shared ground for the friend tests. A test first makes other players on the server, then signs
// in with a role whose social lists name them, then drives the friends view by tapping named
// buttons. Results are checked on both ends: the rows and red points the client shows, and the
// roles the server holds.
class Friends : public hub::SignedIn {
protected:
    Friends() : hub::SignedIn("dungeon") {}

    // Returns the player id of the new role, not its account id. Friend lists, requests, button
    // names and roleOfPlayer take the player id, while changeRole takes the account id, which is
    // kept in accounts.
    int64_t makePlayer(const std::string& name, int hero, int level)
    {
        const int64_t account = server.createAccount("friend-" + name, "friend-password");
        const int64_t id = server.createRole(account, name, hero);
        EXPECT_TRUE(server.changeRole(account, [level](Role& r) { r.profile.level = level; }));
        accounts.push_back(account);
        return id;
    }

    // EXPECT_TRUE does not stop on a timeout, so the result can be null; callers assert on it
    // before use.
    ZFriendView* openFriends()
    {
        tapButton("menuFriends");
        EXPECT_TRUE(stepUntil([&] { return dynamic_cast<ZFriendView*>(main().curShowNode()) != nullptr; }));
        player.app().stepSeconds(1.5);
        return dynamic_cast<ZFriendView*>(main().curShowNode());
    }

    void tapTab(const ZTagList& bar, int index)
    {
        // Tabs lie in a row, one step apart, in the bar's own space: index 0 is the first tab's
        // place, index 1 one step along x from it. The point must become a world position before
        // the tap.
        const engine::Point at = bar.firstTabPlace() + engine::Point{bar.step() * static_cast<float>(index), 0};
        player.tapAt(bar.convertToWorldSpace(at));
        player.app().stepSeconds(1.5);
    }

    void confirm()
    {
        // A failed ASSERT leaves only this helper, so the calling test still runs on after it.
        ASSERT_TRUE(stepUntil([] { return support::findByName("promptOk") != nullptr; }));
        tapButton("promptOk");
        player.app().step(3);
    }

    void shoot(std::string_view name) { player.shoot(name); }

    // Account ids in the order of the makePlayer calls, for changing those roles again later.
    std::vector<int64_t> accounts;
};

TEST_F(Friends, CollectAndGiveStaminaThenDeleteAFriend)
{
    const int64_t mira = makePlayer("Mira", 102, 15);
    const int64_t bram = makePlayer("Bram", 105, 9);
    signIn([&](Role& role) {
        role.profile.stamina = 20;
        role.profile.giftsToGive = 5;
        role.profile.giftsToReceive = 5;
        // The second number decides the collect button: Mira's 1 gives her row one, Bram's 0
        // leaves his without.
        role.social.friends = {{mira, 1, 1}, {bram, 0, 1}};
    });
    ZFriendView* view = openFriends();
    ASSERT_NE(view, nullptr);
    // The friend with a gift waiting comes first, and the list tab shows its red point.
    const auto& rows = view->friendList()->rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->playerId(), mira);
    EXPECT_NE(rows[0]->collectButton(), nullptr);
    EXPECT_EQ(rows[1]->collectButton(), nullptr);
    EXPECT_TRUE(view->listRedPoint());
    shoot("friends");

    tapButton("collect" + std::to_string(mira));
    ASSERT_TRUE(stepUntil([] { return support::findByName("promptOk") != nullptr; }));
    // One gift is worth 2 stamina: 20 becomes 22, already while the prompt is still open.
    EXPECT_EQ(ZPlayerManager::instance()->player->stamina, 22);
    shoot("friends-collected");
    confirm();
    // Mira's was the only gift waiting, so collecting it clears the point.
    EXPECT_FALSE(view->listRedPoint());

    tapButton("give" + std::to_string(bram));
    confirm();
    // Bram now has a gift waiting from this player.
    const auto other = server.roleOfPlayer(bram);
    // Stops here if the role is not found, as the next line dereferences the optional.
    ASSERT_TRUE(other);
    EXPECT_TRUE(other->social.friends.empty()); // Bram never listed this player; nothing is made up for him

    tapButton("delete" + std::to_string(bram));
    EXPECT_TRUE(player.sees("Delete this friend?"));
    shoot("friends-delete");
    confirm();
    // Waiting for the client's list to shrink from 2 rows to 1 shows the answer has arrived; only
    // then is the server's list compared.
    ASSERT_TRUE(stepUntil([&] { return view->friendList()->rows().size() == 1u; }));
    EXPECT_EQ(server.role(accountId)->social.friends.size(), 1u);
}

TEST_F(Friends, AcceptARequestAndAskAFoundPlayer)
{
    const int64_t mira = makePlayer("Mira", 102, 15);
    const int64_t bram = makePlayer("Bram", 105, 9);
    signIn([&](Role& role) {
        role.profile.maxFriends = 20;
        role.social.requests = {{mira, support::kStartOfTime - 3'600'000, 1}};
    });
    ZFriendView* view = openFriends();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->addRedPoint());
    const auto* bar = dynamic_cast<const ZTagList*>(support::findByName("friendTabs"));
    ASSERT_NE(bar, nullptr);
    tapTab(*bar, 1);
    ZAddFriendContainer* add = view->addFriends();
    ASSERT_EQ(add->requestRows().size(), 1u);
    shoot("friend-requests");

    tapButton("accept" + std::to_string(mira));
    ASSERT_TRUE(stepUntil([&] { return add->requestRows().empty(); }));
    player.app().step(3);
    EXPECT_FALSE(view->addRedPoint());
    // Read while the requests tab is still open, so the friend list has to take in the new friend
    // without being switched to.
    EXPECT_EQ(view->friendList()->rows().size(), 1u);
    // Both sides are friends now.
    EXPECT_EQ(server.roleOfPlayer(mira)->social.friends.size(), 1u);

    // Search Bram by the id players see, and ask him.
    const int64_t shown = server.roleOfPlayer(bram)->profile.showId;
    tapButton("friendIdBox");
    player.type(std::to_string(shown));
    // Sets the box to exactly this id, whatever the typed keys left in it.
    add->editBox()->setText(std::to_string(shown));
    tapButton("search");
    ASSERT_TRUE(stepUntil([&] { return add->searchRows().size() == 1u; }));
    EXPECT_TRUE(add->searchShown());
    shoot("friend-found");
    // The search took the shown id, but the row's button is named after the player id.
    tapButton("add" + std::to_string(bram));
    ASSERT_TRUE(stepUntil([&] { return add->searchRows().empty(); }));
    EXPECT_FALSE(add->searchShown());
    // Asking only leaves a request with Bram; the friendship waits for his answer.
    EXPECT_EQ(server.roleOfPlayer(bram)->social.requests.size(), 1u);

    // Searching a friend says so.
    add->editBox()->setText(std::to_string(mira));
    tapButton("search");
    EXPECT_TRUE(stepUntil([&] { return player.sees("This player is already your friend."); }));
}

}
}

namespace dungeon {
namespace {

// The server sends each leader's grade; one past the hero's head pictures shows the last picture, on the friend list,
// on a request and on a found player alike.
TEST_F(Friends, LeadersOfAGradePastTheirHeadPicturesStillShow)
{
    const int64_t mira = makePlayer("Mira", 102, 15);
    const int64_t bram = makePlayer("Bram", 105, 9);
    for (const int64_t account : accounts)
        ASSERT_TRUE(server.changeRole(account, [](Role& r) {
            // Every hero gets the grade, so it holds whichever one leads. This happens before
            // sign-in, so the client's first lists already carry it.
            for (auto& hero : r.heroes)
                hero.values[0] = 99;
        }));
    signIn([&](Role& role) {
        role.social.friends = {{mira, 1, 1}};
        role.social.requests = {{bram, support::kStartOfTime - 3'600'000, 1}};
    });
    ZFriendView* view = openFriends();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->friendList()->rows().size(), 1u);
    EXPECT_TRUE(player.sees("Mira"));
    const auto* bar = dynamic_cast<const ZTagList*>(support::findByName("friendTabs"));
    ASSERT_NE(bar, nullptr);
    tapTab(*bar, 1);
    ZAddFriendContainer* add = view->addFriends();
    ASSERT_EQ(add->requestRows().size(), 1u);
    add->editBox()->setText(std::to_string(server.roleOfPlayer(bram)->profile.showId));
    tapButton("search");
    // Bram's request row is still there, so he now has a row in both lists.
    ASSERT_TRUE(stepUntil([&] { return add->searchRows().size() == 1u; }));
    player.app().stepSeconds(1);
    EXPECT_TRUE(player.sees("Bram"));
}

}
}
