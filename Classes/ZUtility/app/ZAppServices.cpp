/*
 * Gives the application object plain functions that make, start, stop and destroy the game's
 * singletons. A create function calls instance() and drops the result, since only the manager's
 * existence matters at that point. No state is kept here: it lives in the managers, and the caller
 * supplies the order, with creation first, then the first scene and the SDK start, session calls
 * while the game runs, and destruction last.
 */
#include "ZUtility/app/ZAppServices.h"

#include "ZBattle/ZBattleBgManager.h"
#include "ZBattle/ZBattleExits.h"
#include "ZBattle/ZBattleScreensLink.h"
#include "ZBattle/overlays/ZBattleEffects.h"
#include "ZData/ZBattle/ZBattleManager.h"
#include "ZData/net/ZLinkScreens.h"
#include "ZUtility/bars/ZScrollBarManager.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/widgets/numbers/ZNumberManager.h"
#include "login/ZLoginLinksGame.h"
#include "login/account/ZAccountManager.h"
#include "login/purchase/ZPurchaseManager.h"
#include "login/purchase/ZQuDaoSdkManager.h"
#include "login/screens/ZLoginUI.h"
#include "login/sdk/ZAnySdkManager.h"
#include "login/start/ZLogoScene.h"
#include "login/update/ZResUpdateManager.h"
#include "mainscene/guide/ZGuideLinks.h"
#include "mainscene/guide/ZNewGuideManager.h"

// The calls keep the order that the application object gives them.
namespace services {

void createChannelSdk()
{
    ZAnySdkManager::instance();
}

void createValueBars()
{
    ZScrollBarManager::instance();
}

void createResourceUpdate()
{
    ZResUpdateManager::instance();
}

void createAccounts()
{
    ZAccountManager::instance();
}

void createBattle()
{
    ZBattleManager::instance();
}

void createBattleLooks()
{
    ZBattleEffectManager::instance();
    ZBattleBgManager::instance();
    battle::installScreens();
    battle::installExits();
}

void createNumbers()
{
    ZNumberManager::instance();
}

void createGuide()
{
    ZNewGuideManager::instance();
    guide::installLinks();
}

void initBattleBuffTypes()
{
    ZBattleManager::instance()->initSkillBuffOnlyData();
}

engine::Scene* firstScene()
{
    // Only the address of the login scene's maker is handed over, so no login scene is built here;
    // the logo scene is the one returned.
    ZLinkScreens::setLoginScene(&ZLoginUI::scene);
    login::installServiceLinks();
    return ZLogoScene::scene();
}

void startChannelSdks()
{
    ZAnySdkManager::instance()->initUCSDK();
    // The session starts between the two initialisations, after the channel front has had
    // initUCSDK().
    startSession();
    ZQuDaoSdkManager::instance()->initSdk();
}

void startSession()
{
    ZAnySdkManager::instance()->startSession();
}

void stopSession()
{
    // Asks for an existing manager instead of instance(), so going to the background does nothing
    // when there is none.
    if (auto* sdk = ZAnySdkManager::existing())
        sdk->stopSession();
}

void detachWaitOverlay()
{
    ZWaitUI::detach();
}

void destroyPurchases()
{
    ZPurchaseManager::destroy();
}

void destroyGuide()
{
    // The links go first, while the guide manager still exists, in the reverse of the order in
    // createGuide().
    guide::removeLinks();
    ZNewGuideManager::destroy();
}

void destroyValueBars()
{
    ZScrollBarManager::destroy();
}

void destroyBattle()
{
    ZBattleManager::destroy();
}

void destroyResourceUpdate()
{
    ZResUpdateManager::destroy();
}

void destroyAccounts()
{
    ZAccountManager::destroy();
}

void destroyNumbers()
{
    ZNumberManager::destroy();
}

void destroyBattleLooks()
{
    // An empty hook set replaces the installed one before the two managers are destroyed.
    ZBattleExits::setHooks({});
    ZBattleEffectManager::destroy();
    ZBattleBgManager::destroy();
}

void destroyChannelSdks()
{
    // The channel front's own "destroy" is an operation of the framework's user plug-in.
    ZSingleton<ZAnySdkManager>::destroy();
    ZQuDaoSdkManager::destroy();
}

}
