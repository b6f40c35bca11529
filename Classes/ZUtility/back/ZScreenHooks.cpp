#include "ZUtility/back/ZScreenHooks.h"

#include "ZArena/ZArenaBattleFormation.h"
#include "ZArena/ZArenaContainer.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/toast/ZPromtInfo.h"
#include "activity/ZActivityContainer.h"
#include "activity/ZEndlessChallenge.h"
#include "activity/ZShiKongLieHen.h"
#include "engine/scene/Scene.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/menu/ZMenuBtn.h"

namespace {

ZScreenHooks::Hooks& installed()
{
    static ZScreenHooks::Hooks hooks;
    return hooks;
}

}

ZScreenHooks::Hooks ZScreenHooks::gameHooks()
{
    // The main layer, the waiting overlay and the screens put their entries here as they join the game; until a screen
    // has, back navigation treats its records as unknown and shows the home view.
    Hooks hooks;
    auto& main = hooks.mainLayer;
    main.layer = []() -> engine::Node* {
        if (!ZMainScene::getMainScene())
            ZMainScene::scene();
        return ZMainScene::getMainScene();
    };
    main.removeCurShowNode = [] {
        if (auto* layer = ZMainScene::getMainScene())
            layer->removeCurShowNode();
    };
    main.setViewVisiableState = [](HomeWidgets widgets) {
        if (auto* layer = ZMainScene::getMainScene())
            layer->setViewVisiableState(widgets);
    };
    main.showScreen = [](engine::Node* screen, int z) {
        if (auto* layer = ZMainScene::getMainScene())
            layer->showScreen(screen, z);
    };
    main.resetDungeonKind = [] {
        if (auto* layer = ZMainScene::getMainScene())
            layer->fbTypeIndex = 0;
    };
    main.addPromtInfo = [](ZPromtInfo* toast) {
        auto* layer = ZMainScene::getMainScene();
        if (layer)
            layer->addPromtInfo(toast);
        return layer != nullptr;
    };
    main.playBuyTiliMoneyEnergyBaojiAnr = [](int multiplier) {
        auto* layer = ZMainScene::getMainScene();
        if (layer)
            layer->playBuyTiliMoneyEnergyBaojiAnr(multiplier);
        return layer != nullptr;
    };
    main.refreshMenuRedPoints = [] {
        auto* layer = ZMainScene::getMainScene();
        if (auto* menu = layer ? layer->menuBtn() : nullptr) {
            menu->refreshHeroRedInfo();
            menu->refreshRedInfo();
        }
    };
    hooks.closeWait = [] { ZWaitUI::closeWait(); };
    auto& screens = hooks.screens;
    screens.arena = [](int tab) { return Screen(ZArenaContainer::create(tab)); };
    screens.arenaFormation = [](int64_t enemyId) { return Screen(ZArenaBattelFormation::create(enemyId)); };
    screens.activities = [] { return Screen(ZActivityContainer::create()); };
    screens.endlessChallenge = [] { return Screen(ZEndlessChallenge::create()); };
    screens.spaceRift = [] { return Screen(ZShiKongLieHen::createShiKongLieHen()); };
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
