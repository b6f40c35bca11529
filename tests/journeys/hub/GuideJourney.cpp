// A new player meets the guide on the home view: a prompt to tap away, a finger on the shop button, every other
// control blocked until the shop button is pressed; and the server remembers how far the player got.
#include "tests/journeys/hub/SignedIn.h"

#include "ZData/format/ZByteBuffer.h"
#include "ZData/rows/ZGuideRows.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "localserver/pushes/Push.h"
#include "localserver/state/NewRole.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/guide/ZNGMStepNode.h"
#include "mainscene/guide/ZNewGuideManager.h"
#include "tests/support/engine/Screen.h"

namespace hub {
namespace {

using localserver::Role;

ZNewGuideManager& guide()
{
    return *ZNewGuideManager::instance();
}

ZNGMStepNode* overlay()
{
    auto* scene = engine::Director::instance().runningScene();
    return scene ? dynamic_cast<ZNGMStepNode*>(scene->getChildByTag(ZNewGuideManager::kOverlayTag)) : nullptr;
}

void atStep(int step, Role& role)
{
    role.profile.guideStep = step;
}

class Guide : public SignedIn {
protected:
    int storedStep()
    {
        const auto role = server.role(accountId);
        return role ? role->profile.guideStep : -1;
    }
    /// The middle of a home-view control, where a player's finger lands.
    engine::Point middleOf(std::string_view name)
    {
        const engine::Node* control = support::findByName(name);
        EXPECT_NE(control, nullptr) << name;
        return control ? control->parent()->convertToWorldSpace(control->position()) : engine::Point{};
    }
};

/// A phone taller than 2:3, whose fitted screen has border bars above and below the design area.
class GuideOnATallScreen : public SignedIn {
protected:
    GuideOnATallScreen() : SignedIn(support::Player::Options{.area = "hub", .app = {.frame = {1080, 2340}}}) {}
};

TEST_F(GuideOnATallScreen, TheTapToContinueStaysUnderThePromptCard)
{
    signIn([](Role& role) { atStep(0, role); });
    ASSERT_NE(overlay(), nullptr);
    const engine::Node* more = overlay()->promptAnimation();
    ASSERT_NE(more, nullptr);
    const engine::Size screen = engine::Director::instance().winSize();
    ASSERT_GT(screen.height, 1300) << "the screen was fitted as 2:3";
    // The card stands on the screen's centre, and its animation with it, as on a 2:3 screen.
    const engine::Point at = more->parent()->convertToWorldSpace(more->position());
    EXPECT_NEAR(at.x, screen.width / 2, 0.5);
    EXPECT_NEAR(at.y, screen.height / 2, 0.5) << "the caption left the card for the task strip";
    player.wait(0.5).shoot("guide-prompt-tall");
}

TEST_F(Guide, ANewPlayerTapsThePromptAwayAndOnlyTheShopButtonGetsThrough)
{
    signIn([](Role& role) { atStep(0, role); });
    ASSERT_EQ(guide().openStep, 1);
    ASSERT_NE(overlay(), nullptr);
    ASSERT_NE(overlay()->promptLayer(), nullptr);
    EXPECT_FALSE(overlay()->fingerLayer()->isVisible());
    player.wait(0.5).shoot("guide-prompt");

    // The first touch, even on the shop button, only takes the prompt away.
    player.tapAt(middleOf("menuShop")).wait(0.2);
    EXPECT_EQ(overlay()->promptLayer(), nullptr);
    EXPECT_TRUE(overlay()->fingerLayer()->isVisible());
    EXPECT_EQ(guide().openStep, 1);
    player.wait(0.5).shoot("guide-finger");

    // Outside the hole nothing happens: the hero button is covered.
    player.tapAt(middleOf("menuHeroes")).wait(0.5);
    EXPECT_EQ(guide().openStep, 1);
    EXPECT_EQ(guide().lastStep, 0);

    // Inside the hole the shop button gets the touch and closes the step, which the server stores.
    player.tapAt(middleOf("menuShop"));
    ASSERT_TRUE(stepUntil([&] { return storedStep() == 1; })) << "the server never heard of step 1";
    EXPECT_EQ(guide().lastStep, 1);
    // The shop opens and its draw page shows the next step.
    ASSERT_TRUE(stepUntil([&] { return guide().openStep == 2; }));
    EXPECT_NE(overlay(), nullptr);
}

TEST_F(Guide, AStepWithoutItsRowLetsEveryTouchThrough)
{
    signIn();
    // The design data lost the guide's rows (an old update, say): a step of the running guide opens without one.
    ZStaticTableManager::instance()->getTable(tableNumber(ZNewGuideTable::kTableId))->reset();
    player.app().contentLog().expect("guide step", "12");
    guide().showStep(12, false);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_TRUE(overlay()->children().empty()) << "no finger and no prompt without the row";
    // The touch is not swallowed: the hero button below opens the hero centre, and the step stays open.
    player.tapAt(middleOf("menuHeroes"));
    EXPECT_TRUE(stepUntil([&] { return main().curShowNode() != nullptr; })) << "the overlay swallowed the touch";
    EXPECT_EQ(guide().openStep, 12);
}

TEST_F(Guide, AModuleStepEndsAtAnyTouchAndTheTouchGoesOn)
{
    signIn();
    EXPECT_EQ(guide().lastStep, localserver::kGuideFinished) << "the login pushes carry the stored step";
    ASSERT_EQ(guide().openStep, 0);

    // A second step asked for while one is open is dropped, not queued.
    guide().showStep(74, false);
    guide().showStep(75, false);
    EXPECT_EQ(guide().openStep, 74);
    player.app().step(2);

    // Its hole is the whole screen: the touch closes the step, is reported, and reaches the home button below.
    player.tapAt(middleOf("menuHome"));
    EXPECT_EQ(guide().openStep, 0);
    EXPECT_EQ(guide().lastStep, 74);
    ASSERT_TRUE(stepUntil([&] { return storedStep() == 74; }));
    EXPECT_EQ(overlay(), nullptr);
    player.app().step(2);
    guide().showStep(75, false);
    EXPECT_EQ(guide().openStep, 75) << "the dropped request never comes back on its own, but a new one opens";
}

TEST_F(Guide, TheServersStepArrivingWhileAStepIsOpenLeavesTheStepOpen)
{
    signIn([](Role& role) { atStep(0, role); });
    ASSERT_EQ(guide().openStep, 1);
    // Past the guide's end the server tells the stored step as it stands.
    changeAndPush([](Role& role) { atStep(80, role); }, localserver::push::kGuideStep);
    ASSERT_TRUE(stepUntil([&] { return guide().lastStep == 80; }));
    EXPECT_EQ(guide().openStep, 1);
    guide().closeCurStep();
    EXPECT_EQ(guide().lastStep, 1);
    guide().closeCurStep();
    EXPECT_EQ(guide().lastStep, 1) << "closing with no open step changes nothing";
}

TEST_F(Guide, AKickOffWithAStepOpenLeavesTheGuideFreeAndTheNextLoginOpensTheStepAgain)
{
    signIn([](Role& role) { atStep(0, role); });
    ASSERT_EQ(guide().openStep, 1);
    ASSERT_TRUE(server.send(accountId, {3, 16}, ""));
    ASSERT_TRUE(stepUntil([] { return support::findByName("promptOk") != nullptr; }));
    tapButton("promptOk");
    ASSERT_TRUE(stepUntil([] { return ZMainScene::getMainScene() == nullptr; })) << "the kick-off never left home";
    player.app().step(2);
    EXPECT_EQ(guide().openStep, 0) << "the step died with its scene";
    EXPECT_EQ(guide().stepNode(), nullptr);
    EXPECT_EQ(guide().lastStep, 0);
    EXPECT_EQ(storedStep(), 0) << "an unfinished step is not reported";

    logIn();
    ASSERT_TRUE(stepUntil([] { return guide().openStep == 1 && overlay(); })) << "the guide was locked out";
}

}
}
