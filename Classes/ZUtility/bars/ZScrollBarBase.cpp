/*
 * Builds a bar from layered sprites and moves its fill. `build` has to run first, since it makes
 * the fill that `showPercent` sets or animates; without a fill, `showPercent` returns and `done`
 * is not called. `percentValue` turns a fraction into a percentage and hands it on to
 * `showPercent`.
 */
#include "ZUtility/bars/ZScrollBarBase.h"

#include "ZUtility/caches/ZSpriteManager.h"
#include "engine/action/Action.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace {

float clampedFraction(float fraction)
{
    return std::clamp(fraction, 0.0f, 1.0f);
}

}

void ZScrollBarBase::build(const ZScrollBarLook& look, engine::Size size)
{
    auto* sprites = ZSpriteManager::instance();
    // The sheet goes in first because the sprite lookups below find only frames already cached.
    sprites->addPlistFile(look.sheet, false);
    setContentSize(size);

    engine::Sprite* background = sprites->spriteFromPlistFile(look.background);
    if (background)
        addChild(background, 0);
    if (engine::Sprite* picture = sprites->spriteFromPlistFile(look.fill)) {
        using Kind = engine::ProgressBar::Kind;
        fill_ = engine::ProgressBar::create(picture, look.vertical ? Kind::Vertical : Kind::Horizontal);
        fill_->setPositionY(look.fillRaise);
        addChild(fill_, 1);
    }
    engine::Sprite* frame = look.frame.empty() ? nullptr : sprites->spriteFromPlistFile(look.frame);
    if (frame)
        addChild(frame, 2);

    // The scale acts on the child pictures: a frame 200 wide on a bar made 100 wide gives 0.5. A
    // zero-sized reference would divide by zero, so the scale then stays untouched.
    const engine::Node* reference = frame ? frame : background;
    if (reference && reference->contentSize().width > 0 && reference->contentSize().height > 0) {
        setScaleX(size.width / reference->contentSize().width);
        setScaleY(size.height / reference->contentSize().height);
    }
}

void ZScrollBarBase::showPercent(float percent, bool animate, engine::Callback<engine::Node*> done)
{
    if (!fill_)
        return;
    // This path drops `done` without calling it.
    if (!animate) {
        fill_->setPercentage(percent);
        return;
    }
    fill_->stopAllActions();
    auto* run = engine::ProgressFromTo::create(kAnimationSeconds, fill_->percentage(), percent);
    if (done)
        fill_->runAction(engine::Sequence::create({run, engine::CallFuncN::create(std::move(done))}));
    else
        fill_->runAction(run);
}

void ZPlainScrollBar::percentValue(float fraction, bool animate, engine::Callback<engine::Node*> done)
{
    showPercent(clampedFraction(fraction) * 100, animate, std::move(done));
}
