/*
 * Checks which movement and frame events an armature reports, in what order, and what happens when
 * a handler changes playback in the middle of an update. The fixture's listener writes every
 * report to a journal, as "kind:movement" or as "name/bone@origin,current", where current is the
 * frame the update was heading for. Its react hook runs right after a line is written, so tests
 * use it to pause, jump, switch movement or remove the armature from inside the event. A
 * movement's start is reported in the next update, not during play(), so journals are compared
 * after stepping.
 */
#include "AnimationFixture.h"

#include "engine/render/Sprite.h"

#include <optional>
#include <string>
#include <vector>

using namespace engine;
using enginetest::AnimationTest;

namespace {

using Lines = std::vector<std::string>;

using ArmatureEvents = AnimationTest;

TEST_F(ArmatureEvents, OneLongFrameFiresEveryCrossedEventOnceAndInOrder)
{
    Armature* hero = addHero();
    ASSERT_TRUE(hero);
    hero->animation().play("attack");
    step(1, 0.45f); // to frame 4.5
    EXPECT_EQ(listener->journal, (Lines{"start:attack", "a/arm@2,4", "b@4,4", "b2@4,4"}));
    step(1, 0.1f);
    EXPECT_EQ(listener->journal.size(), 4u) << "frame 5.5 crosses nothing";
    // From 5.5 this would reach 25.5, but the movement ends after ten frames, so the event at 6
    // reports the last frame, 9, as the current one.
    step(1, 2.0f);
    EXPECT_EQ(listener->journal, (Lines{"start:attack", "a/arm@2,4", "b@4,4", "b2@4,4", "c@6,9", "complete:attack"}));
    EXPECT_TRUE(hero->animation().isComplete());
    EXPECT_EQ(hero->animation().currentFrame(), 9) << "a movement that does not loop stops on its last frame";
    step(1, 2.0f);
    EXPECT_EQ(listener->journal.size(), 6u) << "nothing after the end";
}

TEST_F(ArmatureEvents, OneLongFrameAcrossWholeLoopsFiresEachPassInOrder)
{
    Armature* hero = addHero();
    ASSERT_TRUE(hero);
    hero->animation().play("walk");
    // At 10 frames a second this is 25.5 frames. Events of the earlier passes also report 5, the
    // frame where the update ends, not the one where their own pass stood.
    step(1, 2.55f); // two whole loops and 5.5 frames into the third
    EXPECT_EQ(listener->journal, (Lines{"start:walk", "step@3,5", "step2@8,5", "loop:walk", "step@3,5", "step2@8,5",
                                        "loop:walk", "step@3,5"}));
    EXPECT_EQ(hero->animation().currentFrame(), 5);
}

TEST_F(ArmatureEvents, CompleteAndLoopCompleteDiffer)
{
    // An empty loop value leaves the choice to the file's own flag, while true or false overrides
    // it for this one play.
    struct Case {
        const char* movement;
        std::optional<bool> loop;
        Lines ends;
    };
    const std::vector<Case> cases = {
        {"attack", std::nullopt, {"complete:attack"}},
        {"attack", true, {"loop:attack", "loop:attack"}},
        {"walk", std::nullopt, {"loop:walk", "loop:walk"}},
        {"walk", false, {"complete:walk"}},
    };
    Armature* hero = addHero();
    ASSERT_TRUE(hero);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.movement) + (c.loop ? (*c.loop ? " looped" : " once") : ""));
        listener->journal.clear();
        ASSERT_TRUE(hero->animation().play(c.movement, c.loop));
        // Twenty-five frames are two and a half passes: enough for two loop reports, while a
        // movement played once completes a single time.
        frames(25);
        Lines ends;
        for (const auto& line : listener->journal)
            if (line.starts_with("complete:") || line.starts_with("loop:"))
                ends.push_back(line);
        EXPECT_EQ(ends, c.ends);
        EXPECT_EQ(hero->animation().isComplete(), c.ends[0].starts_with("complete:"));
    }
}

TEST_F(ArmatureEvents, APauseInsideAnEventHoldsBackTheRestUntilResume)
{
    struct Case {
        const char* how;
        std::function<void(Armature&)> pause;
        std::function<void(Armature&)> resume;
    };
    // The hold has to work the same way whether the animation itself is paused or its node stops
    // getting updates.
    const std::vector<Case> cases = {
        {"the animation", [](Armature& a) { a.animation().pause(); }, [](Armature& a) { a.animation().resume(); }},
        {"the node", [](Armature& a) { a.pauseSchedulerAndActions(); },
         [](Armature& a) { a.resumeSchedulerAndActions(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        Armature* hero = addHero();
        ASSERT_TRUE(hero);
        listener->journal.clear();
        listener->react = [&](const std::string& line) {
            // The update runs from 0 to 6.5, so its events carry 6 as the current frame. Pausing
            // at "b" leaves "b2", on the same frame, and "c" still to come.
            if (line == "b@4,6")
                c.pause(*hero);
        };
        hero->animation().play("attack");
        step(1, 0.65f); // crosses 2, 4, 4 and 6 in one frame
        EXPECT_EQ(listener->journal, (Lines{"start:attack", "a/arm@2,6", "b@4,6"}));
        EXPECT_EQ(hero->animation().currentFrame(), 4) << "the pose waits at the event that paused";
        frames(5);
        EXPECT_EQ(listener->journal.size(), 3u) << "held while paused";
        c.resume(*hero);
        frames(1);
        // Playback goes on from frame 4, not from 6.5: the next frame leads to 5 and delivers the
        // waiting "b2", and the one after reaches 6 and delivers "c".
        EXPECT_EQ(listener->journal, (Lines{"start:attack", "a/arm@2,6", "b@4,6", "b2@4,5"}));
        frames(1);
        EXPECT_EQ(listener->journal.back(), "c@6,6");
        frames(5);
        EXPECT_EQ(listener->journal.back(), "complete:attack");
        EXPECT_EQ(listener->journal.size(), 6u) << "nothing lost or repeated";
        // The hook captures this round's hero and case by reference, while the listener outlives
        // the round, so it is cleared before they go out of scope.
        listener->react = nullptr;
        hero->removeFromParent();
    }
}

TEST_F(ArmatureEvents, PlayClearsAPauseAndStartsTheEventsAgain)
{
    Armature* hero = addHero();
    ASSERT_TRUE(hero);
    hero->animation().play("attack");
    frames(3);
    hero->animation().pause();
    frames(3);
    EXPECT_FALSE(hero->animation().isPlaying());
    EXPECT_EQ(hero->animation().currentFrame(), 3);
    // Cleared before play() so that the journal shows the event at 2 firing a second time, after
    // the restart from frame 0.
    listener->journal.clear();
    hero->animation().play("attack");
    EXPECT_TRUE(hero->animation().isPlaying());
    EXPECT_EQ(hero->animation().currentFrame(), 0);
    frames(3);
    EXPECT_EQ(listener->journal, (Lines{"start:attack", "a/arm@2,2"}));
}

TEST_F(ArmatureEvents, AJumpFiresNothingThatItSkips)
{
    Armature* hero = addHero();
    ASSERT_TRUE(hero);
    hero->animation().play("attack");
    // The start of "attack" has not been reported yet and survives the jump. The event at 2 is
    // skipped, and those at 4 fire on the way to 5.
    hero->animation().gotoAndPlay(4);
    frames(1);
    EXPECT_EQ(listener->journal, (Lines{"start:attack", "b@4,5", "b2@4,5"})) << "the landing frame's events fire";

    // From inside a handler: the rest of the old run is dropped too.
    listener->journal.clear();
    listener->react = [&](const std::string& line) {
        if (line == "a/arm@2,5")
            hero->animation().gotoAndPlay(7);
    };
    hero->animation().play("attack");
    // The update heads for 5.5, but the handler jumps at the event on 2. The events at 4 are
    // dropped, the leftover time is not added to frame 7, and the event at 6 is never crossed.
    step(1, 0.55f);
    EXPECT_EQ(listener->journal, (Lines{"start:attack", "a/arm@2,5"}));
    EXPECT_EQ(hero->animation().currentFrame(), 7);
    frames(5);
    EXPECT_EQ(listener->journal, (Lines{"start:attack", "a/arm@2,5", "complete:attack"}));

    // Backwards, events come again.
    listener->react = nullptr;
    listener->journal.clear();
    // A jump also restarts a movement that has completed, but it is not a new play, so no start
    // line appears.
    hero->animation().gotoAndPlay(1);
    frames(2);
    EXPECT_EQ(listener->journal, (Lines{"a/arm@2,2"}));
}

TEST_F(ArmatureEvents, AHandlerThatPlaysAnotherMovementEndsTheOldOnesEvents)
{
    Armature* hero = addHero();
    ASSERT_TRUE(hero);
    listener->react = [&](const std::string& line) {
        if (line == "a/arm@2,6")
            hero->animation().play("walk");
        if (line == "loop:walk")
            hero->animation().play("attack");
    };
    hero->animation().play("attack");
    step(1, 0.65f);
    // The switch happens inside the update, yet "start:walk" is missing here, and "walk" stands at
    // 0 because the rest of the old time is not passed on. The start line comes first in the next
    // step.
    EXPECT_EQ(listener->journal, (Lines{"start:attack", "a/arm@2,6"}));
    EXPECT_EQ(hero->animation().currentMovement(), "walk");
    EXPECT_EQ(hero->animation().currentFrame(), 0);
    // Twelve frames are one pass of "walk" and two more, hence the current frame 2 in both events.
    step(1, 1.2f); // through the loop's end, where the handler switches back
    EXPECT_EQ(listener->journal,
              (Lines{"start:attack", "a/arm@2,6", "start:walk", "step@3,2", "step2@8,2", "loop:walk"}));
    EXPECT_EQ(hero->animation().currentMovement(), "attack");
    frames(1);
    EXPECT_EQ(listener->journal.back(), "start:attack");
}

TEST_F(ArmatureEvents, AHandlerMayRemoveTheArmatureAndDropTheLastReference)
{
    // The scene holds the only strong reference, so removing the armature in the handler leaves it
    // alive just as long as the running update needs it.
    Weak<Armature> hero = addHero();
    ASSERT_TRUE(hero);
    listener->react = [&](const std::string& line) {
        if (line == "a/arm@2,6")
            hero->removeFromParent();
    };
    hero->animation().play("attack");
    step(1, 0.65f);
    EXPECT_EQ(listener->journal, (Lines{"start:attack", "a/arm@2,6"})) << "a removed armature reports no more";
    EXPECT_FALSE(hero) << "nothing holds it after the frame";
}

TEST_F(ArmatureEvents, AHandlerMayUnloadTheFile)
{
    Armature* hero = addHero();
    ASSERT_TRUE(hero);
    listener->react = [&](const std::string& line) {
        if (line == "a/arm@2,6") {
            // Drops both the animation data and the picture frames from their caches in the middle
            // of an update. The remaining events still arrive, so the armature must hold on to
            // what it is playing.
            AnimationCache::instance().unload("ea/hero1.ExportJson");
            FrameCache::instance().removeAll();
        }
    };
    hero->animation().play("attack");
    step(1, 0.65f);
    EXPECT_EQ(listener->journal, (Lines{"start:attack", "a/arm@2,6", "b@4,6", "b2@4,6", "c@6,6"}));
    EXPECT_FALSE(AnimationCache::instance().isLoaded("ea/hero1.ExportJson"));
    frames(5);
    EXPECT_EQ(listener->journal.back(), "complete:attack");
    EXPECT_TRUE(hero->bone("body")->picture()->displayFrame()) << "the pictures keep their frames";
}

TEST_F(ArmatureEvents, AnUnknownMovementChangesNothingAndIsLogged)
{
    Armature* hero = addHero();
    ASSERT_TRUE(hero);
    hero->animation().play("walk");
    frames(2);
    // A failed play() returns false and leaves the running movement and its position as they were,
    // so callers need not restore anything.
    EXPECT_FALSE(hero->animation().play("fly"));
    EXPECT_EQ(missing, (Lines{"missing movement: fly of hero1"}));
    EXPECT_EQ(hero->animation().currentMovement(), "walk");
    EXPECT_EQ(hero->animation().currentFrame(), 2);
}

}
