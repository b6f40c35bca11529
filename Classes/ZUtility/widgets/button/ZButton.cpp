/*
 * Builds the button, follows a touch from press to release and picks the click sound.
 * `onTouchBegan` decides whether the touch is claimed; after that, moves change just the tint, and
 * a release inside the button runs the callback. `tint` colours background and overlay together
 * and serves both the pressed and the disabled look. Touch registration follows the node's
 * entering and leaving of the scene.
 */
#include "ZUtility/widgets/button/ZButton.h"

#include "ZUtility/ZUtility.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/Visibility.h"

ZButton* ZButton::create(engine::Point position, engine::Size size, engine::Sprite* background, engine::Node* overlay,
                         ZSenderCallback callback, int priority)
{
    auto* button = engine::make<ZButton>();
    button->setPosition(position);
    button->setContentSize(size);
    button->callback_ = std::move(callback);
    button->priority_ = priority;
    float factor = 1;
    if (background) {
        const engine::Size own = background->contentSize();
        if (own.width > 0 && own.height > 0) {
            // The horizontal factor is kept for the overlay: a 100 x 50 picture stretched to 200 x
            // 50 gives 2, and the overlay is then doubled in both directions.
            factor = size.width / own.width;
            background->setScaleX(factor);
            background->setScaleY(size.height / own.height);
        }
        background->setPosition(0, 0);
        button->background_ = background;
        button->addChild(background);
    }
    if (overlay) {
        overlay->setScale(factor);
        button->overlay_ = overlay;
        button->addChild(overlay);
    }
    return button;
}

ZButton* ZButton::create(engine::Point position, engine::Size size, engine::Sprite* background, std::string_view text,
                         engine::Point textPosition, float fontSize, ZSenderCallback callback, int priority)
{
    engine::Label* label = nullptr;
    // An empty text leaves `label` null, and the other `create` then skips the overlay.
    if (!text.empty()) {
        label = engine::Label::create(text, ui::kFont, fontSize);
        label->setPosition(textPosition);
    }
    return create(position, size, background, label, std::move(callback), priority);
}

void ZButton::setIsCanClick(bool enabled)
{
    enabled_ = enabled;
    tint(enabled ? engine::kWhite : kPressedGrey);
}

const char* ZButton::clickSound() const
{
    const ZUtility* utility = ZUtility::instance();
    if (!utility->soundOn)
        return nullptr;
    // Tested before the fields below, so a battle button ignores `normalClickSound` and
    // `clickSoundKind`. It needs both switches on, since the general one was checked above.
    if (battleClick)
        return utility->battleSoundOn ? ZClickSound::kButton : nullptr;
    if (!normalClickSound)
        return ZClickSound::kRefused;
    switch (clickSoundKind) {
    case 0: return ZClickSound::kButton;
    case 1: return ZClickSound::kBack;
    default: return nullptr;
    }
}

bool ZButton::onTouchBegan(engine::Touch& touch)
{
    // Returning false leaves the touch unclaimed, so a hidden or disabled button does not block
    // what lies under it.
    if (!engine::isShownWithParents(*this) || !enabled_ || !isInside(touch.location))
        return false;
    // `play` asks the effect switch again; the battle switch is already in `clickSound`.
    ZClickSound::play(clickSound());
    tint(kPressedGrey);
    return true;
}

void ZButton::onTouchMoved(engine::Touch& touch)
{
    // Sliding off shows the normal colour as a sign that letting go there does nothing; sliding
    // back greys the button again, provided it has a visible background.
    if (!isInside(touch.location))
        tint(engine::kWhite);
    else if (background_ && background_->isVisible())
        tint(kPressedGrey);
}

void ZButton::onTouchEnded(engine::Touch& touch)
{
    tint(engine::kWhite);
    // The callback comes last: it may remove the button's screen, and the dispatcher holds the button until then.
    if (isInside(touch.location) && callback_)
        callback_(this);
}

void ZButton::onTouchCancelled(engine::Touch&)
{
    tint(engine::kWhite);
}

void ZButton::onEnter()
{
    Node::onEnter();
    // Registered as swallowing, at the priority given to `create`; `onExit` undoes this before the
    // node leaves.
    registerTouch(priority_, true);
}

void ZButton::onExit()
{
    unregisterTouch();
    Node::onExit();
}

bool ZButton::isInside(engine::Point world) const
{
    // The rectangle is centred on the node's own origin, and a touch exactly on its edge counts as
    // outside.
    return engine::Rect::around({}, contentSize()).containsStrictly(convertToNodeSpace(world));
}

void ZButton::tint(engine::Color colour)
{
    if (background_)
        background_->setColor(colour);
    if (overlay_)
        overlay_->setColor(colour);
}
