// A framed picture that stretches to any size: its corners keep their size, its edges and middle stretch.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace engine {

/// How far the unstretched border reaches into the frame's stored picture, in its pixels.
struct CapInsets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    /// The border around `centre`, a rectangle of the frame's pixels (y down from the top-left) that stretches.
    static CapInsets around(Rect centre, Size frame);
    constexpr bool operator==(const CapInsets&) const = default;
};

/// Anchored at its centre. Its content size starts at the frame's size; a size below the two caps shrinks them.
class NineSlice : public Node {
public:
    NineSlice();
    /// Null, and one log line, when the frame is missing.
    static NineSlice* create(std::string_view frame, CapInsets insets);
    static NineSlice* createWithFrame(SpriteFrame* frame, CapInsets insets);
    /// Caps of a third of the frame on each side.
    static NineSlice* create(std::string_view frame);

    void setFrame(SpriteFrame* frame);
    SpriteFrame* frame() const { return frame_; }
    void setCapInsets(CapInsets insets);
    CapInsets capInsets() const { return insets_; }

    void setContentSize(Size size) override;
    void draw(Renderer& renderer, const Transform& world) override;

private:
    void updateCells();

    Ref<SpriteFrame> frame_;
    CapInsets insets_;
    Quad cells_[9];
    int cellCount_ = 0;
};

}
