// A battle taken from the stage list with two teams: the first team falls, the second jumps in and fights the
// same enemy wave on, and the battle left through the menu is lost; OK goes back to the stage list.
#include "tests/journeys/battle/BattleJourney.h"

#include "ZBattle/ZBattleLayer.h"
#include "ZBattle/overlays/ZBattleOverlays.h"
#include "ZBattle/result/ZBattleFailed.h"
#include "ZBattle/views/ZBattleRole.h"
#include "ZBattle/views/ZBattleRoleInfo.h"
#include "ZData/ZBattle/ZBattleManager.h"
#include "ZData/ZBattle/ZBattleUnit.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZFB/ZFBChooseUI.h"
#include "ZFB/ZFBPointUI.h"
#include "ZFB/ZFBStory.h"
#include "ZFB/ZStartBattleUI.h"
#include "mainscene/ZMainScene.h"
#include "tests/support/engine/Screen.h"

#include <algorithm>
#include <array>

namespace battle_journey {

class TeamChange : public BattleJourney {
protected:
    template <class Screen>
    Screen* waitFor()
    {
        EXPECT_TRUE(stepUntil([&] { return dynamic_cast<Screen*>(main().curShowNode()) != nullptr; }))
            << "the screen never came";
        player.app().stepSeconds(1.5); // the slides and the darkening end
        return dynamic_cast<Screen*>(main().curShowNode());
    }

    /// The chapter's story types itself out on the first visit; once it shows the chapter open, a tap closes it.
    void closeStory()
    {
        auto story = [] { return dynamic_cast<ZFBStoryDescribe*>(support::findByName("story")); };
        ASSERT_TRUE(stepUntil([&] { return story() && story()->mayClose(); }, std::chrono::seconds(30)));
        player.tapAt({320, 480});
        player.app().stepSeconds(ZFBStoryDescribe::kFadeSeconds + 0.2);
    }

    std::array<int64_t, 6> heroIds{};
};

TEST_F(TeamChange, TheFirstTeamFallsTheSecondJumpsInAndTheMenuLeadsBackToTheStageList)
{
    signIn(
        [](localserver::Role& role) {
            role.profile.level = 12; // two formation rows
            role.profile.stamina = 60;
            // No battle friends on offer: the stage goes straight to the start screen.
            role.social.battleFriends.clear();
            role.social.fixedBattleFriends.clear();
            for (const int code : {109, 105, 101, 102, 103})
                role.heroes.push_back({.id = 0, .code = code, .level = 10});
            // Past the two training stages, whose one golem falls too soon, to three waves of three.
            role.dungeons.stars.push_back({10101, 3});
            role.dungeons.stars.push_back({10102, 3});
            role.dungeons.stars.push_back({10103, 0});
        },
        [this](localserver::Role& role) {
            for (size_t i = 0; i < heroIds.size(); ++i)
                heroIds[i] = role.heroes.at(i).id;
            role.formations.resize(std::max<size_t>(role.formations.size(), 2));
            role.formations.at(0).heroes = {heroIds[0], heroIds[1], heroIds[2]};
            role.formations.at(1).heroes = {heroIds[3], heroIds[4], heroIds[5]};
        });
    ASSERT_EQ(ZPlayerManager::instance()->player->formationCount, 2);

    // The road to the battle: the chapter map, the first chapter's stages, the start screen.
    tapButton("adventure");
    ASSERT_NE(waitFor<ZFBPointUI>(), nullptr);
    tapButton("chapter101");
    ASSERT_NE(waitFor<ZFBChooseUI>(), nullptr);
    closeStory();
    // Without battle friends on offer the stage goes straight to the start screen.
    tapButton("stage10103");
    ASSERT_NE(waitFor<ZStartBattleUI>(), nullptr);
    tapButton("start");
    ASSERT_TRUE(stepUntil([] { return ZBattleLayer::current() != nullptr; })) << "the battle never started";
    ASSERT_TRUE(waitForPlayerTurn()) << "the player's turn never came";
    ASSERT_EQ(ZBattleManager::instance()->myWaves.size(), 2u) << "both formation rows became teams";
    for (int pos = 0; pos < 3; ++pos)
        EXPECT_EQ(card(pos).battleUnit()->unitId, heroIds[static_cast<size_t>(pos)]);

    // The first team comes in worn out: the enemy's first blows fell it while automatic play runs.
    for (int pos = 0; pos < 3; ++pos) {
        card(pos).battleUnit()->setCurHp(1);
        card(pos).refreshBattleUnitProperty();
    }
    tapButton("battleAutoButton");
    const int wave = battle()->waveNum();
    bool knockOutSeen = false;
    ASSERT_TRUE(stepUntil(
        [&] {
            const auto& children = battle()->children();
            const bool knockOut = std::ranges::any_of(
                children, [](const auto& child) { return dynamic_cast<ZBattleNumComplete*>(child.get()); });
            if (!knockOutSeen && battle()->teamIndex() == 0 && knockOut) {
                player.app().step(20);
                knockOutSeen = true;
                shoot("team-fallen");
            }
            return battle()->teamIndex() == 1 || battle()->ended();
        },
        std::chrono::seconds(90)))
        << "the first team never fell";
    ASSERT_FALSE(battle()->ended()) << "the battle ended instead of bringing in the second team";
    EXPECT_EQ(battle()->waveNum(), wave) << "the enemy wave stays";

    // The second team jumps in: figures and cards show it at full health.
    for (int pos = 0; pos < 3; ++pos) {
        const ZBattleUnit* unit = card(pos).battleUnit();
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->unitId, heroIds[static_cast<size_t>(pos) + 3]);
        EXPECT_EQ(battle()->role(pos)->battleUnit(), unit);
        EXPECT_EQ(unit->curHp, unit->getHp()) << "the new team starts fresh";
    }
    // After the jumps and the first strike a new round begins with the new team on the field.
    const int roundAtChange = battle()->roundCounter();
    ASSERT_TRUE(stepUntil([&] { return battle()->roundCounter() > roundAtChange || battle()->ended(); },
                          std::chrono::seconds(30)))
        << "the second team never took the field";
    for (int pos = 0; pos < 3; ++pos)
        EXPECT_TRUE(battle()->role(pos)->isVisible());
    player.app().step(30);
    shoot("second-team");

    // Back to manual play, then away through the menu: a lost battle, and OK returns to the stage list.
    if (const engine::Node* manual = support::findByName("battleManualButton"); manual && support::isShown(*manual))
        tapButton("battleManualButton");
    ASSERT_TRUE(waitForPlayerTurn());
    tapButton("battleMenuButton");
    player.app().step(5);
    tapButton("battleMenuLeave");
    player.app().step(5);
    tapButton("promptOk");
    ASSERT_TRUE(waitForResult(10)) << "leaving never showed the result";
    ASSERT_NE(dynamic_cast<ZBattleFailed*>(battle()->resultNode()), nullptr) << "leaving counts as lost";
    player.app().step(60);
    tapButton("failedOk");
    auto* list = waitFor<ZFBChooseUI>();
    ASSERT_NE(list, nullptr) << "OK did not go back to the stage list";
    EXPECT_EQ(ZBattleLayer::current(), nullptr);
    shoot("stage-list-after-defeat");
}

}
