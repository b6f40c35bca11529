/*
 * Turns every shape into triangles in the node's own points, all by way of `drawPolygon`, and
 * keeps them between frames. `draw` moves them to world space, applies the node's colour and
 * opacity, and writes each triangle as one quad.
 */
#include "engine/render/DrawNode.h"

#include <cmath>
#include <numbers>

namespace engine {

DrawNode* DrawNode::create()
{
    return make<DrawNode>();
}

void DrawNode::drawLine(Point from, Point to, float width, Color color, uint8_t alpha)
{
    const Point along = to - from;
    const float length = along.length();
    // Equal end points give no direction, and the length is a divisor below, so such a line adds
    // nothing.
    if (length <= 0)
        return;
    // The line's direction turned a quarter and scaled to half the width: from (0, 0) to (10, 0)
    // with width 4 it is (0, 2), so the bar covers y from -2 to 2.
    const Point side = Point(-along.y, along.x) * (width / 2 / length);
    const Point corners[4] = {from - side, to - side, to + side, from + side};
    drawPolygon(corners, color, alpha);
}

void DrawNode::drawRect(const Rect& rect, Color color, uint8_t alpha)
{
    const Point corners[4] = {
        {rect.minX(), rect.minY()}, {rect.maxX(), rect.minY()}, {rect.maxX(), rect.maxY()}, {rect.minX(), rect.maxY()}};
    drawPolygon(corners, color, alpha);
}

void DrawNode::drawRectOutline(const Rect& rect, float width, Color color, uint8_t alpha)
{
    // Four bars inside the rectangle, so that they do not overlap at the corners.
    const float w = std::min(width, rect.size.width / 2);
    // Half the side is the most a bar may take, so opposite bars can meet but not overlap. In a 10
    // by 4 rectangle with width 3, the top and bottom bars are 2 high and the side bars shrink to
    // height 0.
    const float h = std::min(width, rect.size.height / 2);
    drawRect({rect.origin, {rect.size.width, h}}, color, alpha);
    drawRect({{rect.minX(), rect.maxY() - h}, {rect.size.width, h}}, color, alpha);
    drawRect({{rect.minX(), rect.minY() + h}, {w, rect.size.height - 2 * h}}, color, alpha);
    drawRect({{rect.maxX() - w, rect.minY() + h}, {w, rect.size.height - 2 * h}}, color, alpha);
}

void DrawNode::drawDot(Point centre, float radius, Color color, uint8_t alpha)
{
    // Corners lie 15 degrees apart on the circle, so the straight edges between them run slightly
    // inside the radius.
    constexpr int kSegments = 24;
    Point corners[kSegments];
    for (int i = 0; i < kSegments; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSegments;
        corners[i] = centre + Point(std::cos(angle), std::sin(angle)) * radius;
    }
    drawPolygon(corners, color, alpha);
}

void DrawNode::drawPolygon(std::span<const Point> corners, Color color, uint8_t alpha)
{
    // A fan around the first corner, which fills the shape correctly only when it is convex. It
    // gives two triangles fewer than there are corners: 2 for a rectangle, 22 for a dot. Writing
    // `i + 1 < size` rather than `i < size - 1` keeps an empty span from wrapping around.
    for (size_t i = 1; i + 1 < corners.size(); ++i)
        triangles_.push_back({corners[0], corners[i], corners[i + 1], color, alpha});
}

void DrawNode::draw(Renderer& renderer, const Transform& world)
{
    if (triangles_.empty())
        return;
    const uint8_t opacity = displayedOpacity();
    const Color tint = displayedColor();
    // Multiplies two channels as fractions of 255. The product is an int, so it does not overflow:
    // 255 leaves the other value unchanged, and 128 with 128 gives 64.
    const auto times = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); };
    // One call takes a limited number of quads, so long lists go in parts.
    for (size_t done = 0; done < triangles_.size();) {
        const auto quads = renderer.addQuads(triangles_.size() - done, nullptr, blendFunc());
        for (size_t i = 0; i < quads.size(); ++i) {
            const Triangle& t = triangles_[done + i];
            const Rgba color =
                premultiplied({times(t.color.r, tint.r), times(t.color.g, tint.g), times(t.color.b, tint.b)},
                              times(t.alpha, opacity));
            const Vertex last{world.apply(t.c), 0.5f, 0.5f, color};
            // The third corner is used twice, so the quad's other half has no area.
            quads[i] = {{{world.apply(t.a), 0.5f, 0.5f, color}, {world.apply(t.b), 0.5f, 0.5f, color}, last, last}};
        }
        done += quads.size();
    }
}

}
