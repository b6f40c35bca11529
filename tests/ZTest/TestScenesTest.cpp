// The developer test scenes: the physics playground steps its world and lets a finger drag a box; the animation
// stress test cycles its three sets of six animations.
#include "ZBattle/overlays/ZBattleEffects.h"
#include "ZTest/ZTestBox2DScene.h"
#include "ZTest/ZTestScene.h"
#include "ZTest/ZTestScenes.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "engine/file/Files.h"
#include "engine/scene/Director.h"
#include "tests/ZUtility/ToolkitFixture.h"
#include "tests/ZUtility/lists/ListFixture.h"

#include <filesystem>
#include <fstream>

namespace toolkittest {
namespace {

// Starts the physics scene in the director and keeps its layer, which is expected as the scene's
// first child. With a child of another type the cast gives null, which the first test checks.
class Box2DScene : public ToolkitTest {
protected:
    Box2DScene()
    {
        app.director().replaceScene(ZTestBox2DScene::scene());
        // Two frames pass before the running scene is asked for, so that the replacement has taken
        // place.
        app.step(2);
        layer = dynamic_cast<ZTestBox2DScene*>(app.director().runningScene()->children().front().get());
    }
    /// A point of the layer on screen.
    engine::Point onScreen(engine::Point local) const { return layer->convertToWorldSpace(local); }

    engine::Ref<ZTestBox2DScene> layer;
};

TEST_F(Box2DScene, TheBoxesFallOntoTheLowerEdgeAndAreDrawnForDebugging)
{
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->position(), engine::Point(320, 480)) << "at the centre of the design area";
    // The start lies above 90, so coming to rest at 40 takes a real fall of about 50 points or
    // more.
    EXPECT_GT(layer->boxPosition(0).y, 90);
    app.stepSeconds(3);
    // Boxes of 2.5 m rest with their centres 1.25 m, 40 points, above the edge.
    for (int box : {0, 1}) {
        EXPECT_NEAR(layer->boxPosition(box).y, 40, 1) << box;
    }
    // With 40 points for 1.25 m, a metre is 32 points and a box 80 points wide. Centres at 40 and
    // 120 put the boxes side by side, from 0 to 80 and from 80 to 160.
    EXPECT_NEAR(layer->boxPosition(0).x, 40, 2);
    EXPECT_NEAR(layer->boxPosition(1).x, 120, 2);
    EXPECT_GT(layer->debugDrawing()->triangleCount(), 0u);
    app.shoot("toolkit", "box2d-scene");
}

TEST_F(Box2DScene, AFingerDragsABoxAndATouchOffTheBoxesIsLeftAlone)
{
    app.stepSeconds(3);
    // A second touch listener that counts the touches reaching it, which shows whether the layer
    // kept a touch for itself or let it pass.
    auto* below = engine::make<Catcher>();
    below->registerTouch(0, true);
    app.director().runningScene()->addChild(below);

    // The boxes rest within 160 by 80 points, so (300, 300) hits neither of them.
    app.tap(onScreen({300, 300}));
    EXPECT_EQ(below->began, 1);

    const engine::Point start = layer->boxPosition(0);
    app.press(onScreen(start));
    EXPECT_TRUE(layer->isDragging());
    // Thirty moves of (8, 4), each followed by a frame so that the world can step. The finger ends
    // 240 points to the right; the box has to cover more than 150, which leaves it room to trail
    // behind.
    for (int i = 1; i <= 30; ++i) {
        app.moveTo(onScreen(start + engine::Point(8.0f * i, 4.0f * i)));
        app.step();
    }
    app.release();
    EXPECT_FALSE(layer->isDragging());
    // Still 1 from the tap before: the press on the box was not passed on.
    EXPECT_EQ(below->began, 1);
    EXPECT_GT(layer->boxPosition(0).x, start.x + 150);

    app.press(onScreen(layer->boxPosition(1)));
    EXPECT_TRUE(layer->isDragging());
    app.cancel();
    EXPECT_FALSE(layer->isDragging()) << "a cancelled drag lets go";
}

TEST_F(Box2DScene, TheCommandLineReachesBothScenesByName)
{
    // An empty or unknown name gives null rather than a default scene, so a caller can tell that
    // no test scene was named.
    EXPECT_EQ(ZTestScenes::sceneNamed(""), nullptr);
    EXPECT_EQ(ZTestScenes::sceneNamed("physics"), nullptr);
    engine::Scene* physics = ZTestScenes::sceneNamed("box2d");
    ASSERT_NE(physics, nullptr);
    EXPECT_NE(dynamic_cast<ZTestBox2DScene*>(physics->children().front().get()), nullptr);
    engine::Scene* stress = ZTestScenes::sceneNamed("armature");
    auto* layer = dynamic_cast<ZTestScene*>(stress->children().front().get());
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->isScheduled(&ZTestScene::testArmatureUpdate)) << "from the command line it keeps stepping";
}

class AnimationStress : public ToolkitTest {
protected:
    AnimationStress()
    {
        // Eighteen hero animations, each a copy of a packed one under the name the stress test asks for.
        const std::filesystem::path folder = app.dataDir() / "update";
        std::filesystem::create_directories(folder / "ha");
        // The part of a spec before its first comma is the file path, and the rest is cut off for
        // the copy. copy_file throws when the target exists, so the names have to differ across
        // the three sets.
        for (int phase = 0; phase < 3; ++phase)
            for (const std::string& spec : ZTestScene::setOf(phase))
                std::filesystem::copy_file(std::string(CONTENT_DIR) + "/ea/hero_fox.ExportJson",
                                           folder / spec.substr(0, spec.find(',')));
        // The search path is set to this folder alone, so the copies are what the animation names
        // lead to.
        engine::files::setSearchPaths({folder.string() + "/"});
    }
};

TEST_F(AnimationStress, EachStepShowsTheNextSetOfSixPlayingTheirStand)
{
    auto* layer = ZTestScene::create();
    scene->addChild(layer);
    EXPECT_TRUE(layer->shown().empty()) << "nothing schedules the steps";
    // Four steps over three sets: the last entry repeats the first because the phase wraps around
    // after three.
    const std::string firsts[] = {"ha073_stand", "ha085_stand", "ha109_stand", "ha073_stand"};
    for (const std::string& first : firsts) {
        const int phase = layer->phase();
        layer->testArmatureUpdate(0);
        EXPECT_EQ(layer->phase(), (phase + 1) % 3);
        ASSERT_EQ(layer->shown().size(), 6u);
        auto* armature = dynamic_cast<engine::Armature*>(layer->shown().front().get());
        ASSERT_NE(armature, nullptr);
        EXPECT_EQ(armature->stem(), first);
        EXPECT_EQ(armature->animation().currentMovement(), "stand");
        EXPECT_TRUE(armature->animation().isLooping());
        EXPECT_EQ(layer->shown()[5]->position(), engine::Point(200, 0));
        EXPECT_EQ(layer->childCount(), 6u) << "the set before has left the screen";
        app.step();
    }
}

TEST_F(AnimationStress, EachStepReleasesTheFilesOfTheSetBefore)
{
    auto* layer = ZTestScene::create();
    scene->addChild(layer);
    auto* sprites = ZSpriteManager::instance();
    const std::string first = "ha/ha073_stand.ExportJson";
    layer->testArmatureUpdate(0);
    // The caller's reference and the cache's.
    EXPECT_EQ(sprites->armatureReferences(first), 2);
    // The second step shows another set and gives back the references of the one before, so the
    // first file falls from 2 to 1 while the new one stands at 2.
    layer->testArmatureUpdate(0);
    EXPECT_EQ(sprites->armatureReferences(first), 1) << "only the cache's spare instance is left";
    EXPECT_EQ(sprites->armatureReferences("ha/ha085_stand.ExportJson"), 2);
}
// Needs none of the copied animation files, so it does without the stress fixture.
class TestButton : public ToolkitTest {};

TEST_F(TestButton, PlaysTheCutInOnTheSenderUntilItRemovesItself)
{
    auto* layer = ZTestScene::create();
    scene->addChild(layer);
    auto* sender = engine::Node::create();
    scene->addChild(sender);
    // The cut-in is added to the node passed as sender, not to the layer, so a plain node is
    // enough to observe it.
    layer->testButtonCallBack(sender);
    ASSERT_EQ(sender->childCount(), 1u);
    EXPECT_NE(dynamic_cast<ZBEBiSha*>(sender->children().front().get()), nullptr);
    app.stepSeconds(1);
    EXPECT_EQ(sender->childCount(), 1u) << "the cut-in holds for two seconds";
    // This makes four seconds in all, past the two-second hold, and the test itself removes
    // nothing.
    app.stepSeconds(3);
    EXPECT_EQ(sender->childCount(), 0u);
}

}
}
