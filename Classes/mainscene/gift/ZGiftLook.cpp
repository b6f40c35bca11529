/*
 * Builds the edit box and the hint of a popup from a layout element, and opens an OK prompt for a
 * message.
 */
#include "mainscene/gift/ZGiftLook.h"

#include "ZUtility/dialogs/prompt/ZPromptUI.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/text/ZEditBox.h"
#include "engine/render/NineSlice.h"
#include "engine/text/Label.h"

namespace giftui {

ZEditBox* addEditBox(engine::Node& popup, ElementId element, size_t maxLength)
{
    auto* box = ZEditBox::create(ui::size(element), engine::NineSlice::create("ssPublicBg.png"));
    // On failure nothing has been added to the popup, and the caller must test the result.
    if (!box)
        return nullptr;
    box->setPosition(ui::point(element));
    box->setTouchPriority(ui::kScreenPriority);
    box->setFont(ui::kFont, 20);
    box->setFontColor(engine::kWhite);
    box->setPlaceholderFont(ui::kFont, 20);
    box->setPlaceholderFontColor(engine::kWhite);
    box->setReturnType(engine::ReturnType::Done);
    box->setMaxLength(maxLength);
    popup.addChild(box, 1);
    return box;
}

engine::Label* addHint(engine::Node& popup, ElementId element)
{
    return ui::addLabel(popup, element, ui::text("dianjishuru"), {.size = 20}, 2);
}

void showPrompt(std::string_view text)
{
    // The text is handed on as it comes; the gift popup converts GBK to UTF-8 beforehand.
    ZPromptUI::openPromptUI(ZPromptUI::OkOnly)->addString(text, engine::kWhite);
}

}
