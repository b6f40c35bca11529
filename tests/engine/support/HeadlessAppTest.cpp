/*
 * Drives a whole app without a window: taps, drags, typing, time and screenshots go through
 * HeadlessApp, and the tests look at what reached the nodes. The fixture starts a scene and runs
 * one frame before each test. Button and Cover are small touch targets for checking that input
 * lands where it should and stops where it is covered. Helper functions find nodes by text, tag or
 * name as they appear on screen, and a log of missing content turns misses nobody expected into
 * test failures.
 */
#include "tests/support/engine/HeadlessApp.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/render/ClippingRect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/widget/EditBox.h"
#include "tests/support/engine/Screen.h"

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

using namespace engine;
using support::HeadlessApp;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A square button that counts the taps that begin and end on it.
class Button : public Node {
public:
    static Button* create(Point at, int priority = 0)
    {
        auto* button = make<Button>();
        button->setContentSize({100, 100});
        button->setPosition(at);
        // Swallowing matters only for touches the button claims; those beside it are declined in
        // onTouchBegan and pass on.
        button->registerTouch(priority, true);
        return button;
    }
    bool onTouchBegan(Touch& touch) override { return isShownAt(touch.location); }
    void onTouchMoved(Touch& touch) override { moves.push_back(touch.delta()); }
    void onTouchEnded(Touch& touch) override
    {
        // A finger that slid off before lifting does not count as a tap, although the button still
        // gets the end of the touch.
        if (isShownAt(touch.location))
            ++taps;
    }

    int taps = 0;
    std::vector<Point> moves;

private:
    // The bounding box is in the parent's coordinates, so the world point is converted to those
    // and not to the button's own. The button therefore needs a parent whenever a touch can reach
    // it.
    bool isShownAt(Point world) const { return boundingBox().contains(parent()->convertToNodeSpace(world)); }
};

// Swallows every touch: a popup's dark cover.
class Cover : public Node {
public:
    bool onTouchBegan(Touch&) override { return true; }
};

class Headless : public testing::Test {
protected:
    Headless()
    {
        scene = Scene::create();
        app.director().runWithScene(scene);
        app.step();
    }

    // Declared before scene, so it is built first and destroyed last: the scene reference is
    // dropped while the app still stands.
    HeadlessApp app;
    Ref<Scene> scene;
};

TEST_F(Headless, ATapReachesTheControlAtItsPlaceOnScreen)
{
    auto* button = Button::create({200, 300});
    scene->addChild(button);
    app.tap(support::screenCentre(*button));
    // The button is 100 wide and placed at x 200, so x 400 is well beside it and must not add a
    // tap.
    app.tap({400, 300});
    EXPECT_EQ(button->taps, 1);
}

TEST_F(Headless, ACoveredControlDoesNotGetTheTap)
{
    auto* button = Button::create({200, 300});
    scene->addChild(button);
    auto* cover = make<Cover>();
    // Priority -10 is asked before the button's 0. That blocks the tap; the z order of 10 only
    // decides what is drawn on top.
    cover->registerTouch(-10, true);
    scene->addChild(cover, 10);
    app.tap(support::screenCentre(*button));
    EXPECT_EQ(button->taps, 0);
}

TEST_F(Headless, ADragMovesOnceAFrameAlongTheLine)
{
    auto* button = Button::create({100, 100});
    scene->addChild(button);
    const unsigned long before = app.director().frameCount();
    app.drag({100, 100}, {100, 140}, 4);
    // The 40 units are split evenly over four moves, 10 each.
    EXPECT_THAT(button->moves, ElementsAre(Point(0, 10), Point(0, 10), Point(0, 10), Point(0, 10)));
    // One frame for the press, four for the moves and one for the release.
    EXPECT_EQ(app.director().frameCount() - before, 6u) << "after the press, each move and the release";
    EXPECT_FALSE(app.fingerDown());
}

TEST_F(Headless, TheClockMovesOnlyWithTheFrames)
{
    const int64_t start = wallClockMs();
    // One frame of 1/60 s is 16.67 ms, which the clock shows as 16 whole milliseconds.
    EXPECT_EQ(start, support::kStartOfTime + 16) << "the fixture ran one frame";
    int fired = 0;
    scene->scheduleTimer(
        "second", [&](float) { ++fired; }, 1.0f);
    app.step(59);
    EXPECT_EQ(fired, 0);
    app.step();
    EXPECT_EQ(fired, 1);
    // The clock has gone from 16 to 1016 ms after 61 frames in all, so cut-off fractions do not
    // add up from frame to frame.
    EXPECT_EQ(wallClockMs() - start, 1000);
    EXPECT_FLOAT_EQ(app.director().frameTime(), 1.0f / 60);

    // In the background time passes and no frame runs.
    app.director().stopAnimation();
    const unsigned long frames = app.director().frameCount();
    app.stepSeconds(2);
    EXPECT_EQ(app.director().frameCount(), frames);
    // The 1000 ms of frames plus 2000 ms in the background; the timer stays at one firing, since
    // only frames drive it.
    EXPECT_EQ(wallClockMs() - start, 3000);
    EXPECT_EQ(fired, 1);
    app.director().startAnimation();
    // Moves the wall clock alone by 60000 ms, from 3000 to 63000, without stepping.
    app.advanceWallClock(60000);
    EXPECT_EQ(wallClockMs() - start, 63000);
}

TEST_F(Headless, FindsWhatAPersonSees)
{
    auto* panel = Node::create();
    panel->setName("panel");
    scene->addChild(panel);
    auto* title = Label::create("Heroes", "FZDHTJW.TTF", 30);
    title->setPosition(320, 900);
    panel->addChild(title);
    auto* hidden = Label::create("Secret", "FZDHTJW.TTF", 30);
    // The first of four ways to be out of sight: invisible, fully transparent, outside the 640
    // wide screen, and cut off by a clipping parent.
    hidden->setVisible(false);
    panel->addChild(hidden);
    auto* faded = Label::create("Faded", "FZDHTJW.TTF", 30);
    faded->setOpacity(0);
    panel->addChild(faded);
    auto* offScreen = Label::create("Far away", "FZDHTJW.TTF", 30);
    offScreen->setPosition(2000, 300);
    panel->addChild(offScreen);
    auto* list = ClippingRect::create({200, 100});
    list->setPosition(0, 0);
    scene->addChild(list);
    auto* inList = Label::create("In the list", "FZDHTJW.TTF", 20);
    inList->setPosition(100, 50);
    list->addChild(inList);
    auto* scrolledAway = Label::create("Scrolled away", "FZDHTJW.TTF", 20);
    // The list shows 100 units of height, so a label at 400 lies outside the clip although it is
    // well within the screen.
    scrolledAway->setPosition(100, 400);
    list->addChild(scrolledAway);
    auto* below = Label::create("Heroes", "FZDHTJW.TTF", 20);
    below->setTag(7);
    // At z -1 it is drawn beneath the panel, which makes the panel's label the topmost of the two
    // with the same text.
    scene->addChild(below, -1);
    app.step();

    EXPECT_THAT(support::textOnScreen(), ElementsAre("Heroes", "Heroes", "In the list"));
    EXPECT_EQ(support::findByText("Heroes"), title) << "the topmost of two";
    EXPECT_EQ(support::findByTag(7), below);
    EXPECT_EQ(support::findByName("panel"), panel);
    EXPECT_EQ(support::findByText("Secret"), nullptr);
    EXPECT_EQ(support::findByText("Scrolled away"), nullptr);
    EXPECT_EQ(support::findByName("nothing"), nullptr);
    // Hiding the parent hides its title too, so the search now falls through to the lower label.
    panel->setVisible(false);
    EXPECT_EQ(support::findByText("Heroes"), below);
    EXPECT_EQ(support::findByName("panel"), nullptr);
}

TEST_F(Headless, TypingGoesToTheFocusedField)
{
    auto* box = EditBox::create({300, 60}, nullptr);
    box->setFont("FZDHTJW.TTF", 24);
    box->setPosition(320, 480);
    scene->addChild(box);
    app.step();
    app.tap(support::screenCentre(*box));
    ASSERT_TRUE(box->isEditing());
    app.type("hero");
    // Three bytes that form a single UTF-8 character. The two backspaces take this character and
    // the "o", leaving "her"; deleting by bytes would leave a broken rest.
    app.type("\xE8\x8B\xB1");
    app.backspace(2);
    EXPECT_EQ(box->text(), "her");
    app.pressReturn();
    EXPECT_FALSE(box->isEditing());
    // Return ended the editing, so this key has no field to go to and the text stays as it was.
    app.type("x");
    EXPECT_EQ(box->text(), "her");
}

TEST_F(Headless, ScreenshotsLandInTheirArea)
{
    // As large as the design and centred on it, so whichever pixel is read has this colour.
    auto* backdrop = Sprite::createSolid({0, 200, 0}, 255, {640, 960});
    backdrop->setPosition(320, 480);
    scene->addChild(backdrop);
    app.step();
    const auto path = app.shoot("support", "green");
    EXPECT_EQ(path, std::filesystem::path(SHOTS_DIR) / "support" / "green.png");
    // Reads the file back from disk, which proves that a valid picture was written and not just a
    // path returned. The surface belongs to the caller and is freed below.
    SDL_Surface* picture = IMG_Load(path.c_str());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->w, 640);
    EXPECT_EQ(picture->h, 960);
    SDL_FreeSurface(picture);
    // Red, green, blue and alpha, one byte each from the top: 200 is C8 and full alpha is FF.
    EXPECT_EQ(app.screen().pixel(320, 480), 0x00C800FFu);
}

TEST(MissingContent, AMissThatWasNotExpectedFailsTheTest)
{
    // The log lives only inside the block, so the failure has to come up before it is gone, while
    // the macro still catches it as expected.
    EXPECT_NONFATAL_FAILURE(
        {
            support::MissingContentLog log;
            logMissing("frame", "btnNone.png");
        },
        "unexpected missing frame: btnNone.png");
}

TEST(MissingContent, AnExpectedMissPasses)
{
    support::MissingContentLog log;
    // Kind and name both have to be announced before the miss happens.
    log.expect("frame", "btnNone.png");
    logMissing("frame", "btnNone.png");
    // An ordinary error must not end up among the misses, so the list below holds one entry.
    logError("not a miss");
    EXPECT_THAT(log.misses(), ElementsAre("missing frame: btnNone.png"));
    EXPECT_THAT(log.unexpected(), IsEmpty());
}

TEST_F(Headless, TheEnginesOwnMissesAreCaught)
{
    // The fixture's app has a log of its own; without this line the miss below would fail the
    // test.
    app.contentLog().expect("frame", "noSuchFrame.png");
    EXPECT_EQ(Sprite::createWithFrameName("noSuchFrame.png"), nullptr);
    EXPECT_TRUE(app.contentLog().saw("frame", "noSuchFrame.png"));
    // The check is called inside the block so that the macro catches its failure; reported only
    // later, the same miss would fail the test.
    EXPECT_NONFATAL_FAILURE(
        {
            Sprite::createWithFrameName("otherFrame.png");
            app.contentLog().check();
        },
        "unexpected missing");
}

}
