// portrait: a face (an emoji) in a rounded square of a warm gradient with a gold border, for avatars and hero cards.
#include "tools/packer/paint/Draw.h"
#include "tools/packer/paint/Painter.h"
#include "tools/packer/paint/Text.h"

#include <cmath>

namespace packer {

namespace {

void paint(Canvas& canvas, const Recipe& recipe)
{
    cairo_t* cr = canvas.cr();
    Box box = whole(canvas).inset(3);
    box.h -= 2;
    double radius = recipe.number("radius", box.w * 0.16);
    Colour colour = recipe.colour("color", parseColour("purple").value());
    Colour border = recipe.colour("border", palette::kGold);
    double borderWidth = std::max(3.0, box.w / 28);
    softShadow(
        canvas, [&](cairo_t* target) { roundedRect(target, box, radius); }, 4, 0, 3, Colour{0, 0, 0, 0.5});

    roundedRect(cr, box, radius);
    useVertical(cr, box, border.lighter(0.45), border.darker(0.25));
    cairo_fill(cr);
    Box inner = box.inset(borderWidth);
    double innerRadius = radius - borderWidth;
    roundedRect(cr, inner, innerRadius);
    cairo_pattern_t* glow =
        cairo_pattern_create_radial(inner.cx(), inner.y + inner.h * 0.35, 0, inner.cx(), inner.cy(), inner.w * 0.75);
    colour.lighter(0.35).stop(glow, 0);
    colour.stop(glow, 0.55);
    colour.darker(0.35).stop(glow, 1);
    cairo_set_source(cr, glow);
    cairo_pattern_destroy(glow);
    cairo_fill(cr);

    cairo_save(cr);
    roundedRect(cr, inner, innerRadius);
    cairo_clip(cr);
    drawEmoji(cr, recipe.text("emoji", "🙂"), inner.cx(), inner.cy() + inner.h * 0.04, inner.w * 0.8);
    cairo_restore(cr);

    // A thin light line inside the border, as on a framed card.
    roundedRect(cr, inner.inset(1), innerRadius);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

const PainterRegistration kPortrait{{"portrait", {"emoji", "color", "border", "radius"}, &paint}};

}

}
