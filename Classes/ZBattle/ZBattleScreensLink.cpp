/*
 * Fills two tables of callbacks through which battle code reaches the guide, hero centre,
 * level-up, shop and tip screens. Each guide callback looks the manager up when it is called and
 * holds no pointer, so the table can be installed before a guide exists and stays usable after it
 * is gone. The exit callbacks build or show their screen only when they are called.
 */
#include "ZBattle/ZBattleScreensLink.h"

#include "ZBattle/ZBattleExits.h"
#include "ZData/ZBattle/ZBattleScreens.h"
#include "hero/center/ZHeroCenterContainer.h"
#include "mainscene/ZMainSceneHooks.h"
#include "mainscene/guide/ZNewGuideManager.h"
#include "mainscene/tips/ZNGOpenModulePrompt.h"
#include "mainscene/tips/ZNGTaskTip.h"
#include "shop/view/ZShopView.h"

namespace battle {
namespace {

constexpr int kDailyTaskTip = 3;

}

void installScreens()
{
    // Starts from a default set, so a hook that is not assigned below goes out with its default
    // value.
    ZBattleScreens::Hooks hooks;
    hooks.guideOpenStep = [] {
        const ZNewGuideManager* guide = ZNewGuideManager::existing();
        // Without a guide manager both getters answer 0 and the three actions below do nothing.
        return guide ? guide->openStep : 0;
    };
    hooks.guideLastStep = [] {
        const ZNewGuideManager* guide = ZNewGuideManager::existing();
        return guide ? guide->lastStep : 0;
    };
    hooks.setGuideLastStep = [](int step) {
        if (ZNewGuideManager* guide = ZNewGuideManager::existing())
            guide->lastStep = step;
    };
    hooks.showGuideStep = [](int step, bool enterAgain) {
        if (ZNewGuideManager* guide = ZNewGuideManager::existing())
            guide->showStep(step, enterAgain);
    };
    hooks.closeGuideStep = [] {
        if (ZNewGuideManager* guide = ZNewGuideManager::existing())
            guide->closeCurStep();
    };
    ZBattleScreens::setHooks(std::move(hooks));
}

void installExits()
{
    // Starts from the hooks already in place, so those set elsewhere survive this call; a fresh
    // set would replace them with defaults.
    ZBattleExits::Hooks hooks = ZBattleExits::hooks();
    hooks.heroCenter = [] { return ZHeroCenterContainer::create(0); };
    hooks.levelUp = [](int oldLevel, int newLevel) { mainhooks::showLevelUp(oldLevel, newLevel); };
    hooks.shopView = [](int tab) -> engine::Node* {
        auto* shop = ZShopView::create();
        // Tab 0 means no choice: the shop then keeps the start tab it was created with.
        if (shop && tab != 0)
            shop->setStartTab(static_cast<ZShopView::EZSVTagType>(tab));
        return shop;
    };
    hooks.moduleOpened = [](int key) { ZNGOpenModulePrompt::show(ZUtility::EZModuleOpenType{key}); };
    // The daily task with its reward waiting is pointed at by the task tip of the home view's task strip.
    hooks.taskTip = [](int /*task*/) { ZNGTaskTip::show(kDailyTaskTip); };
    ZBattleExits::setHooks(std::move(hooks));
}

}
