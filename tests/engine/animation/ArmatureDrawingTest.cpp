/*
 * Checks the pixels an armature puts on the screen, from sheet to final colour. Each test loads
 * the rig, places it in a scene over blue and reads single pixels from the rendered image. The
 * pictures are plain white, so any other colour at a bone's place comes from the tint, the opacity
 * or the background. The last test follows who keeps a sheet loaded when files share it.
 */
#include "engine/animation/AnimationCache.h"
#include "engine/animation/Armature.h"
#include "tests/engine/render/RenderFixture.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using namespace rendertest;
using testing::IsEmpty;

/// Two white pictures: a 10 x 10 body and, 20 points to its right, a 6 x 4 arm, both from one sheet.
constexpr const char* kRigJson = R"({
  "name": "rig", "sheets": ["pic/rig.plist"], "fps": 10,
  "bones": [
    { "name": "body", "picture": "rig_body.png" },
    { "name": "arm", "parent": "body", "picture": "rig_arm.png", "x": 20 }
  ],
  "movements": [
    { "name": "stand", "frames": 10, "loop": true },
    { "name": "fade", "frames": 10, "tracks": { "arm": [ { "frame": 0, "opacity": 0 } ] } }
  ]
})";

class ArmatureDrawing : public RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        // The two pictures lie side by side in the sheet: the body fills x 0 to 10 and the arm x
        // 10 to 16. The animation file is only written here; each test loads it when it needs to.
        writeSheet("rig", solidPicture(16, 16, {255, 255, 255, 255}),
                   {{"rig_body.png", "{{0,0},{10,10}}"}, {"rig_arm.png", "{{10,0},{6,4}}"}});
        writeFile("ea/rig.ExportJson", kRigJson);
    }
    void TearDown() override
    {
        AnimationCache::instance().purge();
        RenderTest::TearDown();
    }

    /// A scene over blue with an armature of the rig at (50, 60).
    Armature* addRig(Scene* scene)
    {
        // Gives null while the rig is not loaded, so callers must load first and check the result.
        auto* rig = Armature::create("rig");
        if (rig) {
            rig->setPosition(50, 60);
            scene->addChild(rig);
        }
        return rig;
    }
};

TEST_F(ArmatureDrawing, BonesShowTheirSheetPicturesOnceAMovementPlays)
{
    ASSERT_TRUE(AnimationCache::instance().load("ea/rig.ExportJson"));
    EXPECT_TRUE(FrameCache::instance().hasSheet("pic/rig.plist")) << "the sheet comes with the animation";
    auto* scene = sceneOverBlue();
    Armature* rig = addRig(scene);
    ASSERT_TRUE(rig);

    Image frame = show(scene);
    EXPECT_EQ(at(frame, 50, 60), kBlue) << "never played";
    EXPECT_EQ(at(frame, 70, 60), kBlue);

    rig->animation().play("stand");
    frame = show(scene);
    // The body is centred on x 50 and covers 45 to 55, so 46 is inside and 44 outside. The arm is
    // centred on (70, 60) and 4 high, covering y 58 to 62, which leaves row 63 blue.
    EXPECT_EQ(at(frame, 50, 60), kWhiteRgb);
    EXPECT_EQ(at(frame, 46, 56), kWhiteRgb);
    EXPECT_EQ(at(frame, 44, 60), kBlue) << "the body is 10 points wide around the armature";
    EXPECT_EQ(at(frame, 70, 60), kWhiteRgb) << "the arm 20 points to the right";
    EXPECT_EQ(at(frame, 70, 63), kBlue) << "and 4 high";
    EXPECT_THAT(missing, IsEmpty());
}

TEST_F(ArmatureDrawing, TintFadeAndKeyFrameOpacityReachThePictures)
{
    ASSERT_TRUE(AnimationCache::instance().load("ea/rig.ExportJson"));
    auto* scene = sceneOverBlue();
    Armature* rig = addRig(scene);
    ASSERT_TRUE(rig);
    rig->animation().play("stand");
    rig->setColor({255, 0, 0});
    rig->setOpacity(128);
    Image frame = show(scene);
    // At opacity 128 the red tint gives about 128 and the blue behind it keeps 255 - 128 = 127.
    // The tolerance of 1 allows for rounding.
    EXPECT_THAT(at(frame, 50, 60), NearColor(Rgb{128, 0, 127}, 1));
    EXPECT_THAT(at(frame, 70, 60), NearColor(Rgb{128, 0, 127}, 1));

    rig->setOpacity(255);
    // Starting another movement keeps the armature's own tint, so the body is now solid red. The
    // arm's only key frame has opacity 0, which lets the background through.
    rig->animation().play("fade");
    frame = show(scene);
    EXPECT_EQ(at(frame, 50, 60), kRed);
    EXPECT_EQ(at(frame, 70, 60), kBlue) << "the arm's key frame hides it";
}

TEST_F(ArmatureDrawing, UnloadingDropsOnlyTheSheetsThatNoOtherFileOrOwnerUses)
{
    auto& frames = FrameCache::instance();
    auto& cache = AnimationCache::instance();
    writeFile("ea/rig2.ExportJson", kRigJson);
    ASSERT_TRUE(cache.load("ea/rig.ExportJson"));
    ASSERT_TRUE(cache.load("ea/rig2.ExportJson"));
    auto* scene = sceneOverBlue();
    Armature* rig = addRig(scene);
    ASSERT_TRUE(rig);
    rig->animation().play("stand");

    // Both files list the same sheet, so it has to survive the first unload and go with the
    // second.
    cache.unload("ea/rig.ExportJson");
    EXPECT_TRUE(frames.hasSheet("pic/rig.plist")) << "the other file still uses it";
    cache.unload("ea/rig2.ExportJson");
    EXPECT_FALSE(frames.hasSheet("pic/rig.plist"));
    // With the frames and unused textures dropped from their caches too, only the live armature's
    // own references can still supply the picture.
    frames.removeAll();
    TextureCache::instance().removeUnused();
    EXPECT_EQ(at(show(scene), 70, 60), kWhiteRgb) << "a live armature keeps its pictures";

    // A sheet that was there before the animation belongs to someone else, and stays.
    ASSERT_TRUE(frames.addSheet("pic/rig.plist"));
    ASSERT_TRUE(cache.load("ea/rig.ExportJson"));
    cache.unload("ea/rig.ExportJson");
    EXPECT_TRUE(frames.hasSheet("pic/rig.plist"));
    EXPECT_THAT(missing, IsEmpty());
}

}
