/*
 * Draws part of a sprite's picture to show a percentage, as a growing strip or a clock-like sweep.
 * Both kinds describe the shown area as convex polygons in the node's points and pass them to
 * drawPolygon. That method clips each one to the part of the frame that holds pixels, works out
 * texture coordinates and emits the triangles. The sprite itself is not drawn; it supplies the
 * frame, colour, opacity, blending and shader.
 */
#include "engine/render/ProgressBar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Room for a triangle or a rectangle cut by the four sides of a box.
constexpr size_t kMostCorners = 12;

// Fixed storage, so clipping allocates nothing. Cutting a convex polygon by one side adds at most
// one corner, so a rectangle cut four times has at most 8; add would silently drop a point beyond
// the capacity.
struct Polygon {
    std::array<Point, kMostCorners> points;
    size_t count = 0;
    void add(Point p)
    {
        if (count < kMostCorners)
            points[count++] = p;
    }
};

// Keeps the part of a convex polygon on the inner side of one edge of a box.
Polygon clipSide(const Polygon& in, int axis, float limit, bool keepAbove)
{
    Polygon out;
    const auto value = [axis](Point p) { return axis == 0 ? p.x : p.y; };
    const auto inside = [&](Point p) { return keepAbove ? value(p) >= limit : value(p) <= limit; };
    // Walks the edges in order, keeping each inner start point and adding the crossing where an
    // edge passes the limit. The corners therefore stay in order around the outline.
    for (size_t i = 0; i < in.count; ++i) {
        const Point a = in.points[i];
        const Point b = in.points[(i + 1) % in.count];
        if (inside(a))
            out.add(a);
        if (inside(a) != inside(b)) {
            // From 2 to 6 with the limit at 5, t is 0.75. The ends lie on different sides here, so
            // the divisor is not zero.
            const float t = (limit - value(a)) / (value(b) - value(a));
            out.add(a + (b - a) * t);
        }
    }
    return out;
}

Polygon clipToBox(std::span<const Point> points, const Rect& box)
{
    Polygon polygon;
    for (const Point p : points)
        polygon.add(p);
    polygon = clipSide(polygon, 0, box.minX(), true);
    polygon = clipSide(polygon, 0, box.maxX(), false);
    polygon = clipSide(polygon, 1, box.minY(), true);
    return clipSide(polygon, 1, box.maxY(), false);
}

// The point where a ray from the centre of `size`, turned clockwise from straight up, leaves the rectangle.
Point onEdge(Size size, float radians)
{
    const Point centre = size.center();
    const Point direction{std::sin(radians), std::cos(radians)};
    // A direction nearly parallel to a side never reaches it, so infinity leaves the choice to the
    // other pair. For a size of 100 x 40 and angle 0 the reach is 20 and the point is (50, 40).
    const float reachX = std::abs(direction.x) > 1e-6f ? centre.x / std::abs(direction.x) : INFINITY;
    const float reachY = std::abs(direction.y) > 1e-6f ? centre.y / std::abs(direction.y) : INFINITY;
    return centre + direction * std::min(reachX, reachY);
}

}

ProgressBar::ProgressBar()
{
    setAnchorPoint({0.5f, 0.5f});
}

ProgressBar* ProgressBar::create(Sprite* sprite, Kind kind)
{
    // draw uses the sprite and its frame without testing them, so a bar is never made without
    // both.
    if (!sprite || !sprite->displayFrame())
        return nullptr;
    auto* bar = make<ProgressBar>();
    bar->sprite_ = sprite;
    bar->kind_ = kind;
    bar->setContentSize(sprite->contentSize());
    return bar;
}

void ProgressBar::setPercentage(float percent)
{
    percent_ = std::clamp(percent, 0.0f, 100.0f);
}

void ProgressBar::draw(Renderer& renderer, const Transform& world)
{
    // The bar's opacity and the sprite's multiply, so either one at zero hides the picture.
    const unsigned opacity = displayedOpacity() * sprite_->opacity() / 255u;
    if (percent_ <= 0 || opacity == 0)
        return;
    const Color own = displayedColor();
    const Color picture = sprite_->color();
    const auto times = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); };
    const Rgba color = premultiplied({times(own.r, picture.r), times(own.g, picture.g), times(own.b, picture.b)},
                                     static_cast<uint8_t>(opacity));
    if (kind_ == Kind::Radial)
        drawRadial(renderer, world, color);
    else
        drawBar(renderer, world, color);
}

void ProgressBar::drawBar(Renderer& renderer, const Transform& world, Rgba color)
{
    const Size size = contentSize();
    const float part = percent_ / 100;
    Rect shown{{0, 0}, size};
    if (kind_ == Kind::Horizontal) {
        shown.size.width = size.width * part;
        // A bar 200 wide at 25 percent shows 50 points, starting at x 0, or at x 150 when
        // reversed.
        shown.origin.x = reversed_ ? size.width - shown.size.width : 0;
    } else {
        shown.size.height = size.height * part;
        shown.origin.y = reversed_ ? size.height - shown.size.height : 0;
    }
    // Listed around the outline, not in a quad's row order, because clipping and the fan below
    // both follow the edges.
    const Point corners[4] = {{shown.minX(), shown.minY()},
                              {shown.maxX(), shown.minY()},
                              {shown.maxX(), shown.maxY()},
                              {shown.minX(), shown.maxY()}};
    drawPolygon(renderer, world, color, corners);
}

void ProgressBar::drawRadial(Renderer& renderer, const Transform& world, Rgba color)
{
    const Size size = contentSize();
    const Point centre = size.center();
    const float sweep = percent_ / 100 * 2 * std::numbers::pi_v<float>;
    const float sign = reversed_ ? -1.0f : 1.0f;
    // The corners, clockwise from the top right, as angles clockwise from twelve o'clock.
    const float cornerAngle = std::atan2(centre.x, centre.y);
    // For a square these are 45, 135, 225 and 315 degrees; other shapes move them towards the
    // longer sides.
    const float corners[4] = {cornerAngle, std::numbers::pi_v<float> - cornerAngle,
                              std::numbers::pi_v<float> + cornerAngle, 2 * std::numbers::pi_v<float> - cornerAngle};
    Point previous = onEdge(size, 0);
    // Each pass adds the triangle from the centre to the next corner, or to the end of the sweep
    // if that comes first. Stopping at the corners keeps the outer edge on the rectangle. A square
    // at 50 percent gets triangles ending at 45, 135 and 180 degrees. The fifth pass takes the
    // sweep itself as its reach, so it always ends the loop.
    for (int i = 0; i <= 4; ++i) {
        // Reversed, the corners are met in the opposite order, mirrored about the vertical.
        const float corner = i < 4 ? (reversed_ ? corners[3 - i] : corners[i]) : 0;
        // The angle travelled from the top in the chosen direction: reversed on a square, the
        // first corner is at 315 and its reach is 45. The sign below turns it back to the left
        // side.
        const float reach = i < 4 ? (reversed_ ? 2 * std::numbers::pi_v<float> - corner : corner) : sweep;
        const float angle = std::min(reach, sweep);
        const Point next = onEdge(size, sign * angle);
        const Point triangle[3] = {centre, previous, next};
        drawPolygon(renderer, world, color, triangle);
        if (reach >= sweep)
            break;
        previous = next;
    }
}

void ProgressBar::drawPolygon(Renderer& renderer, const Transform& world, Rgba color, std::span<const Point> points)
{
    SpriteFrame* frame = sprite_->displayFrame();
    // A trimmed frame stores pixels only for this box, so anything outside it has nothing to show.
    const Rect box = frame->trimmedBox();
    const Polygon clipped = clipToBox(points, box);
    // The piece lies wholly in the trimmed margin, or only touches the box.
    if (clipped.count < 3)
        return;
    const auto vertex = [&](Point p) {
        // Node points count up from the bottom, while the frame's pixels count down from the top
        // left of the box.
        const Point uv = frame->texCoordAt({p.x - box.minX(), box.maxY() - p.y});
        return Vertex{world.apply(p), uv.x, uv.y, color};
    };
    // A fan of triangles, each a quad whose last two corners meet.
    const auto quads = renderer.addQuads(clipped.count - 2, frame->texture(), sprite_->blendFunc(), sprite_->shader());
    // The fan starts at the first corner, which only works because the polygon is convex. Five
    // corners make three triangles, matching the count - 2 quads asked for.
    for (size_t i = 0; i + 2 < clipped.count; ++i) {
        const Vertex last = vertex(clipped.points[i + 2]);
        quads[i] = {{vertex(clipped.points[0]), vertex(clipped.points[i + 1]), last, last}};
    }
}

}
