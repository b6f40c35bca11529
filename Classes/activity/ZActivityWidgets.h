// What the activity mode screens share: their one-tab title bar, their back button and their buttons at layout
// elements, all at the screens' touch priority.
#pragma once

#include "ZUtility/ui/ZElementId.h"
#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/scene/Node.h"

#include <string_view>

class ZButton;
enum class ButtonType : int32_t;

namespace activity {

/// The tab bar of layout type 4 with one tab titled by `title`, without a callback.
void addTitleTab(engine::Node& screen, std::string_view title);
/// "piBackBtn.png" over the element, with the back click sound.
ZButton* addBackButton(engine::Node& screen, ElementId element, ZSenderCallback onClick, int z = 2);
/// A button of a background picture and an optional overlay picture over an element.
ZButton* addPictureButton(engine::Node& parent, ElementId element, std::string_view background,
                          std::string_view overlay, ZSenderCallback onClick, std::string_view name);
/// A standard button over an element.
ZButton* addStandardButton(engine::Node& parent, ElementId element, ButtonType type, ZSenderCallback onClick,
                           std::string_view name);
/// The rules popup of a rule type, at its element on the main layer.
void showRules(int ruleType);

}
