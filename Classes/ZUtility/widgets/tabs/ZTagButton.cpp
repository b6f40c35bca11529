/*
 * Builds a tab whose selection lives only in its tint: setIsSelect colours both pictures, and
 * isSelect reads the background's red channel back, so there is no flag to keep in step. A touch
 * inside the rectangle first turns an unselected tab white and then calls the callback. Touches
 * reach it between onEnter and onExit; it never turns itself grey again, which is left to its
 * owner.
 */
#include "ZUtility/widgets/tabs/ZTagButton.h"

#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"

ZTagButton* ZTagButton::create(engine::Point position, engine::Size size, engine::Sprite* background,
                               engine::Node* overlay, ZSenderCallback callback)
{
    auto* tab = engine::make<ZTagButton>();
    tab->setPosition(position);
    tab->setContentSize(size);
    tab->callback_ = std::move(callback);
    // Both factors stay 1 without a background or when one of its sides is zero, which would
    // otherwise be a divisor. A 200 by 60 tab over a 100 by 30 background gives 2 and 2.
    float factorX = 1;
    float factorY = 1;
    if (background) {
        const engine::Size own = background->contentSize();
        if (own.width > 0 && own.height > 0) {
            factorX = size.width / own.width;
            factorY = size.height / own.height;
        }
        background->setScaleX(factorX);
        background->setScaleY(factorY);
        tab->background_ = background;
        tab->addChild(background);
    }
    if (overlay) {
        overlay->setScaleX(factorX);
        overlay->setScaleY(factorY);
        tab->overlay_ = overlay;
        tab->addChild(overlay);
    }
    tab->setIsSelect(false);
    return tab;
}

void ZTagButton::setIsSelect(bool selected)
{
    const engine::Color colour = selected ? engine::kWhite : kPressedGrey;
    if (background_)
        background_->setColor(colour);
    if (overlay_)
        overlay_->setColor(colour);
}

bool ZTagButton::isSelect() const
{
    return background_ && background_->color().r == 255;
}

bool ZTagButton::onTouchBegan(engine::Touch& touch)
{
    if (!engine::Rect::around({}, contentSize()).containsStrictly(convertToNodeSpace(touch.location)))
        return false;
    if (!isSelect()) {
        setIsSelect(true);
        if (callback_)
            callback_(this);
    }
    return true;
}

void ZTagButton::onEnter()
{
    Node::onEnter();
    registerTouch(ui::kScreenPriority, true);
}

void ZTagButton::onExit()
{
    unregisterTouch();
    Node::onExit();
}
