// What the dungeon screens share: their click and failure sounds, the red toast of a refusal, the back button and
// the one-tab title bar that each of them shows under the info bar.
#pragma once

#include "ZUtility/ui/ZElementId.h"
#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/core/Geometry.h"

#include <cstdint>
#include <string_view>

namespace engine {
class Node;
class Sprite;
}
class ZButton;
class ZTagList;

namespace fb {

/// The click of a button that goes on; only while sound effects are on.
void playClick();
/// The sound of a refusal; only while sound effects are on.
void playFail();
/// A refusal in red through the main layer's toast queue.
void redToast(std::string_view text);
/// The back button "piBackBtn.png" at an element, at the popups' priority, with the back sound.
ZButton* addBackButton(engine::Node& parent, ElementId element, ZSenderCallback onClick, int z = 0);
/// A tab bar of one selected tab with a caption picture, at the standard tab bar's element.
ZTagList* addTitleBar(engine::Node& parent, std::string_view captionFrame, int z = 0);
/// A black sprite of an opacity, stretched to a size: the press cover of rows and icons, and the dark bands.
engine::Sprite* blackCover(engine::Size size, uint8_t alpha);
/// A picture by frame or "sheet,frame" at an element, stretched to the element; null when it does not exist.
engine::Sprite* addFitted(engine::Node& parent, ElementId element, std::string_view picture, int z = 0);
/// Puts a sprite on an element and stretches it to the element's size.
void fitTo(engine::Node& sprite, ElementId element);

// The new-player guide's steps that these screens open and close.
int guideLastStep();
int guideOpenStep();
/// Opens a step on the running scene; the steps that a screen may open again when it is rebuilt say so.
void guideShowStep(int step);
void guideCloseCurStep();

/// The caption picture of a dungeon tab: 0 normal, 1 elite, 2 hero; empty for any other.
std::string_view tabCaption(int tab);

}
