/*
 * Runs an endless carousel with three page nodes: left, middle and right. A timer or a drag moves
 * them by one page; the page that drops out is removed and a new one is made at the other end.
 * touchAllowed_ bars touches and timed steps while pages move, and holding_ marks a finger on the
 * carousel. A touch stops the timer, and settled starts it again, so every accepted touch has to
 * end in settle.
 */
#include "ZUtility/dormant/ZScrollContiner.h"

#include "ZData/tables/ZStaticTableManager.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/caches/ZUIPositionManager.h"
#include "engine/action/Action.h"
#include "engine/render/Sprite.h"

#include <cmath>

ZScrollContiner* ZScrollContiner::create(ChangeCallback changed)
{
    auto* carousel = engine::make<ZScrollContiner>();
    carousel->changed_ = std::move(changed);
    carousel->build();
    return carousel;
}

void ZScrollContiner::build()
{
    pageSize_ = ZUIPositionManager::instance()->getSize(kPageElement);
    setContentSize(pageSize_);
    // Rows are copied, and those not marked as shown are left out.
    for (const auto& [key, row] : ZStaticTableManager::instance()->getTable<Row>().getRecord())
        if (row && row->shown == 1)
            rows_.push_back(*row);
    holder_ = engine::make<engine::Node>();
    addChild(holder_);
    // With no rows there are no pages and no timer, which is why the timer and touch handlers test
    // for empty rows first.
    if (rows_.empty())
        return;
    // The pages stand at -width, 0 and +width with rows 0, 1 and 2. With fewer than three rows,
    // wrap repeats them.
    for (int i = 0; i < 3; ++i)
        pages_[static_cast<size_t>(i)] = makePage(static_cast<float>(i - 1) * pageSize_.width, i);
    schedule(&ZScrollContiner::automaticScrollCallFunc, kAutoInterval);
}

void ZScrollContiner::onEnter()
{
    registerTouch(kTouchPriority, false);
    Node::onEnter();
}

void ZScrollContiner::onExit()
{
    unregisterTouch();
    Node::onExit();
}

int ZScrollContiner::wrap(int index) const
{
    const int count = static_cast<int>(rows_.size());
    // Adding count handles negative indexes: with 5 rows, -1 gives 4 and 5 gives 0. It needs at
    // least one row, as the remainder divides by count.
    return ((index % count) + count) % count;
}

void ZScrollContiner::getData(engine::Node* page, int index)
{
    if (rows_.empty())
        return;
    const Row& row = rows_[static_cast<size_t>(wrap(index))];
    engine::Sprite* picture = ZSpriteManager::instance()->parseSpriteFormPlistFile(row.picture);
    // The page stays empty but still takes its place among the three.
    if (!picture)
        return;
    const engine::Size size = ZUIPositionManager::instance()->getSize(kPictureElement);
    const engine::Size own = picture->contentSize();
    if (own.width > 0 && own.height > 0 && size.width > 0 && size.height > 0) {
        picture->setScaleX(size.width / own.width);
        picture->setScaleY(size.height / own.height);
    }
    page->addChild(picture);
}

engine::Node* ZScrollContiner::makePage(float x, int row)
{
    auto* page = engine::make<engine::Node>();
    page->setPosition(x, 0);
    getData(page, row);
    holder_->addChild(page);
    return page;
}

engine::Rect ZScrollContiner::getRect() const
{
    // In world coordinates, since onTouchBegan compares it with the touch's location.
    return engine::Rect::around(convertToWorldSpace({0, 0}), pageSize_);
}

void ZScrollContiner::callFun(int direction)
{
    // The copy keeps the function alive during the call, even if the callback replaces changed_ or
    // destroys the carousel. The direction is passed as a pointer to a local, valid only until the
    // call returns; 0 means forward and 1 back.
    const auto changed = changed_;
    changed(this, &direction);
}

void ZScrollContiner::automaticScrollCallFunc(float)
{
    if (rows_.empty() || !touchAllowed_ || holding_)
        return;
    touchAllowed_ = false;
    pages_[0]->removeFromParent();
    current_ = wrap(current_ + 1);
    // The new page is put straight at its resting place on the right, so just the other two need
    // to move. With 5 rows and current_ at 4, current_ becomes 0 and the new page shows row 1.
    pages_ = {pages_[1], pages_[2], makePage(pageSize_.width, current_ + 1)};
    pages_[0]->runAction(engine::MoveTo::create(kAutoSeconds, {-pageSize_.width, 0}));
    pages_[1]->runAction(engine::Sequence::create(
        {engine::MoveTo::create(kAutoSeconds, {0, 0}), engine::CallFunc::create({this, [this] {
                                                                                     // Opened before the report, so the callback finds
                                                                                     // the carousel ready for touches.
                                                                                     touchAllowed_ = true;
                                                                                     callFun(0);
                                                                                 }})}));
}

bool ZScrollContiner::onTouchBegan(engine::Touch& touch)
{
    if (rows_.empty() || !touchAllowed_ || !getRect().containsStrictly(touch.location))
        return false;
    unschedule(&ZScrollContiner::automaticScrollCallFunc);
    startX_ = touchX_ = touch.location.x;
    holding_ = true;
    moved_ = false;
    // Moves just record the finger's x; update places the pages once per frame.
    scheduleUpdate();
    return true;
}

void ZScrollContiner::onTouchMoved(engine::Touch& touch)
{
    touchX_ = touch.location.x;
    moved_ = true;
}

void ZScrollContiner::update(float)
{
    if (!holding_)
        return;
    const float travel = touchX_ - startX_;
    // Positions come from the whole travel since the touch began, so small errors don't add up.
    for (int i = 0; i < 3; ++i)
        pages_[static_cast<size_t>(i)]->setPositionX(static_cast<float>(i - 1) * pageSize_.width + travel);
}

void ZScrollContiner::stopUpdate()
{
    unscheduleUpdate();
}

void ZScrollContiner::onTouchEnded(engine::Touch& touch)
{
    touchX_ = touch.location.x;
    // Must run while holding_ is still true, or update returns at once. It puts the pages at the
    // finger's last position, which manualScrollState then reads.
    update(0);
    holding_ = false;
    stopUpdate();
    manualScrollState();
}

void ZScrollContiner::manualScrollState()
{
    const float travel = touchX_ - startX_;
    // Travel this small counts as a tap: the pages snap back without animation, and no change is
    // reported.
    if (std::abs(travel) <= kTapTravel) {
        settle(0, -1);
        return;
    }
    const float shift = pages_[1]->position().x;
    // A page turns from a tenth of its width. At width 600 a drag of 70 passes the limit of 60,
    // while 50 slides back.
    if (travel > 0 && shift >= pageSize_.width / 10) {
        // Back: the previous page comes to the middle and a new one waits on the left.
        pages_[2]->removeFromParent();
        current_ = wrap(current_ - 1);
        // The new page joins the dragged row one width to the left. In the same example the old
        // left page is at -530 and the new one at -1130, so all three then slide by 530 together.
        pages_ = {makePage(pages_[0]->position().x - pageSize_.width, current_ - 1), pages_[0], pages_[1]};
        settle(kManualSeconds, 1);
    } else if (travel < 0 && shift <= -pageSize_.width / 10) {
        pages_[0]->removeFromParent();
        current_ = wrap(current_ + 1);
        pages_ = {pages_[1], pages_[2], makePage(pages_[2]->position().x + pageSize_.width, current_ + 1)};
        settle(kManualSeconds, 0);
    } else {
        settle(kManualSeconds, -1);
    }
}

void ZScrollContiner::settle(float seconds, int direction)
{
    touchAllowed_ = false;
    // Kept until the movement ends; -1 means that there is nothing to report.
    pending_ = direction;
    for (int i = 0; i < 3; ++i) {
        auto* move = engine::MoveTo::create(seconds, {static_cast<float>(i - 1) * pageSize_.width, 0});
        // The moves last equally long, so the middle page alone carries the call to settled, which
        // then runs once.
        if (i == 1)
            pages_[1]->runAction(
                engine::Sequence::create({move, engine::CallFunc::create({this, &ZScrollContiner::settled})}));
        else
            pages_[static_cast<size_t>(i)]->runAction(move);
    }
}

void ZScrollContiner::settled()
{
    touchAllowed_ = true;
    schedule(&ZScrollContiner::automaticScrollCallFunc, kAutoInterval);
    // pending_ is cleared before the callback runs, so a turn isn't reported twice. The callback
    // comes last because it may change or remove the carousel.
    if (const int direction = std::exchange(pending_, -1); direction >= 0)
        callFun(direction);
}
