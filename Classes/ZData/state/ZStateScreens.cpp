/*
 * Carries changes of the player's state to the screens that show them. The screen functions ask
 * ZMainScene for the main layer on every call, and those aimed at one screen cast its current node
 * to that screen's class, so a missing layer or another screen simply ends the call. No screen
 * pointer is kept between calls.
 */
#include "ZData/state/ZStateScreens.h"

#include "activity/ZActivityContainer.h"
#include "hero/center/ZHeroCenterContainer.h"
#include "login/sdk/ZAnySdkManager.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/ZMainSceneHooks.h"
#include "mainscene/mail/ZEmailViewContainer.h"
#include "mainscene/menu/ZMenuBtn.h"
#include "mainscene/task/ZEveryTaskUI.h"
#include "shop/rewards/ZRewardUI.h"
#include "shop/view/ZShopView.h"
#include "shop/welfare/ZWefareContainer.h"

namespace zscreens {

void refreshMainHeroInfo()
{
    if (auto* main = ZMainScene::getMainScene())
        main->refreshMainHeroInfo();
}

// The two levels are only passed on to the popup and not compared, so a fall in level takes the
// same path as a rise.
void playerLevelChanged(int oldLevel, int newLevel)
{
    auto* main = ZMainScene::getMainScene();
    if (!main)
        return;
    // The strip shows formations that the new level may have opened: build it again.
    if (main->mainTeamInf()) {
        // The order matters: the first call switches one flag off and the second applies the full
        // set. Reversed, that flag would end up off.
        main->setViewVisiableState(true, false, true, true, true, true);
        main->setViewVisiableState(HomeWidgets::all());
    }
    // The info bar is left to the stamina push that follows a level change.
    if (mainhooks::kindOf(main->curShowNode()) != mainhooks::ScreenKind::Battle && main->upGradeEnabled)
        mainhooks::showLevelUp(oldLevel, newLevel);
}

// Needs no main layer, as it goes to the SDK manager, and passes no level along.
void reportPlayerLevel()
{
    if (auto* sdk = ZAnySdkManager::existing())
        sdk->countUserLev();
}

namespace {

// Null unless the shop is the current node and open on `tab`: with Charge open, asking for
// Mysterious gives null, so that page's refresh is skipped.
ZShopView* shownShop(ZShopView::EZSVTagType tab)
{
    auto* main = ZMainScene::getMainScene();
    auto* shop = main ? dynamic_cast<ZShopView*>(main->curShowNode()) : nullptr;
    return shop && shop->currentTab() == tab ? shop : nullptr;
}

}

void refreshChargePage()
{
    if (auto* shop = shownShop(ZShopView::Charge))
        shop->refreshChargeInfo();
}

void refreshDailyTasks()
{
    auto* main = ZMainScene::getMainScene();
    if (auto* rewards = main ? dynamic_cast<ZRewardUI*>(main->curShowNode()) : nullptr)
        rewards->createInit2();
    // Tested apart from the reward screen, so one call can refresh both.
    if (auto* strip = main ? dynamic_cast<ZEveryTaskUI*>(main->everyTaskUI()) : nullptr)
        strip->initTaskInfo();
}

void refreshWelfareButtons()
{
    auto* main = ZMainScene::getMainScene();
    if (auto* welfare = main ? dynamic_cast<ZWefareContainer*>(main->curShowNode()) : nullptr)
        welfare->refreshButtonMondule(nullptr);
}

void refreshActivityList()
{
    auto* main = ZMainScene::getMainScene();
    if (auto* screen = main ? dynamic_cast<ZActivityContainer*>(main->curShowNode()) : nullptr)
        screen->createActivityList();
}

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

void refreshMysteriousShop()
{
    if (auto* shop = shownShop(ZShopView::Mysterious))
        shop->refreshMysteriousShop();
}

void refreshSoulStoneShop()
{
    auto* main = ZMainScene::getMainScene();
    if (auto* centre = main ? dynamic_cast<ZHeroCenterContainer*>(main->curShowNode()) : nullptr)
        centre->refreshSoulStoneShop();
}

}
