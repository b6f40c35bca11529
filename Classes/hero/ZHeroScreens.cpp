#include "hero/ZHeroScreens.h"

#include "ZUtility/back/ZScreenHooks.h"
#include "ZUtility/dialogs/overlays/ZScreenDarkened.h"
#include "mainscene/ZMainScene.h"

namespace heroscreens {

void darken(engine::Callback<engine::Node*> done)
{
    ZScreenDarkened::show(std::move(done));
}

void showHome()
{
    if (auto* main = ZMainScene::getMainScene()) {
        main->removeCurShowNode();
        main->setViewVisiableState(HomeWidgets::all());
    }
}

void replaceScreen(engine::Node* screen, bool infoBarOnly, int z)
{
    auto* main = ZMainScene::getMainScene();
    if (!main || !screen)
        return;
    engine::Ref<engine::Node> hold(screen);
    main->setViewVisiableState(infoBarOnly ? HomeWidgets::info() : HomeWidgets::bars());
    main->removeCurShowNode();
    main->showScreen(screen, z);
}

void openHeroDetail(int64_t /*heroId*/) {}

void openItemInfo(int /*itemCode*/) {}

// The reveal overlay belongs to the hero draws of the shop; until it is part of the game the rebuilt list shows the
// new hero.
void showRecruitReveal(int /*heroCode*/, int /*grade*/, int /*star*/) {}

engine::Node* createSoulStoneShop()
{
    return nullptr;
}

void rebuildSoulStoneShop(engine::Node& /*page*/) {}

}
