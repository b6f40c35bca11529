/*
 * Draws a scroll bar from two stretched pictures, a background and a thumb whose length shows how
 * much of the content fits the view. `create` stores the sizes and builds the nodes once; after
 * that `setPosPercent` only moves and squashes the thumb, so a list whose content changes needs a
 * new bar.
 */
#include "ZUtility/lists/ZWinScrollBar.h"

#include "ZUtility/caches/ZSpriteManager.h"
#include "engine/render/Sprite.h"

#include <optional>

namespace {

constexpr const char* kSheet = "pic/scrollUI.plist";

// A picture centred on `holder`'s origin and stretched to `size`.
void addStretched(engine::Node& holder, const char* frame, engine::Size size)
{
    // Without the picture the holder stays empty but keeps its size and place.
    engine::Sprite* picture = ZSpriteManager::instance()->spriteFromPlistFile(frame);
    if (!picture)
        return;
    const engine::Size own = picture->contentSize();
    // A picture without a size would make the scale a division by zero.
    if (own.width > 0 && own.height > 0) {
        picture->setScaleX(size.width / own.width);
        picture->setScaleY(size.height / own.height);
    }
    holder.addChild(picture);
}

}

ZWinScrollBar* ZWinScrollBar::create(BarType type, engine::Point position, engine::Size barSize, engine::Size viewSize,
                                     engine::Size contentSize)
{
    auto* bar = engine::make<ZWinScrollBar>();
    bar->type_ = type;
    bar->position_ = position;
    bar->barSize_ = barSize;
    bar->viewSize_ = viewSize;
    bar->contentSize_ = contentSize;
    // Building reads the fields set above, so it comes last.
    bar->build();
    return bar;
}

void ZWinScrollBar::build()
{
    // The sheet is loaded before the frames below are asked for by name.
    ZSpriteManager::instance()->addPlistFile(kSheet, false);
    const bool vertical = type_ == BarType::Vertical;

    background_ = engine::make<engine::Node>();
    background_->setContentSize(barSize_);
    background_->setPosition(position_);
    addChild(background_);
    addStretched(*background_, vertical ? "vscrollBg.png" : "hscrollBg.png", barSize_);

    thumbWidth_ = contentSize_.width > 0 ? viewSize_.width / contentSize_.width * barSize_.width : 0;
    // A view of 400 over content of 1000 gives a bar 400 long a thumb of 160. Empty content gives
    // 0 instead of a division by zero.
    thumbHeight_ = contentSize_.height > 0 ? viewSize_.height / contentSize_.height * barSize_.height : 0;

    thumb_ = engine::make<engine::Node>();
    const engine::Size thumbSize =
        vertical ? engine::Size(barSize_.width, thumbHeight_) : engine::Size(thumbWidth_, barSize_.height);
    thumb_->setContentSize(thumbSize);
    if (vertical)
        thumb_->setPosition(0, barSize_.height / 2 - thumbHeight_ / 2);
    else
        thumb_->setPosition(thumbWidth_ / 2 - barSize_.width / 2, 0);
    background_->addChild(thumb_);
    addStretched(*thumb_, vertical ? "vscrollBar.png" : "hscrollBar.png", thumbSize);

    const bool fits = vertical ? viewSize_.height >= contentSize_.height : viewSize_.width >= contentSize_.width;
    // The two parts are hidden, not the bar itself, so a later `setVisible(true)` on the bar still
    // shows nothing.
    if (fits) {
        background_->setVisible(false);
        thumb_->setVisible(false);
    }
}

void ZWinScrollBar::setPosPercent(float p)
{
    fraction_ = p;
    if (!thumb_)
        return;
    const bool vertical = type_ == BarType::Vertical;
    const float length = vertical ? barSize_.height : barSize_.width;
    const float thumb = thumbLength();
    const float travel = length - thumb;

    // Between the ends the thumb only moves; in the two overscroll bands it also squashes against its end.
    float along = 0;
    std::optional<float> squash;
    if (p > 0 && p < 1) {
        // With a bar of 400 and a thumb of 160 the travel is 240, so p = 0.25 gives 60 - 120 =
        // -60.
        along = travel * p - travel / 2;
    } else if (p >= 1 && p < 1.8f) {
        // The shift makes up for the squash, so the outer edge stays on the bar's end: p = 1.4
        // shrinks the thumb of 160 to 96 and centres it at 120 + 32 = 152, and 152 + 48 = 200.
        squash = 2 - p;
        along = travel / 2 + (p - 1) * thumb / 2;
    } else if (p > -0.8f && p <= 0) {
        squash = 1 + p;
        along = -travel / 2 + p * thumb / 2;
    } else {
        // Further out the thumb stays as it was, so its scale does not fall to zero or below.
        return;
    }
    // `along` runs from the left end to the right one; a vertical bar's 0 is at the top.
    if (vertical) {
        thumb_->setPositionY(-along);
        if (squash)
            thumb_->setScaleY(*squash);
    } else {
        thumb_->setPositionX(along);
        if (squash)
            thumb_->setScaleX(*squash);
    }
}
