/*
 * Draws sprites, a nine-slice panel, a clipped ball, a progress bar, line shapes and particles in
 * one scene, checks single pixels of the result and saves it as a picture. The set-up paints a
 * sheet in code and registers it, so the frame names in the test body and in the particle file
 * have something to resolve to. The scene then runs for half a second of fixed steps, and the
 * colour checks all sample one readback, which works with design coordinates because window and
 * design size are equal.
 */
#include "engine/core/Clock.h"
#include "engine/render/ClippingRect.h"
#include "engine/render/DrawNode.h"
#include "engine/render/NineSlice.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ProgressBar.h"
#include "engine/render/Sprite.h"
#include "tests/engine/render/RenderFixture.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using namespace engine;
using namespace rendertest;

// One scene with a little of everything, left in the shots folder for a person to look at.
class Showcase : public RenderTest {
public:
    void SetUp() override
    {
        // The base goes first: it points the package path at the temporary folder, and addSheet
        // below looks up pic/show.plist by a path relative to that.
        RenderTest::SetUp();
        writeSheet("show", sheetPicture(),
                   {{"ball.png", "{{0,0},{32,32}}"},
                    {"panel.png", "{{32,0},{24,24}}"},
                    {"turned.png", "{{0,32},{32,16}}", true},
                    {"bar.png", "{{64,0},{32,8}}"}});
        ASSERT_TRUE(FrameCache::instance().addSheet("pic/show.plist"));
        // The only ball.png this test supplies is the sheet frame, so the emitter depends on the
        // sheet registered above. At 120 particles a second living 0.6 s, about 72 are alive at
        // once, under the limit of 80.
        writeFile("particle/sparks.plist",
                  "<plist><dict><key>texture</key><string>ball.png</string><key>maxParticles</key><integer>80"
                  "</integer><key>duration</key><real>-1</real><key>emissionRate</key><real>120</real>"
                  "<key>life</key><real>0.6</real><key>speed</key><real>50</real><key>angle</key><real>90</real>"
                  "<key>angleVariance</key><real>40</real><key>gravityY</key><real>-60</real>"
                  "<key>startSize</key><real>8</real><key>endSize</key><real>2</real>"
                  "<key>startColor</key><string>255,220,80,255</string>"
                  "<key>endColor</key><string>255,60,0,0</string><key>additive</key><true/></dict></plist>");
    }

    static Image sheetPicture()
    {
        return picture(96, 64, [](int x, int y) -> std::array<uint8_t, 4> {
            if (x < 32 && y < 32) { // a soft white ball
                // The centre lies between pixels 15 and 16. Alpha is full up to 14.5 pixels from
                // it and falls to zero at 15.5, which gives a one-pixel soft edge.
                const float d = std::hypot(static_cast<float>(x) - 15.5f, static_cast<float>(y) - 15.5f);
                return {255, 255, 255, static_cast<uint8_t>(std::clamp(15.5f - d, 0.0f, 1.0f) * 255)};
            }
            if (x >= 32 && x < 56 && y < 24) { // a framed panel
                // The border is 6 pixels wide on each side (32 + 6 = 38, 56 - 6 = 50) and must
                // match the insets passed to NineSlice::create.
                const bool frame = x < 38 || x >= 50 || y < 6 || y >= 18;
                return frame ? std::array<uint8_t, 4>{240, 200, 90, 255} : std::array<uint8_t, 4>{60, 40, 90, 255};
            }
            if (x < 16 && y >= 32) // the arrow picture stored turned: it points right when shown
                return y - 32 < 16 - x ? std::array<uint8_t, 4>{90, 220, 250, 255} : std::array<uint8_t, 4>{0, 0, 0, 0};
            if (x >= 64 && y < 8)
                return {80, 230, 90, 255};
            return {0, 0, 0, 0};
        });
    }
};

TEST_F(Showcase, SpritesTintNineSliceClippingBarsAndParticles)
{
    // A fixed seed keeps the random spread of the particles the same from run to run.
    seedRandom(3);
    auto* scene = sceneOverBlue();
    const Color tints[] = {{255, 255, 255}, {255, 80, 80}, {80, 255, 80}, {255, 255, 80}};
    // Opacity drops by 50 per ball: 255, 205, 155, 105. At scale 0.7 a ball is 22.4 points wide,
    // so steps of 24 keep neighbours apart.
    for (int i = 0; i < 4; ++i) {
        auto* ball = Sprite::createWithFrameName("ball.png");
        ball->setPosition(20.0f + i * 24, 100);
        ball->setScale(0.7f);
        ball->setColor(tints[i]);
        ball->setOpacity(static_cast<uint8_t>(255 - i * 50));
        scene->addChild(ball);
    }
    auto* arrow = Sprite::createWithFrameName("turned.png");
    arrow->setPosition(130, 100);
    scene->addChild(arrow);
    auto* panel = NineSlice::create("panel.png", {6, 6, 6, 6});
    panel->setContentSize({70, 36});
    panel->setPosition(40, 55);
    scene->addChild(panel);
    auto* clip = ClippingRect::create({40, 30});
    clip->setPosition(95, 40);
    scene->addChild(clip);
    // Scaled to 80 points and centred at (105, 55) in the window, the ball is far larger than the
    // 40 x 30 clip, so it would spill over on every side if it were not cut.
    auto* big = Sprite::createWithFrameName("ball.png");
    big->setScale(2.5f);
    big->setPosition(10, 15);
    clip->addChild(big);
    auto* bar = ProgressBar::create(Sprite::createWithFrameName("bar.png"));
    bar->setPercentage(60);
    bar->setPosition(40, 20);
    bar->setScale(2);
    scene->addChild(bar);
    auto* shapes = DrawNode::create();
    // One point outside the clip's area of 95..135 x 40..70, so the outline frames it without
    // covering what is inside.
    shapes->drawRectOutline({{94, 39}, {42, 32}}, 1, {255, 255, 255});
    shapes->drawLine({5, 5}, {155, 5}, 2, {255, 255, 255}, 160);
    scene->addChild(shapes);
    auto* sparks = ParticleEmitter::create("particle/sparks.plist");
    ASSERT_TRUE(sparks);
    sparks->setPosition(140, 20);
    scene->addChild(sparks);

    director().runWithScene(scene);
    for (int frame = 0; frame < 30; ++frame)
        director().mainLoop(1 / 60.0f);
    const Image frame = renderer.readFramebuffer();
    EXPECT_TRUE(renderer.saveScreenshot(SHOTS_DIR "/engine/render-showcase.png"));

    EXPECT_THAT(at(frame, 20, 100), NearColor(kWhiteRgb, 2));
    // Red is 205, green 80 * 205 / 255 = 64, and blue the same 64 plus the 50 that shows through
    // from the backdrop.
    EXPECT_THAT(at(frame, 44, 100), NearColor((Rgb{205, 64, 114}), 3)); // tinted, at 205 of 255 over blue
    EXPECT_EQ(at(frame, 40, 55), (Rgb{60, 40, 90}));
    EXPECT_EQ(at(frame, 7, 39), (Rgb{240, 200, 90}));
    EXPECT_EQ(at(frame, 115, 55), kWhiteRgb); // inside the clip, the big ball
    // Only 22 points from the ball's centre, so this would be white without the clip, whose top
    // edge is at y 70.
    EXPECT_EQ(at(frame, 115, 75), kBlue);     // above it, the ball is cut away
    EXPECT_EQ(at(frame, 20, 20), (Rgb{80, 230, 90}));
    // The doubled bar spans x 8..72, and sixty percent of its 64 points ends near x 46.
    EXPECT_EQ(at(frame, 60, 20), kBlue); // past sixty percent of the bar
    EXPECT_THAT(missing, testing::IsEmpty());
}

}
