/*
 * Draws small scenes with each kind of node and compares single pixels of the frame with the
 * colours expected there. Most tests build a scene, pass it to `show`, and sample the returned
 * image with `at`, whose y counts upwards from the bottom as the nodes' own points do. Samples lie
 * just inside and just outside the edges, so a shape that is shifted, scaled or clipped wrongly
 * changes a colour. Tests of actions and particles step the director by hand with fixed time
 * steps, which makes the expected state computable.
 */
#include "engine/core/Clock.h"
#include "engine/render/ClippingRect.h"
#include "engine/render/DrawNode.h"
#include "engine/render/GridNode.h"
#include "engine/render/NineSlice.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ProgressBar.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Waves.h"
#include "tests/engine/render/RenderFixture.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using namespace rendertest;
using testing::IsEmpty;

using NodesDrawing = RenderTest;

TEST_F(NodesDrawing, NineSliceCornersKeepTheirSize)
{
    // 16 x 16: red corners of 4 x 4, green edges, blue middle.
    const Image panel = picture(16, 16, [](int x, int y) -> std::array<uint8_t, 4> {
        // The pattern looks the same after a quarter turn, so the upright and the rotated frame
        // can share one set of expected colours.
        const bool edgeX = x < 4 || x >= 12;
        const bool edgeY = y < 4 || y >= 12;
        if (edgeX && edgeY)
            return {255, 0, 0, 255};
        if (edgeX || edgeY)
            return {0, 255, 0, 255};
        return {0, 0, 255, 255};
    });
    writeSheet("panel", panel, {{"panel.png", "{{0,0},{16,16}}"}, {"turned.png", "{{0,0},{16,16}}", true}});
    ASSERT_TRUE(FrameCache::instance().addSheet("pic/panel.plist"));
    auto* scene = Scene::create();
    // The slices are 50 high and centred at 28 and 84, so they cover 3..53 and 59..109 and do not
    // touch.
    for (const auto& [frame, y] : {std::pair{"panel.png", 28}, std::pair{"turned.png", 84}}) {
        auto* slice = NineSlice::create(frame, {4, 4, 4, 4});
        ASSERT_TRUE(slice);
        slice->setContentSize({120, 50});
        slice->setPosition(80, static_cast<float>(y)); // 20..140 across, y - 25 .. y + 25 up
        scene->addChild(slice);
    }
    const Image frame = show(scene);
    for (const int y : {28, 84}) {
        const int bottom = y - 25;
        EXPECT_EQ(at(frame, 22, bottom + 2), kRed) << y;
        EXPECT_EQ(at(frame, 137, bottom + 47), kRed) << y;
        EXPECT_EQ(at(frame, 137, bottom + 2), kRed) << y;
        // A corner scaled like the rest would reach 30 points in and 12.5 up.
        EXPECT_EQ(at(frame, 40, bottom + 2), kGreen) << y;
        EXPECT_EQ(at(frame, 22, bottom + 11), kGreen) << y;
        EXPECT_EQ(at(frame, 80, bottom + 25), kBlue) << y;
        EXPECT_EQ(at(frame, 18, bottom + 25), kBlackRgb) << y;
    }
}

TEST_F(NodesDrawing, NineSliceSmallerThanItsCapsShrinksThem)
{
    writeSheet("panel", solidPicture(16, 16, {255, 0, 0, 255}), {{"panel.png", "{{0,0},{16,16}}"}});
    FrameCache::instance().addSheet("pic/panel.plist");
    auto* scene = Scene::create();
    // Two caps of 6 need 12 points, but the slice is only 6 wide and high. It covers 77..83 across
    // and 57..63 up, so the points at 84 and 75 must stay black.
    auto* slice = NineSlice::create("panel.png", {6, 6, 6, 6});
    slice->setContentSize({6, 6});
    slice->setPosition(80, 60);
    scene->addChild(slice);
    const Image frame = show(scene);
    EXPECT_EQ(at(frame, 78, 58), kRed);
    EXPECT_EQ(at(frame, 81, 61), kRed);
    EXPECT_EQ(at(frame, 84, 60), kBlackRgb);
    EXPECT_EQ(at(frame, 75, 60), kBlackRgb);
}

/// A red sprite over the whole design, clipped by a clipping node at `clip`.
Scene* clippedRed(Rect clip, Size design)
{
    auto* scene = Scene::create();
    auto* clipper = ClippingRect::create(clip.size);
    clipper->setPosition(clip.origin);
    scene->addChild(clipper);
    auto* red = Sprite::createSolid({255, 0, 0}, 255, design);
    // The child's position counts from the clipper's origin, so that origin is subtracted to keep
    // the sprite centred on the design. For a 160 x 120 design and a clip at (30, 20) it is (50,
    // 40), which lands on (80, 60).
    red->setPosition(design.center() - clip.origin);
    clipper->addChild(red);
    return scene;
}

TEST_F(NodesDrawing, ClippingShowsChildrenOnlyInsideItsRectangle)
{
    // The rectangle covers 30..80 across and 20..60 up. The far edges are exclusive: pixel 79 is
    // still red and pixel 80 is black.
    const Image frame = show(clippedRed({{30, 20}, {50, 40}}, {kWidth, kHeight}));
    EXPECT_EQ(at(frame, 31, 21), kRed);
    EXPECT_EQ(at(frame, 79, 59), kRed);
    EXPECT_EQ(at(frame, 29, 40), kBlackRgb);
    EXPECT_EQ(at(frame, 80, 40), kBlackRgb);
    EXPECT_EQ(at(frame, 50, 19), kBlackRgb);
    EXPECT_EQ(at(frame, 50, 60), kBlackRgb);
}

TEST_F(NodesDrawing, ScissorUsesSeparateFactorsAndTheViewportOffset)
{
    // 80 x 60 design points on a 160 x 80 viewport, 20 pixels down from the top of a 160 x 120 window: x twice,
    // y four thirds, and 20 pixels of border below the viewport.
    director().setDesignResolution({80, 60});
    director().setViewport({{0, 20}, {160, 80}});
    const Rect clip{{10, 15}, {20, 30}};
    // Across, 10 * 2 = 20 and 20 * 2 = 40. Upwards, 15 * 4/3 = 20 plus the border of 20 gives 40,
    // and 30 * 4/3 = 40. Using one factor for both directions, or leaving out the border, would
    // change the result.
    EXPECT_EQ(director().designToFramebuffer(clip, kHeight), (Rect{{20, 40}, {40, 40}}));
    director().runWithScene(clippedRed(clip, {80, 60}));
    director().mainLoop(1 / 60.0f);
    const Image frame = renderer.readFramebuffer();
    // The director's settings would carry over into whatever runs next, so they are put back as
    // soon as the frame has been read.
    director().setDesignResolution({kWidth, kHeight});
    director().setViewport({{0, 0}, {kWidth, kHeight}});

    EXPECT_EQ(at(frame, 21, 41), kRed);
    EXPECT_EQ(at(frame, 58, 78), kRed);
    EXPECT_EQ(at(frame, 19, 60), kBlackRgb);
    EXPECT_EQ(at(frame, 61, 60), kBlackRgb);
    EXPECT_EQ(at(frame, 40, 39), kBlackRgb);
    EXPECT_EQ(at(frame, 40, 81), kBlackRgb);
}

TEST_F(NodesDrawing, InnerClippingReplacesTheOuterAndPoppingRestoresIt)
{
    auto* scene = Scene::create();
    auto* outer = ClippingRect::create({40, 40});
    outer->setPosition(20, 20); // 20..60 both ways
    scene->addChild(outer);
    auto* inner = ClippingRect::create({100, 20}); // 20..120 across, 20..40 up: reaching past the outer one
    outer->addChild(inner);
    auto* red = Sprite::createSolid({255, 0, 0}, 255, {kWidth, kHeight});
    // Both clippers start at (20, 20) on screen, so subtracting 20 centres the sprite on the
    // window and only the clipping limits what shows.
    red->setPosition(kWidth / 2.0f - 20, kHeight / 2.0f - 20);
    inner->addChild(red);
    auto* green = Sprite::createSolid({0, 255, 0}, 255, {kWidth, 20}); // 45..65 up, the whole width
    green->setPosition(kWidth / 2.0f - 20, 35);
    // The z order of 1 puts green after `inner`, so it is drawn once the inner clipping has ended.
    outer->addChild(green, 1);

    const Image frame = show(scene);
    // This point lies outside the outer rectangle, which ends at 60. Red here shows that the inner
    // rectangle replaces the outer one and is not cut down to the part they share.
    EXPECT_EQ(at(frame, 100, 30), kRed);
    EXPECT_EQ(at(frame, 30, 30), kRed);
    EXPECT_EQ(at(frame, 100, 42), kBlackRgb);
    EXPECT_EQ(at(frame, 40, 50), kGreen);
    // Green spans the whole width and reaches up to 65, so black here and at height 62 shows that
    // the outer limits of 60 apply again.
    EXPECT_EQ(at(frame, 100, 50), kBlackRgb);
    EXPECT_EQ(at(frame, 40, 62), kBlackRgb);
}

TEST_F(NodesDrawing, RenderTextureReadsBackAndShowsTheRightWayUp)
{
    auto target = RenderTexture::create(32, 16);
    ASSERT_TRUE(target);
    auto* top = Sprite::createSolid({255, 0, 0}, 255, {32, 8});
    // Centred at 12 with a height of 8, the red sprite fills 8..16, the upper half of the target.
    // An image turned upside down would swap the two colours.
    top->setPosition(16, 12);
    ASSERT_TRUE(target->beginWithClear({0, 0, 255}, 255));
    target->draw(top);
    target->end();

    const Image pixels = target->readPixels();
    ASSERT_EQ(pixels.width, 32);
    EXPECT_EQ(pixels.pixel(5, 2), 0xFF0000FFu);          // top rows first
    EXPECT_EQ(pixels.pixel(5, 13), 0x0000FFFFu);         // bottom rows blue
    EXPECT_EQ(target->texture()->pixels(), pixels.rgba); // kept for a lost context

    auto* scene = Scene::create();
    auto* shown = Sprite::createWithTexture(target->texture());
    shown->setPosition(80, 60); // 64..96 across, 52..68 up
    scene->addChild(shown);
    target = nullptr; // the texture outlives its target
    const Image frame = show(scene);
    // The texture covers 52..68 up, so its halves meet at 60: 64 falls in the red upper half and
    // 56 in the blue lower one.
    EXPECT_EQ(at(frame, 80, 64), kRed);
    EXPECT_EQ(at(frame, 80, 56), kBlue);

    // The test does not make the "saved" folder itself; saving has to succeed all the same.
    const std::string saved = (folder.path() / "saved" / "target.png").string();
    auto again = RenderTexture::create(4, 4);
    ASSERT_TRUE(again->beginWithClear({0, 255, 0}, 128));
    again->end();
    ASSERT_TRUE(again->saveToFile(saved));
    auto* loaded = TextureCache::instance().load(saved);
    ASSERT_TRUE(loaded);
    // The colour goes from premultiplied to plain for the file and back on loading, and rounding
    // may cost a step. Alpha is not converted, so it is compared exactly.
    EXPECT_NEAR(loaded->pixels()[1], 128, 1); // premultiplied again on loading
    EXPECT_EQ(loaded->pixels()[3], 128);
}

TEST_F(NodesDrawing, RenderTextureContentComesBackAfterContextLoss)
{
    auto target = RenderTexture::create(16, 16);
    ASSERT_TRUE(target->beginWithClear({255, 0, 0}, 255));
    target->end();
    auto* scene = sceneOverBlue();
    auto* shown = Sprite::createWithTexture(target->texture());
    shown->setPosition(80, 60);
    scene->addChild(shown);
    ASSERT_EQ(at(show(scene), 80, 60), kRed);

    ASSERT_TRUE(surface->recreateContext());
    // Textures made in the old context are gone with it. This one has no picture file to be read
    // from again, so its content must come from the pixels kept after drawing.
    renderer.reloadAll();
    EXPECT_EQ(at(show(scene), 80, 60), kRed);
    // And the target itself draws again in the new context.
    ASSERT_TRUE(target->beginWithClear({0, 255, 0}, 255));
    target->end();
    // The same sprite now shows green, so the sprite and the target still share one texture after
    // the reload.
    EXPECT_EQ(at(show(scene), 80, 60), kGreen);
}

struct BarCase {
    const char* what;
    ProgressBar::Kind kind;
    bool reversed;
    float percent;
    std::vector<std::pair<Point, bool>> shown; // points of the 40 x 40 bar around (80, 60), and whether red
};

// GoogleTest finds this through the argument's namespace and prints the case's name in place of
// its raw bytes.
void PrintTo(const BarCase& c, std::ostream* out)
{
    *out << c.what;
}

class ProgressBars : public RenderTest, public testing::WithParamInterface<BarCase> {};

TEST_P(ProgressBars, ShowTheirShare)
{
    const BarCase& c = GetParam();
    writePicture("bar.png", solidPicture(40, 40, {255, 0, 0, 255}));
    auto* scene = sceneOverBlue();
    auto* bar = ProgressBar::create(Sprite::createWithFile("bar.png"), c.kind);
    ASSERT_TRUE(bar);
    bar->setReversed(c.reversed);
    bar->setPercentage(c.percent);
    bar->setPosition(80, 60);
    scene->addChild(bar);
    const Image frame = show(scene);
    // The listed points count from the bar's lower left corner. A 40 x 40 bar centred at (80, 60)
    // has it at (60, 40), so {2, 20} is sampled at (62, 60).
    for (const auto& [point, red] : c.shown)
        EXPECT_EQ(at(frame, 60 + static_cast<int>(point.x), 40 + static_cast<int>(point.y)), red ? kRed : kBlue)
            << c.what << " at " << point.x << ", " << point.y;
}

// Straight bars: 50 percent of 40 is 20, so 18 and 22 lie on either side of the edge, and 25
// percent ends at 10. Radial bars start at the top, and 62.5 percent is 225 degrees. Clockwise
// from the top, {12, 4} lies at about 207 degrees and is red, while {4, 12} lies at about 243 and
// is not. Percentages above 100 must look like a full bar.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressBars,
    testing::Values(BarCase{"half across",
                            ProgressBar::Kind::Horizontal,
                            false,
                            50,
                            {{{2, 20}, true}, {{18, 20}, true}, {{22, 20}, false}}},
                    BarCase{"half from the right",
                            ProgressBar::Kind::Horizontal,
                            true,
                            50,
                            {{{18, 20}, false}, {{22, 20}, true}, {{38, 20}, true}}},
                    BarCase{"quarter up",
                            ProgressBar::Kind::Vertical,
                            false,
                            25,
                            {{{20, 2}, true}, {{20, 8}, true}, {{20, 12}, false}}},
                    BarCase{
                        "quarter down", ProgressBar::Kind::Vertical, true, 25, {{{20, 38}, true}, {{20, 28}, false}}},
                    BarCase{"empty", ProgressBar::Kind::Horizontal, false, 0, {{{2, 20}, false}}},
                    BarCase{"beyond full", ProgressBar::Kind::Horizontal, false, 150, {{{38, 20}, true}}},
                    BarCase{"quarter clockwise",
                            ProgressBar::Kind::Radial,
                            false,
                            25,
                            {{{30, 30}, true}, {{30, 10}, false}, {{10, 30}, false}, {{10, 10}, false}}},
                    BarCase{"five eighths clockwise",
                            ProgressBar::Kind::Radial,
                            false,
                            62.5f,
                            {{{30, 30}, true}, {{30, 10}, true}, {{12, 4}, true}, {{4, 12}, false}, {{10, 30}, false}}},
                    BarCase{"quarter anticlockwise",
                            ProgressBar::Kind::Radial,
                            true,
                            25,
                            {{{10, 30}, true}, {{30, 30}, false}, {{10, 10}, false}}}),
    [](const auto& info) { return caseName(info.param.what); });

TEST_F(NodesDrawing, ProgressToDrivesABar)
{
    writePicture("bar.png", solidPicture(40, 40, {255, 0, 0, 255}));
    auto* scene = Scene::create();
    auto* bar = ProgressBar::create(Sprite::createWithFile("bar.png"));
    bar->setPercentage(20);
    scene->addChild(bar);
    director().runWithScene(scene);
    // A step of zero time lets the scene start before the action is added, without using up any of
    // the action's second.
    director().mainLoop(0, false);
    bar->runAction(ProgressTo::create(1, 70));
    for (int frame = 0; frame < 30; ++frame)
        director().mainLoop(1 / 60.0f, false);
    // Thirty steps are half a second, so the bar is half way from 20 to 70, at 45. One step moves
    // it by about 0.83, so the tolerance allows for a single step of difference.
    EXPECT_NEAR(bar->percentage(), 45, 1);
    // Together that is 70 steps for an action of 60. The bar must stop exactly at its goal and not
    // run past it.
    for (int frame = 0; frame < 40; ++frame)
        director().mainLoop(1 / 60.0f, false);
    EXPECT_FLOAT_EQ(bar->percentage(), 70);
}

TEST_F(NodesDrawing, DebugShapesDrawInTheNodesPoints)
{
    auto* scene = Scene::create();
    auto* shapes = DrawNode::create();
    // Every shape moves by (10, 10). The line at height 10 with thickness 4 covers 18..22 on
    // screen, so 20 is red and 23 is black. The dot of radius 8 is centred at (130, 90), so a
    // point 10 above it is black.
    shapes->setPosition(10, 10);
    shapes->drawLine({0, 10}, {100, 10}, 4, {255, 0, 0});
    shapes->drawRect({{0, 40}, {20, 20}}, {0, 255, 0});
    shapes->drawRectOutline({{40, 40}, {40, 40}}, 2, {0, 0, 255});
    shapes->drawDot({120, 80}, 8, {255, 255, 255});
    scene->addChild(shapes);
    const Image frame = show(scene);
    EXPECT_EQ(at(frame, 60, 20), kRed);
    EXPECT_EQ(at(frame, 60, 23), kBlackRgb);
    EXPECT_EQ(at(frame, 20, 60), kGreen);
    // The outline's left edge runs along x = 50, and its middle at (70, 70) stays empty, unlike
    // the filled rectangle.
    EXPECT_EQ(at(frame, 50, 70), kBlue);
    EXPECT_EQ(at(frame, 70, 70), kBlackRgb);
    EXPECT_EQ(at(frame, 130, 90), kWhiteRgb);
    EXPECT_EQ(at(frame, 130, 100), kBlackRgb);
}

TEST_F(NodesDrawing, ParticlesDrawAroundTheEmitter)
{
    writePicture("dot.png", solidPicture(4, 4, {255, 255, 255, 255}));
    writeFile("particle/burst.plist",
              "<plist><dict><key>texture</key><string>dot.png</string><key>maxParticles</key><integer>100</integer>"
              "<key>duration</key><real>0.2</real><key>emissionRate</key><real>500</real>"
              "<key>life</key><real>0.5</real><key>speed</key><real>60</real><key>angleVariance</key><real>180</real>"
              "<key>startSize</key><real>6</real><key>endSize</key><real>6</real>"
              "<key>startColor</key><string>255,255,0,255</string><key>endColor</key><string>255,255,0,255</string>"
              "</dict></plist>");
    // A fixed seed makes the particles' directions, and so the counted pixels, the same on every
    // run.
    seedRandom(7);
    auto* scene = Scene::create();
    auto* emitter = ParticleEmitter::create("particle/burst.plist");
    ASSERT_TRUE(emitter);
    emitter->setPosition(80, 60);
    emitter->setAutoRemoveOnFinish(true);
    scene->addChild(emitter);
    director().runWithScene(scene);
    // Twenty steps are about 0.33 seconds. Emission has ended after 0.2 seconds with about 100
    // particles, and none has reached its life of 0.5 seconds. The oldest have moved about 20
    // points, well past the 12 tested below.
    for (int frame = 0; frame < 20; ++frame)
        director().mainLoop(1 / 60.0f);
    const Image frame = renderer.readFramebuffer();
    int yellow = 0;
    int far = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (at(frame, x, y) == Rgb{255, 255, 0}) {
                ++yellow;
                far += std::hypot(x - 80, y - 60) > 12 ? 1 : 0;
            }
    EXPECT_GT(yellow, 100);
    EXPECT_GT(far, 0); // they have moved out
    EXPECT_GT(emitter->particleCount(), 50u);

    // The emitter leaves its parent during the loop below, which may drop the last other
    // reference. This one keeps it alive for the checks that follow.
    const Ref<ParticleEmitter> held(emitter);
    // The last particles die about 0.7 seconds after the start. These 60 steps bring the total to
    // about 1.33 seconds, so the emitter has time to finish.
    for (int frame = 0; frame < 60; ++frame)
        director().mainLoop(1 / 60.0f);
    EXPECT_FALSE(emitter->isActive());
    EXPECT_FALSE(emitter->parent()); // it removed itself when done
}

TEST_F(NodesDrawing, WavesBendTheDrawingAndLeaveItAsItWas)
{
    auto* scene = sceneOverBlue();
    auto* grid = GridNode::create();
    scene->addChild(grid);
    auto* stripe = Sprite::createSolid({255, 0, 0}, 255, {20, kHeight});
    stripe->setPosition(80, kHeight / 2.0f);
    grid->addChild(stripe);
    // The picture without the effect is kept for both comparisons: some frame must differ from it,
    // and the last one must equal it byte for byte.
    const Image flat = show(scene);

    grid->runAction(Waves::create(1, 16, 12, 2, 8, true, false));
    bool bent = false;
    for (int frame = 0; frame < 40; ++frame) {
        const Image image = show(scene);
        // One differing frame is enough, because a wave may be flat at some moment and such a
        // frame would match.
        bent = bent || image.rgba != flat.rgba;
        if (frame == 20)
            renderer.saveScreenshot(SHOTS_DIR "/engine/render-waves.png");
    }
    EXPECT_TRUE(grid->isGridActive());
    EXPECT_TRUE(bent);
    // The first 40 frames end while the action still runs; these 30 take it past its end, after
    // which the grid must switch itself off.
    for (int frame = 0; frame < 30; ++frame)
        show(scene);
    EXPECT_FALSE(grid->isGridActive());
    EXPECT_EQ(show(scene).rgba, flat.rgba);
    EXPECT_THAT(other, IsEmpty());
}

TEST_F(NodesDrawing, ScreenshotWritesTheLastFrame)
{
    writePicture("red.png", solidPicture(20, 20, {255, 0, 0, 255}));
    auto* scene = sceneOverBlue();
    auto* sprite = Sprite::createWithFile("red.png");
    sprite->setPosition(30, 30);
    scene->addChild(sprite);
    show(scene);
    const std::string path = (folder.path() / "shots" / "frame.png").string();
    ASSERT_TRUE(renderer.saveScreenshot(path));
    auto* shot = TextureCache::instance().load(path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->size(), Size(kWidth, kHeight));
    // Rows of the saved picture run from the top down, while the sprite's position counts from the
    // bottom. Height 30 is therefore row kHeight - 1 - 30, which is 89 in a window 120 high. All
    // colours here are opaque, so premultiplying on load does not change them.
    const auto pixel = [&](int x, int yDown) {
        const auto* p = shot->pixels().data() + (static_cast<size_t>(yDown) * kWidth + x) * 4;
        return Rgb{p[0], p[1], p[2]};
    };
    EXPECT_EQ(pixel(30, kHeight - 1 - 30), kRed);
    EXPECT_EQ(pixel(100, 10), kBlue);
}

}
