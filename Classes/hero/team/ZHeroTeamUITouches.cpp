// The formation screen's touches: swiping pages, lifting a hero off its place with a long press, and exchanging
// places while rearranging.
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/lists/ZDragList.h"
#include "ZUtility/ui/ZPlace.h"
#include "engine/action/Action.h"
#include "hero/team/ZHeroTeamNode.h"
#include "hero/team/ZHeroTeamUI.h"

#include <cmath>

namespace {

// Compared with the sideways step of one move event, not with the distance since the touch began.
constexpr float kUndecidedJolt = 5;
constexpr int64_t kFlickMs = 100;
constexpr float kPageSeconds = 0.2f;
constexpr float kLiftScale = 1.2f;

}

// While rearranging, a touch counts only on a standing hero and picks it at once. Otherwise it
// starts undecided: update turns a long hold into a lift, and onTouchMoved turns a sideways jolt
// into a swipe.
bool ZHeroTeamUI::onTouchBegan(engine::Touch& touch)
{
    const engine::Point at = convertToNodeSpace(touch.location);
    // The area reaches a whole width and height from its centre each way, as players know it.
    if (std::abs(at.x - touchCentre_.x) >= touchSize_.width || std::abs(at.y - touchCentre_.y) >= touchSize_.height)
        return false;
    if (rearranging_) {
        const int place = placeWithFigureAt(at);
        if (place < 0)
            return false;
        liftedPlace_ = place;
        touchState_ = Picked;
    } else {
        touchStart_ = ZUtility::getCurTime();
        touchStartPoint_ = at;
        touchState_ = Undecided;
    }
    resetPlatAndDragZorder(true);
    return true;
}

void ZHeroTeamUI::update(float /*dt*/)
{
    // Undecided is also the state between touches, so touchStart_ being 0 is what tells that no
    // hold is being timed.
    if (touchState_ != Undecided || edit_ != 1 || touchStart_ == 0)
        return;
    const int64_t now = ZUtility::getCurTime();
    if (now - touchStart_ <= kLiftMs)
        return;
    touchState_ = Lifted;
    resetPlatAndDragZorder(true);
    touchStart_ = 0;
    const int place = placeWithFigureAt(touchStartPoint_);
    if (place >= 0) {
        liftedPlace_ = place;
        engine::Node* figure = page(curPage_)->figureAt(place);
        // The factor multiplies the figure's own scale, and dropLifted divides by the same factor:
        // 0.5 becomes 0.6 and returns to 0.5.
        figure->setScale(figure->scaleX() * kLiftScale);
    } else {
        // A hold over an empty place has nothing to lift and goes on as a swipe, whose flick time
        // counts from now.
        touchState_ = Swiping;
        swipeStart_ = lastSwipe_ = now;
    }
}

void ZHeroTeamUI::onTouchMoved(engine::Touch& touch)
{
    const engine::Point delta = touch.location - touch.previous;
    // Kept for endTouch, which takes a flick's direction from the sign of the last step.
    lastDx_ = delta.x;
    const int64_t now = ZUtility::getCurTime();
    if (!rearranging_ && touchState_ == Undecided) {
        // At 300 ms a step of 3 leaves the touch undecided, while a step of 6 starts a swipe. That
        // same step then falls through to the branch below, so the pages move with it straight
        // away.
        if (now - touchStart_ < kLiftMs && std::abs(delta.x) < kUndecidedJolt)
            return;
        touchState_ = Swiping;
        touchStart_ = 0;
        swipeStart_ = lastSwipe_ = now;
    }
    if (touchState_ == Swiping) {
        lastSwipe_ = now;
        moveAllPages(delta.x);
    } else if ((touchState_ == Lifted || touchState_ == Picked) && liftedPlace_ >= 0) {
        if (engine::Node* figure = page(curPage_)->figureAt(liftedPlace_))
            figure->setPosition(figure->position() + delta);
    }
}

void ZHeroTeamUI::onTouchEnded(engine::Touch& touch)
{
    endTouch(touch, false);
}

void ZHeroTeamUI::onTouchCancelled(engine::Touch& touch)
{
    endTouch(touch, true);
}

// A swipe released within kFlickMs of its start turns one page by the last step's sign; a slower
// or cancelled one settles on the nearest page. A finger moving right brings in the page with the
// lower index.
void ZHeroTeamUI::endTouch(engine::Touch& touch, bool cancelled)
{
    // Holds a reference so that the screen outlives the handlers below and the fields can still be
    // reset afterwards.
    engine::Ref<ZHeroTeamUI> hold(this);
    const engine::Point at = convertToNodeSpace(touch.location);
    if (touchState_ == Swiping) {
        if (cancelled || ZUtility::getCurTime() - swipeStart_ > kFlickMs)
            reviseTeamNodePos();
        else if (lastDx_ > 0)
            reviseTeamNodePosToLeft();
        else if (lastDx_ < 0)
            reviseTeamNodePosToRight();
        else
            reviseTeamNodePos();
    } else if (touchState_ == Lifted && liftedPlace_ >= 0) {
        dropLifted(at);
    } else if (touchState_ == Picked && liftedPlace_ >= 0) {
        dropPicked(at);
    }
    // Reset only after the drop, because dropLifted and dropPicked read liftedPlace_.
    touchState_ = Undecided;
    touchStart_ = 0;
    liftedPlace_ = -1;
    resetPlatAndDragZorder(false);
}

// Restores the position alone; a lifted figure's scale is undone by dropLifted.
void ZHeroTeamUI::putFigureBack(int place)
{
    ZHeroTeamNode* shown = page(curPage_);
    if (engine::Node* figure = shown ? shown->figureAt(place) : nullptr)
        figure->setPosition(shown->heroPosition(place));
}

// Released over its own place, the hero stays; released anywhere else, even over another place, it
// leaves the formation.
void ZHeroTeamUI::dropLifted(engine::Point at)
{
    ZHeroTeamNode* shown = page(curPage_);
    engine::Node* figure = shown->figureAt(liftedPlace_);
    if (placeRect(liftedPlace_).contains(at)) {
        putFigureBack(liftedPlace_);
        if (figure)
            figure->setScale(figure->scaleX() / kLiftScale);
        return;
    }
    // The first page must keep a hero in the middle, so lifting that one off is refused.
    if (curPage_ == 0 && liftedPlace_ == 1) {
        promptOneFormationMiddleHeroIsNull();
        shown->resetMiddleHeroPos();
        return;
    }
    // The change is recorded only when the page has accepted it.
    if (shown->setPlaceHero(liftedPlace_, nullptr))
        recordPlace(liftedPlace_, 0);
    refreshShowTeamInfo();
}

void ZHeroTeamUI::dropPicked(engine::Point at)
{
    ZHeroTeamNode* shown = page(curPage_);
    const int from = liftedPlace_;
    const int to = placeAt(at);
    if (to < 0 || to == from) {
        putFigureBack(from);
        return;
    }
    const int64_t moving = shown->heroAt(from);
    const int64_t other = shown->heroAt(to);
    // Works out who would stand in the middle after the exchange. Moving hero 7 from place 0 to 1
    // gives 7; moving the middle hero to an empty place gives 0, which the first page refuses.
    const int64_t leaderAfter = to == 1 ? moving : from == 1 ? other : shown->heroAt(1);
    if (curPage_ == 0 && leaderAfter == 0) {
        promptOneFormationMiddleHeroIsNull();
        putFigureBack(from);
        return;
    }
    // The setters refuse a hero that stands at another place, so both places are emptied first.
    recordPlace(from, 0);
    recordPlace(to, 0);
    recordPlace(from, other);
    recordPlace(to, moving);
    auto& me = *ZPlayerManager::instance()->player;
    // An id of 0 is an empty place and becomes a null hero, so a move to a free place leaves the
    // old one empty.
    shown->setPlaceHero(from, other != 0 ? me.getHeroByHeroId(other) : nullptr);
    shown->setPlaceHero(to, moving != 0 ? me.getHeroByHeroId(moving) : nullptr);
    refreshShowTeamInfo();
}

// --- Pages

void ZHeroTeamUI::moveAllPages(float dx)
{
    for (const auto& node : pages_)
        node->setPosition(node->position().x + dx, node->position().y);
}

void ZHeroTeamUI::resetPlatAndDragZorder(bool pagesOver)
{
    for (const auto& node : pages_)
        node->setZOrder(pagesOver ? 11 : 10);
    dragList_->setZOrder(pagesOver ? 10 : 11);
}

// Slides all pages by one shared distance, so their spacing stays as it is. With home at 400 and
// the target at 1200, each page moves by -800.
void ZHeroTeamUI::movePagesTo(int target)
{
    ZHeroTeamNode* goal = page(target);
    if (!goal)
        return;
    targetPage_ = target;
    const float distance = goal->position().x - pageHome_.x;
    // A page already home moves nowhere: the switch happens at once, so that drops go to the page on show.
    if (distance == 0) {
        reviseTeamNodePosCallBack();
        return;
    }
    for (size_t i = 0; i < pages_.size(); ++i) {
        // Ends a slide still running along with its callback; the distance was measured from where
        // the pages stand now, so the target still lands on home.
        pages_[i]->stopAllActions();
        auto* move = engine::MoveBy::create(kPageSeconds, {-distance, 0});
        // Only the first page carries the callback, so the switch runs once per slide.
        if (i == 0)
            pages_[i]->runAction(engine::Sequence::create(
                {move, engine::CallFunc::create({this, &ZHeroTeamUI::reviseTeamNodePosCallBack})}));
        else
            pages_[i]->runAction(move);
    }
}

void ZHeroTeamUI::reviseTeamNodePos()
{
    if (pages_.empty())
        return;
    int nearest = 0;
    float best = std::abs(pages_[0]->position().x - pageHome_.x);
    for (size_t i = 1; i < pages_.size(); ++i) {
        const float d = std::abs(pages_[i]->position().x - pageHome_.x);
        // On a tie the lower index wins, since only a strictly smaller distance replaces the best.
        if (d < best) {
            best = d;
            nearest = static_cast<int>(i);
        }
    }
    movePagesTo(nearest);
}

void ZHeroTeamUI::reviseTeamNodePosToLeft()
{
    // The first page has none before it, so the pages settle on the nearest instead.
    if (curPage_ <= 0)
        reviseTeamNodePos();
    else
        movePagesTo(curPage_ - 1);
}

void ZHeroTeamUI::reviseTeamNodePosToRight()
{
    if (curPage_ + 1 >= static_cast<int>(pages_.size()))
        reviseTeamNodePos();
    else
        movePagesTo(curPage_ + 1);
}

// The one place here that changes curPage_, so until a slide ends the old page stays current.
// Clearing targetPage_ makes a repeated call do nothing.
void ZHeroTeamUI::reviseTeamNodePosCallBack()
{
    if (targetPage_ < 0)
        return;
    curPage_ = targetPage_;
    targetPage_ = -1;
    refreshShowTeamInfo();
}
