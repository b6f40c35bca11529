// An outlined label: its text and an outline around it are rendered together into one picture, by drawing the text
// in the outline colour around a circle and once more in its own colour in the middle. Without a render texture it
// shows the plain label instead.
#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Label.h"

#include <string>
#include <string_view>

namespace engine {
class Sprite;
}

/// The node takes the size of its picture. Its anchor is the picture's: the node itself is never shifted, so set the
/// anchor through this class, not through `engine::Node`.
class ZStrokeLabelTTF : public engine::Node {
public:
    /// An outline of 1.5 in black, centred horizontally, top-aligned.
    static ZStrokeLabelTTF* create(std::string_view text, std::string_view font, float fontSize);
    static ZStrokeLabelTTF* create(std::string_view text, std::string_view font, float fontSize, float outlineWidth,
                                   engine::Color outlineColour, engine::TextAlign horizontalAlignment,
                                   engine::VerticalAlign verticalAlignment);

    /// Both redraw only when the text or colour changes.
    void setString(std::string_view text);
    const std::string& string() const;
    void setColor(engine::Color colour) override;
    void setAnchorPoint(engine::Point anchor);
    engine::Point anchorPoint() const { return anchor_; }
    /// Renders the picture again.
    void updateStroke();

    float outlineWidth() const { return outlineWidth_; }
    engine::Color outlineColor() const { return outlineColour_; }
    /// The text as a plain label; a child only while it stands in for the picture.
    engine::Label* innerLabel() const { return label_; }
    /// The rendered picture, or null while the plain label stands in.
    engine::Sprite* picture() const { return picture_; }

private:
    void showPlainLabel();

    float outlineWidth_ = 1;
    engine::Color outlineColour_ = engine::kBlack;
    engine::Ref<engine::Sprite> picture_;
    engine::Ref<engine::Label> label_;
    engine::Point anchor_{0.5f, 0.5f};
};
