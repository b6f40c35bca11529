// Draws what the physics world holds (shapes, joints, bounding boxes and centres of mass) into a drawing node.
#pragma once

#include "engine/render/DrawNode.h"

#include <box2d/b2_draw.h>

class ZBox2DDebugDraw final : public b2Draw {
public:
    /// `pointsPerMetre` turns the world's metres into the node's points.
    ZBox2DDebugDraw(engine::DrawNode& target, float pointsPerMetre);

    void DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) override;
    void DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) override;
    void DrawTransform(const b2Transform& xf) override;
    void DrawPoint(const b2Vec2& p, float size, const b2Color& color) override;

private:
    engine::Point toPoints(const b2Vec2& metres) const { return {metres.x * scale_, metres.y * scale_}; }
    std::vector<engine::Point> ring(const b2Vec2& center, float radius) const;
    void outline(const std::vector<engine::Point>& corners, const b2Color& color);

    engine::DrawNode& target_;
    float scale_;
};
