/*
 * Animates the picture as a child while the node itself waits equally long and then removes
 * itself.
 */
#include "ZUtility/dormant/ZImageMoveLose.h"

#include "ZUtility/caches/ZSpriteManager.h"
#include "engine/action/Action.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

ZImageMoveLose* ZImageMoveLose::create(int type)
{
    auto* lose = engine::make<ZImageMoveLose>();
    // An empty node gets no timer, so it stays until its owner removes it; the same holds when the
    // picture is missing.
    if (type != Miss)
        return lose;
    ZSpriteManager::instance()->addPlistFile("pic/imagelose.plist", false);
    lose->picture_ = ZSpriteManager::instance()->spriteFromPlistFile("miss.png");
    if (!lose->picture_)
        return lose;
    lose->addChild(lose->picture_);
    // A window 640 high gives a rise of 80.
    const float rise = engine::Director::instance().winSize().height / 8;
    lose->picture_->runAction(
        engine::Spawn::create({engine::MoveTo::create(kSeconds, {0, rise}), engine::FadeOut::create(kSeconds)}));
    lose->runAction(engine::Sequence::create({engine::DelayTime::create(kSeconds), engine::RemoveSelf::create()}));
    return lose;
}
