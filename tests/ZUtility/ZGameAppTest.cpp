/*
 * Drives the launched app through support::Player, first to check launching and pausing, then to
 * check Player's own taps, failure reports and back key. Each test creates its Player first,
 * because that is what provides a running scene, then adds small nodes to the scene, lets time
 * pass, acts, and reads the counters the nodes keep.
 */
#include "engine/input/BackKey.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "platform/Device.h"
#include "tests/support/game/Player.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

using namespace engine;
using support::Player;

namespace {

// A captioned button that counts its taps.
class Button : public Node {
public:
    static Button* create(std::string name, std::string caption, Point at)
    {
        auto* button = make<Button>();
        button->setName(std::move(name));
        button->setContentSize({200, 80});
        button->setPosition(at);
        auto* label = Label::create(caption, "FZDHTJW.TTF", 28);
        label->setPosition(100, 40);
        button->addChild(label);
        button->registerTouch(0, true);
        return button;
    }
    // Only a touch that starts inside the button is claimed, and only a claimed touch reaches
    // onTouchEnded(), where it is counted.
    bool onTouchBegan(Touch& touch) override { return boundingBox().contains(touch.location); }
    void onTouchEnded(Touch&) override { ++taps; }

    int taps = 0;
};

// Claims every touch, wherever it lands.
class Cover : public Node {
public:
    bool onTouchBegan(Touch&) override { return true; }
};

class Shelf : public Node {
public:
    void onBack() { ++backs; }
    int backs = 0;
};

// Dereferences the running scene without a check, so a Player must exist before this is called.
Scene& running()
{
    return *Director::instance().runningScene();
}

TEST(GameApp, LaunchesIntoAScreenOfTheDesignSize)
{
    Player player("toolkit");
    auto& director = Director::instance();
    EXPECT_EQ(director.winSize(), Size(640, 960));
    EXPECT_DOUBLE_EQ(director.animationInterval(), 1.0 / 60);
    ASSERT_NE(director.runningScene(), nullptr);
    EXPECT_TRUE(director.runningScene()->isRunning());
    EXPECT_EQ(platform::device().deviceType(), "test-phone") << "the player's device stands in for a phone";
    player.shoot("launched");
}

TEST(GameApp, InTheBackgroundNoFrameRuns)
{
    Player player("toolkit");
    auto& director = Director::instance();
    player.leaveApp();
    // Read after leaving the app, so frames drawn before that do not matter.
    const unsigned long frames = director.frameCount();
    player.wait(1);
    EXPECT_EQ(director.frameCount(), frames);
    player.returnToApp().wait(1);
    // A second at 60 frames per second gives about 60 frames; asking for more than 50 leaves room
    // for the return itself.
    EXPECT_GT(director.frameCount(), frames + 50);
}

TEST(Player, TapsControlsByNameAndByCaption)
{
    Player player("toolkit");
    auto* ok = Button::create("ok", "Sign in", {220, 400});
    running().addChild(ok);
    player.wait(0.1);
    // The name belongs to the button and the caption to its label child, yet both taps must land
    // on the same button.
    player.tap("ok").tap("Sign in");
    EXPECT_EQ(ok->taps, 2);
    EXPECT_TRUE(player.sees("Sign in"));
    EXPECT_THAT(player.textOnScreen(), testing::ElementsAre("Sign in"));
}

TEST(Player, ACoveredControlDoesNotGetTheTap)
{
    Player player("toolkit");
    auto* ok = Button::create("ok", "Sign in", {220, 400});
    running().addChild(ok);
    auto* cover = make<Cover>();
    // The lower number puts the cover ahead of the button, which registered with 0, so the cover
    // claims the touch first.
    cover->registerTouch(-128, true);
    running().addChild(cover, 100);
    player.wait(0.1).tap("ok");
    EXPECT_EQ(ok->taps, 0);
}

TEST(Player, AControlThatIsNotOnScreenFailsTheTest)
{
    Player player("toolkit");
    auto* ok = Button::create("ok", "Sign in", {220, 400});
    ok->setVisible(false);
    running().addChild(ok);
    player.wait(0.1);
    // Player reports a failed tap as a non-fatal gtest failure. The macro catches it, and this
    // test passes only if the message contains the given text.
    EXPECT_NONFATAL_FAILURE(player.tap("ok"), "nothing named or reading \"ok\" is on screen");
    EXPECT_NONFATAL_FAILURE(player.tap(*ok), "is not on screen");
    EXPECT_EQ(ok->taps, 0);
}

TEST(Player, TheBackKeyGoesToTheScreen)
{
    Player player("toolkit");
    auto* shelf = make<Shelf>();
    running().addChild(shelf);
    BackKey::instance().add({shelf, &Shelf::onBack});
    player.back();
    EXPECT_EQ(shelf->backs, 1);
}

}
