/*
 * Lays a transparent black sprite over the running scene, fades it in, then runs the caller's
 * callback and removes itself. Touches are held from construction until the layer leaves its
 * scene.
 */
#include "ZUtility/dialogs/overlays/ZScreenDarkened.h"

#include "ZUtility/ZUtility.h"
#include "ZUtility/ui/ZTouchPriority.h"
#include "engine/action/Action.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

ZScreenDarkened* ZScreenDarkened::show(Done done)
{
    auto* darkening = engine::make<ZScreenDarkened>(std::move(done));
    if (auto* scene = engine::Director::instance().runningScene())
        scene->addChild(darkening, kSceneZ);
    return darkening;
}

ZScreenDarkened::ZScreenDarkened(Done done) : done_(std::move(done))
{
    registerTouch(ui::kWaitingPriority, true);
    const auto* utility = ZUtility::instance();
    const engine::Size design{utility->designWidth, utility->designHeight};
    auto* black = engine::Sprite::createSolid(engine::kBlack, 255, design);
    // The middle of what the player sees.
    black->setPosition(engine::Director::instance().winSize().center());
    // The fade starts from the current opacity: without this line it would begin at 255 and
    // lighten to 230 instead of darkening from 0.
    black->setOpacity(0);
    black->runAction(engine::Sequence::create({engine::FadeTo::create(kFadeSeconds, kDarkOpacity),
                                               engine::CallFuncN::create({this, &ZScreenDarkened::opacityActionEnd})}));
    addChild(black);
}

void ZScreenDarkened::opacityActionEnd(engine::Node* /*sender*/)
{
    // The callback runs before the removal, so it receives a layer still in place; removing first
    // could destroy `done_` along with it.
    done_(this);
    removeFromParent(true);
}

bool ZScreenDarkened::onTouchBegan(engine::Touch& /*touch*/)
{
    return true;
}

void ZScreenDarkened::onExit()
{
    Node::onExit();
    unregisterTouch();
}
