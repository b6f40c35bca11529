// icon: a colour emoji with a soft drop shadow, for menus, counters and rewards.
#include "tools/packer/paint/Draw.h"
#include "tools/packer/paint/Painter.h"
#include "tools/packer/paint/Text.h"

namespace packer {

namespace {

void paint(Canvas& canvas, const Recipe& recipe)
{
    std::string emoji = recipe.text("emoji");
    if (emoji.empty())
        recipe.fail("an icon needs emoji=...");
    Box box = whole(canvas);
    double size = std::min(box.w, box.h) * recipe.number("scale", 0.84);
    if (!recipe.flag("flat")) {
        // The shadow is the emoji's own shape, darkened and blurred.
        Canvas shade(canvas.width(), canvas.height());
        drawEmoji(shade.cr(), emoji, box.cx(), box.cy() + size * 0.05, size);
        blur(shade.surface(), static_cast<int>(std::max(2.0, size / 16)));
        cairo_t* cr = canvas.cr();
        cairo_set_source_rgba(cr, 0.04, 0.02, 0.10, 0.55);
        cairo_mask_surface(cr, shade.surface(), 0, 0);
    }
    drawEmoji(canvas.cr(), emoji, box.cx(), box.cy() - size * 0.02, size);
}

const PainterRegistration kIcon{{"icon", {"emoji", "scale", "flat"}, &paint}};

}

}
