/*
 * Keeps one shared waiting overlay and counts the requests that want it shown. The first request
 * puts it on the running scene, and the close that brings the count to zero takes it off. While it
 * shows, `update` compares the time since opening with the network time-out and, once that is
 * passed, replaces the overlay with the network prompt.
 */
#include "ZUtility/dialogs/overlays/ZWaitUI.h"

#include "ZData/net/ZNetManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZTouchPriority.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr uint8_t kCoverAlpha = 125;
constexpr int kCoverPixels = 10;

}

ZWaitUI* ZWaitUI::instance()
{
    // The result of `make` can be dropped because the constructor stores itself in `instance_`.
    if (!instance_)
        engine::make<ZWaitUI>();
    return instance_;
}

void ZWaitUI::openWait()
{
    ZWaitUI* overlay = instance();
    ++overlay->openCount_;
    if (overlay->openCount_ <= 0)
        return;
    auto* scene = engine::Director::instance().runningScene();
    if (!scene || scene->getChildByTag(kTag))
        return;
    // The time-out runs from here: later requests while the overlay shows do not restart it.
    overlay->openTime_ = ZUtility::getCurTime();
    scene->addChild(overlay, kSceneZ, kTag);
}

void ZWaitUI::closeWait()
{
    ZWaitUI* overlay = instance();
    // After two opens the first close leaves 1 and the overlay stays. A close without an open
    // reaches -1 and is set back to 0, so it does not cancel out a later open.
    if (--overlay->openCount_ > 0)
        return;
    overlay->openCount_ = 0;
    // The scene holds the only reference: the overlay goes with it.
    overlay->removeFromParent(false);
}

void ZWaitUI::closeAllWaits()
{
    if (!instance_)
        return;
    instance_->openCount_ = 0;
    instance_->removeFromParent(false);
}

void ZWaitUI::detach()
{
    if (instance_)
        instance_->removeFromParent(true);
}

ZWaitUI::ZWaitUI()
{
    instance_ = this;
    const auto* utility = ZUtility::instance();
    const engine::Point centre{utility->designWidth / 2, utility->designHeight / 2};
    auto* cover = ZUtility::createSprite(0, 0, 0, kCoverAlpha, kCoverPixels, kCoverPixels);
    cover->setScaleX(utility->designWidth / kCoverPixels);
    cover->setScaleY(utility->designHeight / kCoverPixels);
    cover->setPosition(centre);
    addChild(cover);

    loading_ = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(kLoadingAnimation, 1, engine::kWhite);
    if (loading_) {
        loading_->setPosition(centre);
        // Multiplies the scale the animation came with instead of replacing it.
        loading_->setScale(loading_->scale() * utility->getScreenMinScale());
        loading_->animation().play(kLoadingMovement, true);
        addChild(loading_);
    }
    scheduleUpdate();
}

ZWaitUI::~ZWaitUI()
{
    if (loading_) {
        loading_.reset();
        // Asks for an existing sprite manager, so that destruction does not create one.
        if (auto* sprites = ZSpriteManager::existing())
            sprites->removeRoleArmatureRes(kLoadingAnimation, true);
    }
    if (instance_ == this)
        instance_ = nullptr;
}

void ZWaitUI::update(float /*dt*/)
{
    const auto* net = ZNetManager::existing();
    if (!net || ZUtility::getCurTime() - openTime_ <= net->settings().timeOut.count())
        return;
    // Whatever the count, this overlay is done; the next request starts a new one.
    instance_ = nullptr;
    // This may release the overlay, so the line after it uses no members.
    removeFromParent(true);
    ZNetManager::instance()->showNetPrompt();
}

bool ZWaitUI::onTouchBegan(engine::Touch& /*touch*/)
{
    return true;
}

void ZWaitUI::onEnter()
{
    // Registered on entering, so an overlay that is built but not shown blocks no touches.
    registerTouch(ui::kWaitingPriority, true);
    Node::onEnter();
}

void ZWaitUI::onExit()
{
    unregisterTouch();
    Node::onExit();
}
