/*
 * Creates a node that carries a reward picture through three timed legs, reports back and removes
 * itself.
 */
#include "ZUtility/dormant/ZGoodsFall.h"

#include "ZUtility/caches/ZSpriteManager.h"
#include "engine/action/Action.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

#include <array>

namespace {

// Indexed by ZGoodsFallType, so the order must follow the enum: 2, Item, gives props.png.
constexpr std::array<const char*, 5> kPictures{"coin.png", "power.png", "props.png", "Equipment.png", "herocard.png"};

}

ZGoodsFall* ZGoodsFall::create(ZGoodsFallType type, int amount, engine::Point from, engine::Point to,
                               engine::Callback<engine::Node*> done)
{
    auto* fall = engine::make<ZGoodsFall>();
    fall->amount_ = amount;
    fall->setPosition(from);
    // The last leg fades this node, so its opacity must reach the picture.
    fall->setCascadeOpacity(true);
    ZSpriteManager::instance()->addPlistFile("pic/goodsfall.plist", false);
    if (type >= 0 && static_cast<size_t>(type) < kPictures.size())
        fall->picture_ = ZSpriteManager::instance()->spriteFromPlistFile(kPictures[static_cast<size_t>(type)]);
    if (fall->picture_)
        fall->addChild(fall->picture_);

    const float height = engine::Director::instance().winSize().height;
    const engine::BezierPath hop{
        from, {from.x + (to.x - from.x) / 2, from.y + height / 8}, from + engine::Point(40, 0)};
    // Three legs of 0.25 seconds make 0.75 in total. The callback comes before RemoveSelf, so it
    // receives a node that hasn't yet been removed by this sequence.
    fall->runAction(engine::Sequence::create({
        engine::BezierTo::create(kLegSeconds, hop),
        engine::MoveTo::create(kLegSeconds, to),
        engine::Spawn::create({engine::ScaleTo::create(kLegSeconds, 0.5f), engine::FadeOut::create(kLegSeconds)}),
        engine::CallFuncN::create(std::move(done)),
        engine::RemoveSelf::create(),
    }));
    return fall;
}
