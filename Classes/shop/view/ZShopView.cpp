/*
 * Switches the shop between its pages from the tab bar, creating most pages on first use and
 * hiding them afterwards. A tab callback records the tab, hides the pages that may vanish at once
 * and, if a quick-buy or charge list has to leave, lets it play its exit effect first. The add
 * method of the new page runs when that effect is done, hides the other pages and shows its own.
 * The mysterious shop differs: it is rebuilt on every visit and after every accepted refresh
 * reply.
 */
#include "shop/view/ZShopView.h"

#include "ZData/net/ZNetManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/dialogs/overlays/ZScreenDarkened.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/ui/ZElementId.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/widgets/tabs/ZTagList.h"
#include "engine/render/Sprite.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/ZMainSceneHooks.h"
#include "shop/ZShopLook.h"
#include "shop/charge/ZSVChargeContainer.h"
#include "shop/exchange/ZPresitigeShop.h"
#include "shop/mysterious/ZMysteriousShop.h"
#include "shop/treasure/ZSVFindTreasure.h"
#include "shop/view/ZSVShopContainer.h"

#include <array>

namespace {

constexpr ElementId kTagBar{167013};
constexpr ElementId kTreasurePage{170002};
constexpr ElementId kChargePage{177001};
constexpr ZNetMsg kRefreshReply{11, 14};

constexpr const char* kSheet = "pic/shopView.plist";

struct Tab {
    const char* text;
    void (ZShopView::*callback)(engine::Node*);
};
// The tabs join the bar in this order, and onClickTagIndex is given EZSVTagType values, so a
// change of order here has to be checked against that enum.
constexpr std::array<Tab, 4> kTabs{{
    {"svFindTreasureText.png", &ZShopView::TabButtonCallBack1},
    {"svShopText.png", &ZShopView::TabButtonCallBack2},
    {"pbButtonText88.png", &ZShopView::TabButtonCallBack3},
    {"svChargeText.png", &ZShopView::TabButtonCallBack4},
}};

std::string inSheet(const char* frame)
{
    // Joins sheet and frame with a comma, as in "pic/shopView.plist,svShopText.png", the form that
    // shoplook::sprite is given here.
    return std::string(kSheet) + "," + frame;
}

}

ZShopView* ZShopView::create()
{
    return engine::make<ZShopView>();
}

ZShopView::ZShopView()
{
    setName("shopView");
    tags_ = ZTagList::create(ZTagList::ETLType::Standard);
    if (!tags_)
        return;
    for (const Tab& tab : kTabs) {
        // The sprites are made anew for each tab because a node can have only one parent.
        auto* normal = shoplook::sprite(inSheet("piGreyBg3.png"));
        auto* selected = shoplook::sprite(inSheet("piLightBg3.png"));
        auto* text = shoplook::sprite(inSheet(tab.text));
        if (normal && selected && text)
            tags_->addTagItem(normal, selected, text, {this, tab.callback});
    }
    ui::place(*tags_, kTagBar);
    addChild(tags_, 2);
}

ZShopView::~ZShopView() = default;

void ZShopView::onEnter()
{
    Node::onEnter();
    // The handler is registered only while the view is in the scene: onExit removes it, so a late
    // reply does not reach a view that has left.
    ZNetManager::instance()->addNetMsgFunc(
        kRefreshReply.id(), {this, [this](ZByteBuffer* reply) { S_refreshMysteriousShopMsgFunc(this, reply); }});
    // Every opening passes through the find-treasure tab, so its page is there whichever tab is wanted.
    if (tags_)
        tags_->onClickTagIndex(FindTreasure);
    // Guide step 2 waits for the find-treasure page to be visible, which the click above brings
    // about.
    if (shown(findTreasure_) && mainhooks::guideLastStep() == 1)
        mainhooks::guideShowStep(2);
    if (tags_ && startTab_ != FindTreasure)
        tags_->onClickTagIndex(startTab_);
}

void ZShopView::onExit()
{
    ZNetManager::instance()->removeNetMsgFunc(kRefreshReply.id());
    Node::onExit();
}

void ZShopView::showTagIndex(EZSVTagType tab)
{
    if (tags_)
        tags_->onClickTagIndex(tab);
}

// True hides a page and false leaves it as it is; false never shows one. The order of the five
// flags matters, since the calls pass bare values.
void ZShopView::hidePages(bool treasure, bool shopList, bool mysterious, bool charge, bool exchange)
{
    if (exchange && exchange_)
        exchange_->setVisible(false);
    if (treasure && findTreasure_)
        findTreasure_->setVisible(false);
    if (shopList && shopList_)
        shopList_->setVisible(false);
    if (mysterious && mysterious_)
        mysterious_->setVisible(false);
    if (charge && charge_)
        charge_->setVisible(false);
}

// A visible list gets `open` as the callback of its exit effect, so the new page appears only
// after the list has left. With no list visible, `open` runs at once with a null sender.
void ZShopView::openAfterListsLeave(void (ZShopView::*open)(engine::Node*))
{
    if (shown(shopList_))
        shopList_->playListExitEffect({this, open});
    else if (shown(charge_))
        charge_->playListExitEffect({this, open});
    else
        (this->*open)(nullptr);
}

void ZShopView::TabButtonCallBack1(engine::Node* /*sender*/)
{
    tab_ = FindTreasure;
    // The quick-buy and charge lists are not hidden here, because their exit effect must be seen;
    // addXunBaoInfo hides them afterwards.
    hidePages(false, false, true, false, false);
    openAfterListsLeave(&ZShopView::addXunBaoInfo);
}

void ZShopView::TabButtonCallBack2(engine::Node* /*sender*/)
{
    tab_ = ShopList;
    hidePages(true, false, true, false, false);
    // Only the charge list is made to leave. If the quick-buy list is already visible, addShopInfo
    // stops its effects and plays the enter effect again.
    if (shown(charge_))
        charge_->playListExitEffect({this, &ZShopView::addShopInfo});
    else
        addShopInfo();
}

void ZShopView::TabButtonCallBack3(engine::Node* /*sender*/)
{
    // While the module is closed, tab_ keeps its value and the bar is set back to it, so the
    // highlight matches the page still on view.
    if (!ZUtility::moduleIsOpen(ZUtility::EZModuleOpenType::MysteriousShop)) {
        shoplook::toast(ZUtility::moduleDescText(ZUtility::EZModuleOpenType::MysteriousShop), 1);
        if (tags_)
            tags_->showTagIndex(tab_);
        return;
    }
    tab_ = Mysterious;
    hidePages(true, false, false, false, false);
    openAfterListsLeave(&ZShopView::refreshMysteriousShop);
}

void ZShopView::TabButtonCallBack4(engine::Node* /*sender*/)
{
    tab_ = Charge;
    hidePages(true, false, true, false, false);
    if (shown(shopList_))
        shopList_->playListExitEffect({this, &ZShopView::addChongZhiInfo});
    else
        addChongZhiInfo();
}

void ZShopView::TabButtonCallBack5(engine::Node* /*sender*/)
{
    // The exchange page shares the charge tab's number.
    tab_ = Charge;
    hidePages(true, false, true, false, false);
    openAfterListsLeave(&ZShopView::addPresitigeShopInfo);
}

void ZShopView::UpLeftButtonCallBack(engine::Node* /*sender*/)
{
    // The darkening starts after a visible list has left, and leaveShop runs as the callback of
    // the darkening.
    const auto darken = [this](engine::Node*) { ZScreenDarkened::show({this, &ZShopView::leaveShop}); };
    if (shown(shopList_))
        shopList_->playListExitEffect({this, darken});
    else if (shown(charge_))
        charge_->playListExitEffect({this, darken});
    else
        darken(this);
}

void ZShopView::leaveShop(engine::Node* /*node*/)
{
    auto* utility = ZUtility::instance();
    // A recorded back target wins over the home screen: the player returns to the interface that
    // led here.
    if (utility->getUiBackInfo().backType != ZUtility::EZU_BackType::None) {
        utility->jumpToBeforeUI();
        return;
    }
    if (auto* main = ZMainScene::getMainScene()) {
        // After this call only `main` is used, so the rest does not depend on this view still
        // existing.
        main->removeCurShowNode();
        main->setViewVisiableState(HomeWidgets::all());
    }
}

void ZShopView::addXunBaoInfo(engine::Node* /*node*/)
{
    hidePages(false, true, true, true, true);
    if (findTreasure_) {
        findTreasure_->setVisible(true);
        return;
    }
    findTreasure_ = ZSVFindTreasure::create();
    if (!findTreasure_)
        return;
    ui::place(*findTreasure_, kTreasurePage);
    addChild(findTreasure_, 2);
}

void ZShopView::addShopInfo(engine::Node* /*node*/)
{
    hidePages(true, false, true, true, true);
    if (shopList_) {
        shopList_->setVisible(true);
        // The list may still be playing its exit effect, which has to stop before the enter effect
        // starts on the same rows.
        shopList_->stopListEffects();
    } else {
        shopList_ = ZSVShopContainer::create();
        if (!shopList_)
            return;
        // No placing is needed, since ZSVShopContainer places its scroll page itself; the charge
        // page is placed by this view.
        addChild(shopList_);
    }
    shopList_->playListEnterEffect({});
}

void ZShopView::addChongZhiInfo(engine::Node* /*node*/)
{
    hidePages(true, true, true, false, true);
    if (charge_) {
        charge_->setVisible(true);
        charge_->stopListEffects();
    } else {
        charge_ = ZSVChargeContainer::create();
        if (!charge_)
            return;
        ui::place(*charge_, kChargePage);
        addChild(charge_);
    }
    charge_->playListEnterEffect({});
}

void ZShopView::addPresitigeShopInfo(engine::Node* /*node*/)
{
    hidePages(true, true, true, true, false);
    if (exchange_) {
        exchange_->setVisible(true);
        exchange_->scrollStopEffect(this, {});
    } else {
        exchange_ = ZPresitigeShop::create(ZPresitigeShop::TabShop);
        if (!exchange_)
            return;
        addChild(exchange_);
    }
    exchange_->scrollEnterEffect(this, {});
}

void ZShopView::playShopViewExitEffect(engine::Callback<engine::Node*> done)
{
    // Only the charge list delays `done` with an exit effect. For any other page it is called at
    // once, with this view as the sender.
    if (shown(charge_)) {
        charge_->playListExitEffect(std::move(done));
        return;
    }
    done(this);
}

void ZShopView::refreshChargeInfo()
{
    // The old page is detached first: assigning charge_ drops only this view's reference, and the
    // parent would go on showing the old page.
    if (charge_)
        charge_->removeFromParent(true);
    charge_ = ZSVChargeContainer::create();
    if (!charge_)
        return;
    ui::place(*charge_, kChargePage);
    addChild(charge_);
}

void ZShopView::refreshVipShowInfo()
{
    if (charge_)
        charge_->refreshVipLev();
}

void ZShopView::refreshMysteriousShop(engine::Node* /*node*/)
{
    hidePages(true, true, false, true, true);
    if (mysterious_)
        mysterious_->removeFromParent(true);
    // The page gets this very method as its callback, so a call from the page replaces it with a
    // new one.
    mysterious_ = ZMysteriousShop::create({this, &ZShopView::refreshMysteriousShop});
    if (mysterious_)
        addChild(mysterious_);
}

void ZShopView::refreshMysteriousShopMsgFunc(ZByteBuffer* reply)
{
    // The wait overlay closes before the refusal check, so that a refused reply does not leave it
    // on screen.
    ZWaitUI::closeWait();
    if (net::showRefusal<int16_t>(*reply, net::Refusal::RedPrompt))
        return;
    refreshMysteriousShop();
}

void ZShopView::S_refreshMysteriousShopMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    // A target that is null or of another type fails the cast, and the reply is ignored.
    if (auto* self = dynamic_cast<ZShopView*>(target))
        self->refreshMysteriousShopMsgFunc(reply);
}
