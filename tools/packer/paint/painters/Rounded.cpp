// rounded: a rounded box with a gentle gradient and an optional border.
#include "tools/packer/paint/Draw.h"
#include "tools/packer/paint/Painter.h"

namespace packer {

namespace {

void paint(Canvas& canvas, const Recipe& recipe)
{
    cairo_t* cr = canvas.cr();
    Colour colour = recipe.colour("color", palette::kNavy);
    bool flat = recipe.flag("flat");
    Colour top = recipe.colour("to", flat ? colour : colour.lighter(0.14));
    Colour bottom = flat ? colour : colour.darker(0.14);
    double borderWidth = recipe.has("border") ? recipe.number("borderWidth", 2) : 0;
    Box box = whole(canvas).inset(borderWidth / 2);
    double radius = recipe.number("radius", std::min(box.w, box.h) / 4);
    roundedRect(cr, box, radius);
    useVertical(cr, box, top, bottom);
    cairo_fill_preserve(cr);
    if (borderWidth > 0) {
        recipe.colour("border", palette::kGold).use(cr);
        cairo_set_line_width(cr, borderWidth);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
}

const PainterRegistration kRounded{{"rounded", {"color", "to", "flat", "radius", "border", "borderWidth"}, &paint}};

}

}
