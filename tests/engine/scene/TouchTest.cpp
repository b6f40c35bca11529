/*
 * Checks which handlers hear of a touch, in what order, and who goes on following it. Pads with a
 * name and a fixed answer to a touch's beginning write every event to one shared list. Tests
 * register them with a priority and a swallow flag, feed touches straight to the dispatcher and
 * compare the list. Pads can also act from inside the dispatch, to add or remove handlers while it
 * is under way.
 */
#include "SceneFixture.h"

#include <string>
#include <vector>

using namespace engine;
using enginetest::SceneTest;

namespace {

std::vector<std::string> heard;

class Pad : public Node {
public:
    Pad(std::string name, bool claims) : name_(std::move(name)), claims_(claims) {}
    std::function<void(Pad&)> onBegan;

    bool onTouchBegan(Touch&) override
    {
        heard.push_back(name_ + " began");
        // The hook may remove this pad from the scene, yet claims_ is read afterwards, so the pad
        // has to outlive the call.
        if (onBegan)
            onBegan(*this);
        // True makes the pad follow the touch; false leaves it with the beginning only.
        return claims_;
    }
    void onTouchMoved(Touch& touch) override
    {
        heard.push_back(name_ + " moved");
        lastDelta = touch.delta();
    }
    void onTouchEnded(Touch& touch) override
    {
        heard.push_back(name_ + " ended");
        lastInView = touch.locationInView;
    }
    void onTouchCancelled(Touch&) override { heard.push_back(name_ + " cancelled"); }

    Point lastDelta;
    Point lastInView;

private:
    std::string name_;
    bool claims_;
};

class Touches : public SceneTest {
protected:
    void SetUp() override { heard.clear(); }

    Pad* pad(std::string name, int priority, bool claims, bool swallows)
    {
        auto* node = make<Pad>(std::move(name), claims);
        scene->addChild(node);
        // The order of calls to pad() is the order of registration, which settles ties between
        // equal priorities.
        node->registerTouch(priority, swallows);
        return node;
    }
};

TEST_F(Touches, LowerPriorityFirstAndAtEqualPriorityTheLastRegistered)
{
    pad("first", 0, false, false);
    pad("second", 0, false, false);
    pad("urgent", -128, false, false);
    pad("late", 5, false, false);
    touches().began(1, {10, 10});
    EXPECT_EQ(heard, (std::vector<std::string>{"urgent began", "second began", "first began", "late began"}));
}

TEST_F(Touches, ASwallowingClaimerKeepsTheTouchAndAloneGetsItsMovesAndEnd)
{
    auto* behind = pad("behind", 0, true, false);
    pad("front", -10, true, true);
    behind->registerTouch(0, false); // twice is harmless
    touches().began(1, {10, 10});
    touches().moved(1, {15, 12});
    touches().ended(1, {15, 12});
    // The pad at 0 would claim too, but the one at -10 is asked first and swallows the touch, so
    // the other never hears of it.
    EXPECT_EQ(heard, (std::vector<std::string>{"front began", "front moved", "front ended"}));
    EXPECT_EQ(touches().handlerCount(), 2u);
}

TEST_F(Touches, NonSwallowingClaimersAllFollowTheTouchWithDeltasAndViewPoints)
{
    auto* a = pad("a", 0, true, false);
    pad("b", 1, true, false);
    touches().began(1, {100, 900});
    touches().moved(1, {110, 880});
    touches().ended(1, {110, 880});
    EXPECT_EQ(heard, (std::vector<std::string>{"a began", "b began", "a moved", "b moved", "a ended", "b ended"}));
    // From (100, 900) to (110, 880).
    EXPECT_EQ(a->lastDelta, Point(10, -20));
    // View points count y downwards from the top of the 960 high design: 960 - 880 = 80.
    EXPECT_EQ(a->lastInView, Point(110, 80));
}

TEST_F(Touches, AHandlerAddedDuringADispatchWaitsForTheNextTouch)
{
    auto* opener = pad("opener", 0, false, false);
    opener->onBegan = [this](Pad&) {
        // True only in the first touch, when the opener's own note is the sole entry. In the
        // second there are three by now, so no further popup is made.
        if (heard.size() == 1)
            pad("popup", -128, false, false);
    };
    touches().began(1, {0, 0});
    touches().ended(1, {0, 0});
    // At -128 the popup goes before the opener, but it did not exist when this dispatch began.
    EXPECT_EQ(heard, (std::vector<std::string>{"opener began"}));
    touches().began(2, {0, 0});
    EXPECT_EQ(heard, (std::vector<std::string>{"opener began", "popup began", "opener began"}));
}

TEST_F(Touches, AHandlerThatDestroysItselfAndDeclinesLetsTheTouchGoOn)
{
    // Registered as swallowing but declining: the flag has an effect only together with a claim,
    // so the touch goes on to "below".
    Weak<Pad> closing = pad("closing", -5, false, true);
    closing->onBegan = [](Pad& self) { self.removeFromParent(); };
    step(); // only the scene holds it now
    pad("below", 0, true, true);
    touches().began(1, {0, 0});
    EXPECT_FALSE(closing);
    EXPECT_EQ(heard, (std::vector<std::string>{"closing began", "below began"}));
}

TEST_F(Touches, AClaimerRemovedMidTouchHearsNoMore)
{
    auto* a = pad("a", 0, true, true);
    touches().began(1, {0, 0});
    a->unregisterTouch();
    // The touch is still in progress, but its claimer has no handler left, so the end reaches
    // nobody.
    touches().ended(1, {0, 0});
    EXPECT_EQ(heard, (std::vector<std::string>{"a began"}));
}

TEST_F(Touches, VisibilityPlaysNoPartAndCancelAllCancelsWhatIsInProgress)
{
    auto* hidden = pad("hidden", 0, true, true);
    // The dispatcher does not look at visibility; a node that must ignore touches while hidden has
    // to decline them itself.
    hidden->setVisible(false);
    touches().began(1, {0, 0});
    touches().cancelAll();
    EXPECT_EQ(heard, (std::vector<std::string>{"hidden began", "hidden cancelled"}));
}

}
