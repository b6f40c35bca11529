#include "ZUtility/back/ZScreenHooks.h"

#include "engine/scene/Scene.h"
#include "mainscene/ZMainScene.h"

namespace {

ZScreenHooks::Hooks& installed()
{
    static ZScreenHooks::Hooks hooks;
    return hooks;
}

}

ZScreenHooks::Hooks ZScreenHooks::gameHooks()
{
    // The waiting overlay and the screens put their entries here as they join the game; until a screen has, back
    // navigation treats its records as unknown and shows the home view.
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
