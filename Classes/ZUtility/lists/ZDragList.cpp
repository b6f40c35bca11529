/*
 * Turns a touch into a tap, a scroll or a drag through touchState_. onTouchBegan sets Pressed; a
 * move, or update once the finger has rested long enough, turns that into Scrolling or Dragging,
 * and the release acts on the state reached. Scrolling goes on after the release in flingStep,
 * which hands over to the container's spring. The cards may be replaced in the middle of a press,
 * so the pressed card is held weakly and gets a strong reference just while it is used.
 */
#include "ZUtility/lists/ZDragList.h"

#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/lists/ZListScreens.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kBackground = "pic/heroListShow.plist,hlsDragCBg .png";
constexpr const char* kArrow = "pic/heroListShow.plist,hlsDragCArrow.png";

void scaleTo(engine::Node& node, engine::Size size)
{
    // A picture without a size keeps its scale, which avoids a division by zero.
    const engine::Size own = node.contentSize();
    if (own.width > 0 && own.height > 0) {
        node.setScaleX(size.width / own.width);
        node.setScaleY(size.height / own.height);
    }
}

engine::Sprite* arrow(engine::Point place, engine::Size size, float rotation)
{
    engine::Sprite* picture = ZSpriteManager::instance()->parseSpriteFormPlistFile(kArrow);
    if (picture) {
        picture->setPosition(place);
        picture->setRotation(rotation);
        scaleTo(*picture, size);
    }
    return picture;
}

}

ZDragList* ZDragList::createDragList(engine::Point listPlace, engine::Size listSize, engine::Point leftArrowPlace,
                                     engine::Size leftArrowSize, engine::Point rightArrowPlace,
                                     engine::Size rightArrowSize, engine::Point containerPlace,
                                     engine::Size containerSize, engine::Callback<engine::Node*> drop)
{
    auto* list = engine::make<ZDragList>();
    list->setPosition(listPlace);
    list->setContentSize(listSize);
    list->drop_ = std::move(drop);
    list->containerPlace_ = containerPlace;
    if (engine::Sprite* background = ZSpriteManager::instance()->parseSpriteFormPlistFile(kBackground)) {
        scaleTo(*background, listSize);
        list->addChild(background);
    }
    list->container_ = ZDragContainer::createDragContainer(containerPlace, containerSize);
    list->addChild(list->container_);
    list->leftArrow_ = arrow(leftArrowPlace, leftArrowSize, 180);
    if (list->leftArrow_)
        list->addChild(list->leftArrow_, 0);
    list->rightArrow_ = arrow(rightArrowPlace, rightArrowSize, 0);
    if (list->rightArrow_)
        list->addChild(list->rightArrow_);
    list->scheduleUpdate();
    return list;
}

void ZDragList::onEnter()
{
    registerTouch(kTouchPriority, true);
    Node::onEnter();
}

void ZDragList::onExit()
{
    unregisterTouch();
    Node::onExit();
}

void ZDragList::resetItemList(std::span<ZDragItem* const> cards)
{
    // The old cards go now; the pick-up must not reach one of them.
    pressedItem_.reset();

    container_->setPosition(containerPlace_);
    container_->resetItemList(cards);
    if (scrollBar_) {
        scrollBar_->removeFromParent();
        scrollBar_.reset();
    }
    // The content has just gone back to 0, so this test means that the cards are wider than the
    // window; otherwise the list has no bar.
    if (!container_->rightIsHaveSpace())
        return;
    const engine::Size size = contentSize();
    const float half = size.height / 2;
    // A list 84 high has half = 42, which gives y = 7 - 42 = -35 and a thickness of 6.
    scrollBar_ = ZWinScrollBar::create(BarType::Horizontal, {0, half / 6 - half}, {size.width, half / 7}, size,
                                       container_->getMaxSize());
    scrollBar_->setVisible(false);
    addChild(scrollBar_);
}

// --- Touches

bool ZDragList::onTouchBegan(engine::Touch& touch)
{
    const engine::Point point = convertToNodeSpace(touch.location);
    const engine::Rect window = engine::Rect::around(container_->position(), container_->contentSize());
    if (!window.containsStrictly(point))
        return false;
    // A spring left running would move the content under the finger, so it stops before the card
    // is looked up.
    container_->itemPosReviseEnd();
    pressedItem_ = container_->getItem(touch);
    pressTime_ = previousMoveTime_ = lastMoveTime_ = ZUtility::getCurTime();
    previousPoint_ = currentPoint_ = point;
    touchState_ = Pressed;
    unschedule(&ZDragList::flingStep);
    if (scrollBar_)
        scrollBar_->setVisible(true);
    return true;
}

// The state changes even when the card gives no picture; the drag then shows nothing, and its
// release calls no drop.
void ZDragList::pickUp(ZDragItem& card, engine::Point at)
{
    touchState_ = Dragging;
    if (dragPicture_)
        dragPicture_->removeFromParent();
    dragPicture_ = card.getDragSprie();
    if (!dragPicture_)
        return;
    dragPicture_->setScale(kDragScale);
    dragPicture_->setPosition(at);
    addChild(dragPicture_);
}

// While the guide forbids scrolling the state stays Pressed, so later moves ask again and a quick
// release still taps.
void ZDragList::startScrolling(engine::Point delta)
{
    if (!ZListScreens::guideAllowsScrolling())
        return;
    touchState_ = Scrolling;
    container_->itemMove(delta);
}

void ZDragList::onTouchMoved(engine::Touch& touch)
{
    previousPoint_ = currentPoint_;
    currentPoint_ = convertToNodeSpace(touch.location);
    previousMoveTime_ = lastMoveTime_;
    lastMoveTime_ = ZUtility::getCurTime();
    const engine::Point delta = touch.location - touch.previous;

    if (touchState_ == Pressed && dragOut) {
        const bool held = ZUtility::getCurTime() - pressTime_ > kHoldMs;
        const float across = std::abs(delta.y);
        const float sideways = std::abs(delta.x);
        // The distances are those of this one move, not of the travel since the press. A move of
        // (3, 8) picks up; (2, 1) does so after 100 ms and before that just notes the card below;
        // (8, 3) scrolls however long the press was.
        if (across > kJolt || (across < kJolt && sideways < kJolt && held)) {
            if (const engine::Ref<ZDragItem> card = container_->getItem(touch))
                pickUp(*card, currentPoint_);
            else
                startScrolling(delta);
        } else if (across < kJolt && sideways < kJolt) {
            pressedItem_ = container_->getItem(touch);
        } else {
            startScrolling(delta);
        }
    } else if (touchState_ == Pressed) {
        startScrolling(delta);
    } else if (touchState_ == Scrolling) {
        container_->itemMove(delta);
    } else if (touchState_ == Dragging && dragPicture_) {
        dragPicture_->setPosition(currentPoint_);
    }
    if (scrollBar_)
        scrollBar_->setPosPercent(container_->getPosPercent());
}

void ZDragList::onTouchEnded(engine::Touch& touch)
{
    const int state = touchState_;
    if (state == Pressed && ZUtility::getCurTime() - pressTime_ < kHoldMs) {
        container_->onClick(touch);
    } else if (state == Scrolling) {
        const int64_t elapsed = lastMoveTime_ - previousMoveTime_;
        // The speed is in points per frame: 12 points in 8 ms give 12 * 10 / 8 = 15. Two moves in
        // the same millisecond count as 1 ms apart, so nothing is divided by zero.
        const float dt = elapsed == 0 ? 1 : static_cast<float>(elapsed);
        speed_ = std::clamp((currentPoint_.x - previousPoint_.x) * 10 / dt, -kMaxFlingSpeed, kMaxFlingSpeed);
        schedule(&ZDragList::flingStep);
    } else if (state == Dragging && drop_ && dragPicture_) {
        // The picture is removed after the owner has handled the drop, so its position can still
        // be read there.
        const engine::Ref<engine::Node> picture = dragPicture_;
        drop_(picture);
    }
    dropDragPicture();
    hideScrollBar();
    // After a scroll the fling does this when it ends; a spring started now would move the content
    // at the same time.
    if (state != Scrolling)
        container_->itemPosReviseStart();
    touchState_ = Idle;
    pressedItem_.reset();
}

void ZDragList::onTouchCancelled(engine::Touch&)
{
    dropDragPicture();
    touchState_ = Idle;
    pressedItem_.reset();
    hideScrollBar();
    container_->itemPosReviseStart();
}

void ZDragList::dropDragPicture()
{
    if (dragPicture_)
        dragPicture_->removeFromParent();
    dragPicture_.reset();
}

void ZDragList::hideScrollBar()
{
    if (!scrollBar_)
        return;
    scrollBar_->setVisible(false);
    const float fraction = container_->getPosPercent();
    if (fraction >= 1)
        scrollBar_->setPosPercent(1);
    else if (fraction <= 0)
        scrollBar_->setPosPercent(0);
}

// --- Frames

void ZDragList::update(float)
{
    // A finger at rest sends no moves, so the hold is timed here too. The card must still have a
    // parent, since its place is converted through it.
    if (touchState_ == Pressed && dragOut && ZUtility::getCurTime() - pressTime_ > kHoldMs)
        if (const engine::Ref<ZDragItem> card = pressedItem_.get(); card && card->parent()) {
            const engine::Point over = convertToNodeSpace(card->parent()->convertToWorldSpace(card->position()));
            pickUp(*card, over);
        }
    if (leftArrow_)
        leftArrow_->setVisible(container_->leftIsHaveSpace());
    if (rightArrow_)
        rightArrow_->setVisible(container_->rightIsHaveSpace());
}

void ZDragList::flingStep(float)
{
    if (std::abs(speed_) <= 2) {
        speed_ = 0;
        unschedule(&ZDragList::flingStep);
        container_->itemPosReviseStart();
        return;
    }
    // Inside the range a speed of 100 falls to 80, then 64; with the content right of its start it
    // falls to 20, so that overshoot is short.
    speed_ *= container_->content()->position().x > 0 ? 0.2f : 0.8f;
    container_->itemMove({speed_, 0});
}
