/*
 * Connects the arena screens with the rest of the game: it gives the battle the popups and the
 * hall to show at its end, and opens battles, the team formation and full screens through the
 * hooks of the main scene. Functions that open or build a screen report failure by false or null,
 * which callers have to check. The smaller helpers serve the arena pages with toasts, sounds,
 * animations, shop dialogs and the removal of message handlers.
 */
#include "ZArena/ZArenaLinks.h"

#include "ZArena/ZArenaContainer.h"
#include "ZArena/ZArenaSettlement.h"
#include "ZBattle/ZBattleExits.h"
#include "ZBattle/ZBattleLayer.h"
#include "ZData/ZBattle/ZBattleManager.h"
#include "ZData/net/ZNetManager.h"
#include "ZData/objects/ZHero.h"
#include "ZFB/ZFBLinks.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/back/ZScreenHooks.h"
#include "ZUtility/dialogs/toast/ZPromtInfo.h"
#include "ZUtility/ui/ZFullScreen.h"
#include "activity/ZShiKongLieHen.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/ZMainSceneHooks.h"
#include "shop/exchange/ZPresitigeShop.h"
#include "shop/mysterious/ZShopPrompt.h"

namespace arena {

void installBattleExits()
{
    // Works on a copy of the hooks in force: three members are replaced and the whole set is put
    // back, so exits that others filled earlier survive.
    ZBattleExits::Hooks hooks = ZBattleExits::hooks();
    hooks.arenaResult = [](bool won, double score, int value, engine::Callback<engine::Node*> close) -> engine::Node* {
        return ZArenaSettlement::show(won ? ZArenaSettlement::Victory : ZArenaSettlement::Defeat,
                                      static_cast<float>(score), value, std::move(close),
                                      ZArenaSettlement::ScoreAndHonour);
    };
    hooks.arenaHall = []() -> engine::Node* { return ZArenaContainer::create(0); };
    hooks.riftResult = [](int damage, int currency, int gold, engine::Callback<engine::Node*> close) -> engine::Node* {
        return ZSettlementUI::create(ZSettlementUI::SpaceRift, damage, currency, gold, std::move(close));
    };
    ZBattleExits::setHooks(std::move(hooks));
}

void startBattle(int battleType, int64_t battleId, const std::string& battleName, bool isAdjust)
{
    // The battle replaces the current screen; it does nothing when the main layer is not up.
    if (!ZBattleLayer::startBattle(static_cast<ZBattleManager::EBMBattleType>(battleType), static_cast<int>(battleId),
                                   battleName, isAdjust))
        engine::log("Battle {} of type {} could not start", battleId, battleType);
}

bool openTeamScreen(int team, int mode, int editState)
{
    // Null means that no screen was built; the current one has not been touched at this point.
    auto* screen = mainhooks::teamFormation(team, mode, editState);
    if (!screen)
        return false;
    return ui::openFullScreen(screen, HomeWidgets::info());
}

void removeOwnHandler(int32_t id, const engine::Object* self)
{
    // Uses the existing manager only, so that a page destroyed after the manager is gone does not
    // bring it back to life.
    auto* net = ZNetManager::existing();
    if (net && net->netMsgFuncTarget(id) == self)
        net->removeNetMsgFunc(id);
}

void toast(std::string_view text, bool red)
{
    ui::queueToast(ZPromtInfo::create(text, red ? 1 : 0, "", "", 0));
}

void playRefusalSound()
{
    if (auto* utility = ZUtility::existing(); utility && utility->soundOn)
        engine::audio::playEffect("music/click_shibai.mp3");
}

bool openScreen(const std::function<engine::Node*()>& make)
{
    // Checked before anything is removed: without a main layer the call changes nothing.
    const auto& main = ZScreenHooks::hooks().mainLayer;
    if (!main.layer || !main.layer())
        return false;
    ZScreenHooks::call(main.removeCurShowNode);
    ZScreenHooks::call(main.setViewVisiableState, HomeWidgets::bars());
    // The screen is built only now, after the old one has been removed, which is why callers pass
    // a function and not a finished node. If it yields null, the result is false although the old
    // screen is already gone.
    auto* screen = make();
    if (!screen)
        return false;
    ZScreenHooks::call(main.showScreen, screen, ui::kFullScreenZ);
    return true;
}

}

namespace arena {

engine::Node* prestigeShop(int type)
{
    return ZPresitigeShop::create(type);
}

}

#include "ZUtility/caches/ZSpriteManager.h"
#include "engine/animation/Armature.h"

namespace arena {

engine::Node* addAnimation(engine::Node& parent, std::string_view spec, std::string_view movement, engine::Point at,
                           int z)
{
    // A missing animation gives null and leaves the parent unchanged.
    auto* animation = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(spec, 1, engine::kWhite);
    if (!animation)
        return nullptr;
    animation->setPosition(at);
    parent.addChild(animation, z);
    animation->animation().play(movement);
    return animation;
}

}

namespace arena {

// The buy dialog takes the good's currency: honour goods belong to shop 4 and cost currency 3, badge goods to shop
// 5 and currency 4.
engine::Node* shopPrompt(const SPLingShi& good)
{
    // A good of any other shop type has no currency here, so it gets no dialog and the caller
    // receives null.
    int32_t currency = 0;
    if (good.shopType == ZPresitigeShop::ArenaHonour)
        currency = ZShopPrompt::ArenaHonour;
    else if (good.shopType == ZPresitigeShop::ExploreBadges)
        currency = ZShopPrompt::Badges;
    else
        return nullptr;
    return ZShopPrompt::create({good.goodsId, good.itemCode, good.count, currency, good.price, 0}, {});
}

}
