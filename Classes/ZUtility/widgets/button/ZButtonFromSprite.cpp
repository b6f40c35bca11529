/*
 * Shows one of three pictures to reflect the button's state and runs the callback when a touch
 * ends inside. `setIsCanClick` chooses between the normal and disabled pictures, while
 * `showPressed` switches between normal and pressed during a touch. The overlay is left alone by
 * both. Touches reach the button between `onEnter` and `onExit`.
 */
#include "ZUtility/widgets/button/ZButtonFromSprite.h"

#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/widget/Visibility.h"

namespace {

void show(engine::Sprite* sprite, bool shown)
{
    if (sprite)
        sprite->setVisible(shown);
}

void place(engine::Node& button, engine::Sprite* sprite, engine::Point point)
{
    if (!sprite)
        return;
    sprite->setPosition(point);
    button.addChild(sprite);
}

}

ZButtonFromSprite* ZButtonFromSprite::create(engine::Point position, engine::Size size, engine::Sprite* normal,
                                             engine::Point normalPoint, engine::Sprite* pressed,
                                             engine::Point pressedPoint, engine::Sprite* disabled,
                                             engine::Point disabledPoint, engine::Sprite* overlay,
                                             engine::Point overlayPoint, ZSenderCallback callback)
{
    auto* button = engine::make<ZButtonFromSprite>();
    button->setPosition(position);
    button->setContentSize(size);
    button->callback_ = std::move(callback);
    if (normal) {
        const engine::Size own = normal->contentSize();
        if (own.width > 0 && own.height > 0) {
            // The node is scaled, not the picture, so the other pictures and the overlay scale
            // along. A normal picture 50 wide with a `size` of 100 wide gives a factor of 2.
            button->setScaleX(size.width / own.width);
            button->setScaleY(size.height / own.height);
        }
    }
    button->normal_ = normal;
    button->pressed_ = pressed;
    button->disabled_ = disabled;
    button->overlay_ = overlay;
    place(*button, normal, normalPoint);
    place(*button, pressed, pressedPoint);
    place(*button, disabled, disabledPoint);
    // Placed last, after the three state pictures it has to cover.
    place(*button, overlay, overlayPoint);
    show(pressed, false);
    show(disabled, false);
    return button;
}

void ZButtonFromSprite::setIsCanClick(bool enabled)
{
    enabled_ = enabled;
    show(normal_, enabled);
    // Hidden in both cases, so a change of state in the middle of a press leaves no pressed
    // picture behind.
    show(pressed_, false);
    show(disabled_, !enabled);
}

bool ZButtonFromSprite::onTouchBegan(engine::Touch& touch)
{
    if (!engine::isShownWithParents(*this) || !enabled_ || !isInside(touch.location))
        return false;
    showPressed(true);
    return true;
}

void ZButtonFromSprite::onTouchMoved(engine::Touch& touch)
{
    // During a press the normal picture is hidden, so this holds just after the finger slid off
    // and came back; moves inside a pressed button change nothing.
    if (!isInside(touch.location))
        showPressed(false);
    else if (normal_ && normal_->isVisible())
        showPressed(true);
}

void ZButtonFromSprite::onTouchEnded(engine::Touch& touch)
{
    if (isInside(touch.location) && callback_)
        callback_(this);
    showPressed(false);
}

void ZButtonFromSprite::onTouchCancelled(engine::Touch&)
{
    // A cancelled touch restores the normal look without running the callback.
    showPressed(false);
}

void ZButtonFromSprite::onEnter()
{
    Node::onEnter();
    // The priority is fixed here, as `create` takes none.
    registerTouch(ui::kScreenPriority, true);
}

void ZButtonFromSprite::onExit()
{
    unregisterTouch();
    Node::onExit();
}

bool ZButtonFromSprite::isInside(engine::Point world) const
{
    // `contentSize` is measured in the node's scaled points: with a `size` of 100 wide and a
    // factor of 2, the area spans 200 of the parent's points. Touches exactly on the edge are
    // outside.
    return engine::Rect::around({}, contentSize()).containsStrictly(convertToNodeSpace(world));
}

void ZButtonFromSprite::showPressed(bool pressed)
{
    // Both pictures may be null, which `show` ignores; without a pressed picture the normal one
    // simply disappears while pressed.
    show(normal_, !pressed);
    show(pressed_, pressed);
}
