// A player opens the first team from the home view's strip, drops heroes from the card list onto the places, lifts
// one off with a long press and puts it back, exchanges two places while rearranging, and saves on leaving; a save
// the server refuses keeps the screen open with the reason.
#include "tests/journeys/hub/SignedIn.h"
#include "tests/support/engine/Screen.h"

#include "ZData/objects/ZHero.h"
#include "ZData/records/ZHeroRecords.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/lists/ZDragList.h"
#include "ZUtility/ui/ZText.h"
#include "engine/text/Label.h"
#include "hero/team/ZHTUDragObject.h"
#include "hero/team/ZHeroTeamNode.h"
#include "hero/team/ZHeroTeamUI.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/guide/ZNewGuideManager.h"
#include "mainscene/team/ZMainTeamInf.h"
#include "mainscene/team/ZMainTeamNode.h"

namespace hero {
namespace {

using support::worldOf;

using localserver::Role;

constexpr engine::Point kTeamStrip{320, 536}; // y up: the middle of the home view's team page
constexpr engine::Point kCardsBelow{320, 80};

void squad(Role& role)
{
    for (const int32_t code : {109, 105, 102, 103})
        role.heroes.push_back({.id = 0, .code = code, .level = 3});
}

class Formation : public hub::SignedIn {
protected:
    Formation() : SignedIn("hero") {}

    ZHeroTeamUI* screen() { return dynamic_cast<ZHeroTeamUI*>(main().curShowNode()); }
    ZHeroTeamNode& firstPage() { return *screen()->page(0); }
    int64_t idOf(int32_t code) { return ZPlayerManager::instance()->player->getHeroFromHeroCode(code)->id; }

    void openFormation()
    {
        player.tapAt(kTeamStrip);
        player.wait(1);
        ASSERT_NE(screen(), nullptr) << "the formation screen did not open";
    }

    /// Toasts wrap into several labels, and the space where a line breaks shows on neither line: the text shows when
    /// the labels on screen spell it, spaces aside.
    bool seesSpelled(const std::string& text)
    {
        auto letters = [](std::string spelled) {
            std::erase(spelled, ' ');
            return spelled;
        };
        std::string all;
        for (const auto& shown : player.textOnScreen())
            all += shown;
        return letters(all).find(letters(text)) != std::string::npos;
    }

    engine::Point placeCentre(int place)
    {
        const engine::Rect r = screen()->placeRect(place);
        return screen()->convertToWorldSpace(r.origin + engine::Point(r.size.width / 2, r.size.height / 2));
    }

    /// Picks a card up from the list and lets it go over a place.
    void dropCard(int32_t code, int place)
    {
        const ZHTUDragObject* card = nullptr;
        for (ZDragItem* item : screen()->dragList()->getDragItemList())
            if (auto* each = dynamic_cast<ZHTUDragObject*>(item); each && each->heroId() == idOf(code))
                card = each;
        ASSERT_NE(card, nullptr) << code << " is not in the card list";
        auto& app = player.app();
        const engine::Point from = worldOf(*card);
        app.press(from);
        app.step(12); // held: the card comes up
        const engine::Point to = placeCentre(place);
        for (int i = 1; i <= 10; ++i) {
            app.moveTo(from + (to - from) * (static_cast<float>(i) / 10));
            app.step();
        }
        app.release();
        app.step(2);
    }

    /// Holds a placed hero until it lifts, and lets it go at `to`.
    void liftAndRelease(int place, engine::Point to)
    {
        auto& app = player.app();
        const engine::Point from = worldOf(*firstPage().figureAt(place)) + engine::Point(0, 60);
        app.press(from);
        app.step(40); // more than half a second
        for (int i = 1; i <= 10; ++i) {
            app.moveTo(from + (to - from) * (static_cast<float>(i) / 10));
            app.step();
        }
        app.release();
        app.step(2);
    }
};

TEST_F(Formation, DroppedHeroesTakeTheirPlacesAndASaveStoresThem)
{
    signIn(squad);
    openFormation();
    EXPECT_EQ(firstPage().heroAt(1), idOf(101)) << "the starting hero leads";
    EXPECT_TRUE(player.sees("ATTACK +10% FOR THE FIRE HEROES OF THE TEAM."))
        << "the leader skill's own words, without what the skill popup says its next step and level add";
    player.shoot("formation");
    dropCard(109, 0);
    dropCard(105, 2);
    EXPECT_EQ(firstPage().heroAt(0), idOf(109));
    EXPECT_EQ(firstPage().heroAt(2), idOf(105));
    EXPECT_FALSE(screen()->isShowInDragList(idOf(109))) << "a placed hero leaves the list";
    EXPECT_EQ(screen()->dragList()->getDragItemList().size(), 2u);
    player.shoot("formation-filled");

    tapButton("teamBack");
    ASSERT_TRUE(stepUntil([&] { return main().curShowNode() == nullptr; })) << "the screen never closed";
    const auto stored = server.role(accountId);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->formations.at(0).heroes, (std::array<int64_t, 3>{idOf(109), idOf(101), idOf(105)}));
    EXPECT_TRUE(main().isHomeView());
    // The home view's team strip shows the saved team.
    ASSERT_NE(main().mainTeamInf(), nullptr);
    player.app().step(2);
    const ZMainTeamNode* strip = main().mainTeamInf()->teamNode();
    ASSERT_NE(strip, nullptr);
    auto& me = *ZPlayerManager::instance()->player;
    for (const auto& [place, code] : {std::pair{0, 109}, std::pair{1, 101}, std::pair{2, 105}})
        EXPECT_EQ(strip->place(0, place).armature, me.getHeroByHeroId(idOf(code))->armature) << "place " << place;
    player.shoot("formation-home-strip");
}

TEST_F(Formation, ALongPressLiftsAHeroOffAndItCanGoBack)
{
    signIn(squad);
    openFormation();
    dropCard(109, 0);
    liftAndRelease(0, kCardsBelow);
    EXPECT_EQ(firstPage().heroAt(0), 0) << "released away from its place, the hero left";
    EXPECT_TRUE(screen()->isShowInDragList(idOf(109)));
    EXPECT_EQ(ZPlayerManager::instance()->player->getFormationHero(0).at(0), nullptr);
    dropCard(109, 0);
    EXPECT_EQ(firstPage().heroAt(0), idOf(109));

    // Released on its own platform, it stays at its normal size.
    const float scale = firstPage().figureAt(0)->scaleX();
    liftAndRelease(0, placeCentre(0));
    EXPECT_EQ(firstPage().heroAt(0), idOf(109));
    EXPECT_FLOAT_EQ(firstPage().figureAt(0)->scaleX(), scale);

    // The first team's leader cannot leave.
    liftAndRelease(1, kCardsBelow);
    EXPECT_EQ(firstPage().heroAt(1), idOf(101));
    player.app().step(40);
    EXPECT_TRUE(seesSpelled(ui::text("nbxytxymdz")));
}

TEST_F(Formation, RearrangingExchangesTwoPlacesButKeepsTheLeader)
{
    signIn(squad);
    openFormation();
    dropCard(109, 0);
    tapButton("teamRearrange");
    EXPECT_TRUE(screen()->isRearranging());
    player.drag(placeCentre(0), placeCentre(2));
    EXPECT_EQ(firstPage().heroAt(2), idOf(109));
    EXPECT_EQ(firstPage().heroAt(0), 0);
    // The leader onto the empty right place would leave the first team leaderless.
    player.drag(placeCentre(1), placeCentre(0));
    EXPECT_EQ(firstPage().heroAt(1), idOf(101));
    player.drag(placeCentre(1), placeCentre(2));
    EXPECT_EQ(firstPage().heroAt(1), idOf(109));
    EXPECT_EQ(firstPage().heroAt(2), idOf(101));
    player.shoot("formation-rearranged");
    tapButton("teamBack"); // leaves rearranging only
    EXPECT_FALSE(screen()->isRearranging());
    ASSERT_NE(screen(), nullptr);
}

TEST_F(Formation, APlaceTheGuideKeepsClosedTakesNoHeroAndRecordsNone)
{
    signIn(squad);
    openFormation();
    // While the guide points at the left place, the right one takes nobody.
    auto& guide = *ZNewGuideManager::instance();
    guide.openStep = 17;
    dropCard(109, 0);
    guide.openStep = 0;
    EXPECT_EQ(firstPage().heroAt(0), 0);
    EXPECT_EQ(ZPlayerManager::instance()->player->getFormationHero(0).at(0), nullptr)
        << "a refused drop must not be kept for the place";
    EXPECT_TRUE(screen()->isShowInDragList(idOf(109)));
    // Once the guide lets go, the same hero is taken there.
    dropCard(109, 0);
    EXPECT_EQ(firstPage().heroAt(0), idOf(109));
    ASSERT_NE(ZPlayerManager::instance()->player->getFormationHero(0).at(0), nullptr);
    EXPECT_EQ(ZPlayerManager::instance()->player->getFormationHero(0).at(0)->id, idOf(109));
}

TEST_F(Formation, ThreeOfAGroupLightTheGroupSkill)
{
    signIn(squad);
    openFormation();
    dropCard(102, 0);
    EXPECT_EQ(screen()->groupSkillName()->string(), "");
    dropCard(103, 2);
    EXPECT_NE(screen()->groupSkillName()->string(), "");
    player.app().step(40);
    EXPECT_TRUE(seesSpelled(ui::text("gxnyylyzwmdzd")));
}

/// An arena opponent of level 10, which allows two formations; its first team has no leader.
void matchedOpponent(ZPlayer& player)
{
    auto entry = [](int64_t id, int32_t code, int16_t level, int16_t grade) {
        SPHeroInfo hero;
        hero.heroId = id;
        hero.heroCode = code;
        hero.level = level;
        hero.values[SPHeroInfo::Grade] = grade;
        return hero;
    };
    player.arenaEnemy.playerId = 77;
    player.arenaEnemy.level = 10;
    player.arenaEnemy.teams = {{entry(9001, 105, 12, 1), entry(0, 0, 0, 0), entry(9003, 102, 8, 0)},
                               {entry(9004, 103, 9, 0), entry(9002, 109, 14, 2)}};
}

TEST_F(Formation, AnOpponentsTeamsAreShownButNotEdited)
{
    signIn(squad);
    matchedOpponent(*ZPlayerManager::instance()->player);
    auto* team = ZHeroTeamUI::create(0, 1, 2);
    ASSERT_NE(team, nullptr) << "the opponent's formations could not be shown";
    main().removeCurShowNode();
    main().setViewVisiableState(HomeWidgets::info());
    main().showScreen(team, 0);
    player.app().step(3);
    ASSERT_EQ(team->pages().size(), 2u) << "an opponent of level 10 has two formations";
    ZHeroTeamNode& first = *team->page(0);
    EXPECT_EQ(first.heroAt(0), 9001);
    EXPECT_EQ(first.heroAt(1), 0) << "an entry of id 0 is an empty place";
    EXPECT_EQ(first.heroAt(2), 9003);
    ASSERT_NE(first.heroOf(0), nullptr);
    EXPECT_EQ(first.heroOf(0)->heroCode, 105);
    EXPECT_EQ(first.heroOf(0)->level, 12);
    EXPECT_TRUE(team->dragList()->getDragItemList().empty()) << "no cards to drop";
    EXPECT_EQ(support::findByName("teamRearrange"), nullptr);

    // A long press lifts nothing.
    const engine::Point on = placeCentre(0);
    player.app().press(on);
    player.app().step(40);
    player.app().release();
    player.app().step(2);
    EXPECT_EQ(first.heroAt(0), 9001);

    // A drag of exactly one page width lands the second page at home: it is the page shown at once.
    const float home = first.position().x;
    player.drag({620, 560}, {-20, 560});
    player.app().step(2);
    EXPECT_FLOAT_EQ(team->page(1)->position().x, home) << "the second page stands at home";
    EXPECT_EQ(team->page(1)->heroOf(1)->heroCode, 109);
    EXPECT_NE(team->leaderSkillName()->string(), "") << "the second page's leader shows its skill";
    player.shoot("formation-opponent");

    // Leaving saves nothing; the first team's missing leader does not hold the player, and the page shown, beyond
    // the player's one formation, is not left for the team strip.
    server.refuse({5, 7}, 9, "No arena save was expected.", 1);
    tapButton("teamBack");
    ASSERT_TRUE(stepUntil([&] { return main().curShowNode() != team; })) << "the screen never closed";
    EXPECT_FALSE(player.sees("No arena save was expected."));
    EXPECT_EQ(main().teamIndex, 0);
}

TEST_F(Formation, TheEndlessTeamTakesItsOwnHeroesWithWhatHpTheyHaveLeft)
{
    signIn([](Role& role) {
        squad(role);
        for (auto& hero : role.heroes)
            if (hero.code == 109 || hero.code == 105)
                hero.values[0] = 3; // grade 3: the challenge takes them
    });
    auto& me = *ZPlayerManager::instance()->player;
    // The challenge's records: the fox at 40 per cent fights, the panda waits at full HP, the lion is too weak.
    me.endlessHeroes.set(idOf(109), SPEndlessChall{idOf(109), 40});
    me.endlessHeroes.set(idOf(105), SPEndlessChall{idOf(105), 100});
    me.endlessHeroes.set(idOf(101), SPEndlessChall{idOf(101), 100});
    me.endlessFightList = {0, idOf(109), 0};
    auto* team = ZHeroTeamUI::create(0, 2, 1);
    ASSERT_NE(team, nullptr);
    main().removeCurShowNode();
    main().setViewVisiableState(HomeWidgets::info());
    main().showScreen(team, 0);
    player.app().step(3);
    EXPECT_EQ(firstPage().heroAt(1), idOf(109));
    EXPECT_NE(firstPage().hpBarAt(1), nullptr) << "a fighting hero shows its HP";
    const auto& cards = team->dragList()->getDragItemList();
    ASSERT_EQ(cards.size(), 1u) << "only the panda of the records above grade 2 is left to drop";
    EXPECT_EQ(dynamic_cast<ZHTUDragObject*>(cards.front())->heroId(), idOf(105));
    player.shoot("formation-endless");

    // The challenge's enemy team: made from its records, an entry of hero code 0 an empty place.
    std::vector<SPHeroInfo> enemies(3);
    enemies[0].heroCode = 110;
    enemies[0].level = 20;
    enemies[2].heroCode = 111;
    enemies[2].level = 22;
    me.endlessEnemies = enemies;
    auto* enemy = ZHeroTeamUI::create(0, 2, 2);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->page(0)->heroOf(0)->heroCode, 110);
    EXPECT_EQ(enemy->page(0)->heroOf(1), nullptr);
    EXPECT_EQ(enemy->page(0)->heroOf(2)->level, 22);
    EXPECT_EQ(enemy->page(0)->hpBarAt(0), nullptr) << "the enemy shows no HP of the player's";
}

TEST_F(Formation, ARefusedSaveShowsTheReasonAndStays)
{
    signIn(squad);
    openFormation();
    dropCard(109, 0);
    server.refuse({5, 3}, 9, "The formations are locked.", 1);
    tapButton("teamBack");
    ASSERT_TRUE(stepUntil([&] { return player.sees("The formations are locked."); }));
    player.wait(1); // the darkening ends; the screen stays
    ASSERT_NE(screen(), nullptr) << "a refused save must not leave as if saved";
    EXPECT_EQ(server.role(accountId)->formations.at(0).heroes[0], 0);
    player.shoot("formation-refused");
}

}
}
