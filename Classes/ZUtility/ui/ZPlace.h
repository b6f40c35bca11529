// Putting a picture, label or button where the layout file puts an element, in one line.
#pragma once

#include "ZUtility/ui/ZElementId.h"
#include "ZUtility/ui/ZTouchPriority.h"
#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"

#include <cstdint>
#include <string_view>

namespace engine {
class Label;
class Node;
class Sprite;
}

class ZButton;
/// The standard buttons; the button factory defines the kinds.
enum class ButtonType : int32_t;

namespace ui {

/// The toolkit's one font.
inline constexpr const char* kFont = "FZDHTJW.TTF";
inline constexpr engine::Point kShadowOffset{1, -1};

/// The element's centre from its parent element's centre, y up: a node placed there sits in its element when its
/// parent stands on the parent element's centre, as a panel does.
engine::Point point(ElementId element);
engine::Size size(ElementId element);
/// Moves a node to its element.
void place(engine::Node& node, ElementId element);

enum class Fit {
    Natural, ///< the picture's own size
    Stretch, ///< scaled to the element's box, x and y apart
};

/// A plain node on an element's centre, sized to it, for the elements inside it: their points start there. With a
/// picture, that picture fills the element behind them.
/// Scales a node so that its content fills `box`; a node without content stays as it is.
void stretch(engine::Node& node, engine::Size box);
engine::Node* addPanel(engine::Node& parent, ElementId element, std::string_view background = {}, int z = 0);

/// A picture at an element: "pic/sheet.plist,frame.png" loads the sheet until the next screen change; a bare
/// "frame.png" must come from a loaded sheet. Null, and one missing-frame line, when it does not exist.
engine::Sprite* addSprite(engine::Node& parent, ElementId element, std::string_view picture, Fit fit = Fit::Natural,
                          int z = 0);

struct TextStyle {
    float size = 24;
    engine::Color color = engine::kWhite;
    /// A black copy one point right and below, as every label of the game has.
    bool shadow = true;
    engine::Point anchor{0.5f, 0.5f};
};

/// A label in the game's font at an element.
engine::Label* addLabel(engine::Node& parent, ElementId element, std::string_view text, const TextStyle& style = {},
                        int z = 0);

/// A standard button at an element, sized to it, calling `onClick` with the button. Comes with the buttons.
ZButton* addButton(engine::Node& parent, ElementId element, ButtonType type, engine::Callback<engine::Node*> onClick,
                   int priority = kScreenPriority, int z = 0);

}
