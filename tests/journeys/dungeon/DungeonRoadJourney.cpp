// A player takes the dungeon road from the home view: the chapter map, a chapter's stages, a battle friend, the
// battle start screen and its monsters, the battle request, and back to the stage list with the stars won. The
// battle scene joins the game in a change of its own: until then the journeys report the battle's end with the
// client's own result message and go back as its victory screen does.
#include "tests/journeys/hub/SignedIn.h"

#include "ZBattle/ZBattleLayer.h"
#include "ZBattle/result/ZBattleVictory.h"
#include "ZData/ZBattle/ZBattleManager.h"
#include "ZData/ZBattle/ZBattleOver.h"
#include "ZData/format/ZByteBuffer.h"
#include "ZData/net/ZNetManager.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZFB/ZFBChooseUI.h"
#include "ZFB/ZFBInviteFriend.h"
#include "ZFB/ZFBPointUI.h"
#include "ZFB/ZFBQuickProcess.h"
#include "ZFB/ZFBStory.h"
#include "ZFB/ZFBSweepingUI.h"
#include "ZFB/ZStartBattleUI.h"
#include "ZFB/ZSubFBChooseUI.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/dialogs/prompt/ZPromptUI.h"
#include "ZUtility/dialogs/quickbuy/ZPBPUpPrompt.h"
#include "ZUtility/dialogs/quickbuy/ZPublicBuyPrompt.h"
#include "ZUtility/lists/ZScrollPage.h"
#include "ZUtility/ui/ZFullScreen.h"
#include "ZUtility/widgets/tabs/ZTagList.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "hero/team/ZHeroTeamUI.h"
#include "localserver/pushes/Push.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/levelup/ZPlayerUpGrade.h"
#include "mainscene/tips/ZNGTaskTip.h"
#include "tests/support/engine/Screen.h"

#include <algorithm>

namespace dungeon {
namespace {

using localserver::Role;
using Type = ZUtility::EZU_BackType;

constexpr int kFirstStage = 10101;
constexpr int kSecondStage = 10102;
constexpr int64_t kFriendPrice = 500;
constexpr int64_t kAdventurerPrice = 1200;

class DungeonRoad : public hub::SignedIn {
protected:
    DungeonRoad() : hub::SignedIn("dungeon") {}

    /// Two other players the server offers as battle friends: a friend and a dearer adventurer.
    void makeHelpers(int32_t leaderGrade = 0)
    {
        for (const auto& [name, hero] : {std::pair{"Mira", 102}, {"Bram", 105}}) {
            const int64_t account = server.createAccount(std::string("helper-") + name, "helper-password");
            helpers.push_back(server.createRole(account, name, hero));
            ASSERT_TRUE(server.changeRole(account, [leaderGrade](Role& r) {
                r.profile.level = 15;
                for (auto& each : r.heroes)
                    each.values[0] = leaderGrade;
            }));
        }
    }

    void signInForDungeons(int stamina = 60, int heroLevel = 0, int level = 12)
    {
        makeHelpers();
        signIn([&](Role& role) {
            role.profile.level = level;
            for (auto& hero : role.heroes)
                hero.level = heroLevel ? heroLevel : hero.level;
            role.profile.gold = 100000;
            role.profile.stamina = stamina;
            role.profile.staminaCap = 100;
            const std::vector<localserver::BattleFriend> offers = {{helpers[1], 1, kAdventurerPrice},
                                                                   {helpers[0], 0, kFriendPrice}};
            role.social.fixedBattleFriends = offers;
            role.social.battleFriends = offers;
        });
    }

    template <class Screen>
    Screen* current()
    {
        return dynamic_cast<Screen*>(main().curShowNode());
    }

    template <class Screen>
    Screen* waitFor()
    {
        EXPECT_TRUE(stepUntil([&] { return current<Screen>() != nullptr; })) << "the screen never came";
        player.app().stepSeconds(1.5); // the slides and the darkening end
        return current<Screen>();
    }

    void shoot(std::string_view name) { player.shoot(name); }

    /// Taps a tab of a tab bar at the middle of its picture.
    void tapTab(const ZTagList& bar, int index)
    {
        const engine::Point at = bar.firstTabPlace() + engine::Point{bar.step() * static_cast<float>(index), 0};
        player.tapAt(bar.convertToWorldSpace(at));
    }

    ZFBChooseUI* openFirstChapter()
    {
        tapButton("adventure");
        auto* map = waitFor<ZFBPointUI>();
        if (!map)
            return nullptr;
        tapButton("chapter101");
        auto* list = waitFor<ZFBChooseUI>();
        closeStory();
        return list;
    }

    /// The chapter's story types itself out; once it shows the chapter open, a tap closes it.
    void closeStory(std::string_view shot = {})
    {
        // Found only while shown: the popup hides behind its white flash on the way in and out.
        auto story = [] { return dynamic_cast<ZFBStoryDescribe*>(support::findByName("story")); };
        ASSERT_TRUE(stepUntil([&] { return story() && story()->mayClose(); }, std::chrono::seconds(30)))
            << "no story to close";
        if (!shot.empty())
            shoot(shot);
        player.tapAt({320, 480});
        player.app().stepSeconds(ZFBStoryDescribe::kFadeSeconds + 0.2);
        EXPECT_EQ(story(), nullptr);
    }

    /// Lets the battle begin, finishes it at once as its skip does (the real result goes to the server), and takes
    /// the victory screen's OK back to where the battle was started from.
    void winTheBattle()
    {
        ASSERT_TRUE(stepUntil([] { return ZBattleLayer::current() && ZBattleLayer::current()->roundCounter() >= 1; },
                              std::chrono::seconds(60)))
            << "the battle never began";
        // A skip during a wave change does nothing, so it is tried again.
        ASSERT_TRUE(stepUntil(
            [] {
                auto* battle = ZBattleLayer::current();
                if (battle && !battle->ended())
                    battle->leapfrogBattle();
                return battle && dynamic_cast<ZBattleVictory*>(battle->resultNode()) != nullptr;
            },
            std::chrono::seconds(60)))
            << "the server did not take the win; the battle "
            << (ZBattleLayer::current() == nullptr      ? "has gone"
                : ZBattleLayer::current()->resultNode() ? "was lost"
                : ZBattleLayer::current()->ended()      ? "ended with no result"
                                                        : "never ended");
        player.app().step(90);
        tapButton("victoryOk");
        player.app().step(5);
    }

    std::vector<int64_t> helpers;
};

TEST_F(DungeonRoad, FromTheHomeViewThroughABattleFriendToTheBattleAndBackWithStars)
{
    signInForDungeons();
    ZFBChooseUI* list = openFirstChapter();
    ASSERT_NE(list, nullptr);
    // Only the first stage has a record: one row, marked as the one to play.
    ASSERT_EQ(list->rows().size(), 1u);
    EXPECT_EQ(list->rows()[0]->stageId(), kFirstStage);
    EXPECT_TRUE(list->rows()[0]->marked());
    shoot("stage-list");

    tapButton("stage10101");
    auto* invite = waitFor<ZFBInviteFriend>();
    ASSERT_NE(invite, nullptr);
    // The friend comes before the dearer adventurer.
    ASSERT_EQ(invite->rows().size(), 2u);
    EXPECT_EQ(invite->rows()[0]->brief().playerId, helpers[0]);
    EXPECT_EQ(invite->rows()[1]->brief().playerId, helpers[1]);
    EXPECT_TRUE(invite->getBtnState());
    shoot("battle-friend");

    // The friend's leader hero opens read-only over the list, and the list stays.
    const ZFBInviteFriItem* friendRow = invite->rows()[0];
    ASSERT_GT(friendRow->heroRect().size.width, 0);
    player.tapAt(friendRow->convertToWorldSpace(friendRow->heroRect().center()));
    ASSERT_TRUE(stepUntil([&] { return main().otherShowNode != nullptr; })) << "the hero was not shown";
    player.app().stepSeconds(1);
    EXPECT_EQ(current<ZFBInviteFriend>(), invite);
    shoot("battle-friend-hero");
    tapButton("heroDetailBack");
    player.app().stepSeconds(1);
    ASSERT_EQ(main().otherShowNode.get(), nullptr);
    EXPECT_EQ(ZPlayerManager::instance()->battleFriendId, 0);

    tapButton("friend" + std::to_string(helpers[0]));
    auto* start = waitFor<ZStartBattleUI>();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(ZPlayerManager::instance()->battleFriendId, helpers[0]);
    EXPECT_TRUE(ZPlayerManager::instance()->battleFriendChosen);
    EXPECT_EQ(start->battleType(), 1);
    ASSERT_GT(start->iconCount(), 0u);
    shoot("start-battle");

    // Holding a monster shows its description; letting go takes it away.
    const engine::Node* monster = start->cell(0);
    player.app().press(monster->parent()->convertToWorldSpace(monster->position()));
    player.app().step(2);
    ASSERT_NE(start->bubble(), nullptr);
    shoot("monster-description");
    player.app().release();
    player.app().step(2);
    EXPECT_EQ(start->bubble(), nullptr);

    // The formation and back: the way back rebuilds the start screen of the same stage and battle type.
    tapButton("formation");
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<ZHeroTeamUI*>(main().curShowNode()) != nullptr; }));
    player.app().stepSeconds(1.5);
    const auto record = ZUtility::instance()->getUiBackInfo();
    EXPECT_EQ(record.backType, Type::BattlePreparation);
    EXPECT_EQ(record.params, (std::vector<std::string>{std::to_string(kFirstStage), "1"}));
    tapButton("teamBack");
    start = waitFor<ZStartBattleUI>();
    ASSERT_NE(start, nullptr) << "the formation did not lead back to the start screen";
    EXPECT_EQ(start->battleType(), 1);
    EXPECT_EQ(start->stageId(), kFirstStage);
    EXPECT_EQ(ZPlayerManager::instance()->battleFriendId, helpers[0]);

    const int64_t gold = ZPlayerManager::instance()->player->gold;
    const int stamina = ZPlayerManager::instance()->player->stamina;
    ZBattleManager::instance()->randomValues.clear();
    tapButton("start");
    ASSERT_TRUE(stepUntil([] { return !ZBattleManager::instance()->randomValues.empty(); }))
        << "the battle data never came";
    // The server charged the stage's stamina and the friend's price, and pushed both before its reply.
    EXPECT_EQ(ZPlayerManager::instance()->player->gold, gold - kFriendPrice);
    EXPECT_EQ(ZPlayerManager::instance()->player->stamina, stamina - 6);

    winTheBattle();
    list = waitFor<ZFBChooseUI>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->rows().size(), 2u);
    EXPECT_EQ(list->rows()[0]->stageId(), kSecondStage);
    EXPECT_TRUE(list->rows()[0]->marked());
    EXPECT_EQ(list->rows()[1]->state(), 3);
    shoot("stage-list-after-win");
    // The add-as-friend toggle was on: the friend is in the friends list now.
    const auto role = server.role(accountId);
    ASSERT_TRUE(role);
    EXPECT_EQ(role->social.friends.size(), 1u);
    // The next battle offers the new friend and the server's adventurers.
    ASSERT_GE(role->social.battleFriends.size(), 4u);
    EXPECT_EQ(role->social.battleFriends[0].playerId, helpers[0]);
    EXPECT_EQ(ZPlayerManager::instance()->player->battleFriends.size(), role->social.battleFriends.size());
}

TEST_F(DungeonRoad, ALockedTabKeepsTheMapAndTellsWhyAndBackGoesHome)
{
    signInForDungeons();
    tapButton("adventure");
    auto* map = waitFor<ZFBPointUI>();
    ASSERT_NE(map, nullptr);
    shoot("chapter-map");
    const auto* bar = dynamic_cast<const ZTagList*>(support::findByName("chapterTabs"));
    ASSERT_NE(bar, nullptr);
    tapTab(*bar, 1);
    player.app().step(3);
    EXPECT_EQ(map->currentTab(), 0);
    EXPECT_EQ(bar->selectedIndex(), 0);
    player.app().stepSeconds(0.6);
    // The toast wraps at a space; its first words are enough.
    const auto texts = player.textOnScreen();
    EXPECT_TRUE(std::ranges::any_of(texts, [](const std::string& text) {
        return text.starts_with("Elite dungeons: opens after");
    })) << "the locked tab's toast";
    shoot("chapter-map-locked-tab");
    tapButton("back");
    EXPECT_TRUE(stepUntil([&] { return main().isHomeView(); }));
}

TEST_F(DungeonRoad, TooLittleStaminaOffersStaminaBeforeAnyScreenChange)
{
    signInForDungeons(4);
    ZFBChooseUI* list = openFirstChapter();
    ASSERT_NE(list, nullptr);
    tapButton("stage10101");
    player.app().step(5);
    // The stamina quick-buy opens over the list instead of the battle preparation.
    EXPECT_NE(current<ZFBChooseUI>(), nullptr);
    auto* scene = engine::Director::instance().runningScene();
    const bool offered = std::ranges::any_of(scene->children(), [](const auto& child) {
        auto* buy = dynamic_cast<ZPublicBuyPrompt*>(child.get());
        return buy && buy->backType == static_cast<int32_t>(Type::StageList);
    });
    EXPECT_TRUE(offered);
    shoot("stamina-quick-buy");
}

TEST_F(DungeonRoad, TheServerRefusesAStartWithoutStaminaAndTheScreenStays)
{
    signInForDungeons();
    ZFBChooseUI* list = openFirstChapter();
    ASSERT_NE(list, nullptr);
    tapButton("stage10101");
    ASSERT_NE(waitFor<ZFBInviteFriend>(), nullptr);
    tapButton("skip");
    auto* start = waitFor<ZStartBattleUI>();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(ZPlayerManager::instance()->battleFriendId, 0);
    // The stamina goes elsewhere meanwhile; the client still thinks it has enough.
    ASSERT_TRUE(server.changeRole(accountId, [](Role& role) { role.profile.stamina = 1; }));
    tapButton("start");
    player.app().stepSeconds(1.5);
    EXPECT_TRUE(stepUntil([&] { return player.sees("Not enough stamina."); }));
    EXPECT_EQ(current<ZStartBattleUI>(), start);
    shoot("start-refused");
}

}
}

namespace dungeon {
namespace {

class ChapterRewards : public DungeonRoad {};

TEST_F(ChapterRewards, TheStoryTypesOutOnceAndTheFirstStarBoxOpensAndClearsItsRedPoint)
{
    makeHelpers();
    signIn([](Role& role) {
        role.profile.gold = 1000;
        role.dungeons.stars = {{kFirstStage, 3}, {kSecondStage, 1}, {10103, 0}};
    });
    tapButton("adventure");
    ASSERT_NE(waitFor<ZFBPointUI>(), nullptr);
    tapButton("chapter101");
    auto* list = waitFor<ZFBChooseUI>();
    ASSERT_NE(list, nullptr);
    closeStory("chapter-story");
    // The story counts as seen on the server, so that the next dungeon push keeps it.
    EXPECT_TRUE(stepUntil([&] {
        const auto role = server.role(accountId);
        return role && !role->dungeons.stories.empty() && role->dungeons.stories[0].value == 1;
    }));
    EXPECT_EQ(ZPlayerManager::instance()->player->getFBStoryState(101), 1);

    // 4 of 12 stars: the first box is claimable, the others locked.
    ZFBQuickProcess* bar = list->starBoxes();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->boxState(0), ZFBQuickProcess::Claimable);
    EXPECT_EQ(bar->boxState(1), ZFBQuickProcess::Locked);
    EXPECT_EQ(bar->boxState(2), ZFBQuickProcess::Locked);
    EXPECT_TRUE(list->redPointShown());
    shoot("stage-list-star-boxes");

    player.tapAt(bar->convertToWorldSpace(bar->boxPlace(0)));
    player.app().step(3);
    auto* board = dynamic_cast<ZFBQuickRewardBoardUI*>(support::findByName("starBoxBoard"));
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->claimEnabled());
    shoot("star-box-board");
    tapButton("claim");
    ASSERT_TRUE(stepUntil([] { return support::findByName("starBoxBoard") == nullptr; }));
    EXPECT_EQ(bar->boxState(0), ZFBQuickProcess::Taken);
    EXPECT_FALSE(list->redPointShown());
    EXPECT_EQ(ZPlayerManager::instance()->player->gold, 1000 + 2000);
    EXPECT_EQ(ZPlayerManager::instance()->player->getBigFBStarRewardState(101), 1);
    player.app().step(2);
    shoot("star-box-taken");

    // Opening it again shows it taken: nothing to claim.
    player.tapAt(bar->convertToWorldSpace(bar->boxPlace(0)));
    player.app().step(3);
    board = dynamic_cast<ZFBQuickRewardBoardUI*>(support::findByName("starBoxBoard"));
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(board->claimEnabled());
}

TEST(StarBoxRules, DigitsMarkTakenBoxesAndThresholdsAreNotTruncated)
{
    using P = ZFBQuickProcess;
    const struct {
        int state;
        std::array<bool, 3> taken;
    } states[] = {{0, {false, false, false}}, {1, {true, false, false}}, {11, {true, true, false}},
                  {101, {true, false, true}}, {111, {true, true, true}}, {2, {false, false, false}}};
    for (const auto& c : states)
        EXPECT_EQ(P::takenBoxes(c.state), c.taken) << c.state;
    // Maximum 9 with 3 stars: the first box only. Maximum 10 with 3 stars: none (3 < 3.33).
    EXPECT_TRUE(P::reached(3, 9, 0));
    EXPECT_FALSE(P::reached(3, 9, 1));
    EXPECT_FALSE(P::reached(3, 10, 0));
    EXPECT_TRUE(P::reached(10, 10, 2));
}

}
}

namespace dungeon {
namespace {

class Sweeping : public DungeonRoad {};

TEST_F(Sweeping, SeveralSweepsPastTheFreeOnesCostDiamondsAndListEachSweep)
{
    makeHelpers();
    signIn([](Role& role) {
        role.profile.level = 12;
        role.profile.vipLevel = 3;
        role.profile.diamonds = 100;
        role.profile.stamina = 60;
        role.profile.freeSweeps = 2;
        role.profile.sweepsUsed = 0;
        role.profile.exp = 1800; // three sweeps raise the level
        role.dungeons.stars = {{kFirstStage, 3}, {kSecondStage, 0}};
        role.dungeons.stories = {{101, 1}};
    });
    tapButton("adventure");
    ASSERT_NE(waitFor<ZFBPointUI>(), nullptr);
    tapButton("chapter101");
    ASSERT_NE(waitFor<ZFBChooseUI>(), nullptr);
    ASSERT_EQ(ZPlayerManager::instance()->player->level, 12);
    tapButton("sweep10101");
    player.app().step(3);
    auto* window = dynamic_cast<ZFBSweepingUI*>(support::findByName("sweeping"));
    ASSERT_NE(window, nullptr);
    // The stage offers five sweeps at a time; the cap of five holds.
    EXPECT_EQ(window->severalCount(), 5);
    shoot("sweeping");

    // Two are free; the other three cost 5 diamonds each, asked first.
    tapButton("sweepSeveral");
    player.app().step(3);
    EXPECT_TRUE(player.sees("15"));
    shoot("sweeping-diamonds");
    tapButton("promptOk");
    ASSERT_TRUE(stepUntil([&] { return window->sweeps() == 5u; })) << "no sweeps came";
    player.app().stepSeconds(1.4);
    shoot("sweeping-rows");
    // The level came with the reply, but its popup waits for the results.
    EXPECT_EQ(ZPlayerManager::instance()->player->level, 13);
    EXPECT_EQ(ZPlayerUpGrade::shown(), nullptr);
    ASSERT_TRUE(stepUntil([&] { return window->ready(); }, std::chrono::seconds(60)));
    EXPECT_EQ(window->sweepsShown(), 6u); // five rows and the closing step
    EXPECT_EQ(ZPlayerManager::instance()->player->diamonds, 85);
    EXPECT_EQ(ZPlayerManager::instance()->player->stamina, server.role(accountId)->profile.stamina);
    EXPECT_EQ(server.role(accountId)->profile.sweepsUsed, 2);
    player.app().step(3);
    ASSERT_NE(ZPlayerUpGrade::shown(), nullptr) << "no level-up popup after the results";
    player.app().stepSeconds(1);
    EXPECT_TRUE(player.sees("Level 13!"));
    shoot("sweeping-level-up");
    tapButton("levelUpClose");
    player.app().stepSeconds(1);
    EXPECT_EQ(ZPlayerUpGrade::shown(), nullptr);
    shoot("sweeping-results");

    tapButton("closeSweeping");
    player.app().step(3);
    EXPECT_EQ(support::findByName("sweeping"), nullptr);
    ASSERT_NE(current<ZFBChooseUI>(), nullptr);
}

TEST(SweepReply, DropsFoldIntoTheirSweepAndCountsStopAtTheEndOfTheBytes)
{
    ZByteBuffer reply;
    reply.writeShort(2);
    // Sweep 1: 10 exp, 20 gold, 0 energy; one wave of one fighter dropping an item twice and 5 gold; one extra drop.
    for (int32_t v : {10, 20, 0, 1, 1, 3, 1101, 2, 7, 1101, 2, 1, 0, 4, 5, 1, 0, 12, 3})
        reply.writeInt(v);
    // Sweep 2 claims 1000 waves but the bytes end.
    for (int32_t v : {1, 2, 3, 1000})
        reply.writeInt(v);
    ZByteBuffer in(reply.toData());
    const auto sweeps = ZFBSweepingUI::readSweeps(in);
    ASSERT_EQ(sweeps.size(), 2u);
    EXPECT_EQ(sweeps[0].exp, 13);
    EXPECT_EQ(sweeps[0].gold, 25);
    EXPECT_EQ(sweeps[0].codes, std::vector<int>{1101});
    EXPECT_EQ(sweeps[0].counts, std::vector<int>{2}); // counted by drop, whatever the amount
    EXPECT_EQ(sweeps[1].gold, 2);
    EXPECT_TRUE(sweeps[1].codes.empty());
}

}
}

namespace dungeon {
namespace {

class DungeonFaults : public DungeonRoad {};

// A tab pressed while the chapter rows leave for good used to take over the exit, and the map stayed dead.
TEST_F(DungeonFaults, ATabPressedWhileAChapterOpensIsIgnored)
{
    makeHelpers();
    signIn([](Role& role) { role.dungeons.stars = {{kFirstStage, 0}, {20101, 0}}; });
    tapButton("adventure");
    auto* map = waitFor<ZFBPointUI>();
    ASSERT_NE(map, nullptr);
    const auto* bar = dynamic_cast<const ZTagList*>(support::findByName("chapterTabs"));
    ASSERT_NE(bar, nullptr);
    tapButton("chapter101");
    tapTab(*bar, 1);
    auto* list = waitFor<ZFBChooseUI>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(main().fbTypeIndex, 0);
    closeStory();
    // The way back still works: the map comes back on the story tab.
    tapButton("back");
    auto* again = waitFor<ZFBPointUI>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->currentTab(), 0);
}

// The sweep button sits above the list's touches; on a row scrolled out of view it used to open the window.
TEST_F(DungeonFaults, TheSweepButtonOfARowOutOfViewDoesNothing)
{
    makeHelpers();
    signIn([](Role& role) {
        role.profile.level = 12;
        role.profile.vipLevel = 3;
        role.dungeons.stars = {{kFirstStage, 3}, {kSecondStage, 3}, {10103, 3}, {10104, 3}};
        role.dungeons.stories = {{101, 1}};
    });
    tapButton("adventure");
    ASSERT_NE(waitFor<ZFBPointUI>(), nullptr);
    tapButton("chapter101");
    auto* list = waitFor<ZFBChooseUI>();
    ASSERT_NE(list, nullptr);
    closeStory();
    ASSERT_EQ(list->rows().size(), 4u);
    // The lowest row (the first stage) hangs below the list's window, under the star-box bar.
    const ZFBChooseItem* hidden = list->rows().back();
    ASSERT_EQ(hidden->stageId(), kFirstStage);
    const engine::Node* sweep = support::findByName("sweep10101");
    ASSERT_NE(sweep, nullptr);
    const engine::Point at = sweep->parent()->convertToWorldSpace(sweep->position());
    const engine::Point pageTop = list->page()->convertToWorldSpace({0, list->page()->contentSize().height});
    ASSERT_LT(at.y, pageTop.y - list->page()->contentSize().height) << "the row is in view";
    player.tapAt(at);
    player.app().step(3);
    EXPECT_EQ(support::findByName("sweeping"), nullptr);
    // A row in view still sweeps.
    tapButton("sweep10104");
    player.app().step(3);
    EXPECT_NE(support::findByName("sweeping"), nullptr);
}

// The battle-friend choice is left with its battle type, so that going back keeps a special dungeon's rules.
TEST_F(DungeonFaults, TheWayBackToTheBattleFriendChoiceKeepsTheBattleType)
{
    signInForDungeons();
    auto* invite = ZFBInviteFriend::create(kFirstStage, 4);
    invite->createInitAll();
    ASSERT_TRUE(ui::openFullScreen(invite));
    player.app().stepSeconds(1.5);
    tapButton("skip");
    auto* start = waitFor<ZStartBattleUI>();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->battleType(), 4);
    const auto record = ZUtility::instance()->getUiBackInfo();
    EXPECT_EQ(record.backType, Type::InviteFriend);
    ASSERT_EQ(record.params.size(), 2u);
    EXPECT_EQ(record.params[1], "4");
    tapButton("back");
    auto* back = waitFor<ZFBInviteFriend>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->battleType(), 4);
}

// The activity list opens a special dungeon's stages with its battle type; the type holds through the battle
// friend, the start screen, the battle and the way back.
class SubDungeons : public DungeonRoad {
protected:
    ZSubFBChooseUI* openTrials()
    {
        main().fbTypeIndex = 17;
        auto* list = ZSubFBChooseUI::create("50101,50102,99999,50103", "trials", "alAnYingDesc.png");
        list->battleType = 4;
        list->createInitAll();
        EXPECT_TRUE(ui::openFullScreen(list));
        player.app().stepSeconds(1.5);
        return list;
    }
};

TEST_F(SubDungeons, ASpecialStageIsFoughtUnderItsBattleTypeAndTheListComesBackWithItsTitle)
{
    // Heroes strong enough for the trial's level-ten monsters.
    signInForDungeons(60, 30);
    ZSubFBChooseUI* list = openTrials();
    // Listed in the given order; an id without a stage row gives no row.
    ASSERT_EQ(list->rows().size(), 3u);
    EXPECT_EQ(list->rows()[0]->stageId(), 50101);
    EXPECT_EQ(list->rows()[2]->stageId(), 50103);
    EXPECT_EQ(list->rows()[0]->state(), -1);
    EXPECT_TRUE(list->rows()[0]->playable());
    EXPECT_FALSE(list->rows()[1]->playable());
    EXPECT_NE(support::findByName("subDungeonPicture"), nullptr);
    EXPECT_TRUE(player.sees("Level 15"));
    shoot("sub-dungeons");

    // Too low a level is told on the row, and nothing changes.
    tapButton("subStage50102");
    player.app().step(3);
    EXPECT_EQ(current<ZSubFBChooseUI>(), list);

    tapButton("subStage50101");
    auto* invite = waitFor<ZFBInviteFriend>();
    ASSERT_NE(invite, nullptr);
    EXPECT_EQ(invite->battleType(), 4);
    EXPECT_EQ(ZBattleManager::instance()->fbMapId, 50101);
    auto record = ZUtility::instance()->getUiBackInfo();
    ASSERT_EQ(record.backType, Type::SubDungeons);
    EXPECT_EQ(record.params, (std::vector<std::string>{"50101,50102,99999,50103", "trials", "alAnYingDesc.png", "4"}));

    // Back to the list, and in again: the type holds.
    tapButton("back");
    list = waitFor<ZSubFBChooseUI>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->battleType, 4);
    tapButton("subStage50101");
    invite = waitFor<ZFBInviteFriend>();
    ASSERT_NE(invite, nullptr);
    tapButton("friend" + std::to_string(helpers[0]));
    auto* start = waitFor<ZStartBattleUI>();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->battleType(), 4);
    ZBattleManager::instance()->randomValues.clear();
    tapButton("start");
    ASSERT_TRUE(stepUntil([] { return !ZBattleManager::instance()->randomValues.empty(); }));
    winTheBattle();
    list = waitFor<ZSubFBChooseUI>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->battleType, 4);
    EXPECT_EQ(list->rows()[0]->state(), 3);
    EXPECT_EQ(list->rows()[0]->triesLeft(), 1);
    EXPECT_NE(support::findByName("subSweep50101"), nullptr);
    shoot("sub-dungeons-after-win");
}

// A sweep button of a row scrolled out of view lies above the menu and the back button: it must do nothing.
TEST_F(SubDungeons, TheSweepButtonOfARowOutOfViewDoesNothing)
{
    // Level 30 from the start: a level pushed later would open the level-up popup, which swallows every tap.
    signInForDungeons(60, 0, 30);
    changeAndPush(
        [](Role& role) {
            for (const int32_t stage : {50101, 50102, 50103})
                role.dungeons.stars.push_back({stage, 3});
        },
        localserver::push::kDungeons);
    ASSERT_TRUE(stepUntil([] { return ZPlayerManager::instance()->player->getFBPointState(50103) == 3; }));
    changeAndPush([](Role& role) { role.profile.vipLevel = 3; }, localserver::push::kProfile);
    ASSERT_TRUE(stepUntil([] { return ZPlayerManager::instance()->player->vipLevel == 3; }));
    ASSERT_EQ(ZPlayerUpGrade::shown(), nullptr);
    ZSubFBChooseUI* list = openTrials();
    ASSERT_EQ(list->rows().size(), 3u);
    auto* row = list->rows()[2].get();
    // Scrolled so that the last row stands below the list's view.
    list->page()->container()->setPosition(0, -2 * list->page()->itemSize().height);
    player.app().step(2);
    ASSERT_FALSE(row->isCanClick());
    engine::Node* sweep = nullptr;
    for (const auto& child : row->children())
        if (child->name() == "subSweep50103")
            sweep = child.get();
    ASSERT_NE(sweep, nullptr);
    player.tapAt(sweep->parent()->convertToWorldSpace(sweep->position()));
    player.app().step(3);
    EXPECT_EQ(support::findByName("sweeping"), nullptr);
}

}
}

namespace dungeon {
namespace {

// The sweeping window of a special stage offers its tries at once and closes back onto the special list, with the
// list's battle type, and not onto a chapter's stage list.
TEST_F(SubDungeons, ASweepClosesBackOntoTheSpecialListWithItsBattleType)
{
    makeHelpers();
    signIn([](Role& role) {
        role.profile.level = 30;
        role.profile.vipLevel = 3;
        role.profile.stamina = 60;
        role.dungeons.stars = {{50101, 3}};
    });
    ZSubFBChooseUI* list = openTrials();
    const auto* row = list->rows()[0].get();
    ASSERT_GT(row->triesLeft(), 0);
    tapButton("subSweep50101");
    player.app().step(3);
    auto* window = dynamic_cast<ZFBSweepingUI*>(support::findByName("sweeping"));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->fromSubDungeons());
    EXPECT_EQ(window->severalCount(), row->triesLeft());
    shoot("sub-dungeon-sweeping");

    // No free sweeps and no diamonds: the recharge dialog carries the way back to this special list.
    tapButton("sweepOnce");
    ASSERT_TRUE(stepUntil([] { return support::findByName("promptOk") != nullptr; }));
    tapButton("promptOk");
    ZPBPUpPrompt* recharge = nullptr;
    ASSERT_TRUE(stepUntil([&] {
        for (const auto& child : engine::Director::instance().runningScene()->children())
            if ((recharge = dynamic_cast<ZPBPUpPrompt*>(child.get())))
                return true;
        return false;
    }));
    EXPECT_EQ(recharge->backType, static_cast<int32_t>(Type::SubDungeons));
    EXPECT_EQ(recharge->backParams,
              (std::vector<std::string>{"50101,50102,99999,50103", "Shadow Trial 1", "alAnYingDesc.png", "4"}));
    recharge->removeFromParent();
    player.app().step(2);

    tapButton("closeSweeping");
    player.app().step(3);
    EXPECT_EQ(support::findByName("sweeping"), nullptr);
    auto* again = current<ZSubFBChooseUI>();
    ASSERT_NE(again, nullptr) << "the window closed onto another screen";
    EXPECT_NE(again, list);
    EXPECT_EQ(again->battleType, 4);
    EXPECT_FALSE(again->enterEffect);
    EXPECT_EQ(again->stageList(), "50101,50102,99999,50103");
    EXPECT_EQ(again->picture(), "alAnYingDesc.png");
}

}
}

namespace dungeon {
namespace {

// A story whose row is missing has nothing to type, and a sweep without items nothing to show one by one: both used to
// wait for ever, the story swallowing every touch.
TEST_F(DungeonFaults, AStoryWithoutTextAndASweepWithoutItemsStillComeToAnEnd)
{
    makeHelpers();
    signIn();
    const engine::Ref<engine::Node> owner(engine::Node::create());
    int closed = 0;
    auto* story = ZFBStoryDescribe::showUI(987654, {owner.get(), [&closed] { ++closed; }}, 0, false);
    ASSERT_NE(story, nullptr);
    ASSERT_TRUE(stepUntil([&] { return story->mayClose(); }, std::chrono::seconds(15))) << "the story never ends";
    player.tapAt({320, 480});
    player.app().stepSeconds(ZFBStoryDescribe::kFadeSeconds + 0.2);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(support::findByName("story"), nullptr);

    int shown = 0;
    auto* row = ZSweepingDrop::create(0, 10, 20, 0, {}, {}, {owner.get(), [&shown] { ++shown; }});
    main().addChild(row, 200);
    player.app().stepSeconds(0.7);
    EXPECT_EQ(shown, 1) << "the next sweep never came";
    EXPECT_EQ(row->itemsShown(), 0u);
    row->removeFromParent();
}

}
}

namespace dungeon {
namespace {

// The star-box board stands on the main layer; the sweep buttons above it can rebuild the stage list under it. The
// board goes with the bar of the old list rather than claim a box for a bar that is gone.
TEST_F(ChapterRewards, ABoardGoesWithTheListItWasOpenedFrom)
{
    makeHelpers();
    signIn([](Role& role) {
        role.profile.gold = 1000;
        role.dungeons.stars = {{kFirstStage, 3}, {kSecondStage, 1}, {10103, 0}};
        role.dungeons.stories = {{101, 1}};
    });
    tapButton("adventure");
    ASSERT_NE(waitFor<ZFBPointUI>(), nullptr);
    tapButton("chapter101");
    auto* list = waitFor<ZFBChooseUI>();
    ASSERT_NE(list, nullptr);
    ZFBQuickProcess* bar = list->starBoxes();
    ASSERT_NE(bar, nullptr);
    player.tapAt(bar->convertToWorldSpace(bar->boxPlace(0)));
    player.app().step(3);
    ASSERT_NE(support::findByName("starBoxBoard"), nullptr);

    auto* fresh = ZFBChooseUI::create(list->stageList(), "chapter", 0);
    fresh->enterEffect = false;
    fresh->createInitAll();
    ASSERT_TRUE(ui::openFullScreen(fresh));
    player.app().step(3);
    EXPECT_EQ(support::findByName("starBoxBoard"), nullptr);

    // The new list's own bar opens a board that claims the box.
    bar = fresh->starBoxes();
    ASSERT_NE(bar, nullptr);
    player.tapAt(bar->convertToWorldSpace(bar->boxPlace(0)));
    player.app().step(3);
    ASSERT_NE(support::findByName("starBoxBoard"), nullptr);
    tapButton("claim");
    ASSERT_TRUE(stepUntil([] { return support::findByName("starBoxBoard") == nullptr; }));
    EXPECT_EQ(ZPlayerManager::instance()->player->getBigFBStarRewardState(101), 1);
    EXPECT_EQ(bar->boxState(0), ZFBQuickProcess::Taken);
}

}
}

namespace dungeon {
namespace {

// After the guide, a dungeon daily task whose reward waits shows the task tip once the stage rows have come in.
TEST_F(DungeonRoad, AWaitingDungeonTaskShowsTheTaskTipOverTheStageList)
{
    makeHelpers();
    signIn([](Role& role) {
        role.dungeons.stories = {{101, 1}};
        role.rewards.tasks = {{.id = 4, .progress = 3, .state = 1}};
    });
    ASSERT_TRUE(stepUntil([] {
        const auto* task = ZPlayerManager::instance()->player->dailyTasks.find(4);
        return task && task->state == 1;
    }));
    ZNGTaskTip::closeTaskTip();
    tapButton("adventure");
    ASSERT_NE(waitFor<ZFBPointUI>(), nullptr);
    tapButton("chapter101");
    ASSERT_NE(waitFor<ZFBChooseUI>(), nullptr);
    ASSERT_NE(ZNGTaskTip::shown(), nullptr);
    EXPECT_EQ(ZNGTaskTip::shown()->type(), ZNGTaskTip::StageList);
    shoot("stage-list-task-tip");
}

}
}

namespace dungeon {
namespace {

// From the activity list into a special dungeon: the entry's battle type holds through a battle friend chosen, left
// and chosen again, the battle, and the way back to the list and on to the activities.
TEST_F(SubDungeons, FromTheActivitiesASpecialStageIsFoughtUnderTheEntrysBattleType)
{
    signInForDungeons(60, 30, 30); // the activities open at a level of their own
    auto shown = [&](std::string_view name) { return stepUntil([&] { return support::findByName(name) != nullptr; }); };
    tapButton("activities");
    ASSERT_TRUE(shown("activityGroup17"));
    player.app().stepSeconds(1.5);
    tapButton("activityGroup17");
    ASSERT_TRUE(shown("activityEntry1701"));
    player.app().stepSeconds(1.5);
    tapButton("activityEntry1701");
    auto* list = waitFor<ZSubFBChooseUI>();
    ASSERT_NE(list, nullptr) << "the entry did not open its stages";
    EXPECT_EQ(list->battleType, 3);
    ASSERT_EQ(list->rows().size(), 3u);
    EXPECT_EQ(main().fbTypeIndex, 17);
    shoot("sub-dungeons-from-activities");

    tapButton("subStage50101");
    auto* invite = waitFor<ZFBInviteFriend>();
    ASSERT_NE(invite, nullptr);
    EXPECT_EQ(invite->battleType(), 3);
    tapButton("friend" + std::to_string(helpers[0]));
    auto* start = waitFor<ZStartBattleUI>();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->battleType(), 3);

    // Back to the battle friends, and a friend again: still the entry's type.
    tapButton("back");
    invite = waitFor<ZFBInviteFriend>();
    ASSERT_NE(invite, nullptr);
    EXPECT_EQ(invite->battleType(), 3);
    tapButton("friend" + std::to_string(helpers[0]));
    start = waitFor<ZStartBattleUI>();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->battleType(), 3);
    ZBattleManager::instance()->randomValues.clear();
    tapButton("start");
    ASSERT_TRUE(stepUntil([] { return !ZBattleManager::instance()->randomValues.empty(); }));
    ASSERT_NE(ZBattleLayer::current(), nullptr);
    EXPECT_EQ(ZBattleLayer::current()->battleType(), 3);
    winTheBattle();
    list = waitFor<ZSubFBChooseUI>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->battleType, 3);
    EXPECT_EQ(list->rows()[0]->state(), 3);

    // The list's own way back is the activity list.
    tapButton("back");
    EXPECT_TRUE(shown("activityGroup17"));
}

}
}

namespace dungeon {
namespace {

// The server sends a battle friend's leader grade; one past the hero's head pictures shows the last picture.
TEST_F(DungeonFaults, BattleFriendsOfAGradePastTheirHeadPicturesStillShow)
{
    makeHelpers(99);
    signIn([&](Role& role) {
        const std::vector<localserver::BattleFriend> offers = {{helpers[0], 0, kFriendPrice}};
        role.social.fixedBattleFriends = offers;
        role.social.battleFriends = offers;
        role.dungeons.stories = {{101, 1}};
    });
    tapButton("adventure");
    ASSERT_NE(waitFor<ZFBPointUI>(), nullptr);
    tapButton("chapter101");
    ASSERT_NE(waitFor<ZFBChooseUI>(), nullptr);
    tapButton("stage10101");
    auto* invite = waitFor<ZFBInviteFriend>();
    ASSERT_NE(invite, nullptr);
    ASSERT_EQ(invite->rows().size(), 1u);
    EXPECT_EQ(invite->rows()[0]->brief().heroGrade, 99);
    EXPECT_GT(invite->rows()[0]->heroRect().size.width, 0);
}

}
}
