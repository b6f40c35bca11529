/*
 * Counts seconds on a one-second schedule and writes them on a label. setTimer() rebuilds the
 * pictures, then either stops at full stamina or stores the value and direction that timerUpdate()
 * steps through. stopped_ remembers that the tick was taken off the schedule, so that a later
 * setTimer() knows to put it back.
 */
#include "ZUtility/dormant/ZTimer.h"

#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/caches/ZUIPositionManager.h"
#include "ZUtility/dormant/ZDormantScreens.h"
#include "ZUtility/ui/ZCountdown.h"
#include "ZUtility/ui/ZPlace.h"
#include "engine/render/Sprite.h"

namespace {

constexpr float kFontSize = 15;

}

ZTimer* ZTimer::create()
{
    auto* timer = engine::make<ZTimer>();
    timer->init();
    return timer;
}

bool ZTimer::init()
{
    schedule(&ZTimer::timerUpdate, 1);
    return true;
}

void ZTimer::build()
{
    // setTimer() comes here on each call; without this the old clock and label would stay under
    // the new ones.
    removeAllChildren();
    auto* layout = ZUIPositionManager::instance();
    ZSpriteManager::instance()->addPlistFile("pic/heroUI.plist", false);
    clock_ = ZSpriteManager::instance()->spriteFromPlistFile("timer.png");
    if (clock_) {
        const engine::Size size = layout->getSize(kClockElement);
        const engine::Size own = clock_->contentSize();
        if (own.width > 0 && own.height > 0 && size.width > 0 && size.height > 0) {
            clock_->setScaleX(size.width / own.width);
            clock_->setScaleY(size.height / own.height);
        }
        clock_->setPosition(layout->getLocalPoint(kClockElement));
        addChild(clock_);
    }
    label_ = engine::Label::create("", ui::kFont, kFontSize);
    label_->enableShadow(ui::kShadowOffset);
    label_->setPosition(layout->getLocalPoint(kTextElement));
    addChild(label_);
}

void ZTimer::setTimer(int direction, int seconds)
{
    const ZPlayer& player = *ZPlayerManager::instance()->player;
    // Must come before the stamina test, since both outcomes write to label_.
    build();
    if (player.stamina >= player.maxStamina) {
        stopped_ = true;
        unschedule(&ZTimer::timerUpdate);
        label_->setString(fmt::format("{}:{}", "00", "00"));
        ZDormantScreens::showInfoBarStamina(fmt::format("{}/{}", player.stamina, player.maxStamina));
        return;
    }
    // init() has already scheduled the tick, so it is scheduled again only after a stop.
    if (stopped_) {
        stopped_ = false;
        schedule(&ZTimer::timerUpdate, 1);
    }
    direction_ = direction;
    seconds_ = seconds;
    showTime();
}

void ZTimer::showTime()
{
    // The tick runs from init() on, but the label exists only after the first setTimer().
    if (label_)
        label_->setString(ui::minutesSeconds(seconds_));
}

void ZTimer::timerUpdate(float)
{
    // Tested before the step: a countdown from 3 shows 2, then 1, and stands there with the tick
    // still scheduled.
    if (stopped_ || seconds_ == 1)
        return;
    seconds_ += direction_ == Up ? 1 : -1;
    showTime();
}
