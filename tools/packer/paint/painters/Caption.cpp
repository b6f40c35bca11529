// caption: a line of white bold text with a dark outline, for titles and words baked into screens.
#include "tools/packer/paint/Painter.h"
#include "tools/packer/paint/Text.h"

#include <algorithm>

namespace packer {

namespace {

void paint(Canvas& canvas, const Recipe& recipe)
{
    std::string text = recipe.text("text");
    if (text.empty())
        recipe.fail("a caption needs text=\"...\"");
    TextStyle style;
    style.size = recipe.number("size", canvas.height() * 0.7);
    style.fill = recipe.colour("color", palette::kWhite);
    style.fillBottom = recipe.colour("to", style.fill);
    style.outline = recipe.colour("outline", palette::kInk);
    style.outlineWidth = recipe.number("outlineWidth", std::max(2.0, style.size / 10));
    style.bold = !recipe.flag("thin");
    std::string align = recipe.choice("align", {"center", "left", "right"});
    Box box = whole(canvas).inset(2, 0);
    // A caption under (or over) a number that the screen draws on the same picture keeps its line at one edge.
    const std::string valign = recipe.choice("valign", {"middle", "top", "bottom"});
    if (valign != "middle") {
        const double line = std::min(box.h, style.size * 1.4);
        box = {box.x, valign == "top" ? box.y : box.y + box.h - line, box.w, line};
    }
    drawText(canvas, text, style, box, align == "left" ? Align::Left : align == "right" ? Align::Right : Align::Centre);
}

const PainterRegistration kCaption{
    {"caption", {"text", "size", "color", "to", "outline", "outlineWidth", "thin", "align", "valign"}, &paint}};

}

}
