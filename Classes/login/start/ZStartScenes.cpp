/*
 * Builds each follow-up scene and puts it in place of the running one, so that the start-up code
 * need not include the scene classes.
 */
#include "login/start/ZStartScenes.h"

#include "engine/scene/Director.h"
#include "login/screens/ZLoginUI.h"
#include "login/start/ZDownLoadScene.h"
#include "login/start/ZGamePackUpdate.h"

namespace start {

void openPackUpdate()
{
    engine::Director::instance().replaceScene(ZGamePackUpdate::scene());
}

void openDownload()
{
    engine::Director::instance().replaceScene(ZDownLoadScene::scene());
}

void openLogin()
{
    engine::Director::instance().replaceScene(ZLoginUI::scene());
}

}
