#include "ZArena/ZArenaLinks.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/objects/ZHero.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/back/ZScreenHooks.h"
#include "ZUtility/dialogs/toast/ZPromtInfo.h"
#include "ZUtility/ui/ZFullScreen.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "mainscene/ZMainSceneHooks.h"

namespace arena {

// The battle scene is not part of the game yet: the battle manager holds the battle, and the screen that asked
// for it stays. Joining the scene is the one call `ZBattleLayer::startBattle(battleType, battleId, battleName,
// isAdjust)` here.
void startBattle(int battleType, int64_t battleId, const std::string& battleName, bool isAdjust)
{
    engine::log("Battle {} of type {} is ready{}{}", battleId, battleType, battleName.empty() ? "" : ": ", battleName);
    static_cast<void>(isAdjust);
}

bool openTeamScreen(int team, int mode, int editState)
{
    // The team screen comes with the hero screens; the current screen stays until it can be built.
    auto* screen = mainhooks::teamFormation(team, mode, editState);
    if (!screen)
        return false;
    return ui::openFullScreen(screen, HomeWidgets::info());
}

// The read-only hero detail comes with the hero screens; until then a touch on another player's hero shows nothing.
void showOtherHero(std::unique_ptr<ZHero> /*hero*/) {}

void removeOwnHandler(int32_t id, const engine::Object* self)
{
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
    const auto& main = ZScreenHooks::hooks().mainLayer;
    if (!main.layer || !main.layer())
        return false;
    ZScreenHooks::call(main.removeCurShowNode);
    ZScreenHooks::call(main.setViewVisiableState, HomeWidgets::bars());
    auto* screen = make();
    if (!screen)
        return false;
    ZScreenHooks::call(main.showScreen, screen, ui::kFullScreenZ);
    return true;
}

}

namespace arena {

// The exchange shops come with the shop screens.
engine::Node* prestigeShop(int /*type*/)
{
    return nullptr;
}

}

#include "ZUtility/caches/ZSpriteManager.h"
#include "engine/animation/Armature.h"

namespace arena {

engine::Node* addAnimation(engine::Node& parent, std::string_view spec, std::string_view movement, engine::Point at,
                           int z)
{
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

// The buy dialog comes with the shop screens.
engine::Node* shopPrompt(const SPLingShi& /*good*/)
{
    return nullptr;
}

}
