/*
 * Passes requests on to the network manager and turns a refusal's text into a dialog or a queued
 * toast.
 */
#include "ZUtility/ui/ZNet.h"

#include "ZData/format/ZCodePage.h"
#include "ZData/net/ZNetManager.h"
#include "ZUtility/dialogs/ZDialogLook.h"
#include "ZUtility/dialogs/prompt/ZPromptUI.h"
#include "ZUtility/dialogs/toast/ZPromtInfo.h"

namespace net {

void send(std::unique_ptr<ZByteBuffer> request)
{
    ZNetManager::instance()->sendMsg(std::move(request));
}

void showRefusalText(const std::string& text, Refusal look)
{
    // The server's text is GBK while the widgets take UTF-8, so it is converted once, ahead of the
    // choice of look.
    const std::string shown = ZCodePage::GBKToUTF8(text);
    switch (look) {
    case Refusal::Prompt: ZPromptUI::openPromptUI(ZPromptUI::OkOnly)->addString(shown, engine::kWhite); break;
    case Refusal::RedPrompt: ZPromptUI::openPromptUI(ZPromptUI::OkOnly)->addString(shown, dialogs::kRed); break;
    case Refusal::RedToast: ui::queueToast(ZPromtInfo::create(shown, 1, "", "", 0)); break;
    }
}

}
