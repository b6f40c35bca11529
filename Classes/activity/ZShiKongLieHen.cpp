/*
 * Runs the space rift screen, from its two entrances to the start of a battle. init builds the
 * screen and registers a receiver for the battle reply. An entrance goes through enter, which
 * checks that the mode is open and sends the side; the reply then comes back through
 * S_battleStartMsgFunc to battleStartMsgFunc, which reads it in order and starts the fight. The
 * destructor removes the receiver, which holds a raw pointer to the screen.
 */
#include "activity/ZShiKongLieHen.h"

#include "ZArena/ZArenaLinks.h"
#include "ZData/ZBattle/ZBattleManager.h"
#include "ZData/net/ZNetManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/back/ZBackRecord.h"
#include "ZUtility/back/ZScreenHooks.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZFullScreen.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "activity/ZActivityWidgets.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

// The request and its reply are separate messages: 4, 13 goes out and 4, 14 is the one listened
// for.
constexpr ZNetMsg kRiftBattleMsg{4, 13};
constexpr ZNetMsg kRiftBattleReply{4, 14};

constexpr ElementId kBackground{220001};
constexpr ElementId kLeftIcon{220002};
constexpr ElementId kLeftEntrance{220003};
constexpr ElementId kRightIcon{220004};
constexpr ElementId kRightEntrance{220005};
constexpr ElementId kFormation{220006};
constexpr ElementId kShop{220007};
constexpr ElementId kBack{210001};

constexpr int kRiftShop = 1;

}

ZShiKongLieHen* ZShiKongLieHen::createShiKongLieHen()
{
    auto* screen = engine::make<ZShiKongLieHen>();
    screen->init();
    return screen;
}

ZShiKongLieHen::~ZShiKongLieHen()
{
    // The receiver captured this, so it must not stay registered once the screen is gone.
    arena::removeOwnHandler(kRiftBattleReply.id(), this);
}

bool ZShiKongLieHen::init()
{
    ZSpriteManager::instance()->addPlistFile("pic/shiKongLieFeng.plist", false);
    ui::addSprite(*this, kBackground, "sklfBg.png", ui::Fit::Stretch);
    activity::addTitleTab(*this, "sklfTitle.png");
    activity::addBackButton(*this, kBack, {this, &ZShiKongLieHen::UpLeftButtonCallBack});
    ui::addSprite(*this, kLeftIcon, "sklfLeftIcon.png", ui::Fit::Stretch);
    ui::addSprite(*this, kRightIcon, "sklfRightIcon.png", ui::Fit::Stretch);
    activity::addStandardButton(*this, kLeftEntrance, ButtonType::Enter,
                                {this, &ZShiKongLieHen::leftEnterButtonCallBack}, "riftLeft");
    activity::addStandardButton(*this, kRightEntrance, ButtonType::Enter,
                                {this, &ZShiKongLieHen::rightEnterButtonCallBack}, "riftRight");
    activity::addPictureButton(*this, kFormation, "sklfFormation.png", {},
                               {this, &ZShiKongLieHen::fromationButtonCallBack}, "riftFormation");
    activity::addPictureButton(*this, kShop, "sklfShopBg.png", "sklfShopIcon.png",
                               {this, &ZShiKongLieHen::shopButtonCallBack}, "riftShop");
    ZNetManager::instance()->addNetMsgFunc(kRiftBattleReply.id(),
                                           {this, [this](ZByteBuffer* reply) { S_battleStartMsgFunc(this, reply); }});
    return true;
}

std::unique_ptr<ZByteBuffer> ZShiKongLieHen::enterRequest(int16_t side)
{
    // Only builds the message and touches no screen, so it can be used without one; enter does the
    // sending.
    return net::request(kRiftBattleMsg, side);
}

void ZShiKongLieHen::enter(int16_t side)
{
    // A closed mode is refused on the spot with a sound and its description, and no request
    // leaves.
    if (!ZUtility::moduleIsOpen(ZUtility::EZModuleOpenType::SpaceRift)) {
        arena::playRefusalSound();
        arena::toast(ZUtility::moduleDescText(ZUtility::EZModuleOpenType::SpaceRift), true);
        return;
    }
    net::send(enterRequest(side));
}

void ZShiKongLieHen::leftEnterButtonCallBack(engine::Node* /*sender*/)
{
    enter(0);
}

void ZShiKongLieHen::rightEnterButtonCallBack(engine::Node* /*sender*/)
{
    enter(1);
}

// The entrances open no waiting overlay, yet the reply closes one count: the overlay never goes below zero.
void ZShiKongLieHen::battleStartMsgFunc(ZByteBuffer* reply)
{
    // Comes before the refusal check so that a refused entry closes its count as well.
    ZScreenHooks::call(ZScreenHooks::hooks().closeWait);
    // Takes the leading 32-bit result from the reply and, on a refusal, shows it and ends here.
    // The reads must keep this order, result, battle id, then the tail, because each one starts
    // where the last stopped.
    if (net::showRefusal<int32_t>(*reply, net::Refusal::RedToast))
        return;
    const int32_t battleId = reply->readInt();
    auto* battle = ZBattleManager::instance();
    battle->readBattleStartTail(reply);
    // The damage sum is set to zero before the battle starts, so nothing from an earlier fight is
    // carried into this one.
    battle->setAllHurtValue(0);
    arena::startBattle(ZBattleManager::SpaceRift, battleId, "", false);
}

void ZShiKongLieHen::fromationButtonCallBack(engine::Node* /*sender*/)
{
    // The way back is recorded only when the team screen really opened; otherwise the back list
    // would gain an entry for a move that never took place.
    if (arena::openTeamScreen(0, 3, 1))
        ZUtility::instance()->addUiBackInfo(back::record(ZUtility::EZU_BackType::SpaceRift));
}

void ZShiKongLieHen::shopButtonCallBack(engine::Node* /*sender*/)
{
    auto* shop = arena::prestigeShop(kRiftShop);
    if (!shop)
        return;
    auto& director = engine::Director::instance();
    shop->setPosition(director.winSizeInPixels().center());
    // The shop is hung on the running scene and not on this screen, at depth 98, so its position
    // is the centre of the window and does not depend on where this node lies. With no running
    // scene it is not shown.
    if (auto* scene = director.runningScene())
        scene->addChild(shop, 98);
}

void ZShiKongLieHen::UpLeftButtonCallBack(engine::Node* /*sender*/)
{
    ZUtility::instance()->jumpToBeforeUI();
}

void ZShiKongLieHen::S_battleStartMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    // The cast gives null for a null target or another class, and the reply is then ignored.
    if (auto* self = dynamic_cast<ZShiKongLieHen*>(target))
        self->battleStartMsgFunc(reply);
}
