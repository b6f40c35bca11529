// A player recruits a hero, feeds another, sells a soul stone from the bag and puts the new hero into the first
// team; after quitting the game and logging in again, the hero centre, the bag, the team strip and the hero's level
// show all of it.
#include "tests/journeys/hub/SignedIn.h"
#include "tests/support/engine/Screen.h"

#include "ZData/objects/ZHero.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/lists/ZDragList.h"
#include "hero/bag/ZItemShowUI.h"
#include "hero/bag/ZPropsItemShow.h"
#include "hero/center/ZHeroCenterContainer.h"
#include "hero/center/ZHeroListShowUI.h"
#include "hero/center/ZHeroScrollItem.h"
#include "hero/detail/ZHeroDetailInfo.h"
#include "hero/growth/ZHeroLevelUI.h"
#include "hero/team/ZHTUDragObject.h"
#include "hero/team/ZHeroTeamNode.h"
#include "hero/team/ZHeroTeamUI.h"
#include "mainscene/ZMainScene.h"

#include <algorithm>

namespace hero {
namespace {

using localserver::Role;

// Hero codes; the stone codes below are the hero code plus 2000, so 101 goes with 2101 and 103
// with 2103.
constexpr int32_t kLion = 101;
constexpr int32_t kCinda = 103;
constexpr int32_t kCindaStone = 2103;
constexpr int32_t kLionStone = 2101;
// A fixed point on the home screen, not one looked up from a widget, so it holds only while the
// strip is drawn there.
constexpr engine::Point kTeamStrip{320, 536};

// Looks the player up at each call instead of keeping a reference, so the checks after
// restartClient() read whatever player the manager holds by then. There must be one: the pointer
// is not checked.
ZPlayer& me()
{
    return *ZPlayerManager::instance()->player;
}

using support::worldOf;

// The helpers are steps of one story and lean on the screen the step before leaves open:
// recruiting ends in the hero centre, feeding starts from a card there, selling needs the open
// bag. Those that assert return void, as the ASSERT macros demand.
class Persistence : public hub::SignedIn {
protected:
    Persistence() : SignedIn("hero") {}

    void openCentre()
    {
        tapButton("menuHeroes");
        player.wait(1.2);
        ASSERT_NE(screen<ZHeroCenterContainer>(), nullptr) << "the hero centre did not open";
    }

    // Searches the owned or the recruitable cards for a hero code and gives null when there is
    // none, so a hero's move from one list to the other can be watched. The hero centre must be
    // the open screen, since it is used without a check.
    const ZHeroScrollItem* card(int32_t code, bool owned)
    {
        auto* page = screen<ZHeroCenterContainer>()->listPage();
        for (const auto& each : owned ? page->ownedCards() : page->recruitCards())
            if (each->heroCode == code)
                return each;
        return nullptr;
    }

    // Starts from the home screen, needs the stones given at sign-in and leaves the hero centre
    // open, where feedLionToItsCap() looks for the lion's card.
    void recruitCinda()
    {
        openCentre();
        const ZHeroScrollItem* cinda = card(kCinda, false);
        ASSERT_NE(cinda, nullptr);
        player.tapAt(worldOf(*cinda));
        player.app().step(3);
        tapButton("promptOk");
        // The card is searched for again at each poll, because the lists change when the recruit
        // comes through.
        ASSERT_TRUE(stepUntil([&] { return card(kCinda, true) != nullptr; })) << "the recruit never showed";
        // The reveal ends with its close button.
        ASSERT_TRUE(stepUntil([] { return support::findByName("revealClose") != nullptr; }));
        player.wait(0.5);
        tapButton("revealClose");
        // The reveal must be gone before the next helper taps a card of the centre beneath it.
        ASSERT_TRUE(stepUntil([] { return support::findByName("heroReveal") == nullptr; }));
        player.wait(1);
    }

    // Feeds with a single long press and not with repeated taps. The lion starts at the level 9
    // set at sign-in and must stop at 11.
    void feedLionToItsCap()
    {
        const ZHeroScrollItem* lion = card(kLion, true);
        ASSERT_NE(lion, nullptr);
        player.tapAt(worldOf(*lion));
        player.wait(1);
        ASSERT_NE(screen<ZHeroDetailInfo>(), nullptr);
        tapButton("trainLevel");
        player.wait(0.5);
        auto* level = screen<ZHeroLevelUI>();
        ASSERT_NE(level, nullptr);
        auto& app = player.app();
        app.press(worldOf(*level->feedButton()));
        app.step(1);
        // The finger is still down here: pressing() has to turn false by itself, which shows that
        // the level screen ended the feeding and not the release.
        ASSERT_TRUE(stepUntil([&] { return !level->pressing(); }, std::chrono::seconds(5)));
        app.release();
        player.wait(0.5);
        ASSERT_EQ(me().getHeroFromHeroCode(kLion)->level, 11);
        // The client's own level, checked above, does not prove that the server has it. The role
        // is fetched afresh at each poll until it does, as the login later on can only bring back
        // what was stored.
        ASSERT_TRUE(stepUntil([&] {
            const auto role = server.role(accountId);
            return std::ranges::any_of(role->heroes, [](const auto& h) { return h.code == kLion && h.level == 11; });
        })) << "the batch never reached the server";
    }

    // Clears whatever screen is shown and turns the home widgets on again before it taps the menu,
    // so it works from the hero's detail as well as from the hero centre.
    void goHomeAndOpenBag()
    {
        main().removeCurShowNode();
        main().setViewVisiableState(HomeWidgets::all());
        player.app().step(2);
        tapButton("menuBag");
        player.wait(1.2);
        ASSERT_NE(screen<ZItemShowUI>(), nullptr) << "the bag did not open";
    }

    void sellOneLionStone()
    {
        auto* bag = screen<ZItemShowUI>();
        for (const auto& cell : bag->cells(bag->shownTab()))
            if (cell->itemCode() == kLionStone)
                player.tapAt(worldOf(*cell));
        player.app().step(6);
        tapButton("propsSell");
        // Five stones less the one sold leaves 4. The player's data is awaited first, then the
        // number on the screen.
        ASSERT_TRUE(stepUntil([&] { return me().getItemNum(kLionStone) == 4; })) << "the sale never came through";
        ASSERT_TRUE(stepUntil([&] { return player.sees("4"); }));
        player.wait(0.5);
        tapButton("propsClose");
        ASSERT_TRUE(stepUntil([] { return support::findByName("propsClose") == nullptr; })) << "the prompt stayed";
        player.app().step(4);
    }

    // Drags the recruit onto place 0 of the first team and leaves through the back button. The
    // recruit must already be in the player's data, as its id is read from there.
    void putCindaOnTheRight()
    {
        main().removeCurShowNode();
        main().setViewVisiableState(HomeWidgets::all());
        player.wait(1);
        player.shoot("persistence-home");
        player.tapAt(kTeamStrip);
        player.wait(1);
        auto* team = screen<ZHeroTeamUI>();
        ASSERT_NE(team, nullptr) << "the formation screen did not open";
        const int64_t cinda = me().getHeroFromHeroCode(kCinda)->id;
        const ZHTUDragObject* dragged = nullptr;
        // The list holds items of a base type, so the cast passes over anything that is not a
        // hero; the match is by the hero's own id, not its code.
        for (ZDragItem* item : team->dragList()->getDragItemList())
            if (auto* each = dynamic_cast<ZHTUDragObject*>(item); each && each->heroId() == cinda)
                dragged = each;
        ASSERT_NE(dragged, nullptr);
        // The rectangle is in the formation screen's coordinates, while touches take world points,
        // hence the conversion of its centre.
        const engine::Rect r = team->placeRect(0);
        const engine::Point to = team->convertToWorldSpace(r.origin + r.size.center());
        const engine::Point from = worldOf(*dragged);
        auto& app = player.app();
        app.press(from);
        app.step(12);
        // Ten moves with a frame after each, so that the drag follows a path: i = 5 is halfway and
        // i = 10 is exactly the target. Without the cast, i / 10 would be 0 up to the last move.
        for (int i = 1; i <= 10; ++i) {
            app.moveTo(from + (to - from) * (static_cast<float>(i) / 10));
            app.step();
        }
        app.release();
        app.step(2);
        // Checked before leaving, so that a failed drop is told apart from a failed save.
        ASSERT_EQ(team->page(0)->heroAt(0), cinda);
        tapButton("teamBack");
        ASSERT_TRUE(stepUntil([&] { return main().curShowNode() == nullptr; })) << "the save never came through";
    }
};

// Everything before restartClient() changes the role through the screens; everything after it
// reads the data and then the screens of the new login. The order of the helpers matters, as each
// one starts where the last one ended.
TEST_F(Persistence, WhatThePlayerDidIsThereAfterLoggingInAgain)
{
    signIn([](Role& role) {
        role.profile.gold = 100'000;
        role.profile.energy = 100'000;
        // Level 9 leaves two levels to gain before 11, so the feeding has something to do.
        for (auto& hero : role.heroes)
            if (hero.code == kLion)
                hero.level = 9;
        // The recruit takes all 30 of these, which is why the count is 0 at the end.
        role.items.push_back({.id = 0, .code = kCindaStone, .count = 30});
        role.items.push_back({.id = 0, .code = kLionStone, .count = 5});
    });
    recruitCinda();
    feedLionToItsCap();
    goHomeAndOpenBag();
    sellOneLionStone();
    putCindaOnTheRight();
    // Taken at the last moment before the restart, so they include what the steps above have cost
    // or earned.
    const int64_t gold = me().gold;
    const int64_t energy = me().energy;
    const int64_t cinda = me().getHeroFromHeroCode(kCinda)->id;

    restartClient();

    EXPECT_EQ(me().gold, gold);
    EXPECT_EQ(me().energy, energy);
    ASSERT_NE(me().getHeroFromHeroCode(kCinda), nullptr) << "the recruit was lost";
    // The same id shows that it is the very hero recruited before, not another one of the same
    // code.
    EXPECT_EQ(me().getHeroFromHeroCode(kCinda)->id, cinda);
    EXPECT_EQ(me().getHeroFromHeroCode(kLion)->level, 11);
    EXPECT_EQ(me().getItemNum(kLionStone), 4);
    EXPECT_EQ(me().getItemNum(kCindaStone), 0);
    // Place 0 holds the dragged recruit and place 1 the lion; the third place is counted but its
    // content is left open.
    const auto team = me().getFormationHero(0);
    ASSERT_EQ(team.size(), 3u);
    ASSERT_NE(team[0], nullptr) << "the saved team lost its right place";
    EXPECT_EQ(team[0]->heroCode, kCinda);
    ASSERT_NE(team[1], nullptr);
    EXPECT_EQ(team[1]->heroCode, kLion);

    // The screens show it too.
    openCentre();
    // The recruit must stand among the owned heroes and no longer among those to recruit.
    EXPECT_NE(card(kCinda, true), nullptr);
    EXPECT_EQ(card(kCinda, false), nullptr);
    EXPECT_TRUE(player.sees("11")) << "the lion's level";
    player.shoot("after-login-again");
    goHomeAndOpenBag();
    EXPECT_TRUE(player.sees("4"));
}

}
}
