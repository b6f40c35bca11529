// A list over the engine's table view, which reuses its rows as they scroll; only the mail list uses it. Its cells
// slide in and out like the rows of a scroll page.
#pragma once

#include "ZUtility/lists/ZWinScrollBar.h"
#include "engine/core/Callback.h"
#include "engine/widget/TableView.h"

#include <span>
#include <vector>

/// A row of a `ZScrollTable`.
class ZScrollCell : public engine::Node {
public:
    virtual void OnClick();
    virtual void OnClickAfter();
    /// True while the finger is on the cell.
    virtual bool isCanClick() { return highlighted; }

    /// Where the table put the cell; the slides bring its x back here.
    engine::Point homePosition;
    bool highlighted = false;
};

/// The wrapper's origin is the centre of the view. The table fills from the bottom: cell 0 is the lowest.
class ZScrollTable : public engine::Node, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr float kEffectInterval = 0.01f;
    static constexpr float kBarCheckInterval = 0.5f;

    static ZScrollTable* create(engine::Size viewSize, engine::Size cellSize);

    /// Appends the cells and builds the table view over all of them, with a scroll bar when they are taller than the
    /// view.
    void addItemInfo(std::span<ZScrollCell* const> cells);

    /// Slides the cells in from the right; `done` is called with the wrapper at the end.
    void playOnEnterEffect(engine::Callback<engine::Node*> done);
    /// Slides the cells out to the left.
    void playOnExitEffect(engine::Callback<engine::Node*> done);
    void stopEnterAndExitEffect();

    engine::TableView* tableView() const { return table_; }
    ZWinScrollBar* scrollBar() const { return scrollBar_; }
    const std::vector<engine::Ref<ZScrollCell>>& cells() const { return cells_; }

    // --- The table view's questions and news.
    size_t numberOfCells(engine::TableView& table) override;
    engine::Size cellSize(engine::TableView& table, size_t index) override;
    engine::TableViewCell* cellAtIndex(engine::TableView& table, size_t index) override;
    void cellTouched(engine::TableView& table, engine::TableViewCell& cell) override;
    void cellHighlighted(engine::TableView& table, engine::TableViewCell& cell) override;
    void cellUnhighlighted(engine::TableView& table, engine::TableViewCell& cell) override;
    void scrollViewDidScroll(engine::ScrollView& view) override;
    void scrollViewDidZoom(engine::ScrollView& view) override;
    void updateScrollBar(float dt);

private:
    ZScrollCell* cellFor(const engine::TableViewCell& cell) const;
    /// Cells at or below this index lie under the window when the content is scrolled to show its top.
    void measureSkip();
    bool endsSlide(size_t index) const;
    void enterStep(float dt);
    void exitStep(float dt);
    void finish(engine::Callback<engine::Node*>& done);

    engine::Size viewSize_;
    engine::Size cellSize_;
    engine::Size content_;
    std::vector<engine::Ref<ZScrollCell>> cells_;
    engine::Ref<engine::TableView> table_;
    engine::Callback<engine::Node*> enterDone_;
    engine::Callback<engine::Node*> exitDone_;
    engine::Point initialOffset_;
    engine::Ref<ZWinScrollBar> scrollBar_;
    bool scrolledBelow_ = false;
    size_t skip_ = 0;
};
