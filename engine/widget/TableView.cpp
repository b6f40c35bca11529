/*
 * Keeps cells for the rows that show in the window and hands cells from rows that leave to rows
 * that arrive. reloadData turns the data source's sizes into running offsets, from which cellRect
 * places a row and visibleRange finds the rows in the window. Scrolling leads to layoutCells,
 * which recycles cells into queue_ before it places new ones, so that dequeueCell has something to
 * offer. touched_ remembers the highlighted cell until the finger lifts, the view is dragged, or
 * the touch is cancelled.
 */
#include "engine/widget/TableView.h"

#include "engine/input/Touch.h"

#include <algorithm>

namespace engine {

void TableViewDelegate::cellTouched(TableView&, TableViewCell&) {}
void TableViewDelegate::cellHighlighted(TableView&, TableViewCell&) {}
void TableViewDelegate::cellUnhighlighted(TableView&, TableViewCell&) {}
void TableViewDelegate::cellWillRecycle(TableView&, TableViewCell&) {}

TableViewCell* TableViewCell::create()
{
    return make<TableViewCell>();
}

TableView::TableView() = default;

void TableView::setFillOrder(FillOrder order)
{
    if (order == order_)
        return;
    order_ = order;
    // The offsets count from cell 0 in either order, so they stay valid and only the positions of
    // the live cells change.
    for (auto& [index, cell] : live_)
        cell->setPosition(cellRect(index).origin);
}

Rect TableView::cellRect(size_t index) const
{
    if (index >= numberOfCells())
        return {};
    const float start = offsets_[index];
    const float length = offsets_[index + 1] - start;
    const Size across = viewSize();
    if (!vertical())
        return {{start, 0}, {length, across.height}};
    // With rows of 10, 20 and 30 the offsets are 0, 10, 30, 60: top-down puts row 0 at y = 60 - 0
    // - 10 = 50 and row 2 at 0.
    const float y = order_ == FillOrder::BottomUp ? start : offsets_.back() - start - length;
    return {{0, y}, {across.width, length}};
}

std::pair<size_t, size_t> TableView::visibleRange() const
{
    const size_t count = numberOfCells();
    if (count == 0)
        return {0, 0};
    const float zoom = zoomScale();
    const Point offset = contentOffset();
    // The content offset is negative as the window moves up or right, and it is in zoomed points;
    // dividing by the zoom gives row units.
    float low = vertical() ? -offset.y / zoom : -offset.x / zoom;
    float high = low + along(viewSize()) / zoom;
    if (vertical() && order_ == FillOrder::TopDown) {
        const float total = offsets_.back();
        // Mirrors the window, since offsets_ run from the top here: with a total of 60, a window
        // of 0 to 20 becomes 40 to 60. The pair is built before either variable is assigned, so
        // both use the old values.
        std::tie(low, high) = std::pair(total - high, total - low);
    }
    // Row i shows when it starts below `high` and ends above `low`.
    const auto first = std::upper_bound(offsets_.begin() + 1, offsets_.end(), low) - (offsets_.begin() + 1);
    // With offsets 0, 10, 30, 60 and a window of 10 to 30 this gives {1, 2}: rows that only touch
    // an edge stay out. Rows of no length can put the end before the first, hence the max below.
    const auto end = std::lower_bound(offsets_.begin(), offsets_.end() - 1, high) - offsets_.begin();
    return {static_cast<size_t>(first), std::max(static_cast<size_t>(first), static_cast<size_t>(end))};
}

void TableView::reloadData()
{
    if (laying_)
        return;
    // Holds the table through the callbacks, which might drop the last other reference to it.
    const Ref<TableView> self(this);
    while (!live_.empty())
        recycle(live_.begin()->first);
    // The leading 0 stays even without a data source, which makes zero rows. Negative sizes count
    // as 0 below, so the offsets never decrease, as the binary searches in visibleRange require.
    offsets_.assign(1, 0);
    if (const auto source = dataSource_.lock()) {
        const size_t count = source->numberOfCells(*this);
        offsets_.reserve(count + 1);
        for (size_t i = 0; i < count; ++i)
            offsets_.push_back(offsets_.back() + std::max(0.0f, along(source->cellSize(*this, i))));
    }
    const float total = offsets_.back();
    setContainerSize(vertical() ? Size(viewSize().width, total) : Size(total, viewSize().height));
    const Point low = minContainerOffset();
    const Point high = maxContainerOffset();
    if (!reloaded_) {
        reloaded_ = true;
        setContentOffset(vertical() ? Point(0, low.y) : Point(high.x, 0));
    } else if (!isScrolling() && !isDragging()) {
        // Fewer or smaller rows can leave the old offset out of range. During a drag or a motion
        // it is left alone, so that the movement is not interrupted.
        const Point offset = contentOffset();
        const Point inside{std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y)};
        if (inside != offset)
            setContentOffset(inside);
    }
    layoutCells();
}

void TableView::updateCellAtIndex(size_t index)
{
    if (index >= numberOfCells() || laying_)
        return;
    const Ref<TableView> self(this);
    // The recycled cell lands at the back of queue_, where dequeueCell takes from, so the row
    // usually gets its own cell back.
    if (live_.contains(index))
        recycle(index);
    const auto [first, end] = visibleRange();
    if (index >= first && index < end)
        place(index);
}

TableViewCell* TableView::cellAtIndex(size_t index) const
{
    const auto found = live_.find(index);
    return found == live_.end() ? nullptr : found->second.get();
}

TableViewCell* TableView::dequeueCell()
{
    if (queue_.empty())
        return nullptr;
    const Ref<TableViewCell> cell = std::move(queue_.back());
    queue_.pop_back();
    // The queue's reference is gone and the caller gets a bare pointer, so something must hold the
    // cell until place() stores it.
    keepUntilFrameEnds(cell);
    return cell;
}

void TableView::didScroll()
{
    layoutCells();
}

void TableView::layoutCells()
{
    // The data source may scroll or reload from inside; the outer pass finishes the job.
    if (laying_ || offsets_.empty())
        return;
    const Ref<TableView> self(this);
    laying_ = true;
    const auto [first, end] = visibleRange();
    // Collected first because recycle() erases from live_, which would break the loop over it.
    std::vector<size_t> gone;
    for (const auto& [index, cell] : live_)
        if (index < first || index >= end)
            gone.push_back(index);
    for (size_t index : gone)
        recycle(index);
    for (size_t index = first; index < end; ++index)
        if (!live_.contains(index))
            place(index);
    laying_ = false;
}

void TableView::recycle(size_t index)
{
    const auto found = live_.find(index);
    if (found == live_.end())
        return;
    // Erasing the map entry drops its reference, so this one keeps the cell alive through the
    // callbacks. The delegate can still read the old row from index(), which is reset only after
    // it returns.
    const Ref<TableViewCell> cell = found->second;
    live_.erase(found);
    if (touched_.get() == cell.get())
        unhighlight();
    if (const auto delegate = tableDelegate_.lock())
        delegate->cellWillRecycle(*this, *cell);
    if (cell->parent() == container())
        container()->removeChild(cell);
    cell->index_ = TableViewCell::kNoIndex;
    queue_.push_back(cell);
}

void TableView::place(size_t index)
{
    const auto source = dataSource_.lock();
    if (!source)
        return;
    const Ref<TableViewCell> cell = source->cellAtIndex(*this, index);
    if (!cell)
        return;
    // The data source may return a cell that still waits in the queue; left there, it could be
    // handed out for a second row.
    std::erase(queue_, cell);
    if (cell->index_ != TableViewCell::kNoIndex && cell->index_ != index)
        live_.erase(cell->index_); // handed out again while still showing another row
    cell->index_ = index;
    cell->setPosition(cellRect(index).origin);
    if (cell->parent() != container()) {
        cell->removeFromParent(false);
        container()->addChild(cell);
    }
    live_[index] = cell;
}

// --- Touches

TableViewCell* TableView::cellAt(Point world) const
{
    const Point inContainer = container()->convertToNodeSpace(world);
    for (const auto& [index, cell] : live_)
        if (cellRect(index).contains(inContainer))
            return cell;
    return nullptr;
}

void TableView::unhighlight()
{
    const Ref<TableViewCell> cell = touched_.get();
    // Cleared before the delegate is called, so a second call finds nothing and the delegate hears
    // of it once.
    touched_.reset();
    if (const auto delegate = tableDelegate_.lock(); delegate && cell)
        delegate->cellUnhighlighted(*this, *cell);
}

bool TableView::onTouchBegan(Touch& touch)
{
    // A touch that stops a fling only stops it.
    const bool wasScrolling = isScrolling();
    if (!ScrollView::onTouchBegan(touch))
        return false;
    TableViewCell* cell = wasScrolling ? nullptr : cellAt(touch.location);
    touched_ = cell;
    if (const auto delegate = tableDelegate_.lock(); delegate && cell)
        delegate->cellHighlighted(*this, *cell);
    return true;
}

void TableView::onTouchMoved(Touch& touch)
{
    ScrollView::onTouchMoved(touch);
    // The base class has just decided whether this is a drag: 8 points of travel keep the
    // highlight, anything more drops it.
    if (isDragging() && touched_)
        unhighlight();
}

void TableView::onTouchEnded(Touch& touch)
{
    const Ref<TableViewCell> cell = touched_.get();
    if (cell) {
        // Looked up before the base class ends the touch and may start a motion. A finger that
        // lifts over another row gives no tap.
        const bool onCell = cellAt(touch.location) == cell.get() && !isTouchMoved();
        unhighlight();
        if (const auto delegate = tableDelegate_.lock(); delegate && onCell)
            delegate->cellTouched(*this, *cell);
    }
    ScrollView::onTouchEnded(touch);
}

void TableView::onTouchCancelled(Touch& touch)
{
    unhighlight();
    ScrollView::onTouchCancelled(touch);
}

}
