/*
 * Builds the account dialog and the server list for ZLoginUI, which holds them and adds them as
 * its children, and replaces the running scene with the ZGameCg one.
 */
#include "login/screens/ZLoginScreens.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "login/account/ZAccountLogin.h"
#include "login/cg/ZGameCg.h"
#include "login/screens/ZLoginUI.h"
#include "login/screens/ZServerList.h"

namespace login {

engine::Ref<engine::Node> createAccountDialog(ZLoginUI& owner)
{
    auto* dialog = ZAccountLogin::create();
    if (dialog)
        dialog->setOwner(&owner);
    return engine::Ref<engine::Node>(dialog);
}

engine::Ref<engine::Node> createServerList(ZLoginUI& owner)
{
    // The picked server comes back to the owner through setGameServerInfo.
    return engine::Ref<engine::Node>(
        ZServerList::create(ZLoginLinks::allServers(), &owner, &ZLoginUI::setGameServerInfo));
}

void openCutScene()
{
    engine::Director::instance().replaceScene(ZGameCg::scene());
}

}
