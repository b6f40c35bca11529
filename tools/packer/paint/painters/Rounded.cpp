// rounded: a rounded box with a gentle gradient and an optional border. An open side runs off the picture, square and
// without border, so that pieces stacked on that side join it seamlessly.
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
    const std::string open = recipe.choice("open", {"none", "top", "bottom"});
    // The gradient spans the picture as drawn; the shape reaches past the open edge by more than a corner.
    const Box painted = box;
    const double reach = radius + borderWidth + 1;
    if (open == "top") {
        box.y -= reach;
        box.h += reach;
    } else if (open == "bottom") {
        box.h += reach;
    }
    roundedRect(cr, box, radius);
    box = painted;
    useVertical(cr, box, top, bottom);
    cairo_fill_preserve(cr);
    if (borderWidth > 0) {
        recipe.colour("border", palette::kGold).use(cr);
        cairo_set_line_width(cr, borderWidth);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
}

const PainterRegistration kRounded{
    {"rounded", {"color", "to", "flat", "radius", "border", "borderWidth", "open"}, &paint}};

}

}
