// The guide's steps on the hub's own screens: after the first battle the guide points at the finished daily task,
// its claim, and the level-up popup, and then hands over to the hero centre.
#include "tests/journeys/hub/SignedIn.h"

#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "localserver/state/NewRole.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/guide/ZNGMStepNode.h"
#include "mainscene/guide/ZNewGuideManager.h"
#include "mainscene/levelup/ZPlayerUpGrade.h"
#include "mainscene/tips/ZNGBattleAngerTip.h"
#include "mainscene/tips/ZNGOpenModulePrompt.h"
#include "mainscene/tips/ZNGTaskTip.h"
#include "tests/support/engine/Screen.h"
#include <functional>

namespace hub {
namespace {

using localserver::Role;

ZNewGuideManager& guide()
{
    return *ZNewGuideManager::instance();
}

/// The guide played up to the first victory: the heroes of the draws and the recruit, the first team full and the
/// first stage won, which is what the server needs to resume the guide after the battle.
void pastFirstVictory(Role& role)
{
    role.heroes.push_back({.id = 0, .code = 105, .level = 1});
    role.heroes.push_back({.id = 0, .code = 109, .level = 1});
    role.dungeons.stars = {{localserver::kFirstStage, 3}, {10102, 0}};
    role.profile.guideStep = 36;
}

void fillTeam(Role& role)
{
    role.formations.at(0).heroes = {role.heroes[1].id, role.heroes[0].id, role.heroes[2].id};
}

class GuideTasks : public SignedIn {
protected:
    int storedStep()
    {
        const auto role = server.role(accountId);
        return role ? role->profile.guideStep : -1;
    }
    /// The middle of a control, where a player's finger lands. The overlay's hole is drawn as a clip over the
    /// controls below, so they are looked up in the scene rather than among the shown nodes.
    engine::Point middleOf(std::string_view name)
    {
        const engine::Node* control = support::findRunningBelow(*engine::Director::instance().runningScene(), name);
        EXPECT_NE(control, nullptr) << name;
        return control ? control->parent()->convertToWorldSpace(control->position()) : engine::Point{};
    }
    /// The first touch of a step with a prompt only takes the prompt away; then a second reaches the control.
    void tapThroughStep(std::string_view control)
    {
        const int step = guide().openStep;
        player.tapAt(middleOf(control)).wait(0.3);
        if (guide().openStep == step &&
            support::findRunningBelow(*engine::Director::instance().runningScene(), control))
            player.tapAt(middleOf(control)).wait(0.5);
    }
};

TEST_F(GuideTasks, AfterTheFirstBattleTheGuideLeadsThroughTheTaskClaimAndTheLevelUp)
{
    signIn(
        [](Role& role) {
            pastFirstVictory(role);
            role.profile.level = 1;
            role.profile.exp = 20;
            role.rewards.tasks = {{1, 3, 1}, {2, 0, 0}};
        },
        fillTeam);
    ASSERT_EQ(guide().openStep, 37) << "the guide did not resume at the task";
    player.wait(0.5).shoot("guide-task");
    // Outside the hole the go button of another control gets nothing.
    player.tapAt(middleOf("menuShop")).wait(0.3);
    tapThroughStep("taskDetail");
    ASSERT_TRUE(stepUntil([&] { return storedStep() == 37; }));
    ASSERT_NE(support::findByName("taskPrompt"), nullptr);
    EXPECT_EQ(guide().openStep, 38);
    player.shoot("guide-task-claim");

    tapThroughStep("taskReceive");
    ASSERT_TRUE(stepUntil([] { return ZPlayerUpGrade::shown() != nullptr; })) << "no level-up";
    player.wait(0.5);
    EXPECT_EQ(guide().openStep, 39);
    EXPECT_EQ(storedStep(), 38);
    player.shoot("guide-level-up");

    tapThroughStep("levelUpClose");
    EXPECT_EQ(ZPlayerUpGrade::shown(), nullptr);
    EXPECT_EQ(guide().openStep, 40) << "the guide did not go on to the hero centre";
    EXPECT_EQ(ZNGOpenModulePrompt::instance_, nullptr) << "a guide level-up offered a module";
    ASSERT_TRUE(stepUntil([&] { return storedStep() == 39; }));
}

TEST_F(GuideTasks, ARestartAfterTheClaimResumesAtTheLevelUpsEnd)
{
    signIn(
        [](Role& role) {
            pastFirstVictory(role);
            role.rewards.tasks.clear();
            role.profile.guideStep = 39;
        },
        fillTeam);
    EXPECT_EQ(guide().openStep, 40);
}

TEST_F(GuideTasks, AfterTheGuideALevelUpIntoAModuleOffersItsCard)
{
    signIn([](Role& role) {
        role.profile.level = 4;
        role.profile.exp = 0;
    });
    // Level 5 opens equipment.
    ZPlayerUpGrade::show(4, 5);
    player.wait(0.5);
    tapButton("levelUpClose");
    player.wait(0.5);
    ASSERT_NE(ZNGOpenModulePrompt::instance_, nullptr) << "no module card";
    EXPECT_EQ(ZNGOpenModulePrompt::instance_->type(), ZUtility::EZModuleOpenType::Equipment);
    EXPECT_EQ(guide().openStep, 74) << "the card's zoom did not open its step";
    player.shoot("module-card");
    player.tapAt(middleOf("moduleClose")).wait(0.3);
    EXPECT_EQ(ZNGOpenModulePrompt::instance_, nullptr);
    EXPECT_EQ(guide().openStep, 0);
}

TEST_F(GuideTasks, OnlyTheFirstCrossedModuleIsOfferedAndNeverOneOrFive)
{
    signIn();
    // Tables are those of the pack: modules 1 (level 3), 2 (5), 3 (8), 5 (15), 7 and 11 (12), 8 (10).
    struct Case {
        int from, to, module;
    };
    for (const Case& c : {Case{1, 2, 0}, Case{2, 3, 0}, Case{4, 5, 2}, Case{4, 9, 2}, Case{9, 12, 7}, Case{14, 15, 0},
                          Case{9, 10, 8}}) {
        EXPECT_EQ(ZPlayerUpGrade::offeredModule(c.from, c.to), c.module) << c.from << "->" << c.to;
    }
}

TEST_F(GuideTasks, AfterTheGuideAnEarlyTaskShowsItsTipAndAnyTouchClosesItAndGoesOn)
{
    signIn([](Role& role) { role.rewards.tasks = {{3, 1, 1}}; });
    ASSERT_NE(ZNGTaskTip::shown(), nullptr) << "no tip at the finished early task";
    EXPECT_EQ(ZNGTaskTip::shown()->type(), ZNGTaskTip::StripDone);
    player.wait(0.3).shoot("task-tip");
    tapButton("taskDetail");
    player.app().step(2);
    // The touch that closed the strip's tip reached the detail button, and the prompt shows its own tip.
    ASSERT_NE(support::findByName("taskPrompt"), nullptr);
    ASSERT_NE(ZNGTaskTip::shown(), nullptr);
    EXPECT_EQ(ZNGTaskTip::shown()->type(), ZNGTaskTip::Prompt);
}

TEST_F(GuideTasks, TheAngerTipClosesWhenATouchInsideEndsAndAtOnceOutside)
{
    signIn([](Role& role) { role.profile.level = 1; });
    // The second fighter's tip: its rectangle is that fighter's card, which lies over the arena's big button here.
    ZNGBattleAngerTip* tip = ZNGBattleAngerTip::show(ZNGBattleAngerTip::Place1);
    ASSERT_NE(tip, nullptr) << "the tip borrows guide row 56, which must have a finger";
    player.app().step(2);
    const engine::Point arena = middleOf("arena");
    ASSERT_TRUE(tip->rect().contains(arena));
    player.app().press(arena);
    player.app().step(2);
    EXPECT_EQ(ZNGBattleAngerTip::shown(), tip) << "a touch inside closes the tip only when it ends";
    player.app().release();
    player.app().step(2);
    EXPECT_EQ(ZNGBattleAngerTip::shown(), nullptr);
    // The touch went on to the button below as well, which tells that the arena is still closed.
    EXPECT_TRUE(stepUntil([&] { return player.sees("The arena: opens at level 12."); })) << "the button missed it";

    ASSERT_NE(ZNGBattleAngerTip::show(ZNGBattleAngerTip::Place0), nullptr);
    player.app().step(2);
    player.app().press({320, 900});
    player.app().step();
    EXPECT_EQ(ZNGBattleAngerTip::shown(), nullptr) << "a touch outside closes the tip at once";
    player.app().release();
}

TEST_F(GuideTasks, DuringTheGuideNoTaskTipShows)
{
    signIn([](Role& role) {
        role.profile.guideStep = 36;
        role.rewards.tasks = {{3, 1, 1}};
    });
    EXPECT_EQ(ZNGTaskTip::shown(), nullptr);
}

}
}
