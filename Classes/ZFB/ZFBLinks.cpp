/*
 * Connects the dungeon screens with the battle scene and the hero detail screen, so that they need
 * not include either. It also holds one chapter name, written when a chapter opens.
 */
#include "ZFB/ZFBLinks.h"

#include "ZBattle/ZBattleLayer.h"
#include "ZData/ZBattle/ZBattleManager.h"
#include "ZData/objects/ZHero.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "hero/detail/ZHeroDetailInfo.h"
#include "mainscene/ZMainScene.h"

namespace fblinks {

bool startBattle(int battleType, int battleId, const std::string& battleName, bool replay)
{
    return ZBattleLayer::startBattle(static_cast<ZBattleManager::EBMBattleType>(battleType), battleId, battleName,
                                     replay) != nullptr;
}

std::string& battleName()
{
    // Created on the first call and shared by all callers; the returned reference lets them assign
    // to it.
    static std::string name;
    return name;
}

}

namespace fblinks {

engine::Node* otherHeroDetail(std::unique_ptr<ZHero> hero)
{
    auto* detail = ZHeroDetailInfo::createShowOtherHero(std::move(hero));
    detail->createInitAll();
    return detail;
}

void showOtherHero(std::unique_ptr<ZHero> hero)
{
    auto* main = ZMainScene::getMainScene();
    auto* scene = engine::Director::instance().runningScene();
    // On an early return the hero is freed with the parameter, since ownership has already passed
    // here.
    if (!hero || !main || !scene)
        return;
    engine::Node* detail = otherHeroDetail(std::move(hero));
    if (!detail)
        return;
    const engine::Size window = engine::Director::instance().winSize();
    detail->setPosition(window.width / 2, window.height / 2);
    scene->addChild(detail);
    main->otherShowNode = detail;
}

}
