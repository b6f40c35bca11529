/*
 * Builds small scenes and compares the renderer's count of draw calls with the number of runs of
 * equal texture, blend function and shader. The parameterised tests go through `place` to lay
 * sprites out and `drawCallsFor` to show the scene and read the counter, once with GL calls issued
 * and once without. The last test uses the plain render fixture and checks that a step without GL
 * leaves the earlier picture in the framebuffer.
 */
#include "engine/render/DrawNode.h"
#include "engine/render/Sprite.h"
#include "tests/engine/render/RenderFixture.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using namespace rendertest;

/// Counts draw calls with GL and without: both must agree.
class Batching : public RenderTest, public testing::WithParamInterface<bool> {
public:
    void SetUp() override
    {
        RenderTest::SetUp();
        renderer.setIssuesGL(GetParam());
        // The third frame is marked as rotated, so the one-sheet batch also has to take turned
        // frames.
        writeSheet("icons", solidPicture(32, 32, {255, 255, 255, 255}),
                   {{"a.png", "{{0,0},{8,8}}"}, {"b.png", "{{8,0},{8,8}}"}, {"c.png", "{{0,8},{8,8}}", true}});
        writePicture("other.png", solidPicture(8, 8, {255, 0, 0, 255}));
        ASSERT_TRUE(FrameCache::instance().addSheet("pic/icons.plist"));
    }

    unsigned drawCallsFor(Scene* scene)
    {
        show(scene);
        return renderer.drawCalls();
    }

    static Sprite* place(Scene* scene, Sprite* sprite, int i)
    {
        // Fourteen sprites go in a row, 10 points apart: i = 15 gives column 1 of row 1, which is
        // (20, 20).
        sprite->setPosition(static_cast<float>(10 + i % 14 * 10), static_cast<float>(10 + i / 14 * 10));
        scene->addChild(sprite);
        return sprite;
    }
};

TEST_P(Batching, SpritesOfOneSheetGoOutInOneDrawCall)
{
    auto* scene = Scene::create();
    const char* names[] = {"a.png", "b.png", "c.png"};
    for (int i = 0; i < 90; ++i) {
        auto* sprite = place(scene, Sprite::createWithFrameName(names[i % 3]), i);
        sprite->setColor({static_cast<uint8_t>(i), 255, 255}); // colour and placement do not break a batch
        sprite->setRotation(static_cast<float>(i));
        // The opacity runs from 100 to 189, so it neither wraps nor reaches 0, at which a sprite
        // would add no quad.
        sprite->setOpacity(static_cast<uint8_t>(100 + i));
    }
    EXPECT_EQ(drawCallsFor(scene), 1u);
    EXPECT_EQ(renderer.quadCount(), 90u);
}

TEST_P(Batching, EachChangeOfTextureBlendOrShaderStartsANewCall)
{
    struct Case {
        const char* what;
        std::function<void(Scene*)> build;
        unsigned calls;
    };
    // Sprites here have equal z order and draw in the order they are added, so `calls` is the
    // number of runs. A different blend on sprite 4 of 9 gives the runs 0..3, 4 and 5..8, hence 3;
    // a shader on sprites 3 to 5 also gives 3.
    const Case cases[] = {
        {"alternating textures",
         [](Scene* scene) {
             for (int i = 0; i < 10; ++i)
                 place(scene, i % 2 ? Sprite::createWithFrameName("a.png") : Sprite::createWithFile("other.png"), i);
         },
         10},
        {"two runs of textures",
         [](Scene* scene) {
             for (int i = 0; i < 10; ++i)
                 place(scene, i < 5 ? Sprite::createWithFrameName("a.png") : Sprite::createWithFile("other.png"), i);
         },
         2},
        {"blend in the middle",
         [](Scene* scene) {
             for (int i = 0; i < 9; ++i) {
                 auto* sprite = place(scene, Sprite::createWithFrameName("a.png"), i);
                 if (i == 4)
                     sprite->setBlendFunc({1, 1});
             }
         },
         3},
        {"shader in the middle",
         [](Scene* scene) {
             for (int i = 0; i < 9; ++i) {
                 auto* sprite = place(scene, Sprite::createWithFrameName("a.png"), i);
                 if (i >= 3 && i < 6)
                     sprite->setShader(Shader::greyscale());
             }
         },
         3},
        {"solid colours and shapes batch together",
         [](Scene* scene) {
             for (int i = 0; i < 6; ++i)
                 place(scene, Sprite::createSolid({0, 255, 0}, 255, {6, 6}), i);
             auto* shapes = DrawNode::create();
             shapes->drawLine({0, 0}, {100, 100}, 2, {255, 0, 0});
             shapes->drawDot({50, 50}, 5, {0, 0, 255});
             scene->addChild(shapes);
         },
         1},
    };
    for (const auto& c : cases) {
        // Each case starts from a purged director and a scene of its own, so nothing from the case
        // before is left to count.
        director().purge();
        auto* scene = Scene::create();
        c.build(scene);
        EXPECT_EQ(drawCallsFor(scene), c.calls) << c.what;
    }
}

TEST_P(Batching, HiddenAndTransparentSpritesCostNothing)
{
    auto* scene = Scene::create();
    place(scene, Sprite::createWithFrameName("a.png"), 0)->setVisible(false);
    place(scene, Sprite::createWithFrameName("a.png"), 1)->setOpacity(0);
    EXPECT_EQ(drawCallsFor(scene), 0u);
    // The quads are checked too, since a sprite could add a quad without changing the number of
    // calls in a fuller scene.
    EXPECT_EQ(renderer.quadCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutGL, Batching, testing::Bool(),
                         [](const auto& info) { return info.param ? "WithGL" : "WithoutGL"; });

TEST_F(RenderTest, SteppingWithoutGLDrawsNothingOnScreen)
{
    writePicture("red.png", solidPicture(20, 20, {255, 0, 0, 255}));
    auto* scene = sceneOverBlue();
    auto* sprite = Sprite::createWithFile("red.png");
    sprite->setPosition(80, 60);
    scene->addChild(sprite);
    ASSERT_EQ(at(show(scene), 80, 60), kRed);

    renderer.setIssuesGL(false);
    // The new clear colour would show at the tested point if the step cleared the framebuffer
    // without drawing over it.
    renderer.setClearColor({0, 255, 0});
    director().mainLoop(1 / 60.0f);
    EXPECT_EQ(renderer.drawCalls(), 2u);
    // No step runs between turning GL back on and reading, so the pixel can only come from the
    // frame shown first.
    renderer.setIssuesGL(true);
    EXPECT_EQ(at(renderer.readFramebuffer(), 80, 60), kRed); // the window still shows the drawn frame
}

}
