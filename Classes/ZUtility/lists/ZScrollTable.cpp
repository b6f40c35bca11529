/*
 * Feeds a table view from a list of cells kept here, shows a scroll bar while the content moves,
 * and slides the cells in and out. `addItemInfo` comes first: it builds the table, which then asks
 * for its cells through the data source calls and reports touches and scrolling through the
 * delegate ones. Scrolling shows the bar and a timer hides it again. The slides run from the
 * highest index to 0, which is from top to bottom on the screen, and end by a limit measured once
 * when they start.
 */
#include "ZUtility/lists/ZScrollTable.h"

#include <algorithm>
#include <cmath>

namespace {

// Both are fractions of the view's width on the way in, but of a cell's width on the way out.
constexpr float kTrail = 0.3f;
constexpr float kStep = 0.08f;

}

void ZScrollCell::OnClick() {}

void ZScrollCell::OnClickAfter() {}

ZScrollTable* ZScrollTable::create(engine::Size viewSize, engine::Size cellSize)
{
    auto* table = engine::make<ZScrollTable>();
    table->viewSize_ = viewSize;
    table->cellSize_ = cellSize;
    table->content_ = viewSize;
    return table;
}

void ZScrollTable::addItemInfo(std::span<ZScrollCell* const> cells)
{
    cells_.insert(cells_.end(), cells.begin(), cells.end());

    if (table_)
        table_->removeFromParent();
    table_ = engine::TableView::create(this, viewSize_);
    table_->setDirection(engine::ScrollDirection::Vertical);
    // The table is placed by its lower left corner, so half the view is taken off to centre it on
    // the wrapper's origin.
    table_->setPosition(-viewSize_.width / 2, -viewSize_.height / 2);
    table_->setBounceable(true);
    table_->setDelegate(this);
    addChild(table_);
    table_->reloadData();
    // Taken after the reload, since this offset is the zero from which `scrollViewDidScroll`
    // measures the bar's fraction.
    initialOffset_ = table_->contentOffset();

    // A bar's thumb length is fixed when it is created, so new content needs a new bar.
    if (scrollBar_) {
        scrollBar_->removeFromParent();
        scrollBar_.reset();
    }
    content_ = {viewSize_.width, static_cast<float>(cells.size()) * cellSize_.height};
    if (content_.height > viewSize_.height) {
        scrollBar_ = ZWinScrollBar::create(BarType::Vertical, {viewSize_.width / 2 - 5, 0}, {10, viewSize_.height},
                                           viewSize_, content_);
        scrollBar_->setVisible(false);
        addChild(scrollBar_);
        schedule(&ZScrollTable::updateScrollBar, kBarCheckInterval);
    }
}

size_t ZScrollTable::numberOfCells(engine::TableView&)
{
    return cells_.size();
}

engine::Size ZScrollTable::cellSize(engine::TableView&, size_t)
{
    return cellSize_;
}

engine::TableViewCell* ZScrollTable::cellAtIndex(engine::TableView& table, size_t index)
{
    engine::TableViewCell* cell = table.dequeueCell();
    if (!cell)
        cell = engine::TableViewCell::create();
    // A reused table cell still holds the row it showed before.
    cell->removeAllChildren();
    if (index >= cells_.size())
        return cell;
    ZScrollCell* item = cells_[index];
    // The row may still hang in another table cell. `cells_` keeps a reference, so it outlives the
    // move.
    item->removeFromParent(false);
    // Home is set only here, when the table asks for the cell, and the slides measure from it.
    item->homePosition = cellSize_.center();
    item->setPosition(item->homePosition);
    cell->addChild(item);
    return cell;
}

ZScrollCell* ZScrollTable::cellFor(const engine::TableViewCell& cell) const
{
    // The result is null for an index past the list, for which `cellAtIndex` hands out an empty
    // cell.
    return cell.index() < cells_.size() ? cells_[cell.index()].get() : nullptr;
}

void ZScrollTable::cellTouched(engine::TableView&, engine::TableViewCell& cell)
{
    // The reference keeps the cell alive should its click handler drop it from the list. The
    // highlight is cleared last, so `isCanClick` does not turn false between the two calls.
    if (const engine::Ref<ZScrollCell> item = cellFor(cell)) {
        item->OnClick();
        item->OnClickAfter();
        item->highlighted = false;
    }
    if (scrollBar_)
        scrollBar_->setVisible(false);
}

void ZScrollTable::cellHighlighted(engine::TableView&, engine::TableViewCell& cell)
{
    if (ZScrollCell* item = cellFor(cell))
        item->highlighted = true;
}

void ZScrollTable::cellUnhighlighted(engine::TableView&, engine::TableViewCell& cell)
{
    if (const engine::Ref<ZScrollCell> item = cellFor(cell))
        item->OnClickAfter();
}

void ZScrollTable::scrollViewDidScroll(engine::ScrollView& view)
{
    if (!scrollBar_)
        return;
    scrollBar_->setVisible(true);
    const float y = view.contentOffset().y;
    // The bar follows only within this band. With a view of 400, content of 1000 and an initial
    // offset of -600, y may run from -950 to 350, and y = -300 gives 300 / 600 = 0.5. The divisor
    // is above zero because a bar exists only when the content is taller than the view.
    if (y >= 50 - content_.height && y <= viewSize_.height - 50)
        scrollBar_->setPosPercent((y - initialOffset_.y) / (content_.height - viewSize_.height));
}

void ZScrollTable::scrollViewDidZoom(engine::ScrollView&) {}

void ZScrollTable::updateScrollBar(float)
{
    // During a fling no finger drags, so the timer may hide the bar until the next scroll report
    // shows it again.
    if (scrollBar_ && table_ && !table_->isDragging())
        scrollBar_->setVisible(false);
}

// --- Slides

void ZScrollTable::measureSkip()
{
    const float y = table_ ? table_->contentOffset().y : 0;
    scrolledBelow_ = y < 0;
    // The fraction is cut off: with cells 100 high, y = -250 gives 2. Cells 0 and 1 are hidden
    // below and cell 2 is the lowest that shows, so its arrival ends the slide.
    skip_ = scrolledBelow_ ? static_cast<size_t>(std::abs(y / cellSize_.height)) : 0;
}

// The slide ends with the lowest cell that shows.
bool ZScrollTable::endsSlide(size_t index) const
{
    return scrolledBelow_ ? index <= skip_ : index == 0;
}

void ZScrollTable::finish(engine::Callback<engine::Node*>& done)
{
    // The member is emptied first, so the callback may start a slide and store a new callback in
    // it.
    const auto callback = std::exchange(done, {});
    if (callback)
        callback(this);
}

void ZScrollTable::playOnEnterEffect(engine::Callback<engine::Node*> done)
{
    enterDone_ = std::move(done);
    if (cells_.empty()) {
        finish(enterDone_);
        return;
    }
    float offset = viewSize_.width;
    // The index is tested before it is lowered, so the unsigned counter reaches 0 without
    // wrapping. In a view 500 wide the top cell starts 500 out, the next 650, then 800.
    for (size_t i = cells_.size(); i-- > 0;) {
        cells_[i]->setPositionX(cells_[i]->homePosition.x + offset);
        offset += kTrail * viewSize_.width;
    }
    measureSkip();
    schedule(&ZScrollTable::enterStep, kEffectInterval);
}

void ZScrollTable::enterStep(float)
{
    bool ended = false;
    for (size_t i = cells_.size(); i-- > 0 && !ended;) {
        ZScrollCell& cell = *cells_[i];
        cell.setPositionX(std::max(cell.homePosition.x, cell.position().x - kStep * viewSize_.width));
        ended = cell.position().x == cell.homePosition.x && endsSlide(i);
    }
    if (!ended && cells_.front()->position().x != cells_.front()->homePosition.x)
        return;
    // Cells under the window may still be on their way; they are set home in one go.
    for (const auto& cell : cells_)
        cell->setPositionX(cell->homePosition.x);
    unschedule(&ZScrollTable::enterStep);
    finish(enterDone_);
}

void ZScrollTable::playOnExitEffect(engine::Callback<engine::Node*> done)
{
    exitDone_ = std::move(done);
    if (cells_.empty()) {
        finish(exitDone_);
        return;
    }
    measureSkip();
    schedule(&ZScrollTable::exitStep, kEffectInterval);
}

void ZScrollTable::exitStep(float)
{
    const float cellW = cellSize_.width;
    for (size_t i = cells_.size(); i-- > 0;) {
        ZScrollCell& cell = *cells_[i];
        const bool last = i + 1 == cells_.size();
        // The cell above has already moved in this step. With cells 500 wide it gains 40 a step,
        // and this one follows in the fourth, when the lead of 160 passes 150.
        if (last || cell.position().x >= cells_[i + 1]->position().x + kTrail * cellW)
            cell.setPositionX(cell.position().x - kStep * cellW);
        if (cell.position().x <= cell.homePosition.x - cellW && endsSlide(i)) {
            unschedule(&ZScrollTable::exitStep);
            finish(exitDone_);
            return;
        }
    }
}

void ZScrollTable::stopEnterAndExitEffect()
{
    // Only the slides stop; the timer that hides the scroll bar goes on.
    unschedule(&ZScrollTable::enterStep);
    unschedule(&ZScrollTable::exitStep);
    enterDone_ = {};
    exitDone_ = {};
    for (const auto& cell : cells_)
        cell->setPositionX(cell->homePosition.x);
}
