// What the gift-code and customer-service popups share: their edit box, hint and prompt.
#pragma once

#include "ZUtility/ui/ZElementId.h"

#include <cstddef>
#include <string_view>

class ZEditBox;
namespace engine {
class EditBoxDelegate;
class Label;
class Node;
}

namespace giftui {

ZEditBox* addEditBox(engine::Node& popup, ElementId element, size_t maxLength);
engine::Label* addHint(engine::Node& popup, ElementId element);
/// A prompt dialog with an OK button and one white text.
void showPrompt(std::string_view text);

}
