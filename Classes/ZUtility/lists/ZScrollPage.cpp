/*
 * Lays rows out in a grid inside a container and scrolls by moving that container. touchState_
 * drives the input: 0 is a fresh press, 1 a press already shown on the row, 2 a scroll. A short
 * tap is clicked some frames later by update, a longer one at its release, and a scroll goes on in
 * deaccelerateScrolling until revisePos brings it back into range. Rows come in through
 * addItemList, which also drops a pending press or click and rebuilds the bar.
 */
#include "ZUtility/lists/ZScrollPage.h"

#include "ZUtility/ZUtility.h"
#include "ZUtility/lists/ZListScreens.h"
#include "engine/action/Action.h"
#include "engine/render/Renderer.h"
#include "engine/widget/Visibility.h"

#include <algorithm>
#include <cmath>

ZScrollPage* ZScrollPage::create(EZSPType type, engine::Size viewSize, engine::Size itemSize)
{
    auto* page = engine::make<ZScrollPage>();
    page->type_ = type;
    page->itemSize_ = itemSize;
    page->setContentSize(viewSize);
    page->content_ = viewSize;
    page->container_ = engine::make<engine::Node>();
    page->container_->setContentSize(viewSize);
    page->addChild(page->container_);
    page->scheduleUpdate();
    return page;
}

void ZScrollPage::onEnter()
{
    // Before the rows enter, so that their buttons, registered later at the same priority, are asked first.
    registerTouch(kTouchPriority, true);
    Node::onEnter();
}

void ZScrollPage::onExit()
{
    unregisterTouch();
    Node::onExit();
}

float ZScrollPage::offset() const
{
    // The offset grows toward later rows in both directions: a vertical container moves up, a
    // horizontal one left, so x = -120 is an offset of 120.
    return vertical() ? container_->position().y : -container_->position().x;
}

engine::Point ZScrollPage::positionFor(float offset) const
{
    return vertical() ? engine::Point(0, offset) : engine::Point(-offset, 0);
}

void ZScrollPage::setOffset(float offset)
{
    container_->setPosition(positionFor(offset));
}

std::vector<ZScrollItem*> ZScrollPage::rows() const
{
    std::vector<ZScrollItem*> rows;
    for (const auto& child : container_->children())
        if (auto* row = dynamic_cast<ZScrollItem*>(child.get()))
            rows.push_back(row);
    return rows;
}

// --- Layout

void ZScrollPage::addItemList(std::span<ZScrollItem* const> rows)
{
    // The old rows go now; a row pressed or counting down to its click must not be called after that.
    pressedItem_.reset();
    tapCountdown_ = 0;

    container_->removeAllChildren();
    container_->setPosition(0, 0);
    // Both lengths start from the view again and the layout replaces the one along the scroll
    // direction, which drops what setMaxHight had added.
    content_ = contentSize();
    if (vertical())
        layoutGridLines(rows);
    else
        layoutColumns(rows);
    rebuildScrollBar();
}

void ZScrollPage::layoutGridLines(std::span<ZScrollItem* const> rows)
{
    const engine::Size view = contentSize();
    const auto [itemW, itemH] = itemSize_;
    // The cursor starts one item before the first place because it advances before a row is set.
    // In a view of 300 x 200 with items of 100 x 50 it starts at (-200, 75), and rows land at x =
    // -100, 0 and 100; a fourth would end at 250, past the edge at 150, and opens a line at y =
    // 25.
    cursor_ = {(-itemW - view.width) / 2, (view.height - itemH) / 2};
    int lines = 1;
    for (ZScrollItem* row : rows) {
        if (cursor_.x + itemW / 2 + itemW > view.width / 2) {
            cursor_.x = -view.width / 2 - itemW / 2;
            cursor_.y -= itemH;
            ++lines;
        }
        cursor_.x += itemW;
        row->setPosition(cursor_);
        row->homePosition = cursor_;
        container_->addChild(row);
    }
    // Seven rows at three to a line make 3 lines; an empty list still counts as one.
    content_.height = static_cast<float>(lines) * itemH;
}

// A horizontal page fills columns from the top and grows to the right.
void ZScrollPage::layoutColumns(std::span<ZScrollItem* const> rows)
{
    const engine::Size view = contentSize();
    const auto [itemW, itemH] = itemSize_;
    const float top = (view.height + itemH) / 2;
    // Items of 100 x 50 in a view of 300 x 200 start from (-100, 125): rows land at y = 75, 25,
    // -25 and -75, and the fifth begins a column at x = 0.
    cursor_ = {(itemW - view.width) / 2, top};
    int columns = 1;
    for (ZScrollItem* row : rows) {
        if (cursor_.y - itemH / 2 - itemH < -view.height / 2) {
            cursor_.x += itemW;
            cursor_.y = top;
            ++columns;
        }
        cursor_.y -= itemH;
        row->setPosition(cursor_);
        row->homePosition = cursor_;
        container_->addChild(row);
    }
    content_.width = static_cast<float>(columns) * itemW;
}

void ZScrollPage::rebuildScrollBar()
{
    if (scrollBar_) {
        scrollBar_->removeFromParent();
        scrollBar_.reset();
    }
    if (contentLength() <= viewLength())
        return;
    const engine::Size view = contentSize();
    if (vertical())
        scrollBar_ =
            ZWinScrollBar::create(BarType::Vertical, {view.width / 2 - 5, 0}, {10, view.height}, view, content_);
    else
        scrollBar_ =
            ZWinScrollBar::create(BarType::Horizontal, {0, 5 - view.height / 2}, {view.width, 10}, view, content_);
    scrollBar_->setVisible(false);
    addChild(scrollBar_);
}

void ZScrollPage::setPosPercent(float fraction)
{
    setOffset(scrollRange() > 0 ? scrollRange() * fraction : 0);
}

float ZScrollPage::getPosPercent() const
{
    if (scrollRange() <= 0)
        return 0;
    return std::clamp(offset() / scrollRange(), 0.0f, 1.0f);
}

void ZScrollPage::setMaxHight(float height)
{
    (vertical() ? content_.height : content_.width) += height;
}

ZScrollItem* ZScrollPage::getScrollItem(engine::Point point) const
{
    const engine::Point inContainer = point - container_->position();
    for (const auto& child : container_->children()) {
        auto* row = dynamic_cast<ZScrollItem*>(child.get());
        if (row && engine::Rect::around(row->position(), itemSize_).containsStrictly(inContainer))
            return row;
    }
    return nullptr;
}

// --- Touches

bool ZScrollPage::onTouchBegan(engine::Touch& touch)
{
    // A tap still counting down refuses a new touch, which would otherwise replace the row about
    // to be clicked.
    if (effectRunning_ || tapCountdown_ != 0 || !engine::isShownWithParents(*this))
        return false;
    const engine::Point point = convertToNodeSpace(touch.location);
    const engine::Size view = contentSize();
    if (std::abs(point.x) >= view.width / 2 || std::abs(point.y) >= view.height / 2)
        return false;
    releasePressedItem(false);
    pressedItem_ = getScrollItem(point);
    touchState_ = 0;
    pressTime_ = previousMoveTime_ = lastMoveTime_ = ZUtility::getCurTime();
    previousLocation_ = currentLocation_ = touch.locationInView;
    currentTouch_ = touch;
    return true;
}

void ZScrollPage::onTouchMoved(engine::Touch& touch)
{
    // Returning here leaves touchState_ as it was, so a release still taps the row while the guide
    // forbids scrolling.
    if (!ZListScreens::guideAllowsScrolling())
        return;
    previousMoveTime_ = lastMoveTime_;
    lastMoveTime_ = ZUtility::getCurTime();
    previousLocation_ = currentLocation_;
    currentLocation_ = touch.locationInView;
    currentTouch_ = touch;

    if (touchState_ == 0 || touchState_ == 1) {
        const float travel = along(currentLocation_) - along(touch.startInView);
        if (travel > kDragThreshold || travel < -kDragThreshold) {
            // The content catches up with the whole travel since the press; the step below adds this move again.
            setOffset(offset() - travel);
            touchState_ = 2;
            releasePressedItem(false);
        }
    }
    if (touchState_ == 2) {
        const float delta = along(currentLocation_) - along(previousLocation_);
        if (delta != 0)
            setOffset(offset() - delta);
    }
    showScrollPosition();
}

void ZScrollPage::showScrollPosition()
{
    if (!scrollBar_)
        return;
    scrollBar_->setVisible(true);
    const float percent = offset() * 100 / scrollRange();
    // The bar follows while at least 50 points of content remain in view: a view of 200 over
    // content of 500 accepts offsets from -150 to 450.
    if (offset() >= 50 - viewLength() && offset() <= contentLength() - 50) {
        scrollFraction_ = percent / 100;
        scrollBar_->setPosPercent(scrollFraction_);
    }
}

void ZScrollPage::onTouchEnded(engine::Touch& touch)
{
    switch (touchState_) {
    case 0:
        if (const engine::Ref<ZScrollItem> row = pressedItem_.get()) {
            // The row shows its press now and update clicks it after kTapFrames frames, so that
            // even a quick tap can be seen.
            tapCountdown_ = 1;
            row->OnClickBefore(touch);
        }
        break;
    case 1:
        releasePressedItem(true);
        tapCountdown_ = 0;
        break;
    case 2: {
        const int64_t elapsed = lastMoveTime_ - previousMoveTime_;
        const float dt = elapsed == 0 ? 1 : static_cast<float>(elapsed);
        // The sign is that of the offset: a finger going from 100 to 76 in 16 ms gives 24 * 10 /
        // 16 = 15 per frame.
        const float speed =
            std::clamp((along(previousLocation_) - along(currentLocation_)) * 10 / dt, -kMaxFlingSpeed, kMaxFlingSpeed);
        setFlingSpeed(speed);
        schedule(&ZScrollPage::deaccelerateScrolling);
        tapCountdown_ = 0;
        break;
    }
    default: break;
    }
    pressTime_ = 0;
    currentTouch_.reset();
}

void ZScrollPage::onTouchCancelled(engine::Touch&)
{
    if (scrollBar_)
        scrollBar_->setVisible(false);
    if (pressTime_ != 0) {
        pressTime_ = 0;
        tapCountdown_ = 0;
        currentTouch_.reset();
    }
}

void ZScrollPage::releasePressedItem(bool click)
{
    // The member is cleared before the row is called, so a handler that rebuilds the page finds no
    // pressed row; the local reference keeps the row alive through both calls.
    const engine::Ref<ZScrollItem> row = pressedItem_.get();
    pressedItem_.reset();
    if (!row)
        return;
    row->OnClickAfter();
    if (click)
        row->OnClick();
}

void ZScrollPage::update(float)
{
    // The count starts at 1 and is raised before the test, so with kTapFrames at 3 the click would
    // come on the third frame. It is cleared first, so the handler already finds no tap pending.
    if (tapCountdown_ != 0 && ++tapCountdown_ > kTapFrames) {
        tapCountdown_ = 0;
        releasePressedItem(true);
    }
    // The press shows after a delay, so a finger that scrolls at once does not darken a row; from
    // state 1 a scroll can still withdraw the press.
    if (touchState_ == 0 && pressTime_ != 0 && currentTouch_ && ZUtility::getCurTime() - pressTime_ > kPressShowMs)
        if (const engine::Ref<ZScrollItem> row = pressedItem_.get()) {
            touchState_ = 1;
            row->OnClickBefore(*currentTouch_);
        }
}

// Ends the fling and clicks the pressed row without waiting; a countdown still running then finds
// no row and clicks nothing.
void ZScrollPage::clickEffectScheduler(float)
{
    unschedule(&ZScrollPage::deaccelerateScrolling);
    velocity_ = {};
    releasePressedItem(true);
}

// --- Fling and snap

void ZScrollPage::deaccelerateScrolling(float)
{
    float speed = flingSpeed();
    if (std::abs(speed) <= 2) {
        revisePos();
        velocity_ = {};
        unschedule(&ZScrollPage::deaccelerateScrolling);
        return;
    }
    const bool outOfRange = offset() > scrollRange() || offset() < 0;
    // Inside the range 100 becomes 95, then 90.25; outside it halves to 50, then 25, so an
    // overshoot ends soon.
    speed *= outOfRange ? 0.5f : 0.95f;
    setFlingSpeed(speed);
    setOffset(offset() + speed);
    ZListScreens::rememberListFraction(getPosPercent());
}

void ZScrollPage::revisePos()
{
    auto snapTo = [this](float target) {
        // The callback runs after the move, so the bar is not hidden until the spring has ended.
        container_->runAction(
            engine::Sequence::create({engine::MoveTo::create(kSnapSeconds, positionFor(target)),
                                      engine::CallFunc::create({this, &ZScrollPage::revisePosCallBack})}));
    };
    if (offset() > scrollRange()) {
        // Content that leaves no range to scroll goes back to 0 instead of to a negative end.
        snapTo(scrollRange() > 0 ? scrollRange() : 0);
        ZListScreens::rememberListFraction(1);
    } else if (offset() < 0) {
        snapTo(0);
        ZListScreens::rememberListFraction(0);
    } else {
        hideBarAtEnd();
    }
}

void ZScrollPage::revisePosCallBack()
{
    hideBarAtEnd();
}

void ZScrollPage::hideBarAtEnd()
{
    if (!scrollBar_)
        return;
    scrollBar_->setVisible(false);
    if (scrollFraction_ >= 1)
        scrollBar_->setPosPercent(1);
    else if (scrollFraction_ <= 0)
        scrollBar_->setPosPercent(0);
}

// --- Drawing

void ZScrollPage::visit(engine::Renderer& renderer, const engine::Transform& parent)
{
    if (!isVisible())
        return;
    const engine::Point origin = (parent * nodeToParentTransform()).apply(engine::Point(0, 0));
    // The pop below must match this push, or nodes drawn after the page would be clipped to it.
    renderer.pushScissor(engine::Rect::around(origin, contentSize()));
    Node::visit(renderer, parent);
    renderer.popScissor();
}
