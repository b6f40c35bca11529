// Rich text: wrapping by character and keeping words with spaces whole, the backslash-n pair, colour mark-up, the
// type-writer, and layouts that must end whatever the text and box (a cut server text, a box of width 0).
#include "WidgetFixture.h"

#include "ZUtility/widgets/text/ZRichText.h"
#include "ZUtility/widgets/text/ZStrokeLabelTTF.h"
#include "engine/text/Label.h"

namespace {

using namespace engine;
using widgettest::WidgetTest;

constexpr int kFontSize = 24;
// A line below the last: font size plus a quarter of it.
constexpr float kLineStep = kFontSize + kFontSize / 4;
constexpr float kFirstLineY = kFontSize * 18 / 100;

struct Piece {
    std::string text;
    Point at;
    Color colour;
    bool operator==(const Piece&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Piece& p)
    {
        return out << "'" << p.text << "' at (" << p.at.x << ", " << p.at.y << ") colour " << int(p.colour.r) << ","
                   << int(p.colour.g) << "," << int(p.colour.b);
    }
};

std::vector<Piece> piecesOf(const ZRichText& text)
{
    std::vector<Piece> pieces;
    for (const auto& child : text.children()) {
        if (auto* label = dynamic_cast<Label*>(child.get()))
            pieces.push_back({label->string(), label->position(), label->color()});
        else if (auto* stroke = dynamic_cast<ZStrokeLabelTTF*>(child.get()))
            pieces.push_back({stroke->string(), stroke->position(), stroke->innerLabel()->color()});
    }
    return pieces;
}

float width(std::string_view text)
{
    return Label::measure(text, ui::kFont, kFontSize);
}

class RichText : public WidgetTest {
protected:
    ZRichText* box(float boxWidth, bool outline = false)
    {
        auto* text = ZRichText::create({this->owner.get(), [this] { ++completions; }}, kFontSize, {boxWidth, 300},
                                       outline, kBlack);
        scene->addChild(text);
        return text;
    }

    Ref<Node> owner = make<Node>();
    int completions = 0;
};

TEST_F(RichText, WrapsByCharacterAndLetsTheLastCharacterOfAFullLineReachPastTheBox)
{
    const float digit = width("0");
    ASSERT_GT(digit, 0);
    ASSERT_EQ(width("00"), 2 * digit) << "the test needs digits of one width";
    ZRichText* text = box(2.5f * digit);
    text->addString("0000000", kWhite);
    EXPECT_EQ(piecesOf(*text), (std::vector<Piece>{{"000", {0, kFirstLineY}, kWhite},
                                                   {"000", {0, kFirstLineY - kLineStep}, kWhite},
                                                   {"0", {0, kFirstLineY - 2 * kLineStep}, kWhite}}));
    EXPECT_FLOAT_EQ(text->widestLine(), 3 * digit);
    EXPECT_FLOAT_EQ(text->pen().x, digit);
}

TEST_F(RichText, WordsWithSpacesStayWholeAndTheBreakingSpaceStartsNoLine)
{
    // Room for "more of" and a little: the line fills inside "this".
    ZRichText* text = box(width("more of t"));
    text->addString("more of this a", kWhite);
    EXPECT_EQ(piecesOf(*text), (std::vector<Piece>{{"more of", {0, kFirstLineY}, kWhite},
                                                   {"this a", {0, kFirstLineY - kLineStep}, kWhite}}));
    // A word longer than the line still breaks by character, and so does a text without spaces.
    text->clearAllStr();
    text->addString("a longerthanthebox", kWhite);
    const auto pieces = piecesOf(*text);
    ASSERT_GE(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].text, "a");
    EXPECT_EQ(pieces[1].text.substr(0, 6), "longer");
    // A piece that continues a line moves a word that does not fit to the next line whole.
    text->clearAllStr();
    text->addString("more of", kWhite);
    text->addString(" this", {255, 0, 0});
    EXPECT_EQ(piecesOf(*text), (std::vector<Piece>{{"more of", {0, kFirstLineY}, kWhite},
                                                   {"", {width("more of"), kFirstLineY}, {255, 0, 0}},
                                                   {"this", {0, kFirstLineY - kLineStep}, {255, 0, 0}}}));
}

TEST_F(RichText, AnExactFitLeavesThePenThereAndTheNextPieceContinuesTheLine)
{
    const float room = width("ab") + width("cd");
    ZRichText* text = box(room);
    text->addString("ab", kWhite);
    EXPECT_FLOAT_EQ(text->pen().x, width("ab"));
    text->addString("cd", {255, 0, 0});
    EXPECT_EQ(piecesOf(*text),
              (std::vector<Piece>{{"ab", {0, kFirstLineY}, kWhite}, {"cd", {width("ab"), kFirstLineY}, {255, 0, 0}}}));
    // The pen has reached the edge: the next piece's first character does not fit, which leaves an empty label and
    // moves the piece to the next line.
    text->addString("e", kWhite);
    const auto pieces = piecesOf(*text);
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[2].text, "");
    EXPECT_EQ(pieces[3], (Piece{"e", {0, kFirstLineY - kLineStep}, kWhite}));
}

TEST_F(RichText, TheBackslashNPairBreaksTheLineAndMovesNothingAtTheEnd)
{
    ZRichText* text = box(400);
    text->addString("ab\\nc", kWhite);
    EXPECT_EQ(piecesOf(*text),
              (std::vector<Piece>{{"ab", {0, kFirstLineY}, kWhite}, {"c", {0, kFirstLineY - kLineStep}, kWhite}}));
    text->clearAllStr();
    EXPECT_TRUE(text->children().empty());
    EXPECT_EQ(text->widestLine(), 0);
    text->addString("\\nab\\n", kWhite);
    EXPECT_EQ(piecesOf(*text), (std::vector<Piece>{{"ab", {0, kFirstLineY - kLineStep}, kWhite}}));
    EXPECT_FLOAT_EQ(text->pen().y, kFirstLineY - kLineStep);
    // A line closed by the pair counts for the widest line like a full one.
    EXPECT_FLOAT_EQ(text->widestLine(), width("ab"));
}

TEST_F(RichText, WideCharactersAreNeverSplit)
{
    const std::string hero = "英雄";     // two 3-byte characters
    const std::string sword = "⚔🗡"; // a 3-byte and a 4-byte character
    ZRichText* text = box(width("英") * 1.5f);
    text->addString(hero + sword, kWhite);
    std::string joined;
    for (const Piece& piece : piecesOf(*text)) {
        EXPECT_TRUE(piece.text.empty() || static_cast<unsigned char>(piece.text[0]) >= 0xE0) << piece.text;
        joined += piece.text;
    }
    EXPECT_EQ(joined, hero + sword);
}

TEST_F(RichText, MarkUpColoursItsSegmentsAndShowsAMalformedOneAsPlainWhite)
{
    ZRichText* text = box(600);
    text->addStringWithColor("[0XFFFF0000,red] and plain");
    EXPECT_EQ(piecesOf(*text), (std::vector<Piece>{{"red", {0, kFirstLineY}, {255, 0, 0}},
                                                   {" and plain", {width("red"), kFirstLineY}, kWhite}}));
    for (const char* malformed : {"[0XFF]", "[0XFFFF0000,]", "[0XFFGG0000,x]", "a[0XFF12"}) {
        text->clearAllStr();
        text->addStringWithColor(malformed);
        for (const Piece& piece : piecesOf(*text))
            EXPECT_EQ(piece.colour, kWhite) << malformed << ": " << piece;
    }
}

TEST_F(RichText, ACutTextAndABoxOfNoWidthStillEnd)
{
    ZRichText* text = box(400);
    text->addString("ab\xE4\xB8", kWhite); // the last character lacks its third byte
    EXPECT_EQ(piecesOf(*text), (std::vector<Piece>{{"ab", {0, kFirstLineY}, kWhite}}));
    text->addString("\xF0\x9F", kWhite);
    EXPECT_EQ(text->childCount(), 1u);

    // No room at all: every character stands alone on its line.
    ZRichText* narrow = box(0);
    narrow->addString("abc", kWhite);
    EXPECT_EQ(piecesOf(*narrow), (std::vector<Piece>{{"a", {0, kFirstLineY}, kWhite},
                                                     {"b", {0, kFirstLineY - kLineStep}, kWhite},
                                                     {"c", {0, kFirstLineY - 2 * kLineStep}, kWhite}}));
    // A character wider than the box, too.
    ZRichText* small = box(width("W") / 2);
    small->addString("WW", kWhite);
    EXPECT_EQ(small->childCount(), 2u);
}

TEST_F(RichText, ALineClosesAfterItsLimitOfCharacters)
{
    ZRichText* text = box(1e9f);
    text->addString(std::string(ZRichText::kMaxLineCharacters + 5, '1'), kWhite);
    const auto pieces = piecesOf(*text);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].text.size(), ZRichText::kMaxLineCharacters);
    EXPECT_EQ(pieces[1].text, "11111");
}

TEST_F(RichText, TheTypeWriterAddsACharacterATickAndEndsOnTheNext)
{
    ZRichText* text = box(400);
    text->playText("a\\n英", kWhite, 0.05f);
    step(); // timers start with the frame after scheduling
    std::string shown;
    for (int tick = 0; tick < 10 && text->isPlaying(); ++tick) {
        step(3); // 0.05 s
        shown.clear();
        for (const Piece& piece : piecesOf(*text))
            shown += piece.text;
    }
    EXPECT_FALSE(text->isPlaying());
    EXPECT_EQ(shown, "a\\n英");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(text->childCount(), 4u);
}

TEST_F(RichText, TheTypeWriterEndsOnACutTextInABoxOfNoWidth)
{
    ZRichText* text = box(0);
    text->playText("xy\xE8\x8B", kWhite, 0.05f);
    for (int frame = 0; frame < 60 && text->isPlaying(); ++frame)
        step(3);
    EXPECT_FALSE(text->isPlaying());
    EXPECT_EQ(completions, 1);
    // "x" alone; "y" finds the pen past the box, leaves an empty label and takes the next line.
    EXPECT_EQ(text->childCount(), 3u);
}

TEST_F(RichText, OutlinedTextFillsWithThePieceColourAndOutlinesWithTheBaseColour)
{
    auto* text = ZRichText::create(kFontSize, {400, 100}, true, {20, 40, 60});
    scene->addChild(text);
    text->addString("Gold", {255, 200, 0});
    ASSERT_EQ(text->childCount(), 1u);
    auto* label = dynamic_cast<ZStrokeLabelTTF*>(text->children()[0].get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->outlineColor(), (Color{20, 40, 60}));
    EXPECT_EQ(label->innerLabel()->color(), (Color{255, 200, 0}));
    EXPECT_EQ(label->anchorPoint(), Point(0, 1));
    EXPECT_FLOAT_EQ(text->pen().x, label->innerLabel()->contentSize().width);
}

}
