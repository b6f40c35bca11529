// Every call from the application object into the game's managers: the channel SDKs and the purchases, the resource
// update, the accounts, the battle, the guide, the value bars, the digit numbers, the waiting overlay and the first
// scene. They sit in one file so that the toolkit's application object includes none of them.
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
