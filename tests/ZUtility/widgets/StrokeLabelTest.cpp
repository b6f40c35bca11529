// The outlined label's picture: rendered text with its outline around it, redrawn only on change, and the plain
// label in its place when no render texture can be made. Also the game's edit box.
#include "WidgetFixture.h"

#include "ZUtility/widgets/ZWidgetStyle.h"
#include "ZUtility/widgets/text/ZEditBox.h"
#include "ZUtility/widgets/text/ZStrokeLabelTTF.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"

namespace {

using namespace engine;
using widgettest::DrawnWidgetTest;
using widgettest::WidgetTest;

using DrawnStrokeLabel = DrawnWidgetTest;
using StrokeLabel = WidgetTest;

// Checks the outlined label by counting the pixels of its picture and by watching when that
// picture is replaced, and then checks the edit box's backgrounds. The drawn tests have a real
// context and get a picture. The others run without a renderer, so the label has to fall back to
// its plain inner label. Whether a redraw happened is judged by the picture's pointer, and the
// child count shows that nothing old was left behind.
struct Census {
    int fill = 0;
    int outline = 0;
    int clear = 0;
};

// Counts the pixels of a red text with a blue outline.
Census census(const Image& image)
{
    Census counted;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const uint32_t p = image.pixel(x, y);
            // Red is the top byte, blue the third and alpha the lowest. 0xFF0000FF counts as fill
            // and 0x0000FFFF as outline, while an even blend such as 0x800080FF counts as neither,
            // so the three numbers need not add up to the whole picture.
            const int r = static_cast<int>(p >> 24), b = static_cast<int>(p >> 8 & 255), a = static_cast<int>(p & 255);
            if (a < 8)
                ++counted.clear;
            else if (a > 200 && r > 180 && b < 60)
                ++counted.fill;
            else if (a > 200 && b > 180 && r < 60)
                ++counted.outline;
        }
    return counted;
}

TEST_F(DrawnStrokeLabel, ThePictureHoldsTheTextInsideItsOutline)
{
    auto* label =
        ZStrokeLabelTTF::create("Gold 88", ui::kFont, 32, 2, {0, 0, 255}, TextAlign::Center, VerticalAlign::Top);
    label->setColor({255, 0, 0});
    scene->addChild(label);
    // Fetched after the colour is set, since a new colour replaces the picture.
    Sprite* picture = label->picture();
    ASSERT_NE(picture, nullptr);
    // The inner label stays out of the tree while there is a picture, or the text would be drawn
    // twice.
    EXPECT_EQ(label->innerLabel()->parent(), nullptr);
    const Size text = label->innerLabel()->contentSize();
    // The outline of 2 adds 4 to each dimension, rounded up to whole pixels: a text 101.3 wide
    // gives 106.
    EXPECT_EQ(label->contentSize(), Size(std::ceil(text.width + 4), std::ceil(text.height + 4)));

    Texture* texture = picture->texture();
    // Undoes the multiplication by alpha so that the census sees the colour itself: pure red at
    // alpha 204 is stored as 204 and reads 255 again.
    const Image pixels = Image{texture->width(), texture->height(), texture->pixels()}.unpremultiplied();
    const Census counted = census(pixels);
    EXPECT_GT(counted.fill, 100);
    EXPECT_GT(counted.outline, 100);
    EXPECT_GT(counted.clear, pixels.width * pixels.height / 4);
    // The outline's edge ring: the picture's first and last columns hold nothing but outline or nothing.
    for (int y = 0; y < pixels.height; ++y) {
        const uint32_t p = pixels.pixel(0, y);
        EXPECT_FALSE((p & 255) > 200 && (p >> 24) > 180) << "fill at the left edge, row " << y;
    }
}

TEST_F(DrawnStrokeLabel, TheSameTextOrColourAgainDrawsNothingNew)
{
    auto* label = ZStrokeLabelTTF::create("123", ui::kFont, 24);
    scene->addChild(label);
    Sprite* first = label->picture();
    ASSERT_NE(first, nullptr);
    label->setString("123");
    // White is the colour the label starts with, so this repeats its state just as the string
    // above does.
    label->setColor(kWhite);
    EXPECT_EQ(label->picture(), first);
    label->setString("1234");
    EXPECT_NE(label->picture(), first);
    EXPECT_GT(label->contentSize().width, first->contentSize().width);
    Sprite* second = label->picture();
    label->setColor({255, 220, 0});
    EXPECT_NE(label->picture(), second);
    EXPECT_EQ(label->childCount(), 1u);
    EXPECT_EQ(label->picture()->anchorPoint(), Point(0.5f, 0.5f));
    label->setAnchorPoint({0, 1});
    EXPECT_EQ(label->picture()->anchorPoint(), Point(0, 1));
    // The qualified call asks the base node, whose anchor stays at zero. If it moved along with
    // the picture's, the shift would be applied twice.
    EXPECT_EQ(label->Node::anchorPoint(), Point(0, 0));
}

TEST_F(StrokeLabel, WithoutARenderTextureThePlainLabelStandsIn)
{
    auto* label = ZStrokeLabelTTF::create("Lv. 12", ui::kFont, 24);
    EXPECT_EQ(label->picture(), nullptr);
    EXPECT_EQ(label->innerLabel()->parent(), label);
    EXPECT_EQ(label->contentSize(), label->innerLabel()->contentSize());
    // Counted before the next string is set, so this covers creation alone.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "create render texture failed !!!!"), 1);
    label->setString("Lv. 13");
    EXPECT_EQ(label->childCount(), 1u);
    EXPECT_EQ(label->string(), "Lv. 13");
}

TEST_F(StrokeLabel, TheEditBoxNeedsOnlyItsNormalBackground)
{
    auto frame = [] { return NineSlice::create("pillCounter.png"); };
    EXPECT_EQ(ZEditBox::create({300, 48}, nullptr), nullptr);
    ZEditBox* name = ZEditBox::create({300, 48}, frame());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->contentSize(), Size(300, 48));
    NineSlice* pressed = frame();
    ZEditBox* password = ZEditBox::create({300, 48}, frame(), pressed);
    password->setPosition(320, 480);
    scene->addChild(password);
    // A frame runs first, so the pressed background is seen to stay hidden until editing begins.
    step();
    EXPECT_FALSE(pressed->isVisible());
    password->beginEditing();
    EXPECT_TRUE(pressed->isVisible());
}

}
