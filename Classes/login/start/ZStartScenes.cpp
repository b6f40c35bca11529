#include "login/start/ZStartScenes.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "login/screens/ZLoginUI.h"

namespace start {

// The package update and the resource download scenes are not part of the game yet: the logo stays.
void openPackUpdate()
{
    engine::logError("no package update scene to open");
}

void openDownload()
{
    engine::logError("no resource download scene to open");
}

void openLogin()
{
    engine::Director::instance().replaceScene(ZLoginUI::scene());
}

}
