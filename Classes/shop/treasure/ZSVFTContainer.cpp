/*
 * Runs a draw from the choice dialog to the confirmation. openType stores the offer and shows the
 * dialog; its draw buttons set numType_ and call sendFindTreasure, which checks the cost, sends
 * the request and opens the wait overlay. The reply arrives through the registered receiver,
 * clears the dialogs and hands the results to the base stage, which plays them and ends with the
 * confirm dialog. From there the player closes the container or draws again with the same
 * numType_.
 */
#include "shop/treasure/ZSVFTContainer.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/back/ZBackRecord.h"
#include "ZUtility/dialogs/ZDialogLook.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/prompt/ZPromptUI.h"
#include "ZUtility/dialogs/quickbuy/ZPBPUpPrompt.h"
#include "ZUtility/dialogs/quickbuy/ZPublicBuyPrompt.h"
#include "ZUtility/ui/ZElementId.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/ui/ZTouchPriority.h"
#include "engine/scene/Director.h"
#include "login/sdk/ZAnySdkManager.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/ZMainSceneHooks.h"
#include "mainscene/menu/ZMenuBtn.h"
#include "shop/ZShopLook.h"
#include "shop/ZShopRules.h"
#include "shop/treasure/ZSVFTCHeroShowArmature.h"
#include "shop/treasure/ZSVFTDialogs.h"
#include "shop/treasure/ZSVFindTreasure.h"

namespace {

constexpr ZNetMsg kDrawMsg{11, 9};
constexpr ZNetMsg kDrawReply{11, 10};
constexpr ElementId kConfirmDrop{170017};
/// The shop with the draw container, gold ("0") or diamonds ("1").
constexpr int kBackToDraw = 23;
/// Results beyond this are not read: a ten-draw shows ten, and the reply is the server's.
constexpr size_t kMaxResults = 50;

}

ZSVFTContainer* ZSVFTContainer::create()
{
    return engine::make<ZSVFTContainer>();
}

ZSVFTContainer::ZSVFTContainer()
    : ZSVFTDrawStage({.armature = 1, .results = 3, .confirm = 4}, ZSVFTCHeroShowArmature::DrawContainer, kConfirmDrop)
{
    setName("drawContainer");
    // Registered for the object's lifetime rather than while it is on screen; the destructor takes
    // it out again, since the lambda captures this.
    ZNetManager::instance()->addNetMsgFunc(kDrawReply.id(),
                                           {this, [this](ZByteBuffer* reply) { S_findTreasureMsgFunc(this, reply); }});
    // The container stands on the page's origin, the screen's centre.
    dialogs::addCover(*this, 200, engine::Director::instance().winSize());
}

ZSVFTContainer::~ZSVFTContainer()
{
    auto* net = ZNetManager::instance();
    net->removeNetMsgFunc(kDrawReply.id());
}

void ZSVFTContainer::onEnter()
{
    // Before the dialogs' buttons enter: of equal priorities the later registration is asked first.
    registerTouch(ui::kScreenPriority, true);
    Node::onEnter();
}

void ZSVFTContainer::onExit()
{
    unregisterTouch();
    Node::onExit();
}

bool ZSVFTContainer::onTouchBegan(engine::Touch& /*touch*/)
{
    return true;
}

// A second call replaces the dialog of the first. Prices and currency are kept in members because
// sendFindTreasure works out the cost again on each press.
void ZSVFTContainer::openType(int drawType, bool currencyIsGold, int32_t priceOne, int32_t priceTen,
                              std::string picture)
{
    drawType_ = drawType;
    currencyIsGold_ = currencyIsGold;
    priceOne_ = priceOne;
    priceTen_ = priceTen;
    picture_ = std::move(picture);
    if (select_)
        select_->removeFromParent(true);
    select_ = ZSVFTSelectDialog::create();
    select_->setShowType(drawType_, currencyIsGold_, priceOne_, priceTen_, picture_,
                         {this, &ZSVFTContainer::selectDialogCallback1}, {this, &ZSVFTContainer::selectDialogCallback2},
                         {this, &ZSVFTContainer::selectDialogCallback3});
    addChild(select_, 2);
}

void ZSVFTContainer::closeFindTreasureContainer()
{
    // containerClosed and removeFromParent may each drop a reference to this node; self keeps it
    // alive until the method returns.
    const engine::Ref<ZSVFTContainer> self = this;
    if (auto* owner = owner_.get())
        owner->containerClosed();
    removeFromParent(true);
}

// Only the Pay and Free verdicts reach the send at the end. A bad choice shows a toast and leaves
// the container open; a shortage opens a prompt and closes the container. The player object is
// only read here. As a shortage may free the container, callers use no member after this call.
void ZSVFTContainer::sendFindTreasure(int numType)
{
    using Verdict = shoprules::DrawCost::Verdict;
    const ZPlayer& player = *ZPlayerManager::instance()->player;
    const shoprules::DrawCost cost =
        shoprules::drawCost(player, currencyIsGold_, priceOne_, priceTen_, numType, ZUtility::getCurTime());
    auto* sdk = ZAnySdkManager::instance();
    const bool once = numType == static_cast<int>(shoprules::DrawCount::Once);
    switch (cost.verdict) {
    case Verdict::BadChoice: shoplook::toast(ui::text("cuowu"), 1); return;
    case Verdict::ShortOfGold: {
        if (auto* prompt = ZPublicBuyPrompt::show(ZPublicBuyPrompt::Gold, {})) {
            prompt->backType = kBackToDraw;
            prompt->backParams = {"0"};
        }
        closeFindTreasureContainer();
        return;
    }
    case Verdict::ShortOfDiamonds: {
        // The prompt goes onto the page before the container closes, because parent() no longer
        // leads to the page once the container is removed.
        auto* prompt = ZPBPUpPrompt::create(ZPBPUpPrompt::DiamondsShort, {});
        prompt->backType = kBackToDraw;
        prompt->backParams = {"1"};
        // The page stands on the screen's centre, as the dialog wants to.
        if (auto* page = parent())
            page->addChild(prompt, 20);
        closeFindTreasureContainer();
        return;
    }
    case Verdict::Pay:
        if (currencyIsGold_)
            sdk->gameMoneySub(cost.price, once ? "金币寻宝一次 " : "金币寻宝十次 ");
        else
            sdk->diamondSub(once ? "000013 " : "000014 ", 1, cost.price, "no reason");
        break;
    case Verdict::Free: break;
    }
    net::send(kDrawMsg, int32_t{drawType_}, int32_t{numType});
    // The overlay stays until findTreasureMsgFunc closes it, whether the reply grants or refuses
    // the draw.
    ZWaitUI::openWait();
}

void ZSVFTContainer::selectDialogCallback1(engine::Node* /*sender*/)
{
    const int step = mainhooks::guideOpenStep();
    if (step == 3 || step == 8)
        mainhooks::guideCloseCurStep();
    // Kept beyond this call: confirmCount hands it to the confirm dialog, and
    // confirmDialogCallback2 sends it again.
    numType_ = static_cast<int>(shoprules::DrawCount::Once);
    sendFindTreasure(numType_);
}

void ZSVFTContainer::selectDialogCallback2(engine::Node* /*sender*/)
{
    numType_ = static_cast<int>(shoprules::DrawCount::Ten);
    sendFindTreasure(numType_);
}

void ZSVFTContainer::selectDialogCallback3(engine::Node* /*sender*/)
{
    closeFindTreasureContainer();
    // guideAfterClosing is static, so it needs nothing of the container, which the call above may
    // have freed.
    guideAfterClosing();
}

void ZSVFTContainer::confirmDialogCallback1(engine::Node* /*sender*/)
{
    closeFindTreasureContainer();
    guideAfterClosing();
}

void ZSVFTContainer::confirmDialogCallback2(engine::Node* /*sender*/)
{
    sendFindTreasure(numType_);
}

// Steps 6 and 10 are those the confirm dialog shows. With 6 open, it is closed, and if the last
// step then reads 6, step 7 follows; 10 leads to 11 in the same way.
void ZSVFTContainer::guideAfterClosing()
{
    const int open = mainhooks::guideOpenStep();
    if (open == 6 || open == 10)
        mainhooks::guideCloseCurStep();
    const int last = mainhooks::guideLastStep();
    if (last == 6)
        mainhooks::guideShowStep(7);
    else if (last == 10)
        mainhooks::guideShowStep(11);
}

void ZSVFTContainer::findTreasureMsgFunc(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    // On a refusal the method stops here with the dialogs still in place, so the player can choose
    // or draw again.
    if (net::showRefusal<int32_t>(*reply))
        return;
    if (select_)
        select_->removeFromParent(true);
    select_ = nullptr;
    // openConfirmDialog does nothing while confirm_ is set, so the old dialog has to go or a
    // repeated draw would end with it.
    removeConfirmDialog();
    // An empty result closes the container inside the next call; self keeps it alive until this
    // method is done.
    const engine::Ref<ZSVFTContainer> self = this;
    playFindTreasureArmature(reply);
    if (auto* main = ZMainScene::getMainScene(); main && main->menuBtn()) {
        main->menuBtn()->refreshHeroRedInfo();
        main->menuBtn()->refreshRedInfo();
    }
}

void ZSVFTContainer::playFindTreasureArmature(ZByteBuffer* reply)
{
    if (!readResults(*reply, kMaxResults)) {
        // A success without results has nothing to show and nothing to confirm: the container goes, so that it
        // does not keep swallowing every touch.
        mainhooks::openPrompt(ui::text("cuowu"), engine::kWhite, {});
        closeFindTreasureContainer();
        return;
    }
    // playDraw looks at the first result, so it must not run on an empty list.
    playDraw();
    if (auto* main = ZMainScene::getMainScene(); main && main->menuBtn())
        main->menuBtn()->refreshShopFreeFindTreasureTime();
}

void ZSVFTContainer::setOwner(ZSVFindTreasure* owner)
{
    owner_ = owner;
}

void ZSVFTContainer::S_findTreasureMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* self = dynamic_cast<ZSVFTContainer*>(target))
        self->findTreasureMsgFunc(reply);
}
