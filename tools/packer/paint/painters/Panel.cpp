// panel: the dark plates that hold the information of a screen, with a light border and a soft shadow; pill-shaped
// for counters and name plates.
#include "tools/packer/paint/Draw.h"
#include "tools/packer/paint/Painter.h"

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
}

const PainterRegistration kPanel{
    {"panel", {"color", "border", "borderWidth", "radius", "alpha", "shape", "flat"}, &paint}};

}

}
