/*
 * Checks how sprites reach the window: placement, tint and opacity, sheet frames stored turned or
 * trimmed, flips, solid fills, survival of purged caches and of a lost context, and hit tests on
 * alpha. Each drawing test writes its pictures into the temporary package folder, registers the
 * sheet if there is one, builds a scene over blue, and samples the frame that show reads back.
 * Files have to be written before the sheet or sprite that names them is created. Pictures and
 * sheets count y downwards while the sampled design points count it upwards, so the top row of a
 * picture has the highest y on screen.
 */
#include "engine/render/Sprite.h"
#include "tests/engine/render/RenderFixture.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using namespace rendertest;
using testing::IsEmpty;

using SpriteDrawing = RenderTest;

TEST_F(SpriteDrawing, RedSpriteLandsWhereItIsPlacedOverBlue)
{
    writePicture("red.png", solidPicture(20, 10, {255, 0, 0, 255}));
    auto* scene = sceneOverBlue();
    auto* sprite = Sprite::createWithFile("red.png");
    ASSERT_TRUE(sprite);
    sprite->setPosition(50, 40); // covers x 40..60, y 35..45
    scene->addChild(sprite);

    const Image frame = show(scene);
    // The samples sit on both sides of each edge. The covered area includes its lower bounds and
    // excludes its upper ones: 40 and 59 are red, 39 and 60 blue, so a shift of a single pixel
    // fails.
    EXPECT_EQ(at(frame, 50, 40), kRed);
    EXPECT_EQ(at(frame, 40, 35), kRed);
    EXPECT_EQ(at(frame, 59, 44), kRed);
    EXPECT_EQ(at(frame, 39, 40), kBlue);
    EXPECT_EQ(at(frame, 60, 40), kBlue);
    EXPECT_EQ(at(frame, 50, 34), kBlue);
    EXPECT_EQ(at(frame, 50, 45), kBlue);
    EXPECT_THAT(missing, IsEmpty());
}

// One blend to check. The expected colour is texel times tint, weighted by the product of texel
// alpha, sprite opacity and, only when cascade is set, parent opacity, with blue filling the rest.
struct TintCase {
    const char* what;
    std::array<uint8_t, 4> texel; // straight alpha, as in the file
    Color tint;
    uint8_t opacity;
    uint8_t parentOpacity;
    bool cascade;
    Rgb expected; // over blue
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TintCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const TintCase& c, std::ostream* out)
{
    *out << c.what;
}

class SpriteTint : public RenderTest, public testing::WithParamInterface<TintCase> {};

TEST_P(SpriteTint, MixesOverTheBackdrop)
{
    const TintCase& c = GetParam();
    writePicture("texel.png", solidPicture(8, 8, c.texel));
    auto* scene = sceneOverBlue();
    auto* parent = Node::create();
    parent->setOpacity(c.parentOpacity);
    parent->setCascadeOpacity(c.cascade);
    scene->addChild(parent);
    auto* sprite = Sprite::createWithFile("texel.png");
    sprite->setPosition(20, 20);
    sprite->setColor(c.tint);
    sprite->setOpacity(c.opacity);
    parent->addChild(sprite);

    // A tolerance of 1 allows for rounding. Half opacity, for example, gives green 128 and leaves
    // 255 - 128 = 127 of the blue.
    EXPECT_THAT(at(show(scene), 20, 20), NearColor(c.expected, 1)) << c.what;
    // The getters must return the sprite's own values: in the cascaded case it is drawn at 128,
    // yet opacity() still reports 255.
    EXPECT_EQ(sprite->color(), c.tint);
    EXPECT_EQ(sprite->opacity(), c.opacity);
}

// The generator turns each description into a test name, so "half-alpha texel" becomes
// half_alpha_texel. Names must be unique within the suite, so two descriptions may not differ in
// punctuation alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteTint,
    testing::Values(TintCase{"tinted white", {255, 255, 255, 255}, {255, 0, 0}, 255, 255, false, kRed},
                    TintCase{"tint times texel", {255, 128, 255, 255}, {0, 255, 255}, 255, 255, false, {0, 128, 255}},
                    TintCase{"half opacity", {255, 255, 255, 255}, {0, 255, 0}, 128, 255, false, {0, 128, 127}},
                    TintCase{"transparent", {255, 255, 255, 255}, {255, 0, 0}, 0, 255, false, kBlue},
                    TintCase{"half-alpha texel", {255, 0, 0, 128}, {255, 255, 255}, 255, 255, false, {128, 0, 127}},
                    TintCase{"cascaded parent", {255, 255, 255, 255}, {255, 0, 0}, 255, 128, true, {128, 0, 127}},
                    TintCase{"parent without cascade", {255, 255, 255, 255}, {255, 0, 0}, 255, 128, false, kRed}),
    [](const auto& info) { return caseName(info.param.what); });

// A picture of 8 x 4 pixels in four quarters: red top-left, green top-right, blue bottom-left, white bottom-right.
std::array<uint8_t, 4> quarters(int x, int y)
{
    if (y < 2)
        return x < 4 ? std::array<uint8_t, 4>{255, 0, 0, 255} : std::array<uint8_t, 4>{0, 255, 0, 255};
    return x < 4 ? std::array<uint8_t, 4>{0, 0, 255, 255} : std::array<uint8_t, 4>{255, 255, 255, 255};
}

/// A sheet with the quarters picture stored plainly at (1, 1) and turned clockwise at (10, 3), on grey.
void writeQuartersSheet(const RenderTest& test)
{
    // The grey around both blocks belongs to neither frame, so a wrong rectangle or a swapped
    // width and height shows up as a colour that no check expects.
    const Image sheet = picture(24, 16, [](int x, int y) -> std::array<uint8_t, 4> {
        if (x >= 1 && x < 9 && y >= 1 && y < 5)
            return quarters(x - 1, y - 1);
        // Turned clockwise, the stored block is 4 wide and 8 high: its row r is the picture's column r read upwards.
        if (x >= 10 && x < 14 && y >= 3 && y < 11) {
            // The sheet pixel (10, 3) has row 0 and column 0 and takes quarters(0, 3), which is
            // blue: the picture's bottom-left corner ends up top-left, as a clockwise turn
            // requires. At (13, 3) the result is quarters(0, 0), the red top-left corner.
            const int row = y - 3;
            const int column = x - 10;
            return quarters(row, 3 - column);
        }
        return {128, 128, 128, 255};
    });
    // Both frames state the size 8 x 4. For a rotated frame this is the size of the upright
    // picture, although its block in the sheet is 4 wide and 8 high.
    test.writeSheet("quarters", sheet, {{"plain.png", "{{1,1},{8,4}}"}, {"turned.png", "{{10,3},{8,4}}", true}});
}

TEST_F(SpriteDrawing, PlainAndRotatedSheetFramesShowTheSamePicture)
{
    writeQuartersSheet(*this);
    ASSERT_TRUE(FrameCache::instance().addSheet("pic/quarters.plist"));
    auto* scene = sceneOverBlue();
    for (const auto& [name, x] : {std::pair{"plain.png", 40}, std::pair{"turned.png", 110}}) {
        auto* sprite = Sprite::createWithFrameName(name);
        ASSERT_TRUE(sprite) << name;
        // The turned frame must report the upright size as well, since layout works with the
        // picture as shown and not as stored.
        EXPECT_EQ(sprite->contentSize(), Size(8, 4)) << name;
        sprite->setScale(5); // 40 x 20 points around (x, 60)
        sprite->setPosition(static_cast<float>(x), 60);
        scene->addChild(sprite);
    }
    const Image frame = show(scene);
    // Offsets of 10 and 5 hit the middle of each quarter, which is 20 x 10 points after scaling,
    // well away from edges where filtering could mix colours.
    for (const int x : {40, 110}) {
        EXPECT_EQ(at(frame, x - 10, 65), kRed) << x;
        EXPECT_EQ(at(frame, x + 10, 65), kGreen) << x;
        EXPECT_EQ(at(frame, x - 10, 55), kBlue) << x;
        EXPECT_EQ(at(frame, x + 10, 55), kWhiteRgb) << x;
    }
    EXPECT_THAT(missing, IsEmpty());
}

TEST_F(SpriteDrawing, FlipsMirrorThePicture)
{
    writeQuartersSheet(*this);
    FrameCache::instance().addSheet("pic/quarters.plist");
    auto* scene = sceneOverBlue();
    // The horizontal flip uses the turned frame on purpose. Its stored columns are the picture's
    // rows, so mirroring along the sheet's x axis would swap top and bottom and put blue at (30,
    // 65) instead of green.
    auto* flippedX = Sprite::createWithFrameName("turned.png");
    flippedX->setFlipX(true);
    flippedX->setScale(5);
    flippedX->setPosition(40, 60);
    auto* flippedY = Sprite::createWithFrameName("plain.png");
    flippedY->setFlipY(true);
    flippedY->setScale(5);
    flippedY->setPosition(110, 60);
    scene->addChild(flippedX);
    scene->addChild(flippedY);

    const Image frame = show(scene);
    EXPECT_EQ(at(frame, 30, 65), kGreen);
    EXPECT_EQ(at(frame, 50, 65), kRed);
    EXPECT_EQ(at(frame, 30, 55), kWhiteRgb);
    // Flipped vertically, the bottom-left blue moves to the top left, and the top-right green to
    // the bottom right.
    EXPECT_EQ(at(frame, 100, 65), kBlue);
    EXPECT_EQ(at(frame, 120, 55), kGreen);
}

TEST_F(SpriteDrawing, TrimmedFrameSitsAtItsOffsetInsideTheUntrimmedBox)
{
    // 4 x 4 red pixels cut from an 8 x 8 picture, moved 2 right and 2 up from the centre: its top-right quarter.
    writeSheet("trim", solidPicture(4, 4, {255, 0, 0, 255}),
               {{"corner.png", "{{0,0},{4,4}}", false, "{2,2}", "{8,8}"}});
    ASSERT_TRUE(FrameCache::instance().addSheet("pic/trim.plist"));
    auto* scene = sceneOverBlue();
    auto* sprite = Sprite::createWithFrameName("corner.png");
    // The content size is that of the untrimmed picture, so trimming in the sheet does not change
    // how a sprite is positioned or anchored.
    EXPECT_EQ(sprite->contentSize(), Size(8, 8));
    sprite->setScale(4); // 32 x 32 around (40, 40): 24..56
    sprite->setPosition(40, 40);
    scene->addChild(sprite);

    const Image frame = show(scene);
    // The offset of 2 becomes 8 points at scale 4, so the red square is centred at (48, 48) and
    // covers 40..56 both ways. The remaining three quarters of the box stay empty.
    EXPECT_EQ(at(frame, 48, 48), kRed);
    EXPECT_EQ(at(frame, 41, 41), kRed);
    EXPECT_EQ(at(frame, 38, 48), kBlue);
    EXPECT_EQ(at(frame, 48, 38), kBlue);
    EXPECT_EQ(at(frame, 30, 30), kBlue);
}

TEST_F(SpriteDrawing, SolidColourStretchesWithItsContentSize)
{
    auto* scene = sceneOverBlue();
    auto* solid = Sprite::createSolid({0, 255, 0}, 255, {10, 10});
    // The size changes after creation. At the original width of 10 the fill would cover only x
    // 75..85, and the samples at 62 and 98 would be blue.
    solid->setContentSize({40, 10});
    solid->setPosition(80, 60); // 60..100 x 55..65
    scene->addChild(solid);
    const Image frame = show(scene);
    EXPECT_EQ(at(frame, 62, 60), kGreen);
    EXPECT_EQ(at(frame, 98, 60), kGreen);
    EXPECT_EQ(at(frame, 58, 60), kBlue);
    EXPECT_EQ(at(frame, 80, 67), kBlue);
}

TEST_F(SpriteDrawing, SpriteWithoutPictureIsAContainer)
{
    writePicture("red.png", solidPicture(10, 10, {255, 0, 0, 255}));
    auto* scene = sceneOverBlue();
    auto* container = Sprite::create();
    container->setPosition(80, 60);
    scene->addChild(container);
    auto* child = Sprite::createWithFile("red.png");
    child->setPosition(10, 10); // from the container's bottom-left corner, which is its position
    container->addChild(child);
    const Image frame = show(scene);
    // The child's 10 x 10 picture is centred at (90, 70) and covers 85..95 x 65..75. The
    // container's own position at (80, 60) stays blue because it has nothing to draw.
    EXPECT_EQ(at(frame, 90, 70), kRed);
    EXPECT_EQ(at(frame, 80, 60), kBlue);
}

TEST_F(SpriteDrawing, LiveSpritesKeepTheirFramesAfterTheCachesArePurged)
{
    writeQuartersSheet(*this);
    ASSERT_TRUE(FrameCache::instance().addSheet("pic/quarters.plist"));
    auto* scene = sceneOverBlue();
    auto* sprite = Sprite::createWithFrameName("turned.png");
    sprite->setScale(5);
    sprite->setPosition(40, 60);
    scene->addChild(sprite);
    // Draws once with the caches filled, so the purge below hits a sprite that is already in use.
    show(scene);
    FrameCache::instance().removeAll();
    TextureCache::instance().removeAll();
    ASSERT_EQ(TextureCache::instance().count(), 0u);

    // The scene is still the running one, so this only draws another frame. The caches are empty
    // by now, and the picture has to come from what the sprite itself holds.
    const Image frame = show(scene);
    EXPECT_EQ(at(frame, 30, 65), kRed);
    EXPECT_EQ(at(frame, 50, 55), kWhiteRgb);
    // Drawing the sprite does not put its frame back into the cache.
    EXPECT_FALSE(FrameCache::instance().peek("turned.png"));
}

TEST_F(SpriteDrawing, ContextLossBringsBackSheetsAndPictures)
{
    writeQuartersSheet(*this);
    ASSERT_TRUE(FrameCache::instance().addSheet("pic/quarters.plist"));
    writePicture("red.png", solidPicture(10, 10, {255, 0, 0, 255}));
    auto* scene = sceneOverBlue();
    // One sprite gets its texture through a sheet and the other from a file of its own, so both
    // ways of loading are covered by the reload.
    auto* turned = Sprite::createWithFrameName("turned.png");
    turned->setScale(5);
    turned->setPosition(40, 60);
    scene->addChild(turned);
    auto* red = Sprite::createWithFile("red.png");
    red->setPosition(120, 60);
    scene->addChild(red);
    const Image before = show(scene);
    ASSERT_EQ(at(before, 120, 60), kRed);

    // Textures do not outlive their context, so reloadAll must run after the new one exists and
    // before the next frame is drawn.
    ASSERT_TRUE(surface->recreateContext());
    renderer.reloadAll();
    const Image after = show(scene);
    EXPECT_EQ(at(after, 30, 65), kRed);
    EXPECT_EQ(at(after, 50, 55), kWhiteRgb);
    EXPECT_EQ(at(after, 120, 60), kRed);
    // Nothing in the scene moves, so the two frames can be compared byte for byte. This also
    // catches differences away from the sampled points.
    EXPECT_EQ(after.rgba, before.rgba);
    EXPECT_THAT(other, IsEmpty());
}

TEST_F(SpriteDrawing, AlphaHitTestReadsThePixelsOfTheFrame)
{
    // Opaque on the left half of the picture only, stored plainly and turned.
    const auto leftHalf = [](int x, int) -> std::array<uint8_t, 4> {
        return x < 4 ? std::array<uint8_t, 4>{255, 0, 0, 255} : std::array<uint8_t, 4>{0, 0, 0, 0};
    };
    // The turned block occupies columns 8..11 and all 8 rows. The left half of the picture becomes
    // its rows 0..3, so a test that ignores the rotation reads the wrong pixels.
    const Image sheet = picture(16, 8, [&](int x, int y) -> std::array<uint8_t, 4> {
        if (x < 8 && y < 4)
            return leftHalf(x, y);
        if (x >= 8 && x < 12)
            return leftHalf(y, 3 - (x - 8)); // turned clockwise, as above
        return {0, 0, 0, 0};
    });
    writeSheet("hits", sheet, {{"plain.png", "{{0,0},{8,4}}"}, {"turned.png", "{{8,0},{8,4}}", true}});
    ASSERT_TRUE(FrameCache::instance().addSheet("pic/hits.plist"));

    // The point is in the sprite's own unscaled coordinates, within a box of 8 x 4. Points outside
    // it, such as x -1 or y 5, must miss.
    struct Case {
        const char* frame;
        bool flipX;
        Point local;
        bool hits;
    };
    // Kept in a vector of its own before anything is drawn, as the reference for the comparison at
    // the end.
    const std::vector<uint8_t> loaded = FrameCache::instance().find("plain.png")->texture()->pixels();
    // Before the sheet is drawn its pixels answer; once GL has it, its alpha read again from the file does.
    for (const bool drawn : {false, true}) {
        if (drawn) {
            auto* scene = sceneOverBlue();
            // Drawing one frame is enough, because both frames share the sheet's texture.
            scene->addChild(Sprite::createWithFrameName("plain.png"));
            show(scene);
        }
        for (const auto& c : {Case{"plain.png", false, {1, 1}, true}, Case{"plain.png", false, {6, 3}, false},
                              Case{"turned.png", false, {1, 3}, true}, Case{"turned.png", false, {6, 1}, false},
                              Case{"turned.png", true, {6, 1}, true}, Case{"turned.png", true, {1, 3}, false},
                              Case{"plain.png", false, {-1, 1}, false}, Case{"plain.png", false, {1, 5}, false}}) {
            auto* sprite = Sprite::createWithFrameName(c.frame);
            // A flip must mirror the tested point too: x 6 misses in the plain turned frame but
            // hits when flipped, because it then falls on the opaque half.
            sprite->setFlipX(c.flipX);
            EXPECT_EQ(sprite->hitsOpaquePixel(c.local), c.hits)
                << c.frame << (c.flipX ? " flipped" : "") << " at " << c.local.x << ", " << c.local.y
                << (drawn ? ", drawn" : "");
        }
    }
    // The file gives the pixels again when they are wanted.
    EXPECT_EQ(FrameCache::instance().find("plain.png")->texture()->pixels(), loaded);
}

}
