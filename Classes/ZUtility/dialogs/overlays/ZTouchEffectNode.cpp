/*
 * Puts at most one tagged catcher on a scene, which follows touches without keeping them from
 * others and hands both lifted and cancelled ones to the same method.
 */
#include "ZUtility/dialogs/overlays/ZTouchEffectNode.h"

#include "ZUtility/ui/ZTouchPriority.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

void ZTouchEffectNode::addTouchEffect(engine::Node* scene)
{
    auto& director = engine::Director::instance();
    if (!scene)
        scene = director.runningScene();
    // The tag shows that a catcher is already there, so repeated calls for one scene add nothing.
    if (!scene || scene->getChildByTag(kTag))
        return;
    auto* catcher = engine::make<ZTouchEffectNode>();
    catcher->setPosition(director.winSize().center());
    scene->addChild(catcher, kSceneZ, kTag);
}

ZTouchEffectNode::ZTouchEffectNode()
{
    registerTouch(ui::kTouchCatcherPriority, false);
}

ZTouchEffectNode::~ZTouchEffectNode()
{
    unregisterTouch();
}

bool ZTouchEffectNode::onTouchBegan(engine::Touch& /*touch*/)
{
    // Accepting the touch is what brings its later end or cancel here.
    return true;
}

void ZTouchEffectNode::onTouchMoved(engine::Touch& /*touch*/) {}

void ZTouchEffectNode::onTouchEnded(engine::Touch& touch)
{
    showToucEffect(touch);
}

void ZTouchEffectNode::onTouchCancelled(engine::Touch& touch)
{
    showToucEffect(touch);
}

void ZTouchEffectNode::showToucEffect(const engine::Touch& /*touch*/) {}
