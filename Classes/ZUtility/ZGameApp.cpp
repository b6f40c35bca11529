/*
 * Wires the game together at start, chooses what runs first and takes everything apart at the end.
 * The constructor creates the managers and installs hooks through which the network side reaches
 * the wait overlay and the frame tick. Launching then sets the search path, loads the tables and
 * hands one scene to the director. The destructor empties the hooks before it destroys what they
 * lead to, in an order of its own rather than the constructor's reversed. Going to the background
 * and returning are mirror images that stop and start animation, sound and session.
 */
#include "ZUtility/ZGameApp.h"

#include "ZArena/ZArenaLinks.h"
#include "ZBattle/ZBattleExits.h"
#include "ZData/explore/ZFMapManager.h"
#include "ZData/net/ZLinkScreens.h"
#include "ZData/net/ZNetManager.h"
#include "ZData/objects/ZItem.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZData/timer/ZTimerManager.h"
#include "ZTest/ZTestScenes.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/app/ZAppServices.h"
#include "ZUtility/back/ZScreenHooks.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/caches/ZStringManager.h"
#include "ZUtility/caches/ZUIPositionManager.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "engine/animation/AnimationCache.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/file/Files.h"
#include "engine/http/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "hero/ZHeroScreens.h"

namespace {

constexpr double kFrameInterval = 1.0 / 60;
constexpr const char* kPermanentSheets[] = {"pic/pushButton.plist", "pic/publicImage.plist"};

}

// The host calls this factory to get the application and owns the result; deleting it runs the
// whole shutdown.
std::unique_ptr<platform::Application> platform::createApplication(const LaunchSettings& settings)
{
    return std::make_unique<ZGameApp>(settings);
}

ZGameApp::ZGameApp(platform::LaunchSettings settings) : settings_(std::move(settings))
{
    services::createChannelSdk();
    services::createValueBars();
    ZStringManager::instance();
    auto* utility = ZUtility::instance();
    // Reads the member, because the parameter was moved from in the initialiser list.
    utility->setLoginBase(settings_.loginBase);
    // The update folder must exist before anything reads or writes it.
    ZUtility::createPath(utility->updateResPath);

    ZNetManager::instance();
    ZLinkScreens::Hooks linkScreens;
    linkScreens.openWait = [] { ZWaitUI::openWait(); };
    linkScreens.closeWait = [] { ZWaitUI::closeWait(); };
    linkScreens.closeAllWaits = [] { ZWaitUI::closeAllWaits(); };
    ZLinkScreens::setHooks(std::move(linkScreens));
    // The link's tick runs every frame, paused or not, before the timers and actions.
    engine::Director::instance().setNetworkHook([](float dt) {
        // Asks for an existing manager instead of calling instance(), so that a tick does not
        // depend on the manager being there.
        if (auto* net = ZNetManager::existing())
            net->update(dt);
    });

    ZPlayerManager::instance();
    ZStaticTableManager::instance();
    services::createResourceUpdate();
    ZUIPositionManager::instance();
    services::createAccounts();
    services::createBattle();
    ZFMapManager::instance();
    ZSpriteManager::instance();
    // The sprite manager's update hangs on the network manager's tick. The null check matters at
    // shutdown, where the sprite manager is destroyed before the network manager.
    ZNetManager::instance()->setFrameCacheTick([] {
        if (auto* sprites = ZSpriteManager::existing())
            sprites->update();
    });
    ZObjectManager::instance();
    services::createBattleLooks();
    arena::installBattleExits();
    services::createNumbers();
    services::createGuide();
    // Every texture already carries premultiplied alpha, compressed ones included, so nothing is left to tell.

    ZScreenHooks::setHooks(ZScreenHooks::gameHooks());
    heroscreens::installBattleExits();
}

ZGameApp::~ZGameApp()
{
    services::detachWaitOverlay();
    // Empty hooks replace the installed ones first, so nothing calls through them into managers
    // that are being destroyed below.
    ZScreenHooks::setHooks({});
    ZLinkScreens::setHooks({});
    ZBattleExits::setHooks({});

    // The managers that remove message handlers go before the network manager.
    services::destroyPurchases();
    ZTimerManager::destroy();
    services::destroyGuide();
    services::destroyValueBars();
    ZPlayerManager::destroy();
    services::destroyBattle();
    ZStringManager::destroy();
    ZStaticTableManager::destroy();
    services::destroyResourceUpdate();
    ZUIPositionManager::destroy();
    services::destroyAccounts();
    ZFMapManager::destroy();
    ZSpriteManager::destroy();
    services::destroyNumbers();
    // The director outlives this object's managers, so its per-frame hook is removed before the
    // network manager goes.
    engine::Director::instance().setNetworkHook({});
    ZNetManager::destroy();
    ZUtility::destroy();

    engine::AnimationCache::instance().purge();
    engine::http::shutdown();
    engine::audio::end();

    ZObjectManager::destroy();
    services::destroyBattleLooks();
    services::stopSession();
    services::destroyChannelSdks();
}

bool ZGameApp::launched()
{
    // Downloaded files replace packaged ones; the package is searched after the update folder.
    engine::files::setSearchPaths({ZUtility::instance()->updateResPath});
    // The tables are read only after the search path is set, so a downloaded table can take the
    // place of a packaged one.
    ZStaticTableManager::instance()->readAllTableAllRecord();
    services::initBattleBuffTypes();
    ZUtility::instance()->initScreenConfig();

    auto& director = engine::Director::instance();
    director.setAnimationInterval(kFrameInterval);
    // Both sheets are registered before any scene is built, so the first screen can already use
    // their images.
    for (const char* sheet : kPermanentSheets)
        ZSpriteManager::instance()->addPlistFile(sheet, true);

    // A developer test scene, when the command line names one, runs instead of the game.
    engine::Scene* first = ZTestScenes::sceneNamed(launchSettings().testScene);
    // Three choices in turn: the named test scene, the game's own first scene, then an empty one,
    // so the director always gets a scene to run. An ordinary launch names no test scene, gets
    // null above and goes on to the game's.
    if (!first)
        first = services::firstScene();
    if (!first) {
        engine::log("the first scene could not be built: an empty one runs");
        first = engine::Scene::create();
    }
    director.runWithScene(first);
    // The channel SDKs start only once a scene has been handed to the director, whichever of the
    // three it is.
    services::startChannelSdks();
    return true;
}

// Only the music switch decides, for music and effects alike.
void ZGameApp::enteredBackground()
{
    engine::Director::instance().stopAnimation();
    // With the switch off neither music nor effects are paused here; the return to the foreground
    // tests the same switch before resuming.
    if (ZUtility::instance()->musicOn) {
        engine::audio::pauseMusic();
        engine::audio::pauseAllEffects();
    }
    services::stopSession();
}

void ZGameApp::enteredForeground()
{
    engine::Director::instance().startAnimation();
    if (ZUtility::instance()->musicOn) {
        engine::audio::resumeMusic();
        engine::audio::resumeAllEffects();
    }
    // Pairs with the stop on entering the background, so time spent there falls outside a session.
    services::startSession();
}
