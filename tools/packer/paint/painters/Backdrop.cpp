// backdrop: a full-screen landscape behind a screen: a sky gradient, two ranges of hills and the ground, in the
// colours of a theme. The same seed gives the same hills.
#include "tools/packer/paint/Draw.h"
#include "tools/packer/paint/Painter.h"

#include <cmath>

namespace packer {

namespace {

// Paints the landscape back to front: sky and stars, glow, far hills, near hills, ground, then a
// darkened rim. The row that themeOf picks supplies the colours of sky, hills and ground. One
// Random, seeded from the recipe, goes to sky and then to both calls of hills, so the number and
// order of draws are part of the picture: one more draw in an early layer changes what is random
// after it. hills only builds a path, which paint then fills.
struct Theme {
    std::string_view name;
    Colour skyTop, skyMiddle, horizon, far, near, groundTop, groundBottom;
    bool stars;
};

Colour hex(const char* text)
{
    return parseColour(text).value();
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. A new theme needs both a row here and its name in the choice list; a listed name
// without a row would be drawn as dusk.
const Theme& themeOf(const Recipe& recipe)
{
    static const Theme themes[] = {
        {"dusk", hex("#241c4a"), hex("#4f3a78"), hex("#a9789a"), hex("#6b5189"), hex("#4a3868"), hex("#3b2c58"),
         hex("#1b1530"), true},
        {"meadow", hex("#3c8fd6"), hex("#7cc3ec"), hex("#d9f1f2"), hex("#86b894"), hex("#5a9e62"), hex("#63ae51"),
         hex("#2f6a2c"), false},
        {"cave", hex("#120e18"), hex("#261d2e"), hex("#4b3648"), hex("#3a2b40"), hex("#2a1f31"), hex("#33252b"),
         hex("#140e12"), false},
        {"sunset", hex("#3b2a5e"), hex("#c0607a"), hex("#f6b06a"), hex("#9a5a72"), hex("#6a3c5c"), hex("#5a3550"),
         hex("#26162a"), false},
    };
    std::string name = recipe.choice("theme", {"dusk", "meadow", "cave", "sunset"});
    for (const Theme& theme : themes) {
        if (theme.name == name)
            return theme;
    }
    return themes[0];
}

// A small fixed generator: the same recipe must paint the same picture on every machine.
class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
    double next()
    {
        // Unsigned arithmetic wraps at 32 bits, the same everywhere. The upper 24 bits over 2^24
        // then give a value from 0 up to, but never reaching, 1; the low bits are dropped because
        // they repeat soonest.
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 8) / 16777216.0;
    }

private:
    std::uint32_t state_;
};

// A range of rounded hills along `baseline`, rising up to `height`, as a closed path down to the bottom.
void hills(cairo_t* cr, const Box& box, double baseline, double height, int peaks, Random& random)
{
    std::vector<std::pair<double, double>> points;
    for (int i = -1; i <= peaks + 1; ++i) {
        // A point shifts by at most 0.3 of a step, so x keeps rising. With 5 peaks on a width of
        // 1000, i = 0 lands between -60 and 60, and the first and last points fall outside the
        // picture.
        double x = box.w * (i + random.next() * 0.6 - 0.3) / peaks;
        // Even points are peaks, at 0.55 to 1 of the height above the baseline; odd ones are
        // valleys, at most 0.3 above it. For i = -1 the remainder is -1, so that point is a
        // valley.
        double y = baseline - height * (i % 2 == 0 ? 0.55 + random.next() * 0.45 : random.next() * 0.3);
        points.emplace_back(x, y);
    }
    cairo_move_to(cr, points[0].first, points[0].second);
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        // Catmull-Rom through the points, as cubic curves.
        auto [x0, y0] = points[i - 1];
        auto [x1, y1] = points[i];
        auto [x2, y2] = points[i + 1];
        auto [x3, y3] = i + 2 < points.size() ? points[i + 2] : points[i + 1];
        cairo_curve_to(cr, x1 + (x2 - x0) / 6, y1 + (y2 - y0) / 6, x2 - (x3 - x1) / 6, y2 - (y3 - y1) / 6, x2, y2);
    }
    cairo_line_to(cr, box.w + 10, box.h);
    cairo_line_to(cr, -10, box.h);
    cairo_close_path(cr);
}

void sky(cairo_t* cr, const Box& box, const Theme& theme, double horizon, Random& random)
{
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, horizon);
    theme.skyTop.stop(gradient, 0);
    theme.skyMiddle.stop(gradient, 0.6);
    theme.horizon.stop(gradient, 1);
    cairo_set_source(cr, gradient);
    cairo_pattern_destroy(gradient);
    cairo_paint(cr);
    if (!theme.stars)
        return;
    // Four draws per star make 280 before the hills, so dusk gets other hills than the other
    // themes for the same seed.
    for (int i = 0; i < 70; ++i) {
        double x = random.next() * box.w, y = random.next() * horizon * 0.75;
        double r = 0.6 + random.next() * 1.3;
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.25 + random.next() * 0.5);
        cairo_fill(cr);
    }
}

void paint(Canvas& canvas, const Recipe& recipe)
{
    cairo_t* cr = canvas.cr();
    Box box = whole(canvas);
    const Theme& theme = themeOf(recipe);
    Random random(static_cast<std::uint32_t>(recipe.number("seed", 7)));
    double horizon = box.h * recipe.number("horizon", 0.58);
    sky(cr, box, theme, horizon, random);

    // A glow where the sun went down.
    cairo_pattern_t* glow = cairo_pattern_create_radial(box.w * 0.5, horizon, 0, box.w * 0.5, horizon, box.w * 0.8);
    theme.horizon.withAlpha(0.55).stop(glow, 0);
    theme.horizon.withAlpha(0).stop(glow, 1);
    cairo_set_source(cr, glow);
    cairo_pattern_destroy(glow);
    cairo_paint(cr);

    hills(cr, box, horizon, box.h * 0.16, 5, random);
    // The gradient starts at the highest point a peak can reach: with a height of 600 and the
    // horizon at 348, that is 96 higher, at 252.
    useVertical(cr, {0, horizon - box.h * 0.16, box.w, box.h * 0.3}, theme.far.lighter(0.08), theme.far);
    cairo_fill(cr);
    hills(cr, box, horizon + box.h * 0.05, box.h * 0.1, 3, random);
    useVertical(cr, {0, horizon - box.h * 0.05, box.w, box.h * 0.2}, theme.near.lighter(0.06), theme.near);
    cairo_fill(cr);

    // The ground rises gently towards the middle, its crest caught by the last light.
    double ground = horizon + box.h * 0.08;
    // Traced twice, since filling uses up the path: once closed along the bottom for the ground,
    // once open so that the line follows only the crest.
    auto crest = [&](cairo_t* target) {
        cairo_move_to(target, -10, ground + box.h * 0.02);
        cairo_curve_to(target, box.w * 0.3, ground - box.h * 0.035, box.w * 0.7, ground - box.h * 0.035, box.w + 10,
                       ground + box.h * 0.02);
    };
    crest(cr);
    cairo_line_to(cr, box.w + 10, box.h);
    cairo_line_to(cr, -10, box.h);
    cairo_close_path(cr);
    useVertical(cr, {0, ground - box.h * 0.03, box.w, box.h - ground}, theme.groundTop.lighter(0.08),
                theme.groundBottom);
    cairo_fill(cr);
    crest(cr);
    theme.horizon.withAlpha(0.35).use(cr);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);

    // A soft vignette keeps the eye in the middle.
    cairo_pattern_t* vignette =
        cairo_pattern_create_radial(box.cx(), box.cy(), box.w * 0.35, box.cx(), box.cy(), box.h * 0.75);
    cairo_pattern_add_color_stop_rgba(vignette, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(vignette, 1, 0, 0, 0, 0.35);
    cairo_set_source(cr, vignette);
    cairo_pattern_destroy(vignette);
    cairo_paint(cr);
}

const PainterRegistration kBackdrop{{"backdrop", {"theme", "seed", "horizon"}, &paint}};

}

}
