/*
 * Opens the common prompt for a kind and a message and returns a thin wrapper around it.
 */
#include "login/account/ZLoginPrompt.h"

#include "ZUtility/dialogs/ZDialogLook.h"
#include "ZUtility/dialogs/prompt/ZPromptUI.h"
#include "engine/text/Label.h"
#include "login/ZLoginText.h"

namespace {

constexpr ElementId kTitle{131020};
constexpr float kTitleSize = 28;

}

ZLoginPrompt ZLoginPrompt::open(Kind kind, std::string_view message, ZSenderCallback ok, ZSenderCallback cancel)
{
    const auto type = kind == OkCancel ? ZPromptUI::OkCancel : ZPromptUI::OkOnly;
    auto* dialog = ZPromptUI::openPromptUI(type, std::move(ok), std::move(cancel));
    // A prompt that could not be opened leaves the wrapper holding null; `setTitle` then does
    // nothing, and `dialog()` tells the caller.
    if (dialog)
        dialog->addString(login::withLineMarks(message), engine::kWhite);
    return ZLoginPrompt(dialog);
}

void ZLoginPrompt::setTitle(std::string_view title)
{
    if (dialog_)
        dialogs::addLabel(*dialog_, kTitle, title, kTitleSize, dialogs::kGold)->setName("loginPromptTitle");
}
