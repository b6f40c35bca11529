/*
 * Lays text out with pango and paints it through cairo, as captions or as emoji. A caption is
 * measured, shrunk towards the width it has, then painted from back to front: shadow, outline,
 * gradient fill. An emoji is drawn on a surface of its own and scaled onto the target. Owning
 * pointers hold the layouts and fonts, so leaving a function releases them.
 */
#include "tools/packer/paint/Text.h"

#include <pango/pangocairo.h>

#include <cmath>

namespace packer {

namespace {

struct ObjectRelease {
    void operator()(void* object) const { g_object_unref(object); }
};
using Layout = std::unique_ptr<PangoLayout, ObjectRelease>;

struct FontRelease {
    void operator()(PangoFontDescription* font) const { pango_font_description_free(font); }
};

Layout makeLayout(cairo_t* cr, const std::string& text, const char* family, double size, bool bold)
{
    Layout layout(pango_cairo_create_layout(cr));
    std::unique_ptr<PangoFontDescription, FontRelease> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), family);
    pango_font_description_set_weight(font.get(), bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // The absolute size is in pixels times PANGO_SCALE, so the font resolution does not change it.
    pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_text(layout.get(), text.c_str(), static_cast<int>(text.size()));
    return layout;
}

PangoRectangle inkOf(PangoLayout* layout)
{
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    return ink;
}

PangoRectangle logicalOf(PangoLayout* layout)
{
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    return logical;
}

}

double drawText(Canvas& canvas, const std::string& text, const TextStyle& style, const Box& box, Align align)
{
    cairo_t* cr = canvas.cr();
    double size = style.size;
    Layout layout = makeLayout(cr, text, kCaptionFamily, size, style.bold);
    double room = box.w - 2 * style.outlineWidth;
    // In a box 200 wide an outline of 3 leaves 194 for the text. Shrinking stops once the size is
    // 8 or less, so a long caption can still be wider than the box.
    while (logicalOf(layout.get()).width > room && size > 8) {
        size -= 1;
        layout = makeLayout(cr, text, kCaptionFamily, size, style.bold);
    }
    PangoRectangle logical = logicalOf(layout.get());
    PangoRectangle ink = inkOf(layout.get());
    // x goes by the logical width, y by the ink: with the box centre at 50, ink.y 6 and ink.height
    // 20, y is 34 and the ink spans 40 to 60.
    double x = align == Align::Left    ? box.x + style.outlineWidth
               : align == Align::Right ? box.x + box.w - style.outlineWidth - logical.width
                                       : box.cx() - logical.width / 2.0;
    // Centre the ink, not the line box, so that captions without descenders sit in the middle.
    double y = box.cy() - (ink.y + ink.height / 2.0);

    auto path = [&](cairo_t* target) {
        cairo_move_to(target, x, y);
        pango_cairo_layout_path(target, layout.get());
    };
    if (style.shadow) {
        softShadow(
            canvas,
            [&](cairo_t* target) {
                path(target);
                cairo_set_line_width(target, style.outlineWidth * 2);
                // The stroke keeps the path, so that softShadow's fill adds the inside and the
                // shadow covers outline and letters together.
                cairo_stroke_preserve(target);
            },
            3, 0, 2, Colour{0, 0, 0, 0.45});
    }
    cairo_save(cr);
    // cairo_save does not cover the path; a leftover one would be outlined and filled along with
    // the text.
    cairo_new_path(cr);
    path(cr);
    if (style.outlineWidth > 0) {
        style.outline.use(cr);
        // Half of the stroke lies inside the letters, where the fill then covers it, so double the
        // width leaves `outlineWidth` showing outside.
        cairo_set_line_width(cr, style.outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    Box glyphs{x, y + ink.y, static_cast<double>(logical.width), static_cast<double>(ink.height)};
    useVertical(cr, glyphs, style.fill, style.fillBottom);
    cairo_fill(cr);
    cairo_restore(cr);
    return logical.width;
}

void drawEmoji(cairo_t* cr, const std::string& emoji, double cx, double cy, double size)
{
    // The emoji font is a bitmap font with 109-pixel glyphs: draw at that size, then scale with a good filter, so
    // that small icons are smooth rather than sampled.
    constexpr double kNative = 109;
    Surface probe = makeSurface(1, 1);
    Context probeCr(cairo_create(probe.get()));
    Layout layout = makeLayout(probeCr.get(), emoji, "Noto Color Emoji", kNative, false);
    PangoRectangle ink = inkOf(layout.get());
    // Without ink there is nothing to paint, and the scale below could divide by zero.
    if (ink.width <= 0 || ink.height <= 0)
        return;
    Surface glyph = makeSurface(ink.width + 4, ink.height + 4);
    {
        Context glyphCr(cairo_create(glyph.get()));
        // Subtracting the ink's offset puts it at (2, 2), with a margin of 2 transparent pixels
        // around it for the filter to blend into.
        cairo_move_to(glyphCr.get(), 2 - ink.x, 2 - ink.y);
        pango_cairo_show_layout(glyphCr.get(), layout.get());
    }
    // The longer side decides, so the proportions hold: ink of 120 by 100 at size 40 becomes 40 by
    // 33.
    double scale = size / std::max(ink.width, ink.height);
    cairo_save(cr);
    cairo_translate(cr, cx - (ink.width + 4) * scale / 2, cy - (ink.height + 4) * scale / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, glyph.get(), 0, 0);
    // The filter belongs to the source pattern, so it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

bool canDraw(const std::string& text, bool emoji)
{
    Surface probe = makeSurface(1, 1);
    Context cr(cairo_create(probe.get()));
    Layout layout = makeLayout(cr.get(), text, emoji ? "Noto Color Emoji" : kCaptionFamily, 32, false);
    return pango_layout_get_unknown_glyphs_count(layout.get()) == 0;
}

}
