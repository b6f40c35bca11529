// The thin scroll bar that lists show while their content moves: a groove with a thumb that squashes when the content
// is pulled past an end.
#pragma once

#include "engine/scene/Node.h"

enum class BarType { Horizontal = 0, Vertical = 1 };

/// Callers show and hide it with the node's visibility. Both pictures stay hidden when the view is as long as the
/// content along the bar.
class ZWinScrollBar : public engine::Node {
public:
    static ZWinScrollBar* create(BarType type, engine::Point position, engine::Size barSize, engine::Size viewSize,
                                 engine::Size contentSize);

    /// 0 puts the thumb at the top (or left) end and 1 at the other. Between -0.8 and 0, and between 1 and 1.8, the
    /// thumb squashes against its end; beyond those bands nothing changes.
    void setPosPercent(float fraction);
    float posPercent() const { return fraction_; }

    engine::Node* thumb() const { return thumb_; }
    float thumbLength() const { return type_ == BarType::Vertical ? thumbHeight_ : thumbWidth_; }

private:
    void build();

    engine::Size barSize_;
    engine::Size viewSize_;
    engine::Size contentSize_;
    engine::Ref<engine::Node> background_;
    engine::Ref<engine::Node> thumb_;
    float thumbHeight_ = 0;
    float thumbWidth_ = 0;
    engine::Point position_;
    BarType type_ = BarType::Vertical;
    float fraction_ = 0;
};
