/*
 * Builds, inverts and applies the affine transforms declared in the header.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <numbers>

namespace engine {

Transform Transform::from(Point position, float degrees, float scaleX, float scaleY)
{
    if (degrees == 0)
        return {scaleX, 0, 0, scaleY, position.x, position.y};
    // Negated because positive degrees turn clockwise while y points up: 90 degrees takes (1, 0)
    // to about (0, -1).
    const float radians = -degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY, position.x, position.y};
}

Transform Transform::inverse() const
{
    constexpr float kFarAway = 1e9f;
    const float determinant = a * d - b * c;
    // A zero scale on either axis ends up here, before the division below.
    if (determinant == 0)
        return {0, 0, 0, 0, kFarAway, kFarAway};
    const float k = 1 / determinant;
    // Scale 2 with tx 10 has determinant 4 and inverts to scale 0.5 with tx -5.
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

Rect Transform::apply(const Rect& rect) const
{
    // Turning can make any corner the outermost, so all four are mapped.
    const Point p = apply(rect.origin);
    const Point q = apply(Point{rect.maxX(), rect.minY()});
    const Point r = apply(Point{rect.minX(), rect.maxY()});
    const Point s = apply(Point{rect.maxX(), rect.maxY()});
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {{left, bottom}, {right - left, top - bottom}};
}

}
