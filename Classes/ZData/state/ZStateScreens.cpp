#include "ZData/state/ZStateScreens.h"

#include "login/sdk/ZAnySdkManager.h"
#include "hero/center/ZHeroCenterContainer.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/ZMainSceneHooks.h"
#include "mainscene/mail/ZEmailViewContainer.h"
#include "mainscene/menu/ZMenuBtn.h"
#include "mainscene/task/ZEveryTaskUI.h"

// The shop, the welfare centre and the activity list are not part of the game yet, so there is nothing of theirs to
// refresh.

namespace zscreens {

void refreshMainHeroInfo()
{
    if (auto* main = ZMainScene::getMainScene())
        main->refreshMainHeroInfo();
}

void playerLevelChanged(int oldLevel, int newLevel)
{
    auto* main = ZMainScene::getMainScene();
    if (!main)
        return;
    // The strip shows formations that the new level may have opened: build it again.
    if (main->mainTeamInf()) {
        main->setViewVisiableState(true, false, true, true, true, true);
        main->setViewVisiableState(HomeWidgets::all());
    }
    main->refreshMainHeroInfo();
    if (mainhooks::kindOf(main->curShowNode()) != mainhooks::ScreenKind::Battle && main->upGradeEnabled)
        mainhooks::showLevelUp(oldLevel, newLevel);
}

void reportPlayerLevel()
{
    if (auto* sdk = ZAnySdkManager::existing())
        sdk->countUserLev();
}

void refreshChargePage() {}

void refreshDailyTasks()
{
    auto* main = ZMainScene::getMainScene();
    if (auto* strip = main ? dynamic_cast<ZEveryTaskUI*>(main->everyTaskUI()) : nullptr)
        strip->initTaskInfo();
}

void refreshWelfareButtons() {}

void refreshActivityList() {}

void refreshMailList()
{
    auto* main = ZMainScene::getMainScene();
    if (auto* mail = main ? dynamic_cast<ZEmailViewContainer*>(main->curShowNode()) : nullptr)
        mail->refreshEamilList();
}

void refreshMailRedPoints()
{
    auto* main = ZMainScene::getMainScene();
    if (!main)
        return;
    main->refreshRedInfo();
    if (main->menuBtn())
        main->menuBtn()->refreshRedInfo();
}

void refreshMysteriousShop() {}

void refreshSoulStoneShop()
{
    auto* main = ZMainScene::getMainScene();
    if (auto* centre = main ? dynamic_cast<ZHeroCenterContainer*>(main->curShowNode()) : nullptr)
        centre->refreshSoulStoneShop();
}

}
