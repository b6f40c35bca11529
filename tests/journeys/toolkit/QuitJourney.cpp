// Quitting: the prompt opens over the game and is cancelled, after which every touch works again; opened again and
// confirmed, the game ends and shuts down cleanly. Once with a control of its own below the prompt, and once from
// the home view, where the back key opens it.
#include "tests/journeys/hub/SignedIn.h"

#include "ZUtility/dialogs/exit/ZExitGamePrompt.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "mainscene/ZMainScene.h"
#include "shop/view/ZShopView.h"
#include "tests/support/engine/Screen.h"
#include "tests/support/game/Player.h"

#include <gtest/gtest.h>

namespace {

/// A control of the screen below the prompt, which counts its taps.
class ScreenButton : public engine::Node {
public:
    ScreenButton()
    {
        setContentSize({200, 80});
        setPosition({220, 100});
        registerTouch(-128, true);
    }
    ~ScreenButton() override { unregisterTouch(); }
    bool onTouchBegan(engine::Touch& touch) override { return boundingBox().contains(touch.location); }
    void onTouchEnded(engine::Touch&) override { ++taps; }
    int taps = 0;
};

void tapButton(support::Player& player, std::string_view name)
{
    const engine::Node* node = support::findByName(name);
    ASSERT_NE(node, nullptr) << name;
    player.tapAt(node->convertToWorldSpace({0, 0}));
}

TEST(QuitJourney, CancellingGivesTheGameBackAndConfirmingEndsIt)
{
    auto player = std::make_unique<support::Player>("toolkit");
    auto& director = engine::Director::instance();
    auto* below = engine::make<ScreenButton>();
    director.runningScene()->addChild(below);
    const engine::Point onButton{320, 140};

    // The back key of the main scene opens it.
    ZExitGamePrompt::create(nullptr);
    player->wait(0.1);
    EXPECT_TRUE(player->sees("Leave the game?"));
    player->tapAt(onButton);
    EXPECT_EQ(below->taps, 0);
    player->shoot("journey-quit-prompt");
    tapButton(*player, "exitCancel");
    EXPECT_FALSE(player->sees("Leave the game?"));
    player->tapAt(onButton).tapAt(onButton);
    EXPECT_EQ(below->taps, 2) << "input works again";

    ZExitGamePrompt::create(nullptr);
    player->wait(0.1);
    tapButton(*player, "exitOk");
    EXPECT_TRUE(director.hasEnded());
    // The host stops running frames and deletes the application, which shuts every manager down in order.
    player.reset();
    EXPECT_EQ(ZExitGamePrompt::existing(), nullptr);
}

class QuitFromHome : public hub::SignedIn {
protected:
    QuitFromHome() : SignedIn("toolkit") {}
};

TEST_F(QuitFromHome, TheBackKeyAsksCancelGivesTheHomeViewBackAndConfirmingEndsTheGame)
{
    signIn();
    player.back();
    player.wait(0.1);
    ASSERT_TRUE(player.sees("Leave the game?")) << "the back key did not ask";
    player.shoot("journey-quit-from-home");
    // The prompt takes every touch: the shop button below it does nothing.
    tapButton("menuShop");
    player.wait(0.5);
    EXPECT_EQ(dynamic_cast<ZShopView*>(main().curShowNode()), nullptr) << "a touch went through the prompt";
    tapButton("exitCancel");
    player.wait(0.1);
    EXPECT_FALSE(player.sees("Leave the game?"));
    EXPECT_EQ(ZExitGamePrompt::existing(), nullptr);
    tapButton("menuShop");
    EXPECT_TRUE(stepUntil([&] { return dynamic_cast<ZShopView*>(main().curShowNode()) != nullptr; }))
        << "the home view took no touch after the prompt was cancelled";

    player.back();
    player.wait(0.1);
    ASSERT_TRUE(player.sees("Leave the game?")) << "the back key did not ask again";
    tapButton("exitOk");
    EXPECT_TRUE(engine::Director::instance().hasEnded());
}

}
