/*
 * Checks where bones end up, how time moves an armature along, and what it draws. The tests play
 * movements of the fixture's rig, step frames of known length and compare bone placement, the
 * current frame, quad counts or displayed colours. One frame of 0.1 s equals one animation frame,
 * so expected poses can be worked out from the key frames by hand. A bone's placement combines its
 * rest position, its key frame pose and its parent's placement.
 */
#include "AnimationFixture.h"

#include "engine/action/Action.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <cmath>

using namespace engine;
using enginetest::AnimationTest;

namespace {

/// Degrees brought into (-180, 180].
float turn(float degrees)
{
    // fmod keeps the sign, so both ends need a correction: 190 becomes -170 and -190 becomes 170,
    // while -180 is moved to 180.
    float d = std::fmod(degrees, 360.0f);
    if (d > 180)
        d -= 360;
    if (d <= -180)
        d += 360;
    return d;
}

void expectPlaced(const Bone& bone, Point position, float rotation, float scale, int opacity)
{
    SCOPED_TRACE(bone.name());
    EXPECT_NEAR(bone.position().x, position.x, 1e-3);
    EXPECT_NEAR(bone.position().y, position.y, 1e-3);
    // The difference is normalised, not the two angles, so a bone that is a full turn away from
    // the expected angle still counts as equal.
    EXPECT_NEAR(turn(bone.rotation() - rotation), 0, 1e-3);
    EXPECT_NEAR(bone.scaleX(), scale, 1e-4);
    EXPECT_NEAR(bone.scaleY(), scale, 1e-4);
    EXPECT_EQ(bone.opacity(), opacity);
}

using ArmaturePlayback = AnimationTest;

TEST_F(ArmaturePlayback, BonesFollowTheKeyFramesAndTheirParents)
{
    Armature* hero = addHero();
    ASSERT_TRUE(hero);
    hero->animation().play("attack");
    frames(4);
    // Half way from the first body key to the second; the arm reaches its key; both children ride on the body.
    expectPlaced(*hero->bone("body"), {4, 60}, 0, 1, 155);
    // The body is at x 4, so the arm sits at 4 + 10 = 14 and the tail at 4 - 5 = -1. The arm's
    // rotation is its rest angle of 90 plus 40 from the key, and pose() holds only those 40. The
    // body's opacity of 155 is not passed on to its children.
    expectPlaced(*hero->bone("arm"), {14, 60}, 130, 1, 255);
    expectPlaced(*hero->bone("tail"), {-1, 60}, 0, 1, 255);
    EXPECT_FLOAT_EQ(hero->bone("arm")->pose().rotation, 40);
    frames(5);
    expectPlaced(*hero->bone("body"), {8, 60}, 0, 1, 55); // held after the last key

    // A turned, scaled parent carries its children's offsets round with it.
    hero->animation().play("turn");
    // The new pose applies at once, without a frame step. The body's scale doubles the arm's
    // offset of 10 to 20, and its clockwise quarter turn points it down: 60 - 20 = 40. The tail's
    // offset of -5 becomes 10 upwards, giving 70.
    expectPlaced(*hero->bone("body"), {0, 60}, 90, 2, 255);
    expectPlaced(*hero->bone("arm"), {0, 40}, 180, 2, 255);
    expectPlaced(*hero->bone("tail"), {0, 70}, 90, 2, 255);
    // The arm's picture anchors where the file says.
    EXPECT_EQ(hero->bone("arm")->picture()->anchorPoint(), Point(0, 0.5f));
}

TEST_F(ArmaturePlayback, ItRunsAtTheFrameTimeGivenAndTheSpeedScale)
{
    Armature* hero = addHero();
    ASSERT_TRUE(hero);
    hero->animation().play("walk");
    // Three sixtieths of a second are half an animation frame; three more complete it, so
    // fractions must add up across updates.
    step(3, 1.0f / 60);
    EXPECT_EQ(hero->animation().currentFrame(), 0);
    step(3, 1.0f / 60);
    EXPECT_EQ(hero->animation().currentFrame(), 1);
    hero->animation().setSpeedScale(2);
    // Double speed covers four animation frames in two steps, from 1 to 5.
    frames(2);
    EXPECT_EQ(hero->animation().currentFrame(), 5);
    hero->animation().setSpeedScale(-1);
    frames(2);
    EXPECT_EQ(hero->animation().currentFrame(), 5) << "never backwards";
}

TEST_F(ArmaturePlayback, ItHoldsStillWhileNotRunningOrPaused)
{
    // A strong reference is needed because removeFromParent() below would otherwise drop the last
    // one.
    const Ref<Armature> hero = addHero();
    ASSERT_TRUE(hero);
    hero->animation().play("walk");
    hero->removeFromParent();
    frames(3);
    EXPECT_EQ(hero->animation().currentFrame(), 0) << "off the scene";

    // Removal with clean-up stops the update; coming back starts it again, as for a cached armature.
    scene->addChild(hero);
    frames(3);
    EXPECT_EQ(hero->animation().currentFrame(), 3);

    hero->pauseSchedulerAndActions();
    frames(3);
    EXPECT_EQ(hero->animation().currentFrame(), 3) << "node paused";
    hero->resumeSchedulerAndActions();
    hero->animation().pause();
    frames(3);
    EXPECT_EQ(hero->animation().currentFrame(), 3) << "animation paused";
    hero->animation().resume();
    frames(1);
    EXPECT_EQ(hero->animation().currentFrame(), 4);

    hero->animation().stop();
    hero->animation().resume();
    frames(2);
    EXPECT_EQ(hero->animation().currentFrame(), 4) << "resume does not undo a stop";
    EXPECT_FALSE(hero->animation().isPlaying());
    // Unlike resume(), a jump sets a stopped animation going again, from 8 to 9 in one frame.
    hero->animation().gotoAndPlay(8);
    frames(1);
    EXPECT_EQ(hero->animation().currentFrame(), 9);
}

TEST_F(ArmaturePlayback, AnArmatureThatNeverPlayedDrawsNothing)
{
    // Quads are counted without GL.
    Renderer renderer;
    renderer.setIssuesGL(false);
    // The director keeps a pointer to this local renderer, so it is set back to null before the
    // test ends.
    Director::instance().setRenderer(&renderer);
    Armature* hero = addHero();
    ASSERT_TRUE(hero);
    Director::instance().mainLoop(0.1f, true);
    EXPECT_EQ(renderer.quadCount(), 0u);

    hero->animation().play("walk");
    Director::instance().mainLoop(0.1f, true);
    EXPECT_EQ(renderer.quadCount(), 2u) << "one for each bone with a picture";
    hero->animation().stop();
    Director::instance().mainLoop(0.1f, true);
    EXPECT_EQ(renderer.quadCount(), 2u) << "a stopped armature still shows its pose";
    Director::instance().setRenderer(nullptr);
}

TEST_F(ArmaturePlayback, TintAndFadeReachEveryBone)
{
    Armature* hero = addHero();
    ASSERT_TRUE(hero);
    hero->animation().play("walk");
    hero->setColor({200, 100, 50});
    EXPECT_EQ(hero->color(), (Color{200, 100, 50}));
    hero->runAction(FadeTo::create(1, 51));
    // Ten steps of 0.1 s cover the whole one-second fade down to 51.
    frames(10);
    for (const auto& bone : hero->bones()) {
        SCOPED_TRACE(bone->name());
        EXPECT_EQ(bone->displayedColor(), (Color{200, 100, 50}));
        EXPECT_EQ(bone->displayedOpacity(), 51);
        if (Sprite* picture = bone->picture()) {
            EXPECT_EQ(picture->displayedColor(), (Color{200, 100, 50}));
            EXPECT_EQ(picture->displayedOpacity(), 51);
        }
    }
    // A key frame's opacity multiplies into its own bone's picture only.
    hero->animation().play("attack");
    frames(4);
    // The body's key gives 155 half way to frame 8, so its picture shows 51 * 155 / 255 = 31. The
    // arm's keys set no opacity, and its picture stays at the armature's 51.
    EXPECT_EQ(hero->bone("body")->picture()->displayedOpacity(), 51 * 155 / 255);
    EXPECT_EQ(hero->bone("arm")->picture()->displayedOpacity(), 51);
}

}
