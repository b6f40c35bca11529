/*
 * Keeps one main layer and moves it into whichever scene is running. init builds the lasting parts
 * once, while onEnter and onExit pair up what may run only on the stage: the message receivers,
 * the back key and the server list timer. Screens replace each other through removeCurShowNode and
 * showScreen. Toasts wait in a queue that a timer empties into the running scene.
 */
#include "mainscene/ZMainScene.h"

#include "ZData/rows/ZAllTableRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/overlays/ZTouchEffectNode.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "engine/audio/Audio.h"
#include "engine/input/BackKey.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "mainscene/ZMainSceneHooks.h"
#include "mainscene/ZMainSceneMessages.h"
#include "mainscene/info/ZMainHeroInf.h"

namespace {

constexpr const char* kSheet = "pic/main.plist";
constexpr ElementId kScreen{102000};
constexpr ElementId kMailButton{102042};
constexpr ElementId kMailRedPoint{102093};
/// Toasts appear where the toast's own bar is laid out, in the upper half clear of the dialogs' buttons.
constexpr ElementId kToastLine{188019};
constexpr int kScreenSideZ = 94;
// Orders toasts among the children of the running scene, whereas kSignInZ orders children of the
// layer, so the two numbers do not compete.
constexpr int kToastZ = 98;
constexpr int kSignInZ = 100;
constexpr float kToastInterval = 0.5f;
constexpr float kServerInfoInterval = 120;

// A plain pointer that does not keep the layer alive; the scene holding it as a child does. The
// destructor resets it, so getMainScene gives null afterwards.
ZMainScene*& single()
{
    static ZMainScene* layer = nullptr;
    return layer;
}

// Stretches a sprite over the whole design area, each axis on its own. A null sprite is passed
// back as null, and one without a size keeps its scale, which avoids a division by zero.
engine::Sprite* fullScreen(engine::Node& parent, engine::Sprite* sprite)
{
    if (!sprite)
        return nullptr;
    const auto* utility = ZUtility::instance();
    const engine::Size own = sprite->contentSize();
    if (own.width > 0 && own.height > 0) {
        sprite->setScaleX(utility->designWidth / own.width);
        sprite->setScaleY(utility->designHeight / own.height);
    }
    ui::place(*sprite, kScreen);
    parent.addChild(sprite, 0);
    return sprite;
}

}

engine::Scene* ZMainScene::scene()
{
    auto& director = engine::Director::instance();
    auto* running = director.runningScene();
    if (!running) {
        running = engine::Scene::create();
        director.runWithScene(running);
    }
    // The layer outlives the removal of the login scene's children: it is held here while it is moved.
    engine::Ref<ZMainScene> layer = single();
    const bool fresh = !layer;
    if (fresh) {
        layer = engine::makeRef<ZMainScene>();
        // Registered before init, so getMainScene already finds the layer while it is being built.
        single() = layer.get();
        layer->init();
    }
    // On a repeated call the layer may already be a child of this scene. Detaching it first,
    // without clean-up, keeps it out of the removeAllChildren(true) that follows.
    layer->removeFromParent(false);
    running->removeAllChildren(true);
    const auto* utility = ZUtility::instance();
    layer->setPosition(utility->designWidth / 2, utility->designHeight / 2);
    running->addChild(layer);
    if (fresh)
        mainhooks::reportUserInfo();
    // Added on repeated calls too, because the scene's children have just been cleared.
    ZTouchEffectNode::addTouchEffect(running);
    return running;
}

ZMainScene* ZMainScene::getMainScene()
{
    return single();
}

ZMainScene::~ZMainScene()
{
    if (single() == this)
        single() = nullptr;
}

void ZMainScene::init()
{
    // The sheet has to be loaded before the pictures below are looked up in it by name.
    ZSpriteManager::instance()->addPlistFile(kSheet, false);
    fullScreen(*this, ZSpriteManager::instance()->spriteFromPlistFile("piBlackBg.png"));
    blackCover_ = fullScreen(*this, ZUtility::createSprite(0, 0, 0, 255, 10, 10));
    // fullScreen adds at 0, so this moves the cover beneath the background.
    if (blackCover_)
        blackCover_->setZOrder(-1);

    auto* mailPicture = ZSpriteManager::instance()->spriteFromPlistFile("mXiaoxi.png");
    emailButton_ =
        ZButton::create(ui::point(kMailButton), ui::size(kMailButton), mailPicture, static_cast<engine::Node*>(nullptr),
                        {this, &ZMainScene::messageCallFunc}, ui::kScreenPriority);
    emailButton_->setName("mail");
    addChild(emailButton_, 1);
    // The hook may give no icon; the member is then null, and the code that uses it checks for
    // that.
    if ((firstFlushNode_ = mainhooks::giftIcon({this, &ZMainScene::firstFlushBtnCallFunc})))
        addChild(firstFlushNode_, 1);
    const auto& player = *ZPlayerManager::instance()->player;
    if (player.onlineStep != 0 && player.onlineRewardReady != 0) {
        if ((onlineRewardsNode_ = mainhooks::onlineRewardIcon()))
            addChild(onlineRewardsNode_, 1);
    }
    emailRedPoint_ = ui::addSprite(*this, kMailRedPoint, "piRedInfo.png", ui::Fit::Stretch, 1);
    // Hidden until refreshRedInfo finds an unread mail.
    if (emailRedPoint_)
        emailRedPoint_->setVisible(false);
    ZUtility::instance()->addScreenSideSprite(this, kScreenSideZ, kScreenSideZ);

    setViewVisiableState(HomeWidgets::all());
    // The toasts wait for the layer all its life; the engine holds the timer while the layer is off the stage.
    schedule(&ZMainScene::promotUpdate, kToastInterval);
}

// Runs each time the layer comes onto the stage, not just once, so whatever is registered here
// must be undone in onExit.
void ZMainScene::onEnter()
{
    engine::Node::onEnter();
    schedule(&ZMainScene::requestServerInfo, kServerInfoInterval);
    mainmsg::registerReceivers(*this);
    engine::BackKey::instance().add({this, &ZMainScene::onBackKey});
    // Music that is already playing carries on instead of starting over.
    if (ZUtility::instance()->musicOn && !engine::audio::isMusicPlaying())
        engine::audio::playMusic("music/background_home.mp3", true);

    const auto& player = *ZPlayerManager::instance()->player;
    // A sign-in reward in state 1 goes before the guide: the return skips continueGuide, which the
    // popup calls after a claim. Only the first such reward counts.
    for (const auto& [day, reward] : player.signInRewards) {
        if (reward.state != 1)
            continue;
        if (auto* popup = mainhooks::signInPopup()) {
            addChild(popup, kSignInZ);
            mainhooks::closeTaskTip();
        }
        return;
    }
    continueGuide();
}

// The toast timer is left scheduled on purpose, since init starts it only once and nothing in
// onEnter would bring it back.
void ZMainScene::onExit()
{
    unschedule(&ZMainScene::requestServerInfo);
    mainmsg::removeReceivers();
    engine::BackKey::instance().remove(this);
    engine::Node::onExit();
}

// Does not remove the previous screen. Call removeCurShowNode first, as messageEffectCallFunc
// does; otherwise the old screen stays a child of the layer with curShowNode_ no longer pointing
// to it.
void ZMainScene::showScreen(engine::Node* screen, int z)
{
    if (!screen)
        return;
    addChild(screen, z);
    curShowNode_ = screen;
}

void ZMainScene::removeCurShowNode()
{
    if (curShowNode_)
        curShowNode_->removeFromParent(true);
    curShowNode_ = nullptr;
    if (otherShowNode)
        otherShowNode->removeFromParent(true);
    otherShowNode = nullptr;
    // Comes last, after both references are dropped, because a screen still held here would keep
    // its pictures in use.
    ZSpriteManager::instance()->clearUnusedRes();
}

bool ZMainScene::isHomeView() const
{
    return buttonUI_ != nullptr;
}

void ZMainScene::addPromtInfo(engine::Node* toast)
{
    // Null is refused here because promotUpdate uses the front entry unchecked.
    if (toast)
        promtInfoList_.emplace_back(toast);
}

void ZMainScene::promotUpdate(float /*unused*/)
{
    if (promtInfoList_.empty())
        return;
    // Without a running scene the toast stays queued for a later tick.
    auto* running = engine::Director::instance().runningScene();
    if (!running)
        return;
    // This reference keeps the toast alive between leaving the queue and being added to the scene.
    const engine::Ref<engine::Node> toast = promtInfoList_.front();
    promtInfoList_.pop_front();
    const engine::Size window = engine::Director::instance().winSize();
    toast->setPosition(window.width / 2, window.height / 2 + ui::point(kToastLine).y);
    // The toast becomes a child of the scene, not of the layer, so changing the current screen
    // does not take it away.
    running->addChild(toast, kToastZ);
}

void ZMainScene::refreshMainHeroInfo()
{
    if (mainHeroInf_)
        mainHeroInf_->refreshInfo();
}

void ZMainScene::refreshRedInfo()
{
    if (!emailButton_ || !emailButton_->isVisible() || !emailRedPoint_)
        return;
    // Cleared first, then shown again at the first unread mail, so the dot also goes out once
    // everything is read. Null entries are skipped.
    emailRedPoint_->setVisible(false);
    for (const auto& [id, mail] : ZPlayerManager::instance()->player->mails) {
        if (mail && !mail->read) {
            emailRedPoint_->setVisible(true);
            return;
        }
    }
}

void ZMainScene::removeOnlineReward()
{
    if (onlineRewardsNode_)
        onlineRewardsNode_->removeFromParent(true);
    onlineRewardsNode_ = nullptr;
}

void ZMainScene::firstFlushBtnCallFunc(engine::Node* /*sender*/)
{
    // The gift icon keeps this callback and never calls it. It would swap in the icon of the next gift stage.
    const auto& player = *ZPlayerManager::instance()->player;
    // With no record for the next step the present icon stays: at step 2, for example, record 3
    // must exist.
    if (!ZStaticTableManager::instance()->getRecord<ZChargeGiftTable>(player.chargeGiftStep + 1))
        return;
    if (firstFlushNode_)
        firstFlushNode_->removeFromParent(true);
    if ((firstFlushNode_ = mainhooks::giftIcon({this, &ZMainScene::firstFlushBtnCallFunc})))
        addChild(firstFlushNode_, 1);
}

void ZMainScene::messageCallFunc(engine::Node* /*sender*/)
{
    // The mail screen opens in messageEffectCallFunc, which is handed over here as the callback.
    mainhooks::darken({this, &ZMainScene::messageEffectCallFunc});
}

void ZMainScene::messageEffectCallFunc(engine::Node* /*sender*/)
{
    // Made before anything is removed, so a failure leaves the current screen and the widgets as
    // they are.
    auto* mail = mainhooks::mailScreen(0);
    if (!mail)
        return;
    removeCurShowNode();
    setViewVisiableState(HomeWidgets::bars());
    showScreen(mail, 10);
}

void ZMainScene::requestServerInfo(float /*unused*/)
{
    mainhooks::refreshServerList();
}

void ZMainScene::onBackKey()
{
    // The sub-channel matters only for channel "000000"; any other channel exits through the
    // framework.
    if (mainhooks::channelId() != "000000")
        mainhooks::exitThroughFramework();
    else if (mainhooks::subChannel() == "uc")
        mainhooks::exitThroughUc();
    else
        mainhooks::showQuitDialog();
}

void ZMainScene::openAddFriendNode(ZByteBuffer* request)
{
    // The reads must keep this order, id before name, because each one takes the next bytes of the
    // buffer.
    friendCardId_ = request->readLong();
    friendCardName_ = request->readStringFromServer();
    setViewVisiableState(HomeWidgets::info());
}

void ZMainScene::closeAddFriendNode()
{
    setViewVisiableState(HomeWidgets::all());
}
