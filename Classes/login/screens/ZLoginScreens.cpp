#include "login/screens/ZLoginScreens.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "login/cg/ZGameCg.h"
#include "login/screens/ZLoginUI.h"
#include "login/screens/ZServerList.h"

namespace login {

engine::Ref<engine::Node> createAccountDialog(ZLoginUI& /*owner*/)
{
    // The account dialogs are not part of the game yet.
    engine::logError("no account dialog to open");
    return {};
}

engine::Ref<engine::Node> createServerList(ZLoginUI& owner)
{
    return engine::Ref<engine::Node>(
        ZServerList::create(ZLoginLinks::allServers(), &owner, &ZLoginUI::setGameServerInfo));
}

void openCutScene()
{
    engine::Director::instance().replaceScene(ZGameCg::scene());
}

}
