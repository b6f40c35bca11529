// icon: a colour emoji with a soft drop shadow, for menus, counters and rewards; with a caption below it, a tab of a
// menu bar; on a plate, a banner.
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
    if (recipe.has("plate")) {
        // The banner's plate, as the screens' panels: a soft shadow, a gradient body and a light border.
        const double margin = 4;
        const Box plateBox{margin, margin * 0.5, box.w - 2 * margin, box.h - 2 * margin};
        const double radius = recipe.number("radius", std::min(plateBox.h / 4, 20.0));
        softShadow(
            canvas, [&](cairo_t* cr) { roundedRect(cr, plateBox, radius); }, 5, 0, 2, Colour{0, 0, 0, 0.45});
        plate(canvas.cr(), plateBox, radius, recipe.colour("plate", palette::kNavy),
              recipe.colour("border", palette::kGold), 3);
        box = plateBox.inset(std::min(plateBox.w, plateBox.h) * 0.06);
    }
    std::string caption = recipe.text("caption");
    Box captionBox{box.x, box.y + box.h * 0.7, box.w, box.h * 0.3};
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

const PainterRegistration kIcon{
    {"icon", {"emoji", "scale", "flat", "caption", "size", "color", "plate", "border", "radius"}, &paint}};

}

}
