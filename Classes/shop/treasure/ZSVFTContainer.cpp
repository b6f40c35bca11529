#include "shop/treasure/ZSVFTContainer.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/back/ZBackRecord.h"
#include "ZUtility/caches/ZSpriteManager.h"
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
#include "engine/animation/Armature.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "login/sdk/ZAnySdkManager.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/ZMainSceneHooks.h"
#include "mainscene/menu/ZMenuBtn.h"
#include "shop/ZShopLook.h"
#include "shop/ZShopRules.h"
#include "shop/treasure/ZSVFTCHeroShowArmature.h"
#include "shop/treasure/ZSVFTDialogs.h"
#include "shop/treasure/ZSVFTShowObject.h"
#include "shop/treasure/ZSVFindTreasure.h"

#include <charconv>

namespace {

constexpr ZNetMsg kDrawMsg{11, 9};
constexpr ZNetMsg kDrawReply{11, 10};
constexpr ElementId kConfirmDrop{170017};
/// The shop with the draw container, gold ("0") or diamonds ("1").
constexpr int kBackToDraw = 23;
/// Results beyond this are not read: a ten-draw shows ten, and the reply is the server's.
constexpr int32_t kMaxResults = 50;

int parseInt(std::string_view text)
{
    int value = 0;
    const auto* begin = text.data();
    std::from_chars(begin + (text.starts_with('+') ? 1 : 0), begin + text.size(), value);
    return value;
}

}

ZSVFTContainer* ZSVFTContainer::create()
{
    return engine::make<ZSVFTContainer>();
}

ZSVFTContainer::ZSVFTContainer()
{
    setName("drawContainer");
    ZNetManager::instance()->addNetMsgFunc(kDrawReply.id(),
                                           {this, [this](ZByteBuffer* reply) { S_findTreasureMsgFunc(this, reply); }});
    // The container stands on the page's origin, the screen's centre.
    dialogs::addCover(*this, 200, engine::Director::instance().winSize());
}

ZSVFTContainer::~ZSVFTContainer()
{
    auto* net = ZNetManager::instance();
    net->removeNetMsgFunc(kDrawReply.id());
    if (armature_)
        ZSpriteManager::instance()->removeRoleArmatureRes(kArmatureSpec, true);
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
    const engine::Ref<ZSVFTContainer> self = this;
    if (auto* owner = owner_.get())
        owner->containerClosed();
    removeFromParent(true);
}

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
    ZWaitUI::openWait();
}

void ZSVFTContainer::selectDialogCallback1(engine::Node* /*sender*/)
{
    const int step = mainhooks::guideOpenStep();
    if (step == 3 || step == 8)
        mainhooks::guideCloseCurStep();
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
    if (net::showRefusal<int32_t>(*reply))
        return;
    if (select_)
        select_->removeFromParent(true);
    select_ = nullptr;
    if (confirm_)
        confirm_->removeFromParent(true);
    confirm_ = nullptr;
    const engine::Ref<ZSVFTContainer> self = this;
    playFindTreasureArmature(reply);
    if (auto* main = ZMainScene::getMainScene(); main && main->menuBtn()) {
        main->menuBtn()->refreshHeroRedInfo();
        main->menuBtn()->refreshRedInfo();
    }
}

void ZSVFTContainer::playFindTreasureArmature(ZByteBuffer* reply)
{
    results_.clear();
    for (const auto& object : shown_)
        object->removeFromParent(true);
    shown_.clear();
    const int32_t n = reply->readInt();
    for (int32_t k = 0; k < n && k < kMaxResults; ++k) {
        SFTDrawResult r;
        r.kind = reply->readInt();
        r.id = reply->readInt();
        r.amount = reply->readInt();
        r.grade = reply->readInt();
        r.star = reply->readInt();
        r.text = reply->readStringFromServer();
        results_.push_back(std::move(r));
    }
    if (results_.empty()) {
        // A success without results has nothing to show and nothing to confirm: the container goes, so that it
        // does not keep swallowing every touch.
        mainhooks::openPrompt(ui::text("cuowu"), engine::kWhite, {});
        closeFindTreasureContainer();
        return;
    }
    if (!armature_) {
        armature_ = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(kArmatureSpec, 1, engine::kWhite);
        if (armature_) {
            armature_->animation().setFrameEventHandler({this, &ZSVFTContainer::onArmatureFrameEvent});
            armature_->animation().setMovementHandler({this, &ZSVFTContainer::onAnimationEvent});
            addChild(armature_, 1);
        }
    }
    if (armature_) {
        if (results_.size() >= 2) {
            armature_->animation().play("Find_Treasure_10");
        } else {
            shoplook::playEffect("music/xunbao_1.mp3");
            armature_->animation().play(results_.front().kind == 1 ? "Find_Treasure_hero" : "Find_Treasure_item");
        }
        armature_->animation().resume();
    } else {
        // Without the animation the results still show, in a row, and the draw can be confirmed.
        for (size_t k = 0; k < results_.size(); ++k)
            showResult(k, {0, 0});
        addConfirmDialog();
    }
    if (auto* main = ZMainScene::getMainScene(); main && main->menuBtn())
        main->menuBtn()->refreshShopFreeFindTreasureTime();
}

void ZSVFTContainer::onArmatureFrameEvent(std::string_view /*bone*/, std::string_view event, int /*originFrame*/,
                                          int /*currentFrame*/)
{
    if (results_.size() >= 2)
        shoplook::playEffect("music/xunbao_1.mp3");
    const auto parts = ZUtility::parseString(event, ',');
    const int index = parts.empty() ? 0 : parseInt(parts[0]);
    const engine::Point at(parts.size() > 1 ? static_cast<float>(parseInt(parts[1])) : 0,
                           parts.size() > 2 ? static_cast<float>(parseInt(parts[2])) : 0);
    if (index >= 1 && static_cast<size_t>(index) <= results_.size()) {
        showResult(static_cast<size_t>(index - 1), at);
        return;
    }
    addConfirmDialog();
}

void ZSVFTContainer::showResult(size_t index, engine::Point at)
{
    const SFTDrawResult& r = results_[index];
    if (r.kind != 1 && r.kind != 2)
        return;
    auto* object = ZSVFTShowObject::create();
    if (r.kind == 1)
        object->showHero(r.id, r.grade, r.star);
    else
        object->showItem(r.id, r.amount);
    object->setPosition(at);
    addChild(object, 3);
    shown_.emplace_back(object);
    if (r.kind != 1)
        return;
    auto* reveal = ZSVFTCHeroShowArmature::create(r.id, r.grade, r.star, r.text, 0);
    auto& director = engine::Director::instance();
    auto* scene = director.runningScene();
    if (!reveal || !scene)
        return;
    reveal->setOwner(this);
    reveal->setPosition(director.winSizeInPixels().center());
    scene->addChild(reveal, 100);
    if (armature_)
        armature_->animation().pause();
}

void ZSVFTContainer::resumeDraw()
{
    if (armature_)
        armature_->animation().resume();
}

void ZSVFTContainer::onAnimationEvent(engine::Armature* /*armature*/, engine::MovementEvent type,
                                      std::string_view /*movement*/)
{
    if (type != engine::MovementEvent::Complete && type != engine::MovementEvent::LoopComplete)
        return;
    shoplook::playEffect("music/xunbao_2.mp3");
    addConfirmDialog();
    if (shown_.size() >= 2 && confirm_)
        confirm_->setPositionY(-ui::size(kConfirmDrop).height);
}

void ZSVFTContainer::addConfirmDialog()
{
    if (confirm_)
        return;
    confirm_ = ZSVFTConfirmDialog::create();
    confirm_->setShowType(numType_, {this, &ZSVFTContainer::confirmDialogCallback1},
                          {this, &ZSVFTContainer::confirmDialogCallback2});
    addChild(confirm_, 4);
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
