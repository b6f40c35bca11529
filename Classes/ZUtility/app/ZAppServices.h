// Every call from the application object into managers that join the game later: the channel SDKs and the
// purchases, the resource update, the accounts, the battle, the guide, the value bars, the digit numbers, the waiting
// overlay and the first scene. Each of them fills in its own calls here when it arrives; until then a call does
// nothing, and the application runs without that manager.
#pragma once

namespace engine {
class Scene;
}

namespace services {

// Start-up, in the application's order.
void createChannelSdk();
void createValueBars();
/// The resource update sends the version request as soon as it exists.
void createResourceUpdate();
/// The account manager reads the account file as it is made.
void createAccounts();
void createBattle();
void createBattleLooks();
void createNumbers();
void createGuide();

// Launch.
void initBattleBuffTypes();
/// The first scene, or null while the game has none.
engine::Scene* firstScene();
void startChannelSdks();

// Background and foreground.
void startSession();
void stopSession();

// Shutdown, in the application's order.
void detachWaitOverlay();
void destroyPurchases();
void destroyGuide();
void destroyValueBars();
void destroyBattle();
void destroyResourceUpdate();
void destroyAccounts();
void destroyNumbers();
void destroyBattleLooks();
void destroyChannelSdks();

}
