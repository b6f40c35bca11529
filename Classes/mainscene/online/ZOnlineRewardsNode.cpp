/*
 * Builds the home view's online-reward icon out of an animation, a red point, a caption, a
 * countdown label and a button that covers them all. While time is left, update() rewrites the
 * label from the player's state on each frame; once the reward is due, the node lights up and
 * stops updating. A tap puts the popup on the running scene and hands it refreshOnlineInfo() as
 * the callback for a successful collection. That callback either starts the next countdown or has
 * the main scene take the icon away.
 */
#include "mainscene/online/ZOnlineRewardsNode.h"

#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZCountdown.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "engine/animation/Armature.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/online/ZOnlineRewardsUI.h"

namespace online {

bool due(int64_t msLeft)
{
    return ui::countdownOf(msLeft).isOver();
}

}

namespace {

constexpr ElementId kIcon{102095};
constexpr ElementId kRedPoint{102096};
constexpr const char* kAnimation = "ea/Libao.ExportJson,100";

// Read afresh on each call: nothing here counts the time down, the node only shows what the
// player's state holds.
int64_t timeLeft()
{
    return ZPlayerManager::instance()->player->onlineTimeLeft;
}

}

ZOnlineRewardsNode* ZOnlineRewardsNode::create()
{
    return engine::make<ZOnlineRewardsNode>();
}

ZOnlineRewardsNode::ZOnlineRewardsNode()
{
    setName("onlineReward");
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/chargeGift.plist", false);
    sprites->addPlistFile("pic/weflareUI.plist", false);
    ui::place(*this, kIcon);
    const engine::Size size = ui::size(kIcon);
    setContentSize(size);
    // The animation and the pictures can come back null, so each is tested before it is added and
    // the two members again at each later use.
    if ((armature_ = sprites->parseAndAddRoleArmatureRes(kAnimation, 1.0f, engine::kWhite)))
        addChild(armature_);
    if ((redPoint_ = sprites->spriteFromPlistFile("piRedInfo.png"))) {
        const engine::Size point = ui::size(kRedPoint);
        // Positions count from the icon's middle, so on an icon of 80 by 80 the point stands at
        // (20, 20), halfway to the upper right corner. The scales then stretch the picture to its
        // element's size.
        redPoint_->setPosition(size.width / 4, size.height / 4);
        redPoint_->setScaleX(point.width / redPoint_->contentSize().width);
        redPoint_->setScaleY(point.height / redPoint_->contentSize().height);
        redPoint_->setVisible(false);
        addChild(redPoint_, 3);
    }
    label_ = engine::Label::create("", ui::kFont, 22);
    // Under the icon rather than over its caption: on an icon of the home view's size the two would overlap.
    label_->setAnchorPoint({0.5f, 1});
    // Anchored at its top, the text hangs from 4 units above the icon's lower edge: y is -36 for a
    // height of 80.
    label_->setPosition(0, -size.height / 2 + 4);
    addChild(label_, 2);
    if (auto* text = sprites->spriteFromPlistFile("mOnlineText.png")) {
        text->setAnchorPoint({0.5f, 0});
        text->setPosition(0, -size.height / 3);
        addChild(text, 1);
    }
    if (!online::due(timeLeft())) {
        if (armature_)
            armature_->animation().play("Libao");
        scheduleUpdate();
    } else {
        showDue();
    }
    // The button has no picture of its own; the cast gives the null a type. Its z of 4 keeps it
    // above the other children.
    auto* button = ZButton::create({0, 0}, size, nullptr, static_cast<engine::Node*>(nullptr),
                                   {this, &ZOnlineRewardsNode::openReceiveUI}, ui::kScreenPriority);
    button->setName("onlineRewardButton");
    addChild(button, 4);
}

void ZOnlineRewardsNode::showDue()
{
    label_->setString("");
    if (redPoint_)
        redPoint_->setVisible(true);
    if (armature_)
        armature_->animation().play("zaixianlibo");
}

// The same test of due as the popup's: under a second left is due, and the icon stops counting.
void ZOnlineRewardsNode::update(float /*dt*/)
{
    if (const int64_t left = timeLeft(); !online::due(left)) {
        label_->setString(ui::hoursMinutesSeconds(left));
        return;
    }
    // Runs once per countdown, because the node stops updating right after; otherwise the
    // animation would be started again on each frame.
    showDue();
    unscheduleUpdate();
}

void ZOnlineRewardsNode::openReceiveUI(engine::Node* /*sender*/)
{
    auto& director = engine::Director::instance();
    auto* scene = director.runningScene();
    if (!scene)
        return;
    auto* popup = ZOnlineRewardsUI::create(this, {this, &ZOnlineRewardsNode::refreshOnlineInfo});
    popup->setPosition(director.winSize().center());
    scene->addChild(popup, kPopupZ);
}

void ZOnlineRewardsNode::refreshOnlineInfo(engine::Node* /*sender*/)
{
    // Non-zero means another reward follows. The label is filled by the next update(), which also
    // lights the icon again at once if that reward is already due.
    if (ZPlayerManager::instance()->player->onlineRewardReady != 0) {
        if (armature_)
            armature_->animation().play("Libao");
        if (redPoint_)
            redPoint_->setVisible(false);
        scheduleUpdate();
        return;
    }
    // Keep this last: the main scene may release the node here.
    if (auto* main = ZMainScene::getMainScene())
        main->removeOnlineReward();
}
