/*
 * Builds the parts that the account dialogs have in common and adds them straight to the dialog
 * passed in. Places and sizes come from the element id, so a caller needs no coordinates.
 */
#include "login/account/ZAccountBoxes.h"

#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/text/ZEditBox.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "login/ZLoginLinks.h"

namespace account {

void addCover(engine::Node& dialog, ElementId element)
{
    dialog.addChild(engine::Sprite::createSolid(engine::kBlack, 204, ui::size(element)));
}

// Returns null when the box cannot be created, and then nothing has been added to the dialog. An
// empty placeholder key skips the text lookup and leaves the placeholder unset. The caller still
// has to set the delegate.
ZEditBox* addBox(engine::Node& dialog, ElementId element, std::string_view placeholderKey, size_t maxLength,
                 bool password)
{
    auto* box = ZEditBox::create(ui::size(element), engine::NineSlice::create("luTextBg3.png"));
    if (!box)
        return nullptr;
    box->setPosition(ui::point(element));
    box->setTouchPriority(ui::kScreenPriority);
    box->setFont(ui::kFont, 22);
    box->setFontColor(engine::kWhite);
    box->setPlaceholderFont(ui::kFont, 22);
    box->setPlaceholderFontColor(engine::kWhite);
    if (!placeholderKey.empty())
        box->setPlaceholder(ui::text(placeholderKey));
    box->setMaxLength(maxLength);
    if (password) {
        box->setInputFlag(engine::InputFlag::Password);
        box->setInputMode(engine::InputMode::SingleLine);
    }
    dialog.addChild(box);
    return box;
}

void showText(const std::string& text)
{
    ZLoginLinks::openPrompt(ZLoginLinks::kPromptOk, text, engine::kWhite);
}

}
