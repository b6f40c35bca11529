/*
 * Gives actions to nodes in a running scene and checks the resulting position, scale, opacity and
 * callback notes. A test makes an Actor, runs an action on it and steps the director through
 * frames of chosen length. The Actor's own methods serve as callback targets and append to its
 * notes, so the order of the notes is the order in which a sequence reached its callbacks.
 */
#include "SceneFixture.h"

#include "engine/action/Action.h"

#include <string>
#include <vector>

using namespace engine;
using enginetest::SceneTest;

namespace {

class Actor : public Node {
public:
    void note(const std::string& what) { notes.push_back(what); }
    void first() { note("first"); }
    void second() { note("second"); }
    void vanish()
    {
        note("vanish");
        // Comes last because it may let go of the last hold on this node, so no member is touched
        // after it.
        removeFromParent();
    }
    void halt()
    {
        note("halt");
        stopAllActions();
    }
    std::vector<std::string> notes;
};

using Actions = SceneTest;

TEST_F(Actions, MovesAreLinearAndEndExactly)
{
    auto* actor = make<Actor>();
    scene->addChild(actor);
    actor->runAction(MoveTo::create(1.0f, {60, -30}));
    step(30);
    EXPECT_NEAR(actor->position().x, 30, 0.01);
    EXPECT_NEAR(actor->position().y, -15, 0.01);
    // Ten frames past the end, 70 against the 60 the move needs, so overshoot or a leftover action
    // would show.
    step(40);
    EXPECT_EQ(actor->position(), Point(60, -30));
    EXPECT_EQ(actor->runningActionCount(), 0u);
}

TEST_F(Actions, ALongFrameCompletesEveryStepOfASequenceInOrder)
{
    auto* actor = make<Actor>();
    scene->addChild(actor);
    actor->runAction(Sequence::create({MoveBy::create(0.2f, {10, 0}), CallFunc::create({actor, &Actor::first}),
                                       DelayTime::create(0.3f), CallFunc::create({actor, &Actor::second}),
                                       MoveBy::create(0.2f, {0, 10})}));
    // One frame of 5 s outlasts the whole 0.7 s, so each step has to pass its unused time on to
    // the next within that frame.
    step(1, 5.0f);
    EXPECT_EQ(actor->notes, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(actor->position(), Point(10, 10));
}

TEST_F(Actions, AMoveOfZeroLengthStillEndsAndCallsBack)
{
    auto* actor = make<Actor>();
    scene->addChild(actor);
    // With a duration of zero, progress as elapsed over duration would be 0/0; the callback behind
    // the move shows that the sequence got past it.
    actor->runAction(
        Sequence::create({MoveTo::create(0, actor->position()), CallFunc::create({actor, &Actor::first})}));
    step(1);
    EXPECT_EQ(actor->notes, (std::vector<std::string>{"first"}));
}

TEST_F(Actions, FadeOutStartsFromFullAndFadeInFromNothing)
{
    auto* actor = make<Actor>();
    scene->addChild(actor);
    actor->setOpacity(40);
    actor->runAction(FadeOut::create(1.0f));
    step(1, 0.25f);
    // 255 * 0.75 is 191.25; a fade that started from the 40 set above would give 30.
    EXPECT_EQ(actor->opacity(), 191);
    // Otherwise the unfinished fade-out would still be writing the opacity beside the fade-in.
    actor->stopAllActions();
    actor->runAction(FadeIn::create(1.0f));
    step(1, 0.5f);
    // 255 * 0.5 is 127.5, so the value is rounded and not cut off.
    EXPECT_EQ(actor->opacity(), 128);
}

TEST_F(Actions, ACallbackMayRemoveTheNodeOrStopTheRunningSequence)
{
    Weak<Actor> leaving = make<Actor>();
    scene->addChild(leaving);
    leaving->runAction(
        Sequence::create({CallFunc::create({leaving.get(), &Actor::vanish}), MoveBy::create(1, {5, 5})}));
    auto* halting = make<Actor>();
    scene->addChild(halting);
    halting->runAction(
        Sequence::create({CallFunc::create({halting, &Actor::halt}), CallFunc::create({halting, &Actor::second})}));
    // Both callbacks act while their own sequence is being stepped. What follows them must not
    // run: neither the move of a node that is gone nor the note "second".
    step(2);
    EXPECT_FALSE(leaving);
    EXPECT_EQ(halting->notes, (std::vector<std::string>{"halt"}));
}

TEST_F(Actions, ACallbackToADeadTargetDoesNothing)
{
    auto* runner = make<Actor>();
    scene->addChild(runner);
    Weak<Actor> gone = make<Actor>();
    // The delay of 0.1 s is six frames, so the callback falls due well after its target has died.
    runner->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create({gone.get(), &Actor::first})}));
    step(1); // frame end releases `gone`
    EXPECT_FALSE(gone);
    step(10);
    EXPECT_EQ(runner->runningActionCount(), 0u);
}

TEST_F(Actions, ActionsWaitForTheNodeToRunAndSpawnAndRepeatCombine)
{
    const Ref<Actor> actor = makeRef<Actor>();
    actor->runAction(Spawn::create({MoveBy::create(0.5f, {10, 0}), ScaleTo::create(1.0f, 2.0f)}));
    step(5);
    EXPECT_EQ(actor->position(), Point(0, 0));
    scene->addChild(actor);
    // Half a second completes the move but only half of the scaling: 1 + (2 - 1) * 0.5 = 1.5.
    step(1, 0.5f);
    EXPECT_EQ(actor->position(), Point(10, 0));
    EXPECT_FLOAT_EQ(actor->scale(), 1.5f);

    actor->stopAllActions();
    actor->runAction(Repeat::create(
        Sequence::create({MoveBy::create(0.1f, {1, 0}), CallFunc::create({actor.get(), &Actor::first})}), 3));
    step(1, 1.0f);
    EXPECT_EQ(actor->notes.size(), 3u);
    // The spawned move left x at 10, and three rounds add 1 each.
    EXPECT_NEAR(actor->position().x, 13, 1e-4);
}

TEST_F(Actions, RepeatForeverLoopsAndBezierEndsOnItsEndPoint)
{
    auto* actor = make<Actor>();
    scene->addChild(actor);
    actor->runAction(
        RepeatForever::create(Sequence::create({DelayTime::create(0.1f), CallFunc::create({actor, &Actor::first})})));
    // 31 frames are about 0.52 s, enough for five rounds of 0.1 s; asking for four leaves room for
    // rounding.
    step(31);
    EXPECT_GE(actor->notes.size(), 4u);
    actor->stopAllActions();
    actor->setPosition(0, 0);
    actor->runAction(BezierTo::create(0.5f, {{0, 100}, {100, 100}, {100, 0}}));
    step(15);
    EXPECT_GT(actor->position().y, 50);
    step(20);
    EXPECT_EQ(actor->position(), Point(100, 0));
}

}
