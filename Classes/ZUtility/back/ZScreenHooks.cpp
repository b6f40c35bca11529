#include "ZUtility/back/ZScreenHooks.h"

#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/toast/ZPromtInfo.h"
#include "engine/scene/Scene.h"
#include "hero/ZHeroScreens.h"
#include "hero/bag/ZPropsPrompt.h"
#include "hero/center/ZHeroCenterContainer.h"
#include "hero/detail/ZHDITagList.h"
#include "hero/detail/ZHeroDetailInfo.h"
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
    screens.heroCenter = [](int tab) { return Screen(ZHeroCenterContainer::create(tab)); };
    screens.bag = [](int tab) { return Screen(heroscreens::bag(tab)); };
    screens.itemPrompt = [](int item, int kind) {
        return Screen(ZPropsPrompt::create(item, static_cast<ZPropsPrompt::ENCenterType>(kind), nullptr, {}));
    };
    // A record of a hero the player no longer has builds nothing, and the table shows the home view.
    screens.heroDetail = [](int64_t heroId) {
        const auto& player = ZPlayerManager::instance()->player;
        return Screen(player && player->getHeroByHeroId(heroId) ? ZHeroDetailInfo::create(heroId) : nullptr);
    };
    screens.heroDetailStage = [](engine::Node& screen, int step) {
        auto* detail = dynamic_cast<ZHeroDetailInfo*>(&screen);
        if (!detail)
            return;
        switch (step) {
        case 0: detail->createInitAll(); break;
        case 1: detail->createInit1(); break;
        case 2: detail->createInit2(); break;
        default: detail->createInit3(); break;
        }
    };
    screens.heroDetailTag = [](engine::Node& screen, int tag) {
        if (auto* detail = dynamic_cast<ZHeroDetailInfo*>(&screen))
            detail->tagList()->onClickTag(tag);
    };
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
