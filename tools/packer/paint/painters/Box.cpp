// box: a plain filled rectangle, ellipse or circle, optionally with a gradient and soft edges (ground shadows).
#include "tools/packer/paint/Draw.h"
#include "tools/packer/paint/Painter.h"

#include <cmath>

namespace packer {

namespace {

void paint(Canvas& canvas, const Recipe& recipe)
{
    cairo_t* cr = canvas.cr();
    Colour colour = recipe.colour("color", palette::kNavy);
    Colour to = recipe.colour("to", colour);
    std::string shape = recipe.choice("shape", {"rect", "ellipse", "circle"});
    double soft = recipe.number("soft", 0);
    Box box = whole(canvas).inset(soft);
    auto path = [&](cairo_t* target) {
        if (shape == "rect") {
            cairo_rectangle(target, box.x, box.y, box.w, box.h);
            return;
        }
        double w = shape == "circle" ? std::min(box.w, box.h) : box.w;
        double h = shape == "circle" ? w : box.h;
        cairo_save(target);
        cairo_translate(target, box.cx(), box.cy());
        cairo_scale(target, w / 2, h / 2);
        cairo_arc(target, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(target);
    };
    if (soft > 0) {
        // A soft shape is all shadow: blur the filled shape itself.
        softShadow(canvas, path, soft, 0, 0, colour);
        return;
    }
    path(cr);
    useVertical(cr, box, colour, to);
    cairo_fill(cr);
}

const PainterRegistration kBox{{"box", {"color", "to", "shape", "soft"}, &paint}};

}

}
