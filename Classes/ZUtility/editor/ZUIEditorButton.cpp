/*
 * Stacks up to three stretched pictures on one node and changes the button's look by choosing
 * which of them is visible. initButton() makes them, setIsCanClick() switches between normal and
 * disabled, and the touch handlers switch between normal and pressed. A release inside the hit
 * area runs the callback.
 */
#include "ZUtility/editor/ZUIEditorButton.h"

#include "engine/input/Touch.h"
#include "engine/widget/Visibility.h"

namespace {

engine::Ref<engine::Sprite> stretched(const std::string& frame, engine::Size size)
{
    // An empty name means the record has no picture for that state; setShown() accepts the null.
    if (frame.empty())
        return nullptr;
    engine::Sprite* picture = engine::Sprite::createWithFrameName(frame);
    // A 60 x 40 frame in a 120 x 40 record is scaled by 2 and 1. The size test avoids dividing by
    // zero.
    if (picture && picture->contentSize().width > 0 && picture->contentSize().height > 0) {
        picture->setScaleX(size.width / picture->contentSize().width);
        picture->setScaleY(size.height / picture->contentSize().height);
    }
    return picture;
}

void setShown(engine::Sprite* picture, bool shown)
{
    if (picture)
        picture->setVisible(shown);
}

}

ZUIEditorButton* ZUIEditorButton::create()
{
    return engine::make<ZUIEditorButton>();
}

void ZUIEditorButton::initButton(const ZUIEditorControl::SZUIECInfo& info)
{
    normal_ = stretched(info.picture, info.size);
    pressed_ = stretched(info.pressedPicture, info.size);
    disabled_ = stretched(info.disabledPicture, info.size);
    for (engine::Sprite* picture : {normal_.get(), pressed_.get(), disabled_.get()})
        if (picture)
            addChild(picture);
    setShown(pressed_, false);
    setShown(disabled_, false);
}

void ZUIEditorButton::onEnter()
{
    registerTouch(kTouchPriority, true);
    Node::onEnter();
}

void ZUIEditorButton::onExit()
{
    unregisterTouch();
    Node::onExit();
}

void ZUIEditorButton::show(bool normal, bool pressed, bool disabled)
{
    setShown(normal_, normal);
    setShown(pressed_, pressed);
    setShown(disabled_, disabled);
}

bool ZUIEditorButton::contains(const engine::Touch& touch) const
{
    // A content size of 100 x 40 spans -50 to 50 and -20 to 20 around the origin. initButton()
    // does not set that size; the maker of the button must, as ZUIEditorControl::makeElement()
    // does.
    return engine::Rect::around({0, 0}, contentSize()).containsStrictly(convertToNodeSpace(touch.location));
}

void ZUIEditorButton::setIsCanClick(bool enabled)
{
    enabled_ = enabled;
    show(enabled, false, !enabled);
}

bool ZUIEditorButton::onTouchBegan(engine::Touch& touch)
{
    if (!enabled_ || !engine::isShownWithParents(*this) || !contains(touch))
        return false;
    show(false, true, false);
    return true;
}

void ZUIEditorButton::onTouchMoved(engine::Touch& touch)
{
    // Sliding out brings the normal picture back and sliding in again presses the button, so the
    // picture tells whether a release would click.
    const bool inside = contains(touch);
    show(!inside, inside, false);
}

void ZUIEditorButton::onTouchEnded(engine::Touch& touch)
{
    if (contains(touch) && callback_)
        callback_();
    show(true, false, false);
}

void ZUIEditorButton::onTouchCancelled(engine::Touch&)
{
    // Restores the picture as a release does, but without the callback.
    show(true, false, false);
}
