/*
 * Swaps the main layer's current screen through the callbacks in `ZScreenHooks`.
 */
#include "ZUtility/ui/ZFullScreen.h"

#include "engine/core/Log.h"

namespace ui {

bool openFullScreen(engine::Node* screen, HomeWidgets widgets, int z)
{
    const auto& main = ZScreenHooks::hooks().mainLayer;
    if (!screen || !main.layer || !main.layer()) {
        engine::logError("no main layer to open a full screen on");
        return false;
    }
    // The old screen goes first: once `showScreen` has run, the new one would be the current
    // screen to remove.
    ZScreenHooks::call(main.removeCurShowNode);
    ZScreenHooks::call(main.setViewVisiableState, widgets);
    ZScreenHooks::call(main.showScreen, screen, z);
    return true;
}

}
