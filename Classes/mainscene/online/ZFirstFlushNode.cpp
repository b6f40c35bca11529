#include "mainscene/online/ZFirstFlushNode.h"

#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "engine/animation/Armature.h"
#include "engine/audio/Audio.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/ZMainSceneHooks.h"

namespace {

constexpr ElementId kIcon{102080};
constexpr const char* kAnimation = "ea/Libao.ExportJson,100";
constexpr engine::Color kPressed{187, 187, 187};

}

ZFirstFlushNode* ZFirstFlushNode::create(engine::Node* target, ZSenderCallback callback)
{
    return engine::make<ZFirstFlushNode>(target, std::move(callback));
}

ZFirstFlushNode::ZFirstFlushNode(engine::Node* target, ZSenderCallback callback)
    : target_(target), callback_(std::move(callback))
{
    setName("giftIcon");
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/chargeGift.plist", false);
    sprites->addPlistFile("pic/weflareUI.plist", false);
    ui::place(*this, kIcon);
    const engine::Size size = ui::size(kIcon);
    setContentSize(size);
    if ((armature_ = sprites->parseAndAddRoleArmatureRes(kAnimation, 1.0f, engine::kWhite))) {
        armature_->animation().play("Libao");
        addChild(armature_);
    }
    if (auto* text = sprites->spriteFromPlistFile("wuWeflareText.png")) {
        text->setAnchorPoint({0.5f, 0});
        text->setPosition(0, -size.height / 3);
        addChild(text, 1);
    }
}

bool ZFirstFlushNode::inside(engine::Point world) const
{
    const engine::Point local = parent() ? parent()->convertToNodeSpace(world) : world;
    const engine::Size size = contentSize();
    return std::abs(local.x - position().x) <= size.width / 2 && std::abs(local.y - position().y) <= size.height / 2;
}

void ZFirstFlushNode::tint(engine::Color colour)
{
    if (armature_)
        armature_->setColor(colour);
}

bool ZFirstFlushNode::onTouchBegan(engine::Touch& touch)
{
    if (!isVisible() || !inside(touch.location))
        return false;
    const auto* z = ZUtility::instance();
    // The click follows the battle's effect switch too, as it always has.
    if (z->soundOn)
        engine::audio::playEffect(z->battleSoundOn ? "music/click_button.mp3" : "music/click_shibai.mp3");
    tint(kPressed);
    return true;
}

void ZFirstFlushNode::onTouchMoved(engine::Touch& touch)
{
    tint(inside(touch.location) ? kPressed : engine::kWhite);
}

void ZFirstFlushNode::onTouchEnded(engine::Touch& touch)
{
    if (inside(touch.location))
        firstFlushBtn();
    tint(engine::kWhite);
}

void ZFirstFlushNode::onTouchCancelled(engine::Touch& /*touch*/)
{
    tint(engine::kWhite);
}

void ZFirstFlushNode::firstFlushBtn()
{
    auto* main = ZMainScene::getMainScene();
    auto* welfare = mainhooks::welfare(0);
    if (!main || !welfare)
        return;
    const engine::Ref<ZFirstFlushNode> self = this;
    main->removeCurShowNode();
    main->setViewVisiableState(false, false, false, false, false, false);
    main->showScreen(welfare, 2);
}

void ZFirstFlushNode::onEnter()
{
    engine::Node::onEnter();
    registerTouch(ui::kScreenPriority, true);
}

void ZFirstFlushNode::onExit()
{
    unregisterTouch();
    engine::Node::onExit();
}
