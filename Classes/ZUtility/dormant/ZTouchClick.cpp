/*
 * Keeps three parallel lists, so that one index names a region's picture, its dark cover and its
 * callback. A touch picks a region in onTouchBegan(), the cover follows the finger in
 * onTouchMoved(), and onTouchEnded() calls back if the finger is still inside and has not slid.
 * touched_ carries the pressed region between these calls and is -1 when there is none.
 */
#include "ZUtility/dormant/ZTouchClick.h"

#include "ZUtility/ZUtility.h"
#include "engine/audio/Audio.h"
#include "engine/input/Touch.h"

#include <cmath>

ZTouchClick* ZTouchClick::create()
{
    return engine::make<ZTouchClick>();
}

void ZTouchClick::onEnter()
{
    registerTouch(kTouchPriority, false);
    Node::onEnter();
}

void ZTouchClick::onExit()
{
    unregisterTouch();
    Node::onExit();
}

void ZTouchClick::addClickItem(engine::Point place, engine::Size size, engine::Node* picture,
                               engine::Callback<engine::Node*> callback)
{
    // Nothing is stored for a null picture, which keeps the three lists the same length.
    if (!picture)
        return;
    picture->setPosition(place);
    const engine::Size own = picture->contentSize();
    if (own.width > 0 && own.height > 0) {
        picture->setScaleX(size.width / own.width);
        picture->setScaleY(size.height / own.height);
    }
    addChild(picture);
    // Made at the requested size, so unlike the picture it needs no scaling.
    engine::Sprite* shade =
        ZUtility::instance()->createSprite(0, 0, 0, 125, static_cast<int>(size.width), static_cast<int>(size.height));
    shade->setPosition(place);
    shade->setVisible(false);
    addChild(shade);
    pictures_.emplace_back(picture);
    highlights_.emplace_back(shade);
    callbacks_.push_back(std::move(callback));
}

void ZTouchClick::clickIndexItem(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= callbacks_.size())
        return;
    // Called through a copy, because a callback that adds regions can make the list reallocate
    // under the running one.
    const auto callback = callbacks_[static_cast<size_t>(index)];
    callback(pictures_[static_cast<size_t>(index)]);
}

engine::Rect ZTouchClick::getItemRect(const engine::Node* node) const
{
    return engine::Rect::around(node->position(), node->contentSize());
}

bool ZTouchClick::inTouched(const engine::Touch& touch) const
{
    return touched_ >= 0 &&
           getItemRect(pictures_[static_cast<size_t>(touched_)]).contains(convertToNodeSpace(touch.location));
}

bool ZTouchClick::onTouchBegan(engine::Touch& touch)
{
    if (!isVisible())
        return false;
    touched_ = -1;
    moved_ = false;
    const engine::Point point = convertToNodeSpace(touch.location);
    // The search does not stop at the first hit: where regions 0 and 2 overlap, 2 wins, the one
    // added later.
    for (size_t i = 0; i < pictures_.size(); ++i)
        if (getItemRect(pictures_[i]).contains(point))
            touched_ = static_cast<int>(i);
    if (touched_ >= 0)
        highlights_[static_cast<size_t>(touched_)]->setVisible(true);
    return true;
}

void ZTouchClick::onTouchMoved(engine::Touch& touch)
{
    if (touched_ < 0)
        return;
    const bool inside = inTouched(touch);
    highlights_[static_cast<size_t>(touched_)]->setVisible(inside);
    // Measures one step, not the whole way: 100 to 111 counts as a slide, 100 to 108 to 116 does
    // not. Once set, the flag holds until the next touch begins.
    if (inside && std::abs(touch.location.x - touch.previous.x) > kSlide)
        moved_ = true;
}

void ZTouchClick::onTouchEnded(engine::Touch& touch)
{
    if (touched_ < 0)
        return;
    // Cleared before anything else, so that no way out of this method leaves a region pressed.
    const int index = std::exchange(touched_, -1);
    const bool inside = getItemRect(pictures_[static_cast<size_t>(index)]).contains(convertToNodeSpace(touch.location));
    highlights_[static_cast<size_t>(index)]->setVisible(false);
    if (!inside || moved_)
        return;
    if (ZUtility::instance()->soundOn)
        engine::audio::playEffect("music/click_button.mp3");
    clickIndexItem(index);
}
