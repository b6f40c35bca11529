// A scroll view of many rows that makes only the visible ones, reusing the rows that scroll away.
#pragma once

#include "engine/widget/ScrollView.h"

#include <limits>
#include <map>
#include <vector>

namespace engine {

class TableView;

/// One row. The data source fills it; the table places it and takes it back for reuse when it scrolls away.
class TableViewCell : public Node {
public:
    static constexpr size_t kNoIndex = std::numeric_limits<size_t>::max();
    static TableViewCell* create();

    /// The row it shows, or kNoIndex while it waits for reuse.
    size_t index() const { return index_; }

private:
    friend class TableView;
    size_t index_ = kNoIndex;
};

/// Says how many rows there are, how large each is and what each shows.
class TableViewDataSource {
public:
    virtual size_t numberOfCells(TableView& table) = 0;
    /// Along the table's direction only the height (vertical) or the width (horizontal) counts.
    virtual Size cellSize(TableView& table, size_t index) = 0;
    /// A cell filled for the row: usually `table.dequeueCell()`, or a new one when that gives null.
    virtual TableViewCell* cellAtIndex(TableView& table, size_t index) = 0;

protected:
    ~TableViewDataSource() = default;
};

/// Told of taps on rows, besides the scrolling. Every method has an empty default.
class TableViewDelegate : public ScrollViewDelegate {
public:
    /// A touch that began and ended on the row without scrolling.
    virtual void cellTouched(TableView& table, TableViewCell& cell);
    /// A finger went down on the row; unhighlighted follows when it lifts, scrolls or is cancelled.
    virtual void cellHighlighted(TableView& table, TableViewCell& cell);
    virtual void cellUnhighlighted(TableView& table, TableViewCell& cell);
    /// The row scrolled away; the cell waits for reuse.
    virtual void cellWillRecycle(TableView& table, TableViewCell& cell);

protected:
    ~TableViewDelegate() = default;
};

/// Bottom-up puts cell 0 at the bottom of the container; top-down at its top. Horizontal tables run left to right.
enum class FillOrder { BottomUp, TopDown };

/// The first reload shows the top of the container (the left for a horizontal table); later reloads keep the offset
/// as far as the new rows allow. Only cells that show in the window are alive in the container.
class TableView : public ScrollView {
public:
    template <class Source>
    static TableView* create(Source* dataSource, Size viewSize)
    {
        auto* table = make<TableView>();
        table->setViewSize(viewSize);
        table->setDataSource(dataSource);
        return table;
    }
    TableView();

    template <class Source>
    void setDataSource(Source* source)
    {
        dataSource_ = WeakInterface<TableViewDataSource>(source);
    }
    /// Also the scroll delegate.
    template <class Delegate>
    void setDelegate(Delegate* delegate)
    {
        ScrollView::setDelegate(delegate);
        if constexpr (std::derived_from<Delegate, TableViewDelegate>)
            tableDelegate_ = WeakInterface<TableViewDelegate>(delegate);
        else
            tableDelegate_ = nullptr;
    }

    void setFillOrder(FillOrder order);
    FillOrder fillOrder() const { return order_; }

    /// Asks the data source again for everything: count, sizes and the visible cells.
    void reloadData();
    /// Asks again for one row, when it shows.
    void updateCellAtIndex(size_t index);
    /// The live cell of a row, or null when the row does not show.
    TableViewCell* cellAtIndex(size_t index) const;
    /// A cell that scrolled away, for the data source to fill again; null when none waits.
    TableViewCell* dequeueCell();
    size_t numberOfCells() const { return offsets_.empty() ? 0 : offsets_.size() - 1; }
    size_t liveCellCount() const { return live_.size(); }
    size_t queuedCellCount() const { return queue_.size(); }
    /// Where the row lies in the container.
    Rect cellRect(size_t index) const;

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;

protected:
    void didScroll() override;

private:
    bool vertical() const { return direction() != ScrollDirection::Horizontal; }
    float along(Size size) const { return vertical() ? size.height : size.width; }
    /// The first and one past the last row that show.
    std::pair<size_t, size_t> visibleRange() const;
    void layoutCells();
    void recycle(size_t index);
    void place(size_t index);
    TableViewCell* cellAt(Point world) const;
    void unhighlight();

    WeakInterface<TableViewDataSource> dataSource_;
    WeakInterface<TableViewDelegate> tableDelegate_;
    FillOrder order_ = FillOrder::BottomUp;
    std::vector<float> offsets_; ///< Where each row starts along the direction, from cell 0; one more at the end.
    std::map<size_t, Ref<TableViewCell>> live_;
    std::vector<Ref<TableViewCell>> queue_;
    Weak<TableViewCell> touched_;
    bool reloaded_ = false;
    bool laying_ = false;
};

}
