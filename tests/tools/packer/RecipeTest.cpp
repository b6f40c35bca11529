// The one-line picture recipes.
#include "tools/packer/core/Problems.h"
#include "tools/packer/paint/Painter.h"

#include <gmock/gmock.h>

namespace packer::testing {
namespace {

TEST(Recipe, ReadsPainterSizeValuesQuotedTextsAndFlags)
{
    // The caption holds escaped quotes, spaces and an equals sign, which would each end or split a
    // value outside quotes. A word without = is a flag, and the icon shows that bare values may be
    // more than ASCII.
    Recipe recipe =
        Recipe::parse(R"(button 200x128 color=#ff8800 caption="Say \"hi\" = go" pressed icon=🗺️)", "f", 3);
    EXPECT_EQ(recipe.painter(), "button");
    EXPECT_EQ(std::make_pair(recipe.width(), recipe.height()), std::make_pair(200, 128));
    EXPECT_EQ(recipe.text("caption"), R"(Say "hi" = go)");
    EXPECT_EQ(recipe.text("icon"), "🗺️");
    EXPECT_TRUE(recipe.flag("pressed"));
    EXPECT_FALSE(recipe.flag("disabled"));
    // The second argument is the fallback for a missing key. Here the key is given, and each hex
    // pair is divided by 255: ff gives 1, 88 gives 136 / 255, about 0.533.
    Colour colour = recipe.colour("color", {});
    EXPECT_DOUBLE_EQ(colour.r, 1);
    EXPECT_DOUBLE_EQ(colour.g, 0x88 / 255.0);
    EXPECT_DOUBLE_EQ(colour.b, 0);
}

TEST(Recipe, MistakesNameTheLine)
{
    struct Case {
        const char* text;
        const char* problem;
    };
    for (Case c : {Case{"", "f:7: the recipe is empty"},
                   Case{"caption 10x10 text=\"open", "f:7: the text of 'text' lacks its closing quote"},
                   Case{"box 4x4 color=red color=blue", "f:7: 'color' is given twice"},
                   Case{"box color=red", "f:7: give the size after the painter, as in 'box 64x64'"},
                   Case{"box 4x4 shape=star", "f:7: shape=star is not one of: rect, ellipse, circle"},
                   Case{"box 4x4 soft=lots", "f:7: soft=lots is not a number"}}) {
        try {
            // Reading and painting share the try block, because some mistakes are in the recipe's
            // form and others in values that depend on the painter.
            paintRecipe(Recipe::parse(c.text, "f", 7));
            // Reached only when nothing was thrown; without it, a mistake that is accepted would
            // pass unnoticed.
            ADD_FAILURE() << "no complaint about: " << c.text;
        } catch (const SourceError& error) {
            EXPECT_EQ(error.problem().text(), c.problem);
        }
    }
}

}
}
