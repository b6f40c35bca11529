#include "ZUtility/back/ZScreenHooks.h"

#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/toast/ZPromtInfo.h"
#include "engine/scene/Scene.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/menu/ZMenuBtn.h"
#include "shop/rewards/ZRewardUI.h"
#include "shop/treasure/ZSVFindTreasure.h"
#include "shop/view/ZShopView.h"
#include "shop/vip/ZVipDescribe.h"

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
    screens.shop = []() -> Screen { return ZShopView::create(); };
    screens.shopTab = [](engine::Node& shop, int tab) {
        if (auto* view = dynamic_cast<ZShopView*>(&shop))
            view->showTagIndex(static_cast<ZShopView::EZSVTagType>(tab));
    };
    screens.showVip = [](int enterType) { ZVipDescribe::show(enterType); };
    screens.rewards = [](int tab, float scroll) -> Screen { return ZRewardUI::create(tab, scroll); };
    screens.rewardsStage = [](engine::Node& screen, int step) {
        auto* rewards = dynamic_cast<ZRewardUI*>(&screen);
        if (!rewards)
            return;
        if (step == 0)
            rewards->createInitAll();
        else if (step == 1)
            rewards->createInit1();
        else if (step == 2)
            rewards->createInit2();
    };
    screens.shopTreasureButton = [](engine::Node& shop, int button) {
        auto* view = dynamic_cast<ZShopView*>(&shop);
        auto* page = view ? view->findTreasurePage() : nullptr;
        if (!page)
            return;
        if (button == 0)
            page->leftButtonCallBack(nullptr);
        else
            page->rightButtonCallBack(nullptr);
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
