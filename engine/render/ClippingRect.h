// A node that shows its children only inside its own content rectangle, as scroll views need.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Clips through the scissor, so a turned node clips to the upright rectangle around it. Clipping rectangles do not
/// nest: an inner one replaces the outer one for its children. Touches are never clipped.
class ClippingRect : public Node {
public:
    static ClippingRect* create(Size size);
    void setClippingEnabled(bool enabled) { enabled_ = enabled; }
    bool isClippingEnabled() const { return enabled_; }
    /// The clipped area in design points, as of the last call or drawn frame.
    Rect clippingRect() const;

    void visit(Renderer& renderer, const Transform& parent) override;

private:
    bool enabled_ = true;
};

}
