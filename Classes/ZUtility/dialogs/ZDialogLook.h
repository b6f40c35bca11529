// What the toolkit's popups share in their look: the dark cover, the frame of the message dialogs, shadowed labels
// placed one after another, and rich texts set on their element.
#pragma once

#include "ZUtility/ui/ZElementId.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/core/Geometry.h"

#include <cstdint>
#include <string_view>

namespace engine {
class Label;
class Node;
class Sprite;
}

class ZRichText;

namespace dialogs {

/// The sheet of the dialog panels and the toast bar.
inline constexpr const char* kTitleBoxSheet = "pic/titleBox.plist";
inline constexpr engine::Color kYellow{255, 255, 0};
inline constexpr engine::Color kGold{255, 240, 0};
inline constexpr engine::Color kRed{255, 0, 0};

/// A black picture of `alpha` stretched over `size`, at `at` in its parent.
engine::Sprite* addCover(engine::Node& parent, uint8_t alpha, engine::Size size, engine::Point at = {});
/// The cover of a popup: a black picture of `alpha` over the whole fitted design, at `at` in the popup, which
/// stands on the screen's centre.
engine::Sprite* addScreenCover(engine::Node& popup, uint8_t alpha, engine::Point at = {});

/// The frame of the message dialogs, on a dialog that stands on the screen's centre: the cover over the whole design
/// (alpha 200), the panel and the character picture, each stretched over its element.
void addDialogFrame(engine::Node& dialog);

/// OK and cancel at their places of the dialog frame, at the dialog priority, named "promptOk" and "promptCancel".
void addOkCancelButtons(engine::Node& dialog, ZSenderCallback ok, ZSenderCallback cancel);

/// A shadowed label in the game's font at an element.
engine::Label* addLabel(engine::Node& parent, ElementId element, std::string_view text, float size,
                        engine::Color colour);
/// A shadowed label that starts where `before` ends, on its line.
engine::Label* addLabelAfter(engine::Node& parent, const engine::Label& before, std::string_view text, float size,
                             engine::Color colour);

/// A rich text in the box of an element, holding `text` with its colour mark-up, set with its left edge half its
/// widest line left of the element's centre and its top at the element's top.
ZRichText* addRichText(engine::Node& parent, ElementId element, std::string_view text, int32_t fontSize);
/// Moves a filled rich text to that place.
void placeOnElement(ZRichText& text, ElementId element);

}
