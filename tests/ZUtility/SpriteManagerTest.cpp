/*
 * Exercises the sprite manager's handling of animations and sprite sheets: who holds a file, when
 * a node is reused, and when data is let go. A request names a file and a scale in percent, and
 * yields an armature that the manager also keeps in its cache. Each caller and each cache entry
 * counts as one reference to the file, and the animation data is normally unloaded when the count
 * reaches zero. Sheets are sorted into permanent and temporary ones, and the clearing calls drop
 * the temporary ones.
 */
#include "tests/ZUtility/ToolkitTest.h"

#include "engine/animation/Armature.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "tests/support/engine/TempDir.h"

#include <gmock/gmock.h>

namespace toolkit {
namespace {

using engine::Armature;
using engine::Ref;

/// A figure of one bone with a looping movement that sends an event on its second frame.
std::string figure(std::string_view name)
{
    // The text passes through fmt, so doubled braces stand for single ones and only the name is
    // filled in. Ten frames at 10 fps make one pass of the movement last a second.
    return fmt::format(R"({{"name": "{}", "sheets": [], "fps": 10,
        "bones": [{{"name": "root", "parent": ""}}],
        "movements": [{{"name": "stand", "frames": 10, "loop": true, "events": [{{"frame": 1, "name": "hit"}}]}}]}})",
                       name);
}

/// Animation files in a folder searched before the sample pack, and a running scene to put them on.
class SpriteCache : public ToolkitTest {
protected:
    // The files must be written before a test asks for them, and their folder is made the search
    // path. The scene is already running, so a node added to it runs too.
    SpriteCache()
    {
        for (const char* stem : {"hero_a", "ha001_stand", "ha001_jump", "ha002_jump"})
            files.write(fmt::format("ea/{}.ExportJson", stem), figure(stem));
        engine::files::setSearchPaths({files.path().string()});
        engine::Director::instance().runWithScene(scene);
        engine::Director::instance().mainLoop(1 / 60.0f, false);
    }
    // The search paths are global, so they are reset here rather than left pointing at a temporary
    // folder that goes away with the fixture.
    ~SpriteCache() override { engine::files::setSearchPaths({}); }

    ZSpriteManager& sprites() { return *ZSpriteManager::instance(); }
    // Asks the engine's cache of animation data, which is separate from the manager's cached nodes
    // and its reference counts.
    static bool loaded(std::string_view file) { return engine::AnimationCache::instance().isLoaded(file); }

    support::TempDir files;
    Ref<engine::Scene> scene = engine::Scene::create();
};

TEST_F(SpriteCache, TwoUsersOfOneFileGetTwoNodesAndBothAreEvictedOnePerFrame)
{
    const std::string spec = "ea/hero_a.ExportJson,100";
    Ref<Armature> first = sprites().parseAndAddRoleArmatureRes(spec, 1, engine::kWhite);
    ASSERT_TRUE(first);
    // The first node needs a parent before the second request. A cached node without one counts as
    // spare and would be handed out again.
    scene->addChild(first);
    Ref<Armature> second = sprites().parseAndAddRoleArmatureRes(spec, 1, engine::kWhite);
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    // Two callers and two cache entries.
    EXPECT_EQ(sprites().armatureReferences("ea/hero_a.ExportJson"), 4);
    scene->addChild(second);

    sprites().update();
    EXPECT_EQ(sprites().cachedArmatures().size(), 2u) << "both are in use";

    first->removeFromParent();
    second->removeFromParent();
    // Each call gives back one caller's reference. The two cache entries still hold theirs, so the
    // count goes from 4 to 2.
    sprites().removeRoleArmatureRes(spec, true);
    sprites().removeRoleArmatureRes(spec, true);
    EXPECT_EQ(sprites().armatureReferences("ea/hero_a.ExportJson"), 2);
    first.reset();
    second.reset();

    // One call evicts one spare node, even though two are waiting. The data stays loaded because
    // the other entry still refers to the file, and goes with the second call.
    sprites().update();
    EXPECT_EQ(sprites().cachedArmatures().size(), 1u);
    EXPECT_TRUE(loaded("ea/hero_a.ExportJson"));
    sprites().update();
    EXPECT_TRUE(sprites().cachedArmatures().empty());
    EXPECT_EQ(sprites().armatureReferences("ea/hero_a.ExportJson"), 0);
    EXPECT_FALSE(loaded("ea/hero_a.ExportJson"));
}

TEST_F(SpriteCache, ASpareNodeIsReusedAsNewWithoutThePreviousOwnersHandlers)
{
    const std::string spec = "ea/hero_a.ExportJson,50";
    Ref<Armature> node = sprites().parseAndAddRoleArmatureRes(spec, 2, engine::kWhite);
    ASSERT_TRUE(node);
    EXPECT_FLOAT_EQ(node->scale(), 1.0f) << "50 % of 2";

    // A screen that listens to the animation, then goes away and leaves the node behind.
    int heard = 0;
    {
        Ref<engine::Node> screen = engine::Scene::create();
        scene->addChild(screen);
        screen->addChild(node);
        // Both handlers name the screen as their target and raise the same counter, so a single
        // call through either of them fails the test.
        node->animation().setFrameEventHandler(
            {screen.get(), [&heard](const std::string&, const std::string&, int, int) { ++heard; }});
        node->animation().setMovementHandler({screen.get(), [&heard] { ++heard; }});
        // Each property set here differs from what a fresh node has, so anything the manager
        // forgets to reset shows up below.
        node->setOpacity(10);
        node->setVisible(false);
        node->setZOrder(7);
        node->setColor({1, 2, 3});
        node->removeFromParent();
        screen->removeFromParent();
        // The screen lives on here, as a node that a callback could still reach would.
        scene->addChild(screen);

        // The test still holds a reference to the node, yet the manager treats it as spare,
        // because what matters is that it has no parent. The new scale is 50 % of 1.
        Ref<Armature> again = sprites().parseAndAddRoleArmatureRes(spec, 1, {9, 8, 7});
        EXPECT_EQ(again, node) << "the spare instance is reused";
        EXPECT_FLOAT_EQ(again->scale(), 0.5f);
        EXPECT_EQ(again->opacity(), 255);
        EXPECT_TRUE(again->isVisible());
        EXPECT_EQ(again->zOrder(), 0);
        EXPECT_EQ(again->color(), (engine::Color{9, 8, 7}));
        scene->addChild(again);
        again->animation().play("stand");
        // Thirty frames of 0.1 s are three seconds, or about three passes of the one-second
        // movement. The event on its second frame comes up repeatedly, so a leftover handler would
        // be heard.
        for (int frame = 0; frame < 30; ++frame)
            engine::Director::instance().mainLoop(0.1f, false);
    }
    EXPECT_EQ(heard, 0) << "the new owner's animation called into the old screen";
    // Two callers and one cache entry: the first caller never gave its reference back, and the
    // reused node adds no second entry.
    EXPECT_EQ(sprites().armatureReferences("ea/hero_a.ExportJson"), 3);
}

TEST_F(SpriteCache, AFileThatCannotBeMadeGivesNullAndTakesItsReferenceBack)
{
    EXPECT_EQ(sprites().parseAndAddRoleArmatureRes("ea/none.ExportJson,100", 1, engine::kWhite), nullptr);
    EXPECT_EQ(sprites().armatureReferences("ea/none.ExportJson"), 0);
    // The file exists, but without a comma and a percentage the request fails. The count must
    // still return to zero, or the file could never be unloaded.
    EXPECT_EQ(sprites().parseAndAddRoleArmatureRes("ea/hero_a.ExportJson", 1, engine::kWhite), nullptr)
        << "no scale part";
    EXPECT_EQ(sprites().armatureReferences("ea/hero_a.ExportJson"), 0);
    // Dropping what was never added only logs.
    sprites().removeRoleArmatureRes("ea/never.ExportJson", false);
    sprites().removeRoleArmatureRes("ea/never.ExportJson", true);
    EXPECT_TRUE(sprites().cachedArmatures().empty());
    content.expect("animation", "ea/none.ExportJson");
}

TEST_F(SpriteCache, AHerosJumpKeepsItsDataWhileItsStandingFigureIsInUse)
{
    Ref<Armature> standing = sprites().parseAndAddRoleArmatureRes("ea/ha001_stand.ExportJson,100", 1, engine::kWhite);
    Ref<Armature> jump = sprites().parseAndAddRoleArmatureRes("ea/ha001_jump.ExportJson,100", 1, engine::kWhite);
    Ref<Armature> lonely = sprites().parseAndAddRoleArmatureRes("ea/ha002_jump.ExportJson,100", 1, engine::kWhite);
    ASSERT_TRUE(standing && jump && lonely);
    scene->addChild(standing);
    // Each file is dropped twice because one request left two references, the caller's and the
    // cache entry's. At zero the data of ha002_jump goes, while ha001_jump keeps its data because
    // ha001_stand is in the scene.
    for (const char* file : {"ea/ha001_jump.ExportJson", "ea/ha002_jump.ExportJson"}) {
        sprites().removeRoleArmatureRes(file, false);
        sprites().removeRoleArmatureRes(file, false);
        EXPECT_EQ(sprites().armatureReferences(file), 0);
    }
    EXPECT_TRUE(loaded("ea/ha001_jump.ExportJson"));
    EXPECT_FALSE(loaded("ea/ha002_jump.ExportJson"));
}

TEST_F(SpriteCache, ABattleStartDropsEveryAnimationAndKeepsOnlyThePermanentSheets)
{
    Ref<Armature> node = sprites().parseAndAddRoleArmatureRes("ea/hero_a.ExportJson,100", 1, engine::kWhite);
    scene->addChild(node);
    sprites().addPlistFile("pic/utility.plist", true);
    sprites().addPlistFile("pic/publicBox.plist", false);
    // Unlike update(), this does not spare nodes in use: the entry, the count and the data go
    // while the node is still in the scene.
    sprites().clearArmatureCache();
    EXPECT_TRUE(sprites().cachedArmatures().empty());
    EXPECT_EQ(sprites().armatureReferences("ea/hero_a.ExportJson"), 0);
    EXPECT_FALSE(loaded("ea/hero_a.ExportJson"));
    auto& frames = engine::FrameCache::instance();
    EXPECT_NE(frames.peek("uScreenSideHorizontal.png"), nullptr);
    EXPECT_EQ(frames.peek("pbWriteBg.png"), nullptr);
    EXPECT_TRUE(sprites().tempSheets().empty());
    // The scene and this test hold the node, so emptying the cache does not destroy it.
    EXPECT_TRUE(node->isRunning()) << "a live node keeps its data";
}

TEST_F(SpriteCache, ASheetOncePermanentStaysAndTemporarySheetsGoAtTheScreenChange)
{
    auto& frames = engine::FrameCache::instance();
    // The order is the point: temporary first, then raised to permanent, then asked for as
    // temporary again. The last call must not lower it, and the sheet must not stand in both
    // lists.
    sprites().addPlistFile("pic/utility.plist", false);
    sprites().addPlistFile("pic/utility.plist", true);
    sprites().addPlistFile("pic/utility.plist", false);
    sprites().addPlistFile("pic/publicBox.plist", false);
    EXPECT_THAT(sprites().permanentSheets(), testing::ElementsAre("pic/utility.plist"));
    EXPECT_THAT(sprites().tempSheets(), testing::ElementsAre("pic/publicBox.plist"));
    sprites().clearUnusedRes();
    EXPECT_NE(frames.peek("uScreenSideVertical.png"), nullptr);
    EXPECT_EQ(frames.peek("pbGreenBg.png"), nullptr);
    EXPECT_TRUE(sprites().tempSheets().empty());
}

TEST_F(SpriteCache, PicturesBySheetAndFrame)
{
    EXPECT_EQ(sprites().parseSpriteFormPlistFile("pbWriteBg.png"), nullptr) << "no sheet named";
    EXPECT_TRUE(sprites().tempSheets().empty());
    content.expect("picture", "pbWriteBg.png");

    const Ref<engine::Sprite> plate = sprites().parseSpriteFormPlistFile("pic/publicBox.plist,pbBlueBg.png");
    ASSERT_TRUE(plate);
    EXPECT_EQ(plate->contentSize(), engine::Size(110, 110));
    // No sheet is named here. The frame is found because the request above has already loaded
    // pic/publicBox.plist.
    EXPECT_TRUE(sprites().spriteFromPlistFile("pbBlueBox1.png"));

    EXPECT_EQ(sprites().spriteFromPlistFile("noSuchFrame.png"), nullptr);
    content.expect("frame", "noSuchFrame.png");
}

TEST_F(SpriteCache, APartOfAPicture)
{
    const Ref<engine::Sprite> plate = sprites().parseSpriteFormPlistFile("pic/publicBox.plist,pbBlueBg.png");
    const Ref<engine::Sprite> part = sprites().getSpriteFromShowRect(plate, {{10, 20}, {30, 40}});
    ASSERT_TRUE(part);
    EXPECT_EQ(part->contentSize(), engine::Size(30, 40));
    EXPECT_EQ(part->texture(), plate->texture());
    // The rectangle counts from the picture's own corner, so its origin is added to where the
    // frame lies in the sheet.
    EXPECT_EQ(part->displayFrame()->rect().origin, plate->displayFrame()->rect().origin + engine::Point(10, 20));

    // A frame that the sheet holds turned: the part's left edge is the stored top edge.
    auto texture = engine::Texture::fromPixels(64, 64, std::vector<uint8_t>(64 * 64 * 4, 255));
    const Ref<engine::Sprite> turned = engine::Sprite::createWithFrame(
        engine::SpriteFrame::create(texture, {{4, 8}, {50, 20}}, true, {0, 0}, {50, 20}));
    const Ref<engine::Sprite> piece = sprites().getSpriteFromShowRect(turned, {{5, 2}, {10, 6}});
    // The upright 50 x 20 picture lies in the sheet as 20 wide and 50 high from (4, 8). The part's
    // x of 5 therefore runs down the sheet, 8 + 5 = 13, and its y of 2 with height 6 counts back
    // from the right edge, 4 + 20 - 2 - 6 = 16. The size stays in upright terms, 10 x 6.
    EXPECT_EQ(piece->displayFrame()->rect(), (engine::Rect{{4 + 20 - 2 - 6, 8 + 5}, {10, 6}}));
    EXPECT_TRUE(piece->displayFrame()->rotated());
    // No picture gives no part, so a failed request can be passed straight on.
    EXPECT_EQ(sprites().getSpriteFromShowRect(nullptr, {}), nullptr);
}

}
}
