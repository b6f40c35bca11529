/*
 * Builds the bottom menu from a table of slots and keeps its lights and red points up to date. One
 * index ties together a slot, its button, its highlight and the main scene's menuBgIndex, and
 * lights change through refreshMenuBg, whether by index, sender or button type. The red points are
 * worked out from the player's data by separate refresh methods, and the shop's also by a timer
 * that fires when a free draw is due. The friend list reply is listened to only while the menu is
 * on the scene.
 */
#include "mainscene/menu/ZMenuBtn.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/objects/ZHero.h"
#include "ZData/records/ZSocialRecords.h"
#include "ZData/rows/ZAllTableRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "engine/render/Sprite.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/ZMainSceneHooks.h"

#include <set>

namespace {

constexpr const char* kSheet = "pic/main.plist";
constexpr ElementId kBar{102061};
// Registered in onEnter and removed in onExit under the same id, so no reply is sent to a menu
// that has left the scene.
constexpr ZNetMsg kFriendListReply{3, 43};

struct Slot {
    ElementId element;
    const char* picture;
    const char* name;
    void (ZMenuBtn::*press)(engine::Node*);
};

// The order is part of the contract: the position here is the index used for buttons, highlights
// and menuBgIndex, and the first entry is the one lit at the start. Moving an entry changes what
// every stored index means.
constexpr std::array<Slot, ZMenuBtn::kButtons> kSlots{{
    {ElementId{102053}, "mhomePageBtn.png", "menuHome", &ZMenuBtn::homePageButtonCallback},
    {ElementId{102054}, "mheroBtn.png", "menuHeroes", &ZMenuBtn::heroButtonCallback},
    {ElementId{102055}, "propsBtn.png", "menuBag", &ZMenuBtn::propsButtonCallbakc},
    {ElementId{102056}, "mstoreBtn.png", "menuShop", &ZMenuBtn::storeButtonCallback},
    {ElementId{102057}, "msocialBtn.png", "menuFriends", &ZMenuBtn::socialButtonCallback},
    {ElementId{102058}, "msystemBtn.png", "menuSettings", &ZMenuBtn::systemButtonCallback},
}};

// Needs a loaded player. init already reads it through refreshShopFreeFindTreasureTime, so the
// menu cannot be created before the player exists.
const ZPlayer& player()
{
    return *ZPlayerManager::instance()->player;
}

}

ZMenuBtn* ZMenuBtn::create()
{
    auto* menu = engine::make<ZMenuBtn>();
    menu->init();
    return menu;
}

void ZMenuBtn::init()
{
    ZSpriteManager::instance()->addPlistFile(kSheet, false);
    ui::addSprite(*this, kBar, "menuBtnBg.png", ui::Fit::Stretch);
    auto* sprites = ZSpriteManager::instance();
    for (size_t i = 0; i < kSlots.size(); ++i) {
        const Slot& slot = kSlots[i];
        ui::addSprite(*this, slot.element, "mmenuBg.png", ui::Fit::Stretch);
        // Added after the plain background of the same element and before the button, so that the
        // light lies between the two.
        menuHighlights_[i] = ui::addSprite(*this, slot.element, "mMenuBg2.png", ui::Fit::Stretch);
        if (menuHighlights_[i])
            menuHighlights_[i]->setVisible(i == 0);
        menuButtons_[i] =
            ZButton::create(ui::point(slot.element), ui::size(slot.element), nullptr,
                            sprites->spriteFromPlistFile(slot.picture), {this, slot.press}, ui::kScreenPriority);
        menuButtons_[i]->setName(slot.name);
        addChild(menuButtons_[i]);
    }
    homeRedPoint_ = ui::addSprite(*this, ElementId{102090}, "piRedInfo.png", ui::Fit::Stretch);
    heroRedPoint_ = ui::addSprite(*this, ElementId{102089}, "piRedInfo.png", ui::Fit::Stretch);
    storeRedPoint_ = ui::addSprite(*this, ElementId{102091}, "piRedInfo.png", ui::Fit::Stretch);
    socialRedPoint_ = ui::addSprite(*this, ElementId{102092}, "piRedInfo.png", ui::Fit::Stretch);
    for (auto* point : {homeRedPoint_.get(), heroRedPoint_.get(), storeRedPoint_.get(), socialRedPoint_.get()}) {
        if (point)
            point->setVisible(false);
    }
    refreshShopFreeFindTreasureTime();
}

void ZMenuBtn::onEnter()
{
    engine::Node::onEnter();
    ZNetManager::instance()->addNetMsgFunc(kFriendListReply.id(), this, &ZMenuBtn::receiveMsgFunc);
}

void ZMenuBtn::onExit()
{
    if (auto* net = ZNetManager::existing())
        net->removeNetMsgFunc(kFriendListReply.id());
    engine::Node::onExit();
}

void ZMenuBtn::refreshMenuBg(int index)
{
    // An index outside the range, such as -1, is the way to put out all lights. menuBgIndex then
    // keeps its last value, so the scene still knows which button was lit before.
    if (index < 0 || index >= kButtons) {
        for (auto& light : menuHighlights_) {
            if (light)
                light->setVisible(false);
        }
        return;
    }
    for (int i = 0; i < kButtons; ++i) {
        if (menuHighlights_[static_cast<size_t>(i)])
            menuHighlights_[static_cast<size_t>(i)]->setVisible(i == index);
    }
    if (auto* main = ZMainScene::getMainScene())
        main->menuBgIndex = index;
}

bool ZMenuBtn::isLit(int index) const
{
    // at() throws for an index out of range; a negative one becomes a huge size_t in the cast and
    // throws too, unlike in refreshMenuBg, where it is allowed.
    const auto& light = menuHighlights_.at(static_cast<size_t>(index));
    return light && light->isVisible();
}

void ZMenuBtn::changeMenuBg(engine::Node* sender)
{
    // A sender that is none of the buttons, or null, matches nothing and leaves the lights as they
    // are.
    for (int i = 0; i < kButtons; ++i) {
        if (menuButtons_[static_cast<size_t>(i)].get() == sender)
            refreshMenuBg(i);
    }
}

void ZMenuBtn::buttonDownIndex(EZMBButtonType which)
{
    changeMenuBg(button(which));
}

void ZMenuBtn::refreshRedInfo()
{
    const auto& me = player();
    if (homeRedPoint_)
        homeRedPoint_->setVisible(me.getTaskRewardNum() > 0 || me.achievementCount > 0);
    // Open friend requests light the point by themselves. A friend's waiting gift counts only
    // while the player may still receive one: with giftsToReceive at 0, the friends are not even
    // looked at.
    bool social = !me.addFriendList.empty();
    if (me.giftsToReceive >= 1) {
        for (const auto& [id, friendInfo] : me.friends)
            social = social || (friendInfo && friendInfo->giftToCollect == 1);
    }
    if (socialRedPoint_)
        socialRedPoint_->setVisible(social);
}

void ZMenuBtn::refreshHeroRedInfo()
{
    if (!heroRedPoint_)
        return;
    heroRedPoint_->setVisible(false);
    const auto& me = player();
    // Filled while the owned heroes are checked. An early return leaves it incomplete, but the
    // recruit check below runs only after the loop has passed all heroes.
    std::set<int32_t> owned;
    for (const auto& [id, hero] : me.heroes) {
        if (hero && hero->heroCenterShowPonint(me)) {
            heroRedPoint_->setVisible(true);
            return;
        }
        if (hero)
            owned.insert(hero->heroCode);
    }
    for (const auto& [key, row] : ZStaticTableManager::instance()->getTable<ZHeroRecruitTable>().getRecord()) {
        // A hero not yet owned lights the point once the stones suffice: with a need of 30,
        // holding 30 is enough and 29 is not.
        if (!owned.contains(row->heroCode) && me.getItemNum(row->soulStoneCode) >= row->stoneNeed) {
            heroRedPoint_->setVisible(true);
            return;
        }
    }
}

void ZMenuBtn::refreshShopFindTreasureShow(bool shown)
{
    if (storeRedPoint_)
        storeRedPoint_->setVisible(shown);
}

void ZMenuBtn::refreshShopFreeFindTreasureTime()
{
    refreshShopFindTreasureShow(false);
    // Clears a timer left by an earlier call, so repeated refreshes never leave more than one
    // pending.
    unschedule(&ZMenuBtn::shopCanFreeFindTreasureCallBack);
    const auto& me = player();
    const int64_t now = ZUtility::getCurTime();
    const int64_t first = me.nextFreeDraw1;
    const int64_t second = me.nextFreeDraw2;
    // The first draw needs both its time reached and a free draw left; the second needs only its
    // time. With the first time passed, freeDraws1 at 0 and the second still ahead, the point
    // stays dark. When either is ready, no timer is needed.
    if ((now >= first && me.freeDraws1 > 0) || now >= second) {
        refreshShopFindTreasureShow(true);
        return;
    }
    const int64_t wait = std::min(std::abs(now - first), second - now) / 1000;
    scheduleOnce(&ZMenuBtn::shopCanFreeFindTreasureCallBack, static_cast<float>(wait));
}

void ZMenuBtn::shopCanFreeFindTreasureCallBack(float /*unused*/)
{
    unschedule(&ZMenuBtn::shopCanFreeFindTreasureCallBack);
    // Lights the point without checking the times again; the next refreshShopFreeFindTreasureTime
    // works it out afresh.
    refreshShopFindTreasureShow(true);
}

void ZMenuBtn::buttonCloseLastViewEffect(engine::Node* sender, engine::Callback<> done)
{
    auto* main = ZMainScene::getMainScene();
    engine::Node* screen = main ? main->curShowNode() : nullptr;
    // Lit before the effect: without an effect the switch follows at once, and a switch that cannot happen puts
    // the light back.
    litBefore_ = main ? main->menuBgIndex : 0;
    changeMenuBg(sender);
    mainhooks::playExitEffect(screen, std::move(done));
}
