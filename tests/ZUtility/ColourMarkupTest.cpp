/*
 * Feeds marked-up strings to ZStringManager::parsingColorString and compares the result piece by
 * piece, text and colour together. The helper split joins the parser's two parallel lists into
 * Piece values, so both tests can state what they expect as a table of inputs and pieces.
 */
#include "ZUtility/caches/ZStringManager.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;

struct Piece {
    std::string text;
    Color colour;
    bool operator==(const Piece&) const = default;
    // GoogleTest prints the pieces of a failed comparison through this operator; int{} makes a
    // channel print as a number, not as a character.
    friend std::ostream& operator<<(std::ostream& out, const Piece& p)
    {
        return out << '"' << p.text << "\" (" << int{p.colour.r} << "," << int{p.colour.g} << "," << int{p.colour.b}
                   << ")";
    }
};

std::vector<Piece> split(std::string_view text)
{
    std::vector<std::string> parts;
    std::vector<Color> colours;
    ZStringManager::parsingColorString(text, parts, colours);
    // This check is not fatal: after a mismatch the loop below still runs, which is why it stops
    // at the shorter list.
    EXPECT_EQ(parts.size(), colours.size());
    std::vector<Piece> pieces;
    for (size_t i = 0; i < parts.size() && i < colours.size(); ++i)
        pieces.push_back({parts[i], colours[i]});
    return pieces;
}

constexpr Color kWhite{255, 255, 255};
constexpr Color kRed{255, 0, 0};

TEST(ColourMarkup, MarkedPiecesTakeTheirColour)
{
    // The six digits after "0XFF" are red, green and blue, in either letter case: "[0XFF00ff80,a]"
    // gives 00, ff and 80, so {0, 255, 128}. An empty string still gives one empty piece.
    const std::pair<std::string, std::vector<Piece>> cases[] = {
        {"plain words", {{"plain words", kWhite}}},
        {"", {{"", kWhite}}},
        {"[0XFFFF0000,red]tail", {{"red", kRed}, {"tail", kWhite}}},
        {"Spend [0XFFFFFF00,50] gems?", {{"Spend ", kWhite}, {"50", {255, 255, 0}}, {" gems?", kWhite}}},
        {"[0XFF00ff80,a][0XFF0000FF,b]", {{"a", {0, 255, 128}}, {"b", {0, 0, 255}}}},
        {"x[0XFF112233,y]z[0XFF445566,w]", {{"x", kWhite}, {"y", {17, 34, 51}}, {"z", kWhite}, {"w", {68, 85, 102}}}},
        // A piece's text stops at a comma inside it.
        {"[0XFFFF0000,one,two]", {{"one", kRed}}},
        // "0XFF" without the bracket marks nothing.
        {"price 0XFF00", {{"price 0XFF00", kWhite}}},
        {"[0XF,x]", {{"[0XF,x]", kWhite}}},
    };
    for (const auto& [text, pieces] : cases)
        EXPECT_EQ(split(text), pieces) << '"' << text << '"';
}

// Server texts reach the mark-up, so a mark that is cut short or wrongly written shows as it is instead of being
// read past its end.
TEST(ColourMarkup, AMalformedMarkShowsAsPlainWhiteText)
{
    // An unclosed mark still starts a piece of its own: "a[0XFFFF0000" gives "a" and the rest,
    // both white, not one joined text.
    const std::pair<std::string, std::vector<Piece>> cases[] = {
        {"[0XFF]", {{"[0XFF]", kWhite}}},
        {"[0XFFFF0000,]", {{"[0XFFFF0000,]", kWhite}}},
        {"[0XFFFF00,short]", {{"[0XFFFF00,short]", kWhite}}},
        {"[0XFFGG0000,hex]", {{"[0XFFGG0000,hex]", kWhite}}},
        {"a[0XFFFF0000", {{"a", kWhite}, {"[0XFFFF0000", kWhite}}},
        {"[0XFFFF0000,ok]b[0XFF", {{"ok", kRed}, {"b", kWhite}, {"[0XFF", kWhite}}},
        {"[0XFF\xE5\xA5\xBD,x]", {{"[0XFF\xE5\xA5\xBD,x]", kWhite}}},
    };
    for (const auto& [text, pieces] : cases)
        EXPECT_EQ(split(text), pieces) << '"' << text << '"';
}

}
