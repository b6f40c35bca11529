/*
 * Lays hero cards out in two columns and scrolls them vertically inside a clipped view. The layout
 * calls share a running height, so owned heroes, the caption and the recruitable heroes must be
 * added in that order from top to bottom. A touch stops any fling and presses the card under it;
 * its end decides between a tap, a new fling or neither. A fling is advanced by update until it is
 * slow enough, and then the content is snapped back into range. The scroll fraction is stored in
 * the main scene as it changes during a fling or a snap.
 */
#include "hero/center/ZHeroListContainer.h"

#include "ZUtility/ZUtility.h"
#include "ZUtility/lists/ZListScreens.h"
#include "ZUtility/lists/ZWinScrollBar.h"
#include "ZUtility/ui/ZTouchPriority.h"
#include "engine/action/Action.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/widget/Visibility.h"
#include "mainscene/ZMainScene.h"

#include <cmath>

namespace {

// Compared with the distance from the start of the touch to its end, whereas the next limit
// applies to a single move.
constexpr float kTapSlack = 20;
constexpr float kDragRelease = 10;
constexpr float kFastestFling = 500;
constexpr float kCappedFling = 100;
constexpr float kSlowestFling = 2;
constexpr float kBarMargin = 50;

}

ZHeroListContainer* ZHeroListContainer::create(engine::Size view, engine::Size ownedCell, engine::Size recruitCell)
{
    auto* list = engine::make<ZHeroListContainer>();
    list->viewSize_ = view;
    list->ownedCell_ = ownedCell;
    list->recruitCell_ = recruitCell;
    list->setContentSize(view);
    list->content_ = engine::make<engine::Node>();
    list->content_->setContentSize(view);
    list->addChild(list->content_);
    // Centre of the left column, measured from the middle of the view: a view 600 wide with cells
    // 300 wide gives -150, and the right column is one cell further, at 150.
    list->ownedLeftX_ = (ownedCell.width - view.width) / 2;
    list->recruitLeftX_ = (recruitCell.width - view.width) / 2;
    // Centre of the first row, with its upper edge on the top of the view: a view 800 high and
    // cells 200 high give 300.
    list->layoutY_ = (view.height - ownedCell.height) / 2;
    return list;
}

void ZHeroListContainer::onEnter()
{
    registerTouch(ui::kScreenPriority, true);
    Node::onEnter();
}

void ZHeroListContainer::onExit()
{
    unregisterTouch();
    Node::onExit();
}

// --- Layout

void ZHeroListContainer::layCards(std::span<ZHeroItem* const> cards, float leftX, engine::Size cell)
{
    const float step = cell.width;
    const float cellHeight = cell.height;
    for (size_t i = 0; i < cards.size(); ++i) {
        ZHeroItem* card = cards[i];
        const engine::Point home = i % 2 == 0 ? engine::Point(leftX, layoutY_) : engine::Point(leftX + step, layoutY_);
        // The height drops only after a right-hand card, so an odd last card leaves it at its own
        // row's centre.
        if (i % 2 == 1)
            layoutY_ -= cellHeight;
        card->setPosition(home);
        card->homePosition = home;
        content_->addChild(card);
        cards_.emplace_back(card);
    }
    // To the lower edge of the last row.
    layoutY_ += cards.size() % 2 == 1 ? -cellHeight / 2 : cellHeight / 2;
    // Rounded up, so that 3 cards take 2 rows.
    const size_t rows = (cards.size() + 1) / 2;
    contentHeight_ += static_cast<float>(rows) * cellHeight;
}

void ZHeroListContainer::addHasHeroList(std::span<ZHeroItem* const> cards)
{
    layCards(cards, ownedLeftX_, ownedCell_);
}

void ZHeroListContainer::addText(engine::Sprite* caption, engine::Size captionSize)
{
    caption_ = caption;
    if (!caption)
        return;
    caption->setPosition(-10, layoutY_ - captionSize.height / 2);
    content_->addChild(caption);
    // Moves from the caption's upper edge to its lower one, where the next group starts.
    layoutY_ -= captionSize.height;
    contentHeight_ += captionSize.height;
}

void ZHeroListContainer::addNoHasHeroList(std::span<ZHeroItem* const> cards)
{
    if (cards.empty())
        return;
    // layoutY_ is at an edge here, and layCards expects the centre of the first row.
    layoutY_ -= recruitCell_.height / 2;
    layCards(cards, recruitLeftX_, recruitCell_);
    // Short content counts as filling the view, and it then gets no scroll bar.
    contentHeight_ = std::max(contentHeight_, viewSize_.height);
    if (contentHeight_ > viewSize_.height) {
        scrollBar_ = ZWinScrollBar::create(BarType::Vertical, {viewSize_.width / 2 - 5, 0}, {10, viewSize_.height},
                                           viewSize_, {viewSize_.width, contentHeight_});
        scrollBar_->setVisible(false);
        addChild(scrollBar_);
    }
}

// --- Position

float ZHeroListContainer::offset() const
{
    return content_->position().y;
}

void ZHeroListContainer::setPosPercent(float fraction)
{
    // A range of 0 or less means nothing to scroll, so the content is put at the top whatever the
    // fraction.
    content_->setPosition(0, scrollRange() > 0 ? scrollRange() * fraction : 0);
}

float ZHeroListContainer::getPosPercent() const
{
    return scrollRange() > 0 ? offset() / scrollRange() : 0;
}

void ZHeroListContainer::rememberFraction(float fraction)
{
    if (auto* main = ZMainScene::getMainScene())
        main->heroListPosPercent = fraction;
}

void ZHeroListContainer::revisePos()
{
    if (scrollBar_)
        scrollBar_->setVisible(false);
    // Offset 0 shows the top of the list and scrollRange() its end. Content pulled past either one
    // slides back to it; in between, nothing moves.
    if (offset() < 0 || scrollRange() <= 0) {
        content_->runAction(engine::MoveTo::create(kSnapSeconds, {0, 0}));
        rememberFraction(0);
    } else if (offset() > scrollRange()) {
        content_->runAction(engine::MoveTo::create(kSnapSeconds, {0, scrollRange()}));
        rememberFraction(1);
    }
}

ZHeroItem* ZHeroListContainer::getHeroItem(engine::Point point) const
{
    // Cards are stored in content coordinates, so the scroll offset is taken off first: a touch at
    // y 50 with the content moved up by 200 looks for a card at -150.
    const engine::Point inContent = point - content_->position();
    for (const auto& card : cards_) {
        const engine::Point centre = card->position();
        if (std::abs(centre.x - inContent.x) < ownedCell_.width / 2 &&
            std::abs(centre.y - inContent.y) < ownedCell_.height / 2)
            return card;
    }
    return nullptr;
}

// --- Touches

bool ZHeroListContainer::insideView(engine::Point local) const
{
    // The node's origin is the middle of the view, so the limits are half the size on each side.
    return local.x > -viewSize_.width / 2 && local.x < viewSize_.width / 2 && local.y > -viewSize_.height / 2 &&
           local.y < viewSize_.height / 2;
}

bool ZHeroListContainer::onTouchBegan(engine::Touch& touch)
{
    if (!engine::isShownWithParents(*this) || !insideView(convertToNodeSpace(touch.location)))
        return false;
    // Touching the list stops a running fling, so the content stays under the finger.
    unscheduleUpdate();
    inertia_ = false;
    beginTime_ = ZUtility::getCurTime();
    beginPoint_ = touch.location;
    touched_ = getHeroItem(convertToNodeSpace(touch.location));
    if (ZHeroItem* card = touched_)
        card->OnClickBefore();
    return true;
}

void ZHeroListContainer::releaseTouched()
{
    if (ZHeroItem* card = touched_) {
        engine::Ref<ZHeroItem> hold(card);
        // Cleared before the call, so the card is told of its release once, even if releaseTouched
        // runs again for the same touch.
        touched_.reset();
        card->OnClickAfter();
    }
}

void ZHeroListContainer::onTouchMoved(engine::Touch& touch)
{
    if (!ZListScreens::guideAllowsScrolling())
        return;
    if (insideView(convertToNodeSpace(touch.location))) {
        const float dy = touch.location.y - touch.previous.y;
        // A single move of more than 10 releases the pressed card and does not scroll; the moves
        // after it do. Smaller moves scroll while the card stays pressed.
        if (touched_ && std::abs(dy) > kDragRelease)
            releaseTouched();
        else
            content_->setPosition(0, offset() + dy);
    }
    if (scrollBar_) {
        scrollBar_->setVisible(true);
        // The bar may follow a little past the ends, but stops when less than 50 of the content's
        // height would remain in view.
        if (kBarMargin - viewSize_.height <= offset() && offset() <= contentHeight_ - kBarMargin)
            scrollBar_->setPosPercent(offset() / scrollRange());
    }
}

void ZHeroListContainer::onTouchEnded(engine::Touch& touch)
{
    // A card's click handler may remove this list, and the lines after it still use its fields.
    engine::Ref<ZHeroListContainer> hold(this);
    endPoint_ = touch.location;
    endTime_ = ZUtility::getCurTime();
    const float dy = endPoint_.y - beginPoint_.y;
    const float dx = endPoint_.x - beginPoint_.x;
    const int64_t ms = endTime_ - beginTime_;
    // A fast flick is slowed down rather than held to the limit, as players of the list know it.
    speed_ = ms > 0 ? dy * 10 / static_cast<float>(ms) : (dy > 0 ? kFastestFling + 1 : dy < 0 ? -kFastestFling - 1 : 0);
    if (speed_ > kFastestFling)
        speed_ = kCappedFling;
    else if (speed_ < -kFastestFling)
        speed_ = -kCappedFling;

    // A drag that released the card leaves touched_ empty, so it cannot become a tap, even if the
    // finger returns to its start. Otherwise both distances must be under 20.
    if (ZHeroItem* card = touched_; card && std::abs(dx) < kTapSlack && std::abs(dy) < kTapSlack) {
        engine::Ref<ZHeroItem> keep(card);
        touched_.reset();
        // The card is released before it is clicked, so its pressed look is gone when the click
        // opens something.
        card->OnClickAfter();
        card->OnClick();
    } else if (std::abs(dy) > kTapSlack && ZListScreens::guideAllowsScrolling()) {
        inertia_ = true;
        scheduleUpdate();
    }
    if (scrollBar_)
        scrollBar_->setVisible(false);
    // After a tap this finds nothing; after a drag or a small sideways slide it releases a card
    // that is still pressed.
    releaseTouched();
}

void ZHeroListContainer::onTouchCancelled(engine::Touch& /*touch*/)
{
    if (scrollBar_)
        scrollBar_->setVisible(false);
    releaseTouched();
    revisePos();
}

void ZHeroListContainer::update(float /*dt*/)
{
    if (!inertia_)
        return;
    // Snapping waits until the fling has ended, so the content can run past an end and then slide
    // back.
    if (std::abs(speed_) <= kSlowestFling) {
        unscheduleUpdate();
        inertia_ = false;
        speed_ = 0;
        revisePos();
        return;
    }
    // The slowdown is per update and ignores the elapsed time: a speed of 10 inside the range
    // moves the content 8 times before it falls to 2 or less. Past an end it is halved each time.
    speed_ *= offset() < 0 || offset() > scrollRange() ? 0.5f : 0.8f;
    content_->setPosition(0, offset() + speed_);
    rememberFraction(getPosPercent());
}

void ZHeroListContainer::visit(engine::Renderer& renderer, const engine::Transform& parent)
{
    if (!isVisible())
        return;
    const engine::Point origin = (parent * nodeToParentTransform()).apply(engine::Point(0, 0));
    renderer.pushScissor(engine::Rect::around(origin, viewSize_));
    // Cards wholly outside the view would be clipped away anyway; leaving them out of this frame's walk keeps a
    // list of a thousand heroes as cheap to draw as one of ten.
    const float reach = viewSize_.height / 2 + std::max(ownedCell_.height, recruitCell_.height);
    culled_.clear();
    for (const auto& card : cards_)
        if (card->isVisible() && std::abs(viewY(*card)) > reach) {
            card->setVisible(false);
            culled_.push_back(card.get());
        }
    Node::visit(renderer, parent);
    // Visibility is given back at once, because hiding is meant for this one drawing pass and not
    // as a state of the card.
    for (ZHeroItem* card : culled_)
        card->setVisible(true);
    renderer.popScissor();
}
