// icon: a colour emoji with a soft drop shadow, for menus, counters and rewards; with a caption below it, a tab of a
// menu bar.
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
    std::string caption = recipe.text("caption");
    Box captionBox{0, box.h * 0.7, box.w, box.h * 0.3};
    if (!caption.empty())
        box.h *= 0.72;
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
    if (!caption.empty()) {
        TextStyle style;
        style.size = recipe.number("size", captionBox.h * 0.72);
        style.fill = recipe.colour("color", palette::kWhite);
        style.fillBottom = style.fill;
        style.outlineWidth = std::max(2.0, style.size / 10);
        drawText(canvas, caption, style, captionBox);
    }
}

const PainterRegistration kIcon{{"icon", {"emoji", "scale", "flat", "caption", "size", "color"}, &paint}};

}

}
