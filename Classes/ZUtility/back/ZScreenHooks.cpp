#include "ZUtility/back/ZScreenHooks.h"

#include "ZUtility/dialogs/overlays/ZWaitUI.h"

namespace {

ZScreenHooks::Hooks& installed()
{
    static ZScreenHooks::Hooks hooks;
    return hooks;
}

}

ZScreenHooks::Hooks ZScreenHooks::gameHooks()
{
    // The main layer, the waiting overlay and the screens put their entries here as they join the game; until a
    // screen has, back navigation treats its records as unknown and shows the home view.
    Hooks hooks;
    hooks.closeWait = [] { ZWaitUI::closeWait(); };
    return hooks;
}

void ZScreenHooks::setHooks(Hooks hooks)
{
    installed() = std::move(hooks);
}

const ZScreenHooks::Hooks& ZScreenHooks::hooks()
{
    return installed();
}
