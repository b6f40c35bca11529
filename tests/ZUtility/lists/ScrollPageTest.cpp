// The scroll page through the real touch dispatcher: grid placement, taps, drags, flings, overscroll, the guide's
// lock, the slides, and a list replaced while a row is pressed.
#include "ZUtility/lists/ZScrollPage.h"
#include "ZUtility/ui/ZTouchPriority.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "engine/render/Sprite.h"
#include "tests/ZUtility/ToolkitFixture.h"
#include "tests/ZUtility/lists/ListFixture.h"

#include <gmock/gmock.h>

namespace toolkittest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr engine::Point kCentre{320, 480};
constexpr engine::Size kView{400, 300};
constexpr engine::Size kRowSize{400, 100};

class ScrollPages : public ToolkitTest {
protected:
    ZScrollPage* makePage(int rows, engine::Size view = kView, engine::Size item = kRowSize)
    {
        page = ZScrollPage::create(ZScrollPage::Vertical, view, item);
        page->setPosition(kCentre);
        page->addItemList(newRows(rows, "row"));
        scene->addChild(page);
        return page;
    }

    std::vector<ZScrollItem*> newRows(int count, const std::string& prefix)
    {
        std::vector<ZScrollItem*> rows;
        for (int i = 0; i < count; ++i)
            rows.push_back(TestRow::create(prefix + std::to_string(i), events));
        return rows;
    }

    /// A catcher below the page, for the touches that the page leaves alone.
    Catcher* catcher()
    {
        auto* below = engine::make<Catcher>();
        below->registerTouch(0, true);
        scene->addChild(below);
        return below;
    }

    /// Where row `index` of a one-column page shows while the list is at its start.
    static engine::Point rowOnScreen(int index) { return kCentre + engine::Point(0, 100 - 100.0f * index); }
    float offset() const { return page->container()->position().y; }

    Events events = newEvents();
    engine::Ref<ZScrollPage> page;
};

struct Placement {
    const char* what;
    engine::Size view;
    engine::Size item;
    int rows;
    std::vector<engine::Point> expected; ///< The first rows' places.
    float contentHeight;
    bool bar;
};

TEST_F(ScrollPages, RowsFillGridLinesFromTheLeftAndTheContentGrowsByLines)
{
    const Placement cases[] = {
        {"grid", {400, 300}, {100, 100}, 10, {{-150, 100}, {-50, 100}, {50, 100}, {150, 100}, {-150, 0}}, 300, false},
        {"column", {400, 300}, {400, 100}, 5, {{0, 100}, {0, 0}, {0, -100}}, 500, true},
        {"narrow rows", {400, 300}, {300, 60}, 3, {{-50, 120}, {-50, 60}, {-50, 0}}, 180, false},
        // A row wider than the view leaves the first grid line blank.
        {"too wide", {400, 300}, {450, 100}, 2, {{25, 0}, {25, -100}}, 300, false},
        {"empty", {400, 300}, {400, 100}, 0, {}, 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        makePage(c.rows, c.view, c.item);
        const auto rows = page->rows();
        ASSERT_EQ(rows.size(), static_cast<size_t>(c.rows));
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(rows[i]->position(), c.expected[i]) << i;
            EXPECT_EQ(rows[i]->homePosition, c.expected[i]) << i;
        }
        EXPECT_FLOAT_EQ(page->scrollContentSize().height, c.contentHeight);
        EXPECT_EQ(page->scrollBar() != nullptr, c.bar);
        if (c.bar) {
            EXPECT_EQ(page->scrollBar()->parent(), page.get());
            EXPECT_FALSE(page->scrollBar()->isVisible());
        }
        page->removeFromParent();
    }
}

TEST_F(ScrollPages, AQuickTapShowsThePressForThreeFramesThenClicks)
{
    makePage(10);
    Catcher* below = catcher();
    app.press(rowOnScreen(1));
    app.release();
    EXPECT_THAT(*events, ElementsAre("before row1"));
    app.step(2);
    EXPECT_THAT(*events, ElementsAre("before row1"));
    // A second touch during the countdown is left to the handlers below the page.
    app.press(rowOnScreen(2));
    app.release();
    EXPECT_EQ(below->began, 1);
    app.step();
    EXPECT_THAT(*events, ElementsAre("before row1", "after row1", "click row1"));
    app.step(5);
    EXPECT_EQ(events->size(), 3u);
}

TEST_F(ScrollPages, HoldingStillShowsThePressAndReleasingClicksAtOnce)
{
    makePage(10);
    app.press(rowOnScreen(2));
    app.step();
    EXPECT_THAT(*events, ElementsAre("before row2"));
    EXPECT_EQ(page->touchState(), 1);
    app.release();
    EXPECT_THAT(*events, ElementsAre("before row2", "after row2", "click row2"));
}

TEST_F(ScrollPages, TravelOfTenPointsDoesNotDragAndTheFirstDragStepCountsItsMoveTwice)
{
    makePage(10);
    app.press(rowOnScreen(1));
    app.step();
    app.moveTo(rowOnScreen(1) - engine::Point(0, 5));
    app.moveTo(rowOnScreen(1) - engine::Point(0, 10));
    EXPECT_EQ(page->touchState(), 1);
    EXPECT_FLOAT_EQ(offset(), 0);
    app.moveTo(rowOnScreen(1) - engine::Point(0, 15));
    EXPECT_EQ(page->touchState(), 2);
    // The content catches up with the 15 points since the press, and the step adds this move's 5 again.
    EXPECT_NEAR(offset(), -20, 1e-3);
    app.release();
    EXPECT_THAT(*events, ElementsAre("before row1", "after row1")) << "a drag withdraws the press without a click";
}

TEST_F(ScrollPages, ADragMovesTheContentWithTheFingerAndShowsTheBar)
{
    makePage(10);
    app.press(rowOnScreen(2));
    app.step();
    for (int i = 1; i <= 6; ++i) {
        app.moveTo(rowOnScreen(2) + engine::Point(0, 20.0f * i));
        app.step();
    }
    // 120 points up, plus the 20 that the first drag step counts twice.
    EXPECT_NEAR(offset(), 140, 1e-3);
    EXPECT_TRUE(page->scrollBar()->isVisible());
    EXPECT_NEAR(page->scrollBar()->posPercent(), 140.0f / 700, 1e-4);
}

TEST_F(ScrollPages, AFlingPastTheEndSlowsThenSnapsBackAndTellsTheMainLayer)
{
    makePage(10);
    app.press(rowOnScreen(2));
    app.step();
    app.moveTo(rowOnScreen(2) + engine::Point(0, 40));
    // Two moves with the same time stamp: the speed is taken over 1 ms, and held to 500 points a frame.
    app.moveTo(rowOnScreen(2) + engine::Point(0, 120));
    app.release();
    EXPECT_FLOAT_EQ(page->flingSpeed(), 500);

    float previous = offset();
    float speed = 0;
    bool slowedPastTheEnd = false;
    for (int frame = 0; frame < 60 && page->flingSpeed() != 0; ++frame) {
        app.step();
        const float moved = offset() - previous;
        if (previous > 700 && speed > 0)
            slowedPastTheEnd = slowedPastTheEnd || std::abs(moved - speed * 0.5f) < 1e-3;
        speed = moved;
        previous = offset();
    }
    EXPECT_TRUE(slowedPastTheEnd);
    EXPECT_GT(offset(), 700);
    EXPECT_EQ(listFractions.back(), 1) << "the snap past the end reports the end";
    app.stepSeconds(0.35);
    EXPECT_FLOAT_EQ(offset(), 700);
    EXPECT_FALSE(page->scrollBar()->isVisible());
    EXPECT_FLOAT_EQ(page->getPosPercent(), 1);
}

TEST_F(ScrollPages, AFlingPastTheTopSnapsBackToTheStart)
{
    makePage(10);
    app.drag(rowOnScreen(0), rowOnScreen(0) - engine::Point(0, 120), 4);
    for (int frame = 0; frame < 120; ++frame)
        app.step();
    EXPECT_FLOAT_EQ(offset(), 0);
    ASSERT_FALSE(listFractions.empty());
    EXPECT_EQ(listFractions.back(), 0);
}

TEST_F(ScrollPages, ANewTouchDoesNotStopAFling)
{
    makePage(10);
    app.drag(rowOnScreen(2), rowOnScreen(2) + engine::Point(0, 60), 3);
    const float flung = offset();
    app.press(rowOnScreen(1));
    app.step();
    EXPECT_GT(offset(), flung);
    app.release();
}

TEST_F(ScrollPages, UntilTheGuideIsPastStep71RowsCanBeTappedButNotDragged)
{
    setGuideStep(71);
    makePage(10);
    app.drag(rowOnScreen(2), rowOnScreen(2) + engine::Point(0, 100));
    EXPECT_FLOAT_EQ(offset(), 0);
    events->clear();
    app.tap(rowOnScreen(1));
    app.step(3);
    EXPECT_THAT(*events, ElementsAre("before row1", "after row1", "click row1"));
    setGuideStep(72);
    app.drag(rowOnScreen(2), rowOnScreen(2) + engine::Point(0, 100));
    EXPECT_GT(offset(), 0);
}

TEST_F(ScrollPages, TouchesOutsideTheWindowOrOnAHiddenPageAreLeftBelow)
{
    makePage(10);
    Catcher* below = catcher();
    app.tap(kCentre + engine::Point(0, 150)); // on the top edge: not strictly inside
    app.tap(kCentre + engine::Point(201, 0));
    page->setVisible(false);
    app.tap(kCentre);
    page->setVisible(true);
    scene->setVisible(false);
    app.tap(kCentre);
    EXPECT_EQ(below->began, 4);
    EXPECT_THAT(*events, IsEmpty());
}

TEST_F(ScrollPages, AButtonOfARowTakesItsTapAndTheRowDoesNot)
{
    makePage(10);
    auto* taps = engine::make<Recorder>();
    const engine::Ref<Recorder> keep = taps;
    ZButton* button = ZButton::create({150, 0}, {104, 48}, engine::Sprite::createWithFrameName("btnGo.png"), nullptr,
                                      {taps, &Recorder::record}, ui::kScreenPriority);
    page->rows()[1]->addChild(button);
    app.tap(rowOnScreen(1) + engine::Point(150, 0));
    app.step(4);
    ASSERT_EQ(taps->calls.size(), 1u);
    EXPECT_EQ(taps->calls[0], button);
    EXPECT_THAT(*events, IsEmpty());
    app.tap(rowOnScreen(1) - engine::Point(150, 0));
    app.step(4);
    EXPECT_THAT(*events, ElementsAre("before row1", "after row1", "click row1"));
}

// The pressed row is held weakly and forgotten when the list is replaced: the old rows die with their list, and
// neither the shown press nor the tap countdown reaches them afterwards.
TEST_F(ScrollPages, ReplacingTheListDuringAPressForgetsThePressedRow)
{
    makePage(10);
    app.press(rowOnScreen(1));
    app.step();
    ASSERT_THAT(*events, ElementsAre("before row1"));
    engine::Weak<ZScrollItem> old = page->rows()[1];
    page->addItemList(newRows(3, "new"));
    app.step();
    EXPECT_EQ(old.get(), nullptr) << "the old row is gone with its list";
    app.release();
    app.step(4);
    EXPECT_THAT(*events, ElementsAre("before row1"));
    EXPECT_EQ(page->pressedItem(), nullptr);
}

TEST_F(ScrollPages, ReplacingTheListDuringTheTapCountdownCancelsTheClick)
{
    makePage(10);
    app.press(rowOnScreen(1));
    app.release();
    ASSERT_EQ(page->tapCountdown(), 1);
    // A screen that keeps its rows alive: the old row must still not be clicked from the old list.
    const engine::Ref<ZScrollItem> kept = page->rows()[1];
    page->addItemList(newRows(3, "new"));
    app.step(5);
    EXPECT_EQ(kept->parent(), nullptr);
    EXPECT_THAT(*events, ElementsAre("before row1"));
    // The new list answers at once.
    app.tap(rowOnScreen(0));
    app.step(3);
    EXPECT_THAT(*events, ElementsAre("before row1", "before new0", "after new0", "click new0"));
}

TEST_F(ScrollPages, PositionFractionsFollowTheScrollRange)
{
    makePage(10);
    page->setPosPercent(0.5f);
    EXPECT_FLOAT_EQ(offset(), 350);
    EXPECT_FLOAT_EQ(page->getPosPercent(), 0.5f);
    page->setPosPercent(1.5f);
    EXPECT_FLOAT_EQ(offset(), 1050) << "setting is not held to the range";
    EXPECT_FLOAT_EQ(page->getPosPercent(), 1) << "reading is";
    page->setMaxHight(100);
    EXPECT_FLOAT_EQ(page->scrollContentSize().height, 1100);

    makePage(2);
    page->container()->setPositionY(80);
    EXPECT_FLOAT_EQ(page->getPosPercent(), 0) << "content that fits reads 0 wherever it is";
    page->setPosPercent(0.7f);
    EXPECT_FLOAT_EQ(offset(), 0);
}

TEST_F(ScrollPages, ARowHalfOutOfTheWindowCannotBeClicked)
{
    makePage(10);
    const auto rows = page->rows();
    EXPECT_TRUE(rows[0]->isCanClick());
    EXPECT_TRUE(rows[2]->isCanClick());
    EXPECT_FALSE(rows[3]->isCanClick());
    page->setPosPercent(200.0f / 700);
    EXPECT_FALSE(rows[0]->isCanClick());
    EXPECT_TRUE(rows[4]->isCanClick());
}

TEST_F(ScrollPages, TheEnterSlideBringsRowsInFromTheRightAndRefusesTouchesMeanwhile)
{
    makePage(10);
    auto* done = engine::make<Recorder>();
    const engine::Ref<Recorder> keep = done;
    Catcher* below = catcher();
    page->playOnEnterEffect({done, &Recorder::record});
    const auto rows = page->rows();
    // Rows trail each other by 0.4 of a row's width, from one width right of home.
    EXPECT_FLOAT_EQ(rows[0]->position().x, 400);
    EXPECT_FLOAT_EQ(rows[1]->position().x, 560);
    EXPECT_FLOAT_EQ(rows[3]->position().x, 880);
    app.tap(rowOnScreen(1));
    EXPECT_EQ(below->began, 1);
    for (int frame = 0; frame < 200 && page->isEffectRunning(); ++frame)
        app.step();
    EXPECT_FALSE(page->isEffectRunning());
    ASSERT_EQ(done->calls.size(), 1u);
    EXPECT_EQ(done->calls[0], page.get());
    for (ZScrollItem* row : rows)
        EXPECT_EQ(row->position(), row->homePosition);
}

TEST_F(ScrollPages, TheEnterSlideOfAGridMovesWholeLines)
{
    makePage(10, {400, 300}, {100, 100});
    page->playOnEnterEffect({});
    const auto rows = page->rows();
    EXPECT_FLOAT_EQ(rows[0]->position().x, -150 + 400);
    EXPECT_FLOAT_EQ(rows[3]->position().x, 150 + 400);
    EXPECT_FLOAT_EQ(rows[4]->position().x, -150 + 560);
    EXPECT_FLOAT_EQ(rows[8]->position().x, -150 + 720);
    app.step(60);
    EXPECT_FALSE(page->isEffectRunning());
    EXPECT_EQ(rows[8]->position(), rows[8]->homePosition);
}

TEST_F(ScrollPages, TheExitSlideTakesTheShownRowsOutToTheLeftAndLeavesThem)
{
    makePage(10);
    page->setPosPercent(200.0f / 700); // rows 0 and 1 lie above the window
    auto* done = engine::make<Recorder>();
    const engine::Ref<Recorder> keep = done;
    page->playOnExitEffect({done, &Recorder::record});
    const auto rows = page->rows();
    // The rows above the first shown one start further left, so as not to hold the shown ones back.
    EXPECT_FLOAT_EQ(rows[1]->position().x, -160);
    EXPECT_FLOAT_EQ(rows[0]->position().x, -320);
    EXPECT_FLOAT_EQ(rows[2]->position().x, 0);
    for (int frame = 0; frame < 300 && page->isEffectRunning(); ++frame)
        app.step();
    EXPECT_FALSE(page->isEffectRunning());
    EXPECT_EQ(done->calls.size(), 1u);
    // It ends once an out row lies a row's height below the window: row 6.
    for (int shown = 2; shown <= 6; ++shown)
        EXPECT_LE(rows[shown]->position().x, -400) << shown;
    const float left = rows[7]->position().x;
    app.step(10);
    EXPECT_FLOAT_EQ(rows[7]->position().x, left) << "the rows are left where the slide ended";
    page->stopEnterAndExitEffect();
    for (ZScrollItem* row : rows)
        EXPECT_EQ(row->position(), row->homePosition);
}

TEST_F(ScrollPages, AnEmptyListCallsBothSlidesBackAtOnce)
{
    makePage(0);
    auto* done = engine::make<Recorder>();
    const engine::Ref<Recorder> keep = done;
    page->playOnEnterEffect({done, &Recorder::record});
    EXPECT_FALSE(page->isEffectRunning());
    page->playOnExitEffect({done, &Recorder::record});
    EXPECT_FALSE(page->isEffectRunning());
    EXPECT_EQ(done->calls.size(), 2u);
    EXPECT_EQ(page->scrollBar(), nullptr);
}

TEST_F(ScrollPages, ACancelledTouchHidesTheBarAndDropsTheCountdown)
{
    makePage(10);
    app.press(rowOnScreen(1));
    app.step();
    app.moveTo(rowOnScreen(1) + engine::Point(0, 30));
    EXPECT_TRUE(page->scrollBar()->isVisible());
    app.cancel();
    EXPECT_FALSE(page->scrollBar()->isVisible());
    app.step(5);
    EXPECT_THAT(*events, ElementsAre("before row1", "after row1"));
}

}
}
