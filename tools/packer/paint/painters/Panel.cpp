// panel: the dark plates that hold the information of a screen, with a light border and a soft shadow; pill-shaped
// for counters and name plates. A panel of a popup may carry its title along the top.
#include "tools/packer/paint/Draw.h"
#include "tools/packer/paint/Painter.h"
#include "tools/packer/paint/Text.h"

#include <algorithm>
#include <string>

namespace packer {

namespace {

void paint(Canvas& canvas, const Recipe& recipe)
{
    bool shadow = !recipe.flag("flat");
    double margin = shadow ? 4 : 0;
    Box box{margin, margin * 0.5, canvas.width() - 2 * margin, canvas.height() - 2 * margin};
    bool pill = recipe.choice("shape", {"box", "pill"}) == "pill";
    double radius = pill ? box.h / 2 : recipe.number("radius", 16);
    Colour colour = recipe.colour("color", palette::kNavy).withAlpha(recipe.number("alpha", 0.92));
    Colour border = recipe.colour("border", palette::kGold);
    double borderWidth = recipe.number("borderWidth", pill ? 2 : 3);
    if (shadow)
        softShadow(
            canvas, [&](cairo_t* cr) { roundedRect(cr, box, radius); }, 5, 0, 2, Colour{0, 0, 0, 0.45});
    plate(canvas.cr(), box, radius, colour, border, borderWidth);
    const std::string title = recipe.text("title");
    if (title.empty())
        return;
    TextStyle style;
    style.size = recipe.number("size", 34);
    style.fill = recipe.colour("titleColor", palette::kWhite);
    style.fillBottom = recipe.colour("titleTo", style.fill);
    style.outlineWidth = std::max(2.0, style.size / 10);
    const double band = style.size * 1.5;
    drawText(canvas, title, style, {box.x + radius, box.y + borderWidth + 12, box.w - 2 * radius, band});
}

const PainterRegistration kPanel{
    {"panel",
     {"color", "border", "borderWidth", "radius", "alpha", "shape", "flat", "title", "titleColor", "titleTo", "size"},
     &paint}};

}

}
