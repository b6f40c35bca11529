/*
 * Scrolls a view with simulated touches and reads the container's offset frame by frame, to pin
 * down dragging, flinging, springing back and zooming. The offset is the container's position in
 * the window with y pointing up, so it runs from kTop, which shows the top, to 0, which shows the
 * bottom. Touch moves act at once, while flings, springs and timed scrolls advance only when a
 * frame runs. A list shared by the view and the buttons records who claimed a touch, and in which
 * order.
 */
#include "engine/widget/ScrollView.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The window spans x 100..400 and y 100..500 on screen; the container is three windows tall.
constexpr Point kWindowOrigin{100, 100};
constexpr Size kWindow{300, 400};
constexpr Size kContent{300, 1200};
// 400 - 1200 = -800, the lowest offset at rest.
constexpr float kTop = kWindow.height - kContent.height; // the offset that shows the container's top

// Outlives each test, so SetUp empties it.
std::vector<std::string> order;

class Probe : public Node {
public:
    Probe(bool swallows) : swallows_(swallows) { setContentSize({100, 60}); }
    bool onTouchBegan(Touch& touch) override
    {
        // The touch comes in screen points, so it is converted first. That keeps the test right
        // however far the container has scrolled.
        if (!Rect{{0, 0}, contentSize()}.contains(convertToNodeSpace(touch.location)))
            return false;
        order.push_back("button");
        return true;
    }

protected:
    void onEnter() override
    {
        Node::onEnter();
        registerTouch(0, swallows_);
    }

private:
    bool swallows_;
};

class RecordingView : public ScrollView, public ScrollViewDelegate {
public:
    bool onTouchBegan(Touch& touch) override
    {
        // The real view decides, and only a touch it claims is written down.
        const bool claimed = ScrollView::onTouchBegan(touch);
        if (claimed)
            order.push_back("view");
        return claimed;
    }
    void scrollViewDidScroll(ScrollView&) override { ++scrolls; }
    void scrollViewDidZoom(ScrollView&) override { ++zooms; }
    int scrolls = 0;
    int zooms = 0;
};

class ScrollViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        auto& director = Director::instance();
        director.setDesignResolution({640, 960});
        director.setFrameSize({640, 960});
        order.clear();
        auto* scene = Scene::create();
        view = make<RecordingView>();
        view->setViewSize(kWindow);
        view->setContainerSize(kContent);
        view->setPosition(kWindowOrigin);
        // The view is its own delegate, so the counters live exactly as long as it does.
        view->setDelegate(view.get());
        view->setContentOffset({0, kTop});
        scene->addChild(view);
        director.runWithScene(scene);
        frame();
    }
    void TearDown() override { Director::instance().purge(); }

    static void frame() { Director::instance().mainLoop(1 / 60.f, false); }
    static TouchDispatcher& touches() { return Director::instance().touchDispatcher(); }
    float offsetY() const { return view->contentOffset().y; }

    // A drag that moves one step per frame, released in the frame of the last step.
    void drag(Point from, std::initializer_list<float> stepsUp)
    {
        // The finger lifts straight after the last step's frame, with no still frame between, so
        // the release keeps the speed of that step.
        touches().began(1, from);
        for (float step : stepsUp) {
            from = from + Point(0, step);
            touches().moved(1, from);
            frame();
        }
        touches().ended(1, from);
    }
    // Frame by frame, how far the container moves until it stops.
    std::vector<float> stepsUntilRest(int limit = 600)
    {
        std::vector<float> steps;
        // The limit of 600 frames, ten seconds, makes a view that never rests fail its test
        // instead of hanging it.
        for (int i = 0; i < limit && view->isScrolling(); ++i) {
            const float before = offsetY();
            frame();
            // Signed: positive while the container moves up.
            steps.push_back(offsetY() - before);
        }
        return steps;
    }

    Ref<RecordingView> view;
};

TEST_F(ScrollViewTest, TheContainerFollowsTheFingerAfterAFewPoints)
{
    touches().began(1, {250, 300});
    touches().moved(1, {250, 305});
    EXPECT_FLOAT_EQ(offsetY(), kTop) << "a short travel is still a tap";
    EXPECT_FALSE(view->isDragging());
    // The travel up to here was 5 points and is not made up: from 305 to 320 the container moves
    // 15.
    touches().moved(1, {230, 320}); // sideways does not count for a vertical view
    EXPECT_TRUE(view->isDragging());
    EXPECT_FLOAT_EQ(offsetY(), kTop + 15);
    EXPECT_FLOAT_EQ(view->contentOffset().x, 0);
    // 40 points down from 15 above the end is 25 beyond it, and half of that shows.
    touches().moved(1, {230, 280});
    EXPECT_FLOAT_EQ(offsetY(), kTop - 25 / 2.0f) << "beyond the end it follows at half speed";
    // Back up by 20 leaves 5 beyond the end, so 2.5. The offset follows from the finger's full
    // travel, not from the halved one, or it would not return to 15 below.
    touches().moved(1, {230, 300});
    EXPECT_FLOAT_EQ(offsetY(), kTop - 5 / 2.0f) << "and comes back as it went";
    touches().moved(1, {230, 320});
    EXPECT_FLOAT_EQ(offsetY(), kTop + 15);
    EXPECT_GE(view->scrolls, 3);
}

TEST_F(ScrollViewTest, AFlingSlowsDownFrameByFrame)
{
    // The last step is the largest, so the release speed can be told from an average of the three.
    drag({250, 150}, {10, 20, 30});
    const float released = offsetY();
    ASSERT_TRUE(view->isScrolling());
    const auto steps = stepsUntilRest();
    ASSERT_GT(steps.size(), 20u);
    EXPECT_FLOAT_EQ(steps[0], 30) << "the first frame goes on at the release speed";
    for (size_t i = 1; i < steps.size(); ++i)
        EXPECT_NEAR(steps[i] / steps[i - 1], 0.95f, 0.001) << i;
    // Steps of 30, 28.5, 27.1 and so on add up to 30 / 0.05 = 600. The drag and the fling together
    // stay below the range of 800, so no end interferes, and the tolerance covers the small steps
    // cut off when it stops.
    EXPECT_NEAR(offsetY(), released + 30 / (1 - 0.95f), 10) << "it stays within the range all the way";
    EXPECT_FALSE(view->isScrolling());

    // Holding still before letting go stops the container where it is.
    const float before = offsetY();
    touches().began(1, {250, 300});
    touches().moved(1, {250, 250});
    // Frames without movement use up the speed of the drag, so nothing is left to fling with.
    for (int i = 0; i < 5; ++i)
        frame();
    touches().ended(1, {250, 250});
    EXPECT_FALSE(view->isScrolling());
    frame();
    EXPECT_FLOAT_EQ(offsetY(), before - 50) << "moved with the finger, then stayed";
}

TEST_F(ScrollViewTest, OverscrollSpringsBackToTheEnd)
{
    // Past the top end: the finger pulls the content down.
    drag({250, 400}, {-20, -20, -20, -20});
    for (int i = 0; i < 5; ++i)
        frame(); // the fling beyond the end dies quickly
    // Still beyond the end, so the steps measured next belong to the way back.
    ASSERT_LT(offsetY(), kTop);
    auto steps = stepsUntilRest();
    EXPECT_FLOAT_EQ(offsetY(), kTop);
    ASSERT_GT(steps.size(), 3u);
    for (float step : steps)
        EXPECT_GE(step, 0) << "it moves back without overshooting";

    // A fling that runs past the bottom end comes back to it too.
    view->setContentOffset({0, -50});
    drag({250, 150}, {20, 40});
    stepsUntilRest();
    EXPECT_FLOAT_EQ(offsetY(), 0);
}

TEST_F(ScrollViewTest, WithoutBounceItStopsHardAtTheEnds)
{
    view->setBounceable(false);
    drag({250, 400}, {-30, -30});
    // The whole pull of 60 points is refused, and no fling follows from it.
    EXPECT_FLOAT_EQ(offsetY(), kTop);
    EXPECT_FALSE(view->isScrolling());
    // The drag covers 80 points where 60 are left, so it has to stop at 0 on the way.
    view->setContentOffset({0, -60});
    drag({250, 150}, {40, 40});
    stepsUntilRest();
    EXPECT_FLOAT_EQ(offsetY(), 0);
}

TEST_F(ScrollViewTest, AButtonInsideIsAskedFirst)
{
    auto* button = make<Probe>(false);
    // The container's y of 900 appears at 900 - 800 + 100 = 200 on screen, so the button spans 200
    // to 260 and the touch at 230 hits its middle.
    button->setPosition(100, -kTop + 100); // the container's top window, 100 points up
    view->container()->addChild(button);
    const Point onButton{250, 230};
    touches().began(1, onButton);
    touches().ended(1, onButton);
    // A button that does not swallow leaves the touch to the view as well, so a drag can still
    // begin on it.
    EXPECT_EQ(order, (std::vector<std::string>{"button", "view"}));

    order.clear();
    auto* swallowing = make<Probe>(true);
    // On screen 1050 - 800 + 100 = 350, clear of the first button, and the touch at 380 is in its
    // middle.
    swallowing->setPosition(100, -kTop + 250);
    view->container()->addChild(swallowing);
    touches().began(2, {250, 380});
    touches().ended(2, {250, 380});
    EXPECT_EQ(order, (std::vector<std::string>{"button"}));
}

TEST_F(ScrollViewTest, ClaimsOnlyTouchesInItsShownWindow)
{
    // One point left of the window, which begins at 100.
    touches().began(1, {99, 300});
    touches().ended(1, {99, 300});
    view->setVisible(false);
    touches().began(2, {250, 300});
    touches().ended(2, {250, 300});
    // Shown again before touch is switched off, so each case has a single reason to refuse.
    view->setVisible(true);
    view->setTouchEnabled(false);
    touches().began(3, {250, 300});
    touches().ended(3, {250, 300});
    EXPECT_TRUE(order.empty());
}

TEST_F(ScrollViewTest, AnimatedOffsetMovesEveryFrameAndZoomKeepsTheMiddle)
{
    view->setContentOffsetInDuration({0, -200}, 0.25f);
    const auto steps = stepsUntilRest();
    // 0.25 seconds at 60 frames a second are 15 frames, the last of which lands on the target.
    EXPECT_EQ(steps.size(), 15u);
    EXPECT_FLOAT_EQ(offsetY(), -200);

    const Point middle = view->convertToWorldSpace(kWindow.center());
    // The window's middle lies 200 up, and with an offset of -200 the container's point there is y
    // 400. Zooming has to move the offset so that this point stays put.
    const Point under = view->container()->convertToNodeSpace(middle);
    view->setZoomScale(1.5f);
    EXPECT_EQ(view->zooms, 1);
    EXPECT_NEAR(view->container()->convertToNodeSpace(middle).x, under.x, 1e-3);
    EXPECT_NEAR(view->container()->convertToNodeSpace(middle).y, under.y, 1e-3);
    // 400 - 1800 = -1400: the range grows with the scaled container.
    EXPECT_FLOAT_EQ(view->minContainerOffset().y, kWindow.height - kContent.height * 1.5f);
    view->setZoomScale(10);
    // Nothing here sets a limit, so 2 is the largest scale by default.
    EXPECT_FLOAT_EQ(view->zoomScale(), 2);
}

TEST_F(ScrollViewTest, AShortContainerRestsAtTheTop)
{
    view->setContainerSize({300, 100});
    // 400 - 100 = 300 puts the container's top against the window's top. Both ends of the range
    // meet there, so it has one place to rest.
    EXPECT_FLOAT_EQ(view->minContainerOffset().y, 300);
    EXPECT_FLOAT_EQ(view->maxContainerOffset().y, 300);
    // Starts away from that place, so the view has to bring the container back after the drag.
    view->setContentOffset({0, 0});
    drag({250, 300}, {-30});
    stepsUntilRest();
    EXPECT_FLOAT_EQ(offsetY(), 300);
}

}
}
