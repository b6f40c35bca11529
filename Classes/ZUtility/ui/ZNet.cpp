#include "ZUtility/ui/ZNet.h"

#include "ZData/format/ZCodePage.h"
#include "ZData/net/ZNetManager.h"
#include "engine/core/Log.h"

namespace net {

void send(std::unique_ptr<ZByteBuffer> request)
{
    ZNetManager::instance()->sendMsg(std::move(request));
}

void showRefusalText(const std::string& text, Refusal look)
{
    const std::string shown = ZCodePage::GBKToUTF8(text);
    // The prompt dialog and the toast come with the dialogs; until then the refusal goes to the log.
    static constexpr const char* kLooks[] = {"prompt", "red prompt", "red toast"};
    engine::log("refused ({}): {}", kLooks[static_cast<int>(look)], shown);
}

}
