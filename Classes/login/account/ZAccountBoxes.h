// What the account dialogs share: the dark cover, the input boxes and the white prompt of a failure text.
#pragma once

#include "ZUtility/ui/ZElementId.h"

#include <string>
#include <string_view>

class ZEditBox;
namespace engine {
class Node;
}

namespace account {

/// A black sprite of opacity 204 at the dialog's origin, of the element's size.
void addCover(engine::Node& dialog, ElementId element);
/// An input box on "luTextBg3.png" at an element: the game's font at 22, white text and placeholder. The dialog
/// sets itself as its delegate.
ZEditBox* addBox(engine::Node& dialog, ElementId element, std::string_view placeholderKey, size_t maxLength,
                 bool password);
void showText(const std::string& text);

}
