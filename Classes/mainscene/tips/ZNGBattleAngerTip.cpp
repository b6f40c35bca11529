/*
 * Runs the single anger tip from creation to removal. The constructor records the node in
 * instance_, show() gives it its finger before it joins the running scene, and close() or the
 * destructor clears the pointer again. Touch handling ends in close(), so the node can go while
 * one of its own handlers is running.
 */
#include "mainscene/tips/ZNGBattleAngerTip.h"

#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZTouchPriority.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "mainscene/tips/ZNGTipFinger.h"

ZNGBattleAngerTip* ZNGBattleAngerTip::instance_ = nullptr;

int ZNGBattleAngerTip::guideRowOf(int type)
{
    return type == Place1 ? 56 : type == Place2 ? 57 : 55;
}

ZNGBattleAngerTip* ZNGBattleAngerTip::show(int type)
{
    // The old tip goes first because the constructor overwrites instance_, which would leave the
    // old node in the scene with nothing pointing at it.
    close();
    engine::Ref<ZNGBattleAngerTip> tip = engine::make<ZNGBattleAngerTip>(type);
    const auto finger = tips::addFinger(*tip, guideRowOf(type));
    auto* scene = engine::Director::instance().runningScene();
    if (!finger || !scene)
        return nullptr;
    tip->spec_ = finger->spec;
    tip->rect_ = finger->rect;
    scene->addChild(tip, kSceneZ);
    return tip;
}

void ZNGBattleAngerTip::close()
{
    if (!instance_)
        return;
    // The local reference keeps the node alive until its removal is done; with instance_ already
    // null, a nested close() returns at once.
    engine::Ref<ZNGBattleAngerTip> tip = instance_;
    instance_ = nullptr;
    tip->removeFromParent(true);
}

ZNGBattleAngerTip::ZNGBattleAngerTip(int type) : type_(type)
{
    instance_ = this;
    setName("angerTip");
}

ZNGBattleAngerTip::~ZNGBattleAngerTip()
{
    if (instance_ == this)
        instance_ = nullptr;
    if (!spec_.empty())
        ZSpriteManager::instance()->removeRoleArmatureRes(spec_, true);
}

bool ZNGBattleAngerTip::onTouchBegan(engine::Touch& touch)
{
    if (rect_.contains(touch.location))
        return true;
    close();
    return false;
}

void ZNGBattleAngerTip::onTouchEnded(engine::Touch& /*touch*/)
{
    close();
}

void ZNGBattleAngerTip::onTouchCancelled(engine::Touch& /*touch*/)
{
    close();
}

void ZNGBattleAngerTip::onEnter()
{
    engine::Node::onEnter();
    registerTouch(ui::kDialogPriority, false);
}

void ZNGBattleAngerTip::onExit()
{
    unregisterTouch();
    engine::Node::onExit();
}
