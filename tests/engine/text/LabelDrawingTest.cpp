/*
 * Draws labels into a small frame and judges the pixels, so that tint, glyph choice, shadow,
 * outline and opacity are checked as they reach the screen. Each test builds a scene over a blue
 * backdrop, adds labels, calls show once the scene is complete and counts the pixels of the
 * returned image by colour.
 */
#include "engine/text/Label.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/engine/text/TestFont.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using namespace rendertest;
using texttest::kFont;

using LabelDrawing = RenderTest;

// The pixels of a frame, counted by a test on their colour.
template <class Test>
int countPixels(const Image& frame, Test test)
{
    // Each pixel is visited once, so a count of 0 proves that no pixel of the frame passes the
    // test.
    int count = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            count += test(RenderTest::at(frame, x, y)) ? 1 : 0;
    return count;
}

Label* labelAt(Scene& scene, std::string_view text, float size, Point at)
{
    auto* label = Label::create(text, kFont, size);
    label->setPosition(at);
    scene.addChild(label);
    return label;
}

TEST_F(LabelDrawing, WhiteGlyphsTakeTheTintExactly)
{
    auto* scene = sceneOverBlue();
    labelAt(*scene, "HH", 60, {80, 60})->setColor({255, 0, 0});
    const Image frame = show(scene);
    EXPECT_GT(countPixels(frame, [](Rgb c) { return c == kRed; }), 100) << "the strokes' cores are the tint";
    // Red over blue has no green at any coverage, so a green value above 0 would mean that
    // untinted white leaked into an edge.
    EXPECT_EQ(countPixels(frame, [](Rgb c) { return c.g != 0; }), 0) << "edges mix only tint and backdrop";
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_F(LabelDrawing, EnglishAndChineseDrawTheirOwnGlyphs)
{
    // Ink of one character, centred in the window.
    const auto ink = [this](std::string_view text) {
        // Each call starts a new scene, so the ink of an earlier character cannot add to this
        // count.
        auto* scene = sceneOverBlue();
        labelAt(*scene, text, 48, {80, 60});
        return countPixels(show(scene), [](Rgb c) { return c.r > 128; });
    };
    const int zhong = ink("中");
    const int wen = ink("文");
    // Not checked for a minimum, since a font without a box may give 0 here.
    const int box = ink("\xEE\x80\x80"); // a private-use character: the font's empty box, if it has one
    const int letter = ink("A");
    EXPECT_GT(zhong, 50);
    EXPECT_GT(wen, 50);
    EXPECT_GT(letter, 50);
    EXPECT_NE(zhong, wen);
    EXPECT_NE(zhong, box);
    EXPECT_NE(wen, box);
}

TEST_F(LabelDrawing, ShadowAndOutlineKeepTheirOwnColours)
{
    auto* scene = sceneOverBlue();
    auto* shadowed = labelAt(*scene, "II", 50, {40, 60});
    shadowed->setColor({255, 0, 0});
    shadowed->enableShadow({5, -5}, {0, 255, 0});
    auto* outlined = labelAt(*scene, "II", 50, {120, 60});
    outlined->setColor({255, 0, 0});
    outlined->enableOutline(3, {255, 255, 0});
    const Image frame = show(scene);
    // The range is half open: 0 to 80 and 80 to 160 split the frame between the two labels without
    // sharing a column.
    const auto countIn = [&frame](int fromX, int toX, Rgb colour) {
        int count = 0;
        for (int y = 0; y < frame.height; ++y)
            for (int x = fromX; x < toX; ++x)
                count += at(frame, x, y) == colour ? 1 : 0;
        return count;
    };
    EXPECT_GT(countIn(0, 80, kRed), 30);
    // Multiplying green by the red tint would give black, so exact green proves the tint stayed
    // off the shadow.
    EXPECT_GT(countIn(0, 80, kGreen), 30) << "the shadow shows beside the glyphs, untinted";
    EXPECT_GT(countIn(80, 160, kRed), 30);
    // Yellow multiplied by red would turn into red and be lost among the glyph pixels.
    EXPECT_GT(countIn(80, 160, Rgb{255, 255, 0}), 30) << "the outline keeps its colour under a red tint";
}

TEST_F(LabelDrawing, FadesWithItsParentAndDrawsNothingWhenEmpty)
{
    auto* scene = sceneOverBlue();
    auto* parent = Node::create();
    // Without the cascade the parent's opacity of 0 would not reach the label below it.
    parent->setCascadeOpacity(true);
    parent->setOpacity(0);
    scene->addChild(parent);
    auto* faded = Label::create("HH", kFont, 60);
    faded->enableShadow({3, -3});
    faded->setPosition(80, 60);
    parent->addChild(faded);
    // Added to the scene itself, not to the faded parent, so only its empty text keeps it from
    // drawing.
    labelAt(*scene, "", 60, {80, 60});
    const Image frame = show(scene);
    EXPECT_EQ(countPixels(frame, [](Rgb c) { return c != kBlue; }), 0);
}

}
