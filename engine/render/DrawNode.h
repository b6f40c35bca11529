// Lines, rectangles and dots drawn in one colour each, for debugging and simple shapes.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <span>
#include <vector>

namespace engine {

/// Shapes are kept in the node's points until `clear`; the node's own colour and opacity tint them all.
class DrawNode : public Node {
public:
    static DrawNode* create();

    void drawLine(Point from, Point to, float width, Color color, uint8_t alpha = 255);
    void drawRect(const Rect& rect, Color color, uint8_t alpha = 255);
    void drawRectOutline(const Rect& rect, float width, Color color, uint8_t alpha = 255);
    void drawDot(Point centre, float radius, Color color, uint8_t alpha = 255);
    /// A filled convex polygon, corners in order.
    void drawPolygon(std::span<const Point> corners, Color color, uint8_t alpha = 255);
    void clear() { triangles_.clear(); }
    size_t triangleCount() const { return triangles_.size(); }

    void draw(Renderer& renderer, const Transform& world) override;

private:
    struct Triangle {
        Point a, b, c;
        Color color;
        uint8_t alpha;
    };
    std::vector<Triangle> triangles_;
};

}
