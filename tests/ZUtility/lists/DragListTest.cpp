// The drag list through the real touch dispatcher: taps, pick-ups, drops, sideways scrolling with inertia, the guide's
// lock, and a strip replaced while a card is pressed.
#include "ZUtility/lists/ZDragList.h"
#include "tests/ZUtility/ToolkitFixture.h"
#include "tests/ZUtility/lists/ListFixture.h"

#include <gmock/gmock.h>

namespace toolkittest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr engine::Point kListPlace{320, 200};
constexpr engine::Size kListSize{600, 170};
constexpr engine::Size kWindow{540, 140};

class DragLists : public ToolkitTest {
protected:
    ZDragList* makeList(int cards)
    {
        drops = engine::make<Recorder>();
        list = ZDragList::createDragList(kListPlace, kListSize, {-285, 0}, {30, 60}, {285, 0}, {30, 60}, {0, 0},
                                         kWindow, {drops.get(), &Recorder::record});
        list->resetItemList(newCards(cards, "card"));
        scene->addChild(list);
        app.step();
        return list;
    }

    std::vector<ZDragItem*> newCards(int count, const std::string& prefix)
    {
        std::vector<ZDragItem*> cards;
        for (int i = 0; i < count; ++i)
            cards.push_back(TestCard::create(prefix + std::to_string(i), events));
        return cards;
    }

    /// Where card `index` shows while the strip is at its start.
    static engine::Point cardOnScreen(int index) { return kListPlace + engine::Point(-220 + 100.0f * index, 0); }
    float offset() const { return list->container()->content()->position().x; }

    Events events = newEvents();
    engine::Ref<Recorder> drops;
    engine::Ref<ZDragList> list;
};

TEST_F(DragLists, CardsStandSideBySideFromTheLeftEdgeWithArrowsAndABarWhenTheyDoNotFit)
{
    makeList(8);
    const auto cards = list->getDragItemList();
    ASSERT_EQ(cards.size(), 8u);
    EXPECT_EQ(cards[0]->position(), engine::Point(-220, 0));
    EXPECT_EQ(cards[7]->position(), engine::Point(480, 0));
    EXPECT_EQ(list->container()->getMaxSize(), engine::Size(800, 120));
    ASSERT_NE(list->scrollBar(), nullptr);
    EXPECT_FALSE(list->scrollBar()->isVisible());
    EXPECT_FALSE(list->leftArrow()->isVisible());
    EXPECT_TRUE(list->rightArrow()->isVisible());
    EXPECT_FLOAT_EQ(list->leftArrow()->rotation(), 180);

    list->container()->itemMove({-100, 0});
    app.step();
    EXPECT_TRUE(list->leftArrow()->isVisible());
    EXPECT_TRUE(list->rightArrow()->isVisible());
    EXPECT_FLOAT_EQ(list->container()->getPosPercent(), 100.0f / 260);
    list->container()->itemMove({-160, 0});
    app.step();
    EXPECT_FALSE(list->rightArrow()->isVisible());

    makeList(4);
    EXPECT_EQ(list->scrollBar(), nullptr);
    EXPECT_FALSE(list->leftArrow()->isVisible());
    EXPECT_FALSE(list->rightArrow()->isVisible());
}

TEST_F(DragLists, AShortTapClicksTheCard)
{
    makeList(8);
    app.tap(cardOnScreen(2));
    EXPECT_THAT(*events, ElementsAre("click card2"));
    app.tap(kListPlace + engine::Point(0, 65)); // inside the window, off the cards
    EXPECT_THAT(*events, ElementsAre("click card2"));
}

TEST_F(DragLists, HoldingACardStillPicksItUpAndReleasingDropsItOnce)
{
    makeList(8);
    app.press(cardOnScreen(2));
    app.step(6); // 100 ms
    EXPECT_EQ(list->dragPicture(), nullptr);
    app.step();
    ASSERT_NE(list->dragPicture(), nullptr);
    EXPECT_THAT(*events, ElementsAre("drag card2"));
    EXPECT_EQ(list->touchState(), ZDragList::Dragging);
    EXPECT_FLOAT_EQ(list->dragPicture()->scale(), 1.5f);
    EXPECT_EQ(list->dragPicture()->position(), engine::Point(-20, 0)) << "over the card";

    app.moveTo({300, 600});
    EXPECT_EQ(list->dragPicture()->position(), engine::Point(-20, 400)) << "under the finger";
    const engine::Ref<engine::Node> picture = list->dragPicture();
    app.release();
    ASSERT_EQ(drops->calls.size(), 1u);
    EXPECT_EQ(drops->calls[0], picture.get());
    EXPECT_EQ(picture->parent(), nullptr) << "the picture goes after the drop";
    EXPECT_EQ(list->dragPicture(), nullptr);
    app.step(30);
    EXPECT_EQ(drops->calls.size(), 1u);
    EXPECT_THAT(*events, ElementsAre("drag card2")) << "a held card is not clicked";
}

TEST_F(DragLists, AJoltAcrossTheStripPicksACardUpAtOnceAndScrollsOnEmptySpace)
{
    makeList(8);
    app.press(cardOnScreen(1));
    app.moveTo(cardOnScreen(1) + engine::Point(0, 8));
    EXPECT_EQ(list->touchState(), ZDragList::Dragging);
    EXPECT_EQ(list->dragPicture()->position(), engine::Point(-120, 8)) << "at the finger";
    app.release();
    EXPECT_EQ(drops->calls.size(), 1u);

    makeList(3);
    const engine::Point empty = kListPlace + engine::Point(200, 0);
    app.press(empty);
    app.moveTo(empty + engine::Point(3, 8));
    EXPECT_EQ(list->touchState(), ZDragList::Scrolling);
    EXPECT_FLOAT_EQ(offset(), 3);
    app.release();
}

TEST_F(DragLists, ASidewaysSwipeScrollsFlingsAndSnapsIntoRange)
{
    makeList(8);
    app.press(cardOnScreen(4));
    app.step();
    for (int i = 1; i <= 6; ++i) {
        app.moveTo(cardOnScreen(4) - engine::Point(40.0f * i, 0));
        app.step();
    }
    EXPECT_EQ(list->touchState(), ZDragList::Scrolling);
    EXPECT_FLOAT_EQ(offset(), -240);
    EXPECT_TRUE(list->scrollBar()->isVisible());
    EXPECT_NEAR(list->scrollBar()->posPercent(), 240.0f / 260, 1e-4);
    app.release();
    // 40 points in a frame of 16 or 17 ms.
    EXPECT_NEAR(list->flingSpeed(), -24, 1);
    EXPECT_FALSE(list->scrollBar()->isVisible());
    app.step(3);
    EXPECT_LT(offset(), -260) << "the fling carries the strip past its end";
    app.stepSeconds(1.5);
    EXPECT_FLOAT_EQ(offset(), -260) << "then it springs back to the last card";
    EXPECT_THAT(*events, IsEmpty());
}

TEST_F(DragLists, ANewTouchStopsTheFlingAndPullsTheStripBackIntoRange)
{
    makeList(8);
    list->container()->itemMove({-300, 0});
    app.press(cardOnScreen(3));
    EXPECT_FLOAT_EQ(offset(), -260);
    app.release();
}

TEST_F(DragLists, UntilTheGuideIsPastStep71TheStripDoesNotScrollButCardsStillComeOut)
{
    setGuideStep(50);
    makeList(8);
    app.press(cardOnScreen(4));
    app.moveTo(cardOnScreen(4) - engine::Point(30, 0));
    EXPECT_EQ(list->touchState(), ZDragList::Pressed);
    EXPECT_FLOAT_EQ(offset(), 0);
    app.release();
    EXPECT_THAT(*events, ElementsAre("click card4")) << "a quick release still taps";

    app.press(cardOnScreen(2));
    app.moveTo(cardOnScreen(2) + engine::Point(0, 10));
    app.moveTo({320, 500});
    app.release();
    EXPECT_THAT(*events, ElementsAre("click card4", "drag card2"));
    EXPECT_EQ(drops->calls.size(), 1u);
}

TEST_F(DragLists, WithoutDragOutAHeldCardStaysAndMovementScrolls)
{
    makeList(8);
    list->dragOut = false;
    app.press(cardOnScreen(2));
    app.step(10);
    EXPECT_EQ(list->dragPicture(), nullptr);
    app.moveTo(cardOnScreen(2) + engine::Point(-6, 9));
    EXPECT_EQ(list->touchState(), ZDragList::Scrolling);
    app.release();
    EXPECT_THAT(*events, IsEmpty()) << "a release after 100 ms only snaps";
}

TEST_F(DragLists, AnEmptyStripClaimsTouchesInItsWindowAndDoesNothing)
{
    makeList(0);
    auto* below = engine::make<Catcher>();
    below->registerTouch(0, true);
    scene->addChild(below);
    app.tap(kListPlace);
    app.press(kListPlace);
    app.step(10);
    app.release();
    EXPECT_EQ(below->began, 0);
    EXPECT_EQ(list->scrollBar(), nullptr);
    EXPECT_FALSE(list->leftArrow()->isVisible());
    EXPECT_FALSE(list->rightArrow()->isVisible());
    app.tap(kListPlace + engine::Point(0, 71)); // outside the window
    EXPECT_EQ(below->began, 1);
}

// The pressed card is held weakly and forgotten when the strip is replaced: the pick-up that the hold would bring
// never reaches an old card, whether it died with its strip or a screen still keeps it.
TEST_F(DragLists, ReplacingTheCardsDuringAPressForgetsThePressedCard)
{
    makeList(8);
    app.press(cardOnScreen(2));
    app.step(2);
    const engine::Ref<ZDragItem> kept = list->getDragItemList()[2];
    engine::Weak<ZDragItem> freed = list->getDragItemList()[3];
    list->resetItemList(newCards(5, "new"));
    app.step(10);
    EXPECT_EQ(freed.get(), nullptr);
    EXPECT_EQ(list->dragPicture(), nullptr);
    EXPECT_THAT(*events, IsEmpty());
    app.release();
    EXPECT_THAT(*events, IsEmpty());

    app.press(cardOnScreen(3));
    list->resetItemList(newCards(5, "other"));
    app.step(10);
    EXPECT_THAT(*events, IsEmpty());
    app.release();
}

TEST_F(DragLists, ACancelledTouchDropsThePictureWithoutTheCallback)
{
    makeList(8);
    app.press(cardOnScreen(2));
    app.step(7);
    const engine::Ref<engine::Node> picture = list->dragPicture();
    ASSERT_NE(picture, nullptr);
    app.cancel();
    EXPECT_EQ(picture->parent(), nullptr);
    EXPECT_EQ(list->touchState(), ZDragList::Idle);
    EXPECT_TRUE(drops->calls.empty());
}

}
}
