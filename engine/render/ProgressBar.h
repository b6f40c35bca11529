// A picture shown in part, by a percentage: a bar that fills along one side, or a clock hand sweep.
#pragma once

#include "engine/action/Action.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace engine {

/// Anchored at its centre and as large as its sprite. `ProgressTo` and `ProgressFromTo` drive it. It shows the
/// sprite's frame tinted by both the sprite's and its own colour and opacity.
class ProgressBar : public Node, public PercentageTarget {
public:
    enum class Kind {
        Horizontal, ///< Fills from the left; reversed from the right.
        Vertical,   ///< Fills from the bottom; reversed from the top.
        Radial,     ///< Sweeps clockwise from twelve o'clock; reversed anticlockwise.
    };

    ProgressBar();
    /// Null when `sprite` is null or has no picture.
    static ProgressBar* create(Sprite* sprite, Kind kind = Kind::Horizontal);

    void setKind(Kind kind) { kind_ = kind; }
    Kind kind() const { return kind_; }
    void setReversed(bool reversed) { reversed_ = reversed; }
    bool isReversed() const { return reversed_; }
    /// 0..100; values outside are held at the ends.
    void setPercentage(float percent) override;
    float percentage() const override { return percent_; }
    Sprite* sprite() const { return sprite_; }

    void draw(Renderer& renderer, const Transform& world) override;

private:
    void drawBar(Renderer& renderer, const Transform& world, Rgba color);
    void drawRadial(Renderer& renderer, const Transform& world, Rgba color);
    /// Draws a convex polygon of the sprite's points, clipped to where its picture has pixels.
    void drawPolygon(Renderer& renderer, const Transform& world, Rgba color, std::span<const Point> polygon);

    Ref<Sprite> sprite_;
    Kind kind_ = Kind::Horizontal;
    bool reversed_ = false;
    float percent_ = 0;
};

}
