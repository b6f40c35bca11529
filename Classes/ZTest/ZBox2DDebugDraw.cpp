/*
 * Turns the callbacks of Box2D's debug drawing into lines, filled polygons and dots on an engine
 * draw node. Box2D passes positions in metres, and toPoints scales them just before they reach the
 * node. Circles become polygons through ring, so circles and polygons share outline for their
 * borders. Nothing here clears the node: shapes pile up until the owner clears it, which has to
 * happen before each new pass. The node is held by reference and must outlive this object.
 */
#include "ZTest/ZBox2DDebugDraw.h"

#include <box2d/b2_math.h>

#include <cmath>
#include <numbers>

namespace {

constexpr int kCircleSegments = 16;
constexpr float kLineWidth = 1.5f;

engine::Color toColor(const b2Color& color)
{
    // Clamping comes first because a channel outside 0 to 1 would not fit the byte; 0.5 gives
    // 127.5, which rounds to 128.
    auto channel = [](float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
    return {channel(color.r), channel(color.g), channel(color.b)};
}

// The share thins a fill against its border: an opaque colour with share 0.5 gives alpha 128.
uint8_t toAlpha(const b2Color& color, float share = 1)
{
    return static_cast<uint8_t>(std::lround(std::clamp(color.a * share, 0.0f, 1.0f) * 255));
}

}

ZBox2DDebugDraw::ZBox2DDebugDraw(engine::DrawNode& target, float pointsPerMetre)
    : target_(target), scale_(pointsPerMetre)
{}

std::vector<engine::Point> ZBox2DDebugDraw::ring(const b2Vec2& center, float radius) const
{
    std::vector<engine::Point> corners;
    for (int i = 0; i < kCircleSegments; ++i) {
        // Sixteen corners lie 22.5 degrees apart, so corner 4 is at 90 degrees; the first is not
        // repeated at the end, as outline closes the loop.
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kCircleSegments;
        corners.push_back(toPoints(center + radius * b2Vec2(std::cos(angle), std::sin(angle))));
    }
    return corners;
}

void ZBox2DDebugDraw::outline(const std::vector<engine::Point>& corners, const b2Color& color)
{
    // The modulo joins the last corner to the first; an empty list draws nothing.
    for (size_t i = 0; i < corners.size(); ++i)
        target_.drawLine(corners[i], corners[(i + 1) % corners.size()], kLineWidth, toColor(color), toAlpha(color));
}

void ZBox2DDebugDraw::DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color)
{
    std::vector<engine::Point> corners;
    for (int32 i = 0; i < vertexCount; ++i)
        corners.push_back(toPoints(vertices[i]));
    outline(corners, color);
}

void ZBox2DDebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color)
{
    std::vector<engine::Point> corners;
    for (int32 i = 0; i < vertexCount; ++i)
        corners.push_back(toPoints(vertices[i]));
    target_.drawPolygon(corners, toColor(color), toAlpha(color, 0.5f));
    outline(corners, color);
}

void ZBox2DDebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color)
{
    outline(ring(center, radius), color);
}

void ZBox2DDebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color)
{
    const auto corners = ring(center, radius);
    target_.drawPolygon(corners, toColor(color), toAlpha(color, 0.5f));
    outline(corners, color);
    // The spoke along the body's axis makes rotation visible, which the ring alone would hardly
    // show.
    target_.drawLine(toPoints(center), toPoints(center + radius * axis), kLineWidth, toColor(color), toAlpha(color));
}

void ZBox2DDebugDraw::DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color)
{
    target_.drawLine(toPoints(p1), toPoints(p2), kLineWidth, toColor(color), toAlpha(color));
}

void ZBox2DDebugDraw::DrawTransform(const b2Transform& xf)
{
    constexpr float kAxis = 0.4f;
    target_.drawLine(toPoints(xf.p), toPoints(xf.p + kAxis * xf.q.GetXAxis()), kLineWidth, {255, 0, 0});
    target_.drawLine(toPoints(xf.p), toPoints(xf.p + kAxis * xf.q.GetYAxis()), kLineWidth, {0, 255, 0});
}

// The size does not go through the metre scale, unlike a circle's radius.
void ZBox2DDebugDraw::DrawPoint(const b2Vec2& p, float size, const b2Color& color)
{
    target_.drawDot(toPoints(p), size / 2, toColor(color), toAlpha(color));
}
