// digits: a strip of equal cells, one glyph each ("0123456789" unless told otherwise), for numbers drawn from a
// picture. The size given is one cell's; the strip is as wide as all cells.
#include "tools/packer/paint/Painter.h"
#include "tools/packer/paint/Text.h"

namespace packer {

namespace {

std::vector<std::string> glyphsOf(const Recipe& recipe)
{
    std::string chars = recipe.text("chars", "0123456789");
    std::vector<std::string> glyphs;
    for (std::size_t i = 0; i < chars.size();) {
        std::size_t length = 1;
        auto byte = static_cast<unsigned char>(chars[i]);
        if (byte >= 0xf0)
            length = 4;
        else if (byte >= 0xe0)
            length = 3;
        else if (byte >= 0xc0)
            length = 2;
        glyphs.push_back(chars.substr(i, length));
        i += length;
    }
    return glyphs;
}

int stripWidth(const Recipe& recipe)
{
    return recipe.width() * static_cast<int>(glyphsOf(recipe).size());
}

void paint(Canvas& canvas, const Recipe& recipe)
{
    Colour colour = recipe.colour("color", palette::kGold);
    TextStyle style;
    style.size = recipe.number("size", recipe.height() * 0.9);
    style.fill = colour.lighter(0.65);
    style.fillBottom = colour;
    style.outline = recipe.colour("outline", palette::kInk);
    style.outlineWidth = std::max(1.5, style.size / 12);
    style.shadow = false;
    std::vector<std::string> glyphs = glyphsOf(recipe);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        Box cell{static_cast<double>(i) * recipe.width(), 0, static_cast<double>(recipe.width()),
                 static_cast<double>(recipe.height())};
        drawText(canvas, glyphs[i], style, cell);
    }
}

const PainterRegistration kDigits{{"digits", {"chars", "color", "outline", "size"}, &paint, &stripWidth, false}};

}

}
