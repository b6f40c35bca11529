/*
 * Checks when timers and per-frame updates are called, with what elapsed time, and in what order.
 * A Ticker records the time passed to each call and can run a hook from inside it, which lets a
 * test change the schedule in the middle of a dispatch. Tests schedule methods of nodes, step the
 * director by frames and compare the counts. The priority test has nodes of its own that write
 * their ids to one list.
 */
#include "SceneFixture.h"

#include <vector>

using namespace engine;
using enginetest::SceneTest;

namespace {

class Ticker : public Node {
public:
    void tick(float dt)
    {
        // Recorded before the hook runs, so a call counts even if the hook stops the timer or
        // removes the node.
        passed.push_back(dt);
        if (onTick)
            onTick(*this);
    }
    // A second method on the same node, to show that timers are told apart by method and not just
    // by node.
    void other(float) { ++others; }

    std::vector<float> passed;
    int others = 0;
    std::function<void(Ticker&)> onTick;
};

using Timers = SceneTest;

TEST_F(Timers, AnIntervalTimerFiresFirstAfterOneIntervalAtMostOnceAFrameWithoutCatchingUp)
{
    auto* ticker = make<Ticker>();
    scene->addChild(ticker);
    ticker->schedule(&Ticker::tick, 0.5f);
    // 0.5 s is 30 frames, so 29 must pass in silence and the next one fires.
    step(29);
    EXPECT_TRUE(ticker->passed.empty());
    step(1);
    ASSERT_EQ(ticker->passed.size(), 1u);

    // A frame of two seconds fires it once.
    step(1, 2.0f);
    EXPECT_EQ(ticker->passed.size(), 2u);
    // The callback is given the 2 s that really passed, not its interval of 0.5 s.
    EXPECT_FLOAT_EQ(ticker->passed.back(), 2.0f);
}

TEST_F(Timers, TimersWaitForTheNodeToEnterAndHoldWhileItIsPaused)
{
    const Ref<Ticker> ticker = makeRef<Ticker>();
    ticker->schedule(&Ticker::tick);
    step(3);
    EXPECT_TRUE(ticker->passed.empty());
    scene->addChild(ticker);
    // Entering the scene starts the timer without making up for the three frames before: two
    // frames, two calls.
    step(2);
    EXPECT_EQ(ticker->passed.size(), 2u);
    ticker->pauseSchedulerAndActions();
    step(2);
    EXPECT_EQ(ticker->passed.size(), 2u);
    ticker->setVisible(false);
    ticker->resumeSchedulerAndActions();
    step(1);
    EXPECT_EQ(ticker->passed.size(), 3u) << "hidden nodes keep their timers";
}

TEST_F(Timers, SchedulingTwiceReArmsInsteadOfDuplicating)
{
    auto* ticker = make<Ticker>();
    scene->addChild(ticker);
    ticker->schedule(&Ticker::tick);
    ticker->schedule(&Ticker::tick);
    ticker->schedule(&Ticker::other);
    step(1);
    EXPECT_EQ(ticker->passed.size(), 1u);
    EXPECT_EQ(ticker->others, 1);
    // One for tick, scheduled twice, and one for other.
    EXPECT_EQ(Director::instance().scheduler().timerCount(), 2u);
}

TEST_F(Timers, ATimerMayStopOrReArmItselfOrRemoveItsNodeFromInside)
{
    auto* stopper = make<Ticker>();
    stopper->onTick = [](Ticker& self) { self.unschedule(&Ticker::tick); };
    auto* rearmer = make<Ticker>();
    // Replaces the every-frame timer by one of 1 s while that very timer is being called.
    rearmer->onTick = [](Ticker& self) { self.schedule(&Ticker::tick, 1.0f); };
    Weak<Ticker> remover = make<Ticker>();
    remover->onTick = [](Ticker& self) {
        self.removeFromParent();
        self.passed.push_back(-1); // still alive while the callback runs
    };
    for (Node* node : {static_cast<Node*>(stopper), static_cast<Node*>(rearmer), static_cast<Node*>(remover.get())}) {
        scene->addChild(node);
        static_cast<Ticker*>(node)->schedule(&Ticker::tick);
    }
    step(1);
    EXPECT_FALSE(remover);
    // Half a second after re-arming, the 1 s timer is not yet due; the 30 frames further down
    // complete the second.
    step(30);
    EXPECT_EQ(stopper->passed.size(), 1u);
    EXPECT_EQ(rearmer->passed.size(), 1u);
    step(30);
    EXPECT_EQ(rearmer->passed.size(), 2u);
}

TEST_F(Timers, AOneShotFiresOnceAfterItsDelayAndCleanupStopsTimers)
{
    auto* once = make<Ticker>();
    auto* forever = make<Ticker>();
    scene->addChild(once);
    scene->addChild(forever);
    once->scheduleOnce(&Ticker::tick, 0.1f);
    forever->schedule(&Ticker::tick);
    // The delay of 0.1 s is over after about six of these frames, while the other timer ticks in
    // all ten.
    step(10);
    EXPECT_EQ(once->passed.size(), 1u);
    // The frame's hold is long gone by now, so without this reference the removal would destroy
    // the node before it could be added again.
    const Ref<Ticker> held(forever);
    forever->removeFromParent(true);
    scene->addChild(forever);
    step(3);
    EXPECT_EQ(forever->passed.size(), 10u) << "removal with clean-up drops the timer";
}

TEST_F(Timers, PerFrameUpdatesRunByPriorityAlsoWhenScheduledOrChangedDuringAFrame)
{
    std::vector<int> order;
    struct Updater : Node {
        Updater(std::vector<int>& order, int id) : order(order), id(id) {}
        void update(float) override
        {
            order.push_back(id);
            // The hook is taken out before it is called, so it runs in one update only.
            if (onUpdate)
                std::exchange(onUpdate, nullptr)();
        }
        std::vector<int>& order;
        int id;
        std::function<void()> onUpdate;
    };
    std::vector<Updater*> updaters;
    for (const auto& [id, priority] : std::vector<std::pair<int, int>>{{1, 5}, {2, -3}, {3, 5}, {4, 0}}) {
        auto* updater = make<Updater>(order, id);
        scene->addChild(updater);
        updater->scheduleUpdate(priority);
        updaters.push_back(updater);
    }
    step(1);
    // Lowest priority value first: -3, 0, then ids 1 and 3, which share 5 and keep the order they
    // were scheduled in.
    EXPECT_EQ(order, (std::vector<int>{2, 4, 1, 3}));

    // From inside an update: a newcomer waits for the next frame, and then takes its place by priority, as does an
    // update whose priority changed.
    auto* early = make<Updater>(order, 5);
    scene->addChild(early);
    // This is id 3, the last to run in the frame. By then the places for -10 and -5 have passed,
    // so neither the newcomer may be called late nor id 1 a second time.
    updaters[2]->onUpdate = [&] {
        early->scheduleUpdate(-10);
        updaters[0]->scheduleUpdate(-5);
    };
    order.clear();
    step(1);
    EXPECT_EQ(order, (std::vector<int>{2, 4, 1, 3}));
    order.clear();
    step(1);
    // By priority: -10, -5, -3, 0, 5.
    EXPECT_EQ(order, (std::vector<int>{5, 1, 2, 4, 3}));
}

TEST_F(Timers, TheNetworkHookRunsWhilePausedAndTimersDoNot)
{
    int hooks = 0;
    Director::instance().setNetworkHook([&](float) { ++hooks; });
    auto* ticker = make<Ticker>();
    scene->addChild(ticker);
    ticker->schedule(&Ticker::tick);
    Director::instance().pause();
    step(3);
    Director::instance().resume();
    // The hook ran in each of the three paused frames, while the ticker got no call at all.
    EXPECT_EQ(hooks, 3);
    EXPECT_TRUE(ticker->passed.empty());
}

}
