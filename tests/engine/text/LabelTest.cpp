/*
 * Checks labels without drawing a frame: their size, wrapped lines and text texture are read
 * straight after each change. Expected widths come from Label::measure or from a second label with
 * the same font and size, so few numbers depend on the font itself. The fixture sets one pixel per
 * point and collects the log lines about missing content, which the font tests then count.
 */
#include "engine/text/Label.h"
#include "engine/core/Log.h"
#include "engine/file/Files.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "tests/support/engine/TempDir.h"

#include "tests/engine/text/TestFont.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

using texttest::kFont;
constexpr float kSize = 24;

// Reads in binary mode so that the bytes stay as they are on disk. A file that cannot be opened
// gives an empty string.
std::string readFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The Director and the log sink are shared by the whole process, so SetUp puts both into a known
// state before each test, whatever the last one left.
class LabelTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Equal design and frame sizes give a scale of 1, so texture columns can be compared with
        // points.
        Director::instance().setDesignResolution({640, 960});
        Director::instance().setFrameSize({640, 960});
        setLogSink([this](LogKind kind, std::string_view line) {
            if (kind == LogKind::MissingContent)
                missing.emplace_back(line);
        });
    }
    void TearDown() override
    {
        // The sink holds a pointer to this fixture, so it must go before the fixture does.
        setLogSink({});
        Director::instance().mainLoop(0, false);
    }

    static Label* label(std::string_view text, Size box = {}, TextAlign align = TextAlign::Center)
    {
        return Label::create(text, kFont, kSize, box, align);
    }

    // The leftmost and rightmost columns with ink.
    static std::pair<int, int> inkColumns(Texture& texture)
    {
        // The start values lie outside the image, so a texture without ink returns its width and
        // -1, a first column beyond the last.
        int first = texture.width();
        int last = -1;
        for (int x = 0; x < texture.width(); ++x)
            for (int y = 0; y < texture.height(); ++y)
                if (texture.alphaAt(x, y) > 0) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        return {first, last};
    }

    std::vector<std::string> missing;
};

TEST_F(LabelTest, WidthIsRightAsSoonAsTheTextIsSet)
{
    const float one = label("A")->contentSize().width;
    const float two = label("AB")->contentSize().width;
    const float chinese = label("中")->contentSize().width;
    EXPECT_GT(one, 5);
    // The margin of 5 points makes sure that the second letter adds a real advance, not a rounding
    // difference.
    EXPECT_GT(two, one + 5);
    EXPECT_NEAR(chinese, kSize, 3) << "an ideograph is about one em wide";
    EXPECT_GT(label("中文")->contentSize().width, chinese * 1.8f);
    EXPECT_FLOAT_EQ(label("")->contentSize().width, 0);
    EXPECT_GT(label("")->contentSize().height, 0) << "an empty label keeps the height of a line";

    // A label that shrinks or grows reports the new width at once, not after it is drawn.
    auto* changing = label("ABCDEF");
    // The order goes from long to short, to empty, and back to wider text, so a width left over
    // from the string before would show.
    for (const char* text : {"A", "", "中", "AB"}) {
        changing->setString(text);
        EXPECT_FLOAT_EQ(changing->contentSize().width, label(text)->contentSize().width) << text;
        // The static measure must agree with the label, since other tests use it to work out their
        // boxes.
        EXPECT_FLOAT_EQ(changing->contentSize().width, Label::measure(text, kFont, kSize)) << text;
    }
}

TEST_F(LabelTest, RendersAtTheScreensDensityAndKeepsItsSizeInPoints)
{
    // Taken before the frame size changes, so it is the size at one pixel per point.
    const Size atOne = label("Hello 你好")->contentSize();
    // Twice the design size each way makes two pixels per point. A label of 100 points then needs
    // a texture about 200 pixels wide.
    Director::instance().setFrameSize({1280, 1920});
    auto* sharp = label("Hello 你好");
    // The tolerance of 2 points leaves room for glyph sizes that round differently at the two
    // densities.
    EXPECT_NEAR(sharp->contentSize().width, atOne.width, 2);
    EXPECT_NEAR(sharp->contentSize().height, atOne.height, 2);
    ASSERT_NE(sharp->textTexture(), nullptr);
    EXPECT_NEAR(sharp->textTexture()->width(), 2 * sharp->contentSize().width, 1);
}

TEST_F(LabelTest, SameTextOrANewTintDoesNotRenderAgain)
{
    auto* text = label("Gold 100");
    // The texture's address stands for the rendering: as long as it stays the same, the text was
    // not rendered again.
    Texture* first = text->textTexture();
    ASSERT_NE(first, nullptr);
    text->setString("Gold 100");
    text->setColor({255, 249, 184});
    text->setOpacity(128);
    EXPECT_EQ(text->textTexture(), first);
    EXPECT_EQ(text->color(), (Color{255, 249, 184}));
    // One changed character is enough to need a new texture, which shows that the check above is
    // not met by a label that never renders again.
    text->setString("Gold 101");
    EXPECT_NE(text->textTexture(), first);
}

TEST_F(LabelTest, MissingOrBrokenFontGivesAnEmptyLabelAndOneLine)
{
    const support::TempDir dir;
    const auto garbage = dir.write("garbage.ttf", std::string(4096, 'x'));
    const std::string whole = readFile(kFont);
    // The first half of a real font begins like a valid file, so it gets further in loading than
    // the garbage does.
    const auto cut = dir.write("cut.ttf", whole.substr(0, whole.size() / 2));
    for (const std::string& font : {std::string("nowhere.ttf"), garbage.string(), cut.string()}) {
        // Cleared for each font, so the count below belongs to this one alone.
        missing.clear();
        auto* text = Label::create("Hello", font, kSize);
        // Changing the text and the outline after the failed load must neither log a second line
        // nor give the label a size, though an outline of 2 adds 4 points to a working label.
        text->setString("你好");
        text->enableOutline(2);
        EXPECT_EQ(text->contentSize(), Size()) << font;
        EXPECT_EQ(text->textTexture(), nullptr) << font;
        EXPECT_EQ(text->string(), "你好");
        EXPECT_EQ(missing.size(), 1u) << font;
    }
}

TEST_F(LabelTest, FindsTheFontByFileNameInTheSearchPathsAndThePack)
{
    const support::TempDir dir;
    // The link gives the test font another file name, so the lookup has to go by that name and
    // still reach the same glyphs.
    std::filesystem::create_symlink(kFont, dir.path() / "FZDHTJW.TTF");
    files::setSearchPaths({dir.path().string()});
    auto* text = Label::create("你好", "FZDHTJW.TTF", kSize);
    EXPECT_TRUE(text->hasFont());
    // Equal widths show that the font found by name is the one loaded by its full path.
    EXPECT_FLOAT_EQ(text->contentSize().width, label("你好")->contentSize().width);
    // With the search path gone, the next lookup cannot succeed through the temporary directory.
    files::setSearchPaths({});

    // The packed content carries the font under the same name.
    files::setPackagePath(CONTENT_DIR);
    EXPECT_TRUE(Label::create("你好", "FZDHTJW.TTF", kSize)->hasFont());
    EXPECT_TRUE(missing.empty());
}

TEST_F(LabelTest, WrapsAtTheBoxWidth)
{
    struct Case {
        const char* text;
        const char* fits; // the widest first line the box takes
        TextWrap wrap;
        std::vector<std::string_view> lines;
    };
    // Word wrap goes back to the last space and drops it, so "alpha beta ga" leaves "alpha beta",
    // while character wrap cuts right there. A word wider than the box is split, Chinese breaks
    // between characters, and a full stop may not begin a line, so it takes the character before
    // it along. A newline breaks the line even where there is room.
    const Case cases[] = {
        {"alpha beta gamma", "alpha beta ga", TextWrap::Word, {"alpha beta", "gamma"}},
        {"alpha beta gamma", "alpha beta ga", TextWrap::Character, {"alpha beta ga", "mma"}},
        {"abcdefghijkl", "abcdef", TextWrap::Word, {"abcdef", "ghijkl"}},
        {"中文中文中文", "中文中", TextWrap::Word, {"中文中", "文中文"}},
        {"中文。中文", "中文", TextWrap::Word, {"中", "文。", "中文"}},
        {"one\ntwo three", "two three", TextWrap::Word, {"one", "two three"}},
        {"WWW", "", TextWrap::Character, {"W", "W", "W"}},
    };
    for (const auto& c : cases) {
        // The extra point keeps rounding from pushing out the last character that should fit. For
        // the empty string the box is 1 point wide, too narrow for a W, and still each line takes
        // one character.
        const float width = Label::measure(c.fits, kFont, kSize) + 1;
        // A height of 0 leaves the label free to grow with its lines.
        auto* text = label(c.text, {width, 0});
        text->setWrap(c.wrap);
        std::vector<std::string_view> lines;
        for (size_t i = 0; i < text->lineCount(); ++i)
            lines.push_back(text->line(i));
        EXPECT_EQ(lines, c.lines) << c.text;
        EXPECT_FLOAT_EQ(text->contentSize().width, width);
        // Half a line of slack allows for line spacing: two lines must be taller than 1.5 single
        // ones, three taller than 2.5.
        EXPECT_GT(text->contentSize().height, label("A")->contentSize().height * (c.lines.size() - 0.5f));
    }
}

TEST_F(LabelTest, AlignsWithinItsBox)
{
    const float box = 300;
    // The fraction is the share of the spare width that lies to the left of the text.
    const std::pair<TextAlign, float> cases[] = {
        {TextAlign::Left, 0}, {TextAlign::Center, 0.5f}, {TextAlign::Right, 1}};
    const float textWidth = Label::measure("Hi", kFont, kSize);
    for (const auto& [align, fraction] : cases) {
        auto* text = label("Hi", {box, 60}, align);
        ASSERT_NE(text->textTexture(), nullptr);
        const auto [first, last] = inkColumns(*text->textTexture());
        const float middle = (first + last) / 2.0f;
        // If the text were 30 points wide, 270 would be spare in the box of 300, and the middle
        // would fall at 15, 150 or 285. The tolerance covers the blank margins around the glyphs.
        EXPECT_NEAR(middle, textWidth / 2 + (box - textWidth) * fraction, 4);
    }
}

TEST_F(LabelTest, OutlineWidensThePictureAndShadowDoesNot)
{
    auto* text = label("Level 7");
    const Size plain = text->contentSize();
    text->enableShadow({2, -2});
    // The shadow may reach past the glyphs, but the size used for layout must not change with it.
    EXPECT_EQ(text->contentSize(), plain);
    text->enableOutline(2, {90, 30, 0});
    // An outline of 2 adds 2 points on each of the two sides, so 4 in width and 4 in height.
    EXPECT_FLOAT_EQ(text->contentSize().width, plain.width + 4);
    EXPECT_FLOAT_EQ(text->contentSize().height, plain.height + 4);
    EXPECT_EQ(text->outlineColor(), (Color{90, 30, 0}));
    text->disableOutline();
    EXPECT_EQ(text->contentSize(), plain);
}

}
}
