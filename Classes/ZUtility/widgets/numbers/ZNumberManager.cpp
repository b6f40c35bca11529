/*
 * Makes finished digit-picture numbers and animates one of them as a floating number. The floating
 * node takes the number as its child and runs the rise and fade on that child, not on itself; when
 * both have ended, a callback takes the node out of its parent.
 */
#include "ZUtility/widgets/numbers/ZNumberManager.h"

#include "engine/action/Action.h"
#include "engine/scene/Director.h"

namespace {

constexpr float kRiseSeconds = 1;

}

ZNMNumBase* ZNumberManager::createNumber(ENMNBType style, std::string_view text, int32_t height,
                                         ENMNBDirection direction)
{
    ZNMNumBase* number = ZNMNumBase::create(ZNMNumBase::framePrefix(style), height, direction);
    number->setNumber(text);
    return number;
}

// The value is set before the number is returned, so its width can be read at once.
ZNMNumBase* ZNumberManager::createNumber(ENMNBType style, int64_t value, int32_t height, ENMNBDirection direction)
{
    ZNMNumBase* number = ZNMNumBase::create(ZNMNumBase::framePrefix(style), height, direction);
    number->setNumber(value);
    return number;
}

ZSpriteMoveLose* ZSpriteMoveLose::create(int64_t value, ZNMNumBase::ENMNBType style,
                                         ZNMNumBase::ENMNBDirection direction, int32_t height)
{
    auto* floating = engine::make<ZSpriteMoveLose>();
    floating->start(ZNumberManager::createNumber(style, value, height, direction));
    return floating;
}

ZSpriteMoveLose* ZSpriteMoveLose::create(std::string_view text, ZNMNumBase::ENMNBType style,
                                         ZNMNumBase::ENMNBDirection direction, int32_t height)
{
    auto* floating = engine::make<ZSpriteMoveLose>();
    floating->start(ZNumberManager::createNumber(style, text, height, direction));
    return floating;
}

void ZSpriteMoveLose::start(ZNMNumBase* number)
{
    number_ = number;
    addChild(number);
    // The number draws nothing itself, so the fade must be passed down to its digit sprites.
    number->setCascadeOpacity(true);
    // A height in this node's own coordinates, as the child is what moves: a window 640 high gives
    // 80.
    const float top = engine::Director::instance().winSize().height / 8;
    number->runAction(engine::Sequence::create({
        engine::Spawn::create(
            {engine::MoveTo::create(kRiseSeconds, {number->position().x, top}), engine::FadeOut::create(kRiseSeconds)}),
        engine::CallFunc::create({this, &ZSpriteMoveLose::finished}),
    }));
}

void ZSpriteMoveLose::finished()
{
    removeFromParent(true);
}
