/*
 * Checks that a table keeps cells just for the rows in its window and hands the rest back for
 * reuse. The table asks its data source for the count, the heights and the cells, and the data
 * source takes a queued cell before it makes a new one. Counters of cells asked for and cells made
 * show how much was reused, and the set of live rows is compared with what the offset should show.
 * After the data changes, reloadData has to be called for the table to follow.
 */
#include "engine/widget/TableView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <set>

namespace engine {
namespace {

constexpr Point kWindowOrigin{100, 100};
constexpr Size kWindow{300, 400};

// Serves as data source and delegate at once. Tests change its fields between calls to give the
// table other data.
class Rows : public Node, public TableViewDataSource, public TableViewDelegate {
public:
    size_t numberOfCells(TableView&) override { return count; }
    Size cellSize(TableView&, size_t index) override { return {300, heightOf(index)}; }
    TableViewCell* cellAtIndex(TableView& table, size_t index) override
    {
        ++asked;
        // Null while no cell waits in the queue, and only then is a new one made.
        TableViewCell* cell = table.dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            ++made;
        }
        // Set on new and reused cells alike, since a reused one still carries the number of its
        // former row.
        cell->setUserValue(static_cast<long>(index));
        return cell;
    }
    void cellTouched(TableView&, TableViewCell& cell) override { log("touched", cell); }
    void cellHighlighted(TableView&, TableViewCell& cell) override { log("highlighted", cell); }
    void cellUnhighlighted(TableView&, TableViewCell& cell) override { log("unhighlighted", cell); }

    // Even rows are 50 tall and odd ones 30, so a row's place cannot be found by multiplying its
    // index.
    float heightOf(size_t index) const { return mixedHeights ? (index % 2 ? 30.0f : 50.0f) : 50.0f; }
    // Uses the index the table gave the cell, not the user value set above.
    void log(const char* what, TableViewCell& cell) { events.push_back(what + std::to_string(cell.index())); }

    size_t count = 20;
    bool mixedHeights = false;
    int made = 0;
    int asked = 0;
    std::vector<std::string> events;
};

class TableViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        auto& director = Director::instance();
        director.setDesignResolution({640, 960});
        director.setFrameSize({640, 960});
        scene = Scene::create();
        director.runWithScene(scene);
        frame();
    }
    void TearDown() override { Director::instance().purge(); }

    TableView* makeTable(FillOrder order = FillOrder::BottomUp)
    {
        auto* made = TableView::create(rows.get(), kWindow);
        made->setDelegate(rows.get());
        made->setFillOrder(order);
        made->setPosition(kWindowOrigin);
        scene->addChild(made);
        // Last, so the first layout already uses the right fill order and delegate.
        made->reloadData();
        return made;
    }
    static void frame() { Director::instance().mainLoop(1 / 60.f, false); }
    static TouchDispatcher& touches() { return Director::instance().touchDispatcher(); }

    // Collects the rows of cells that are in the container and that the table also returns for
    // their index. A cell left behind in the container fails the second condition.
    static std::set<size_t> liveRows(const TableView& table)
    {
        std::set<size_t> found;
        for (const auto& child : table.container()->children())
            if (auto* cell = dynamic_cast<TableViewCell*>(child.get());
                cell && table.cellAtIndex(cell->index()) == cell)
                found.insert(cell->index());
        return found;
    }
    // Both ends are included, so range(0, 7) has eight rows.
    static std::set<size_t> range(size_t first, size_t last)
    {
        std::set<size_t> all;
        for (size_t i = first; i <= last; ++i)
            all.insert(i);
        return all;
    }
    // The screen height of a row's bottom edge.
    static float bottomOnScreen(TableView& table, size_t index)
    {
        // The row must be live, since the cell is used without a check for null.
        return table.container()->convertToWorldSpace(table.cellAtIndex(index)->position()).y;
    }

    // Declared before the scene, so the data source outlives the scene's hold on the table.
    Ref<Rows> rows = makeRef<Rows>();
    Ref<Scene> scene;
};

TEST_F(TableViewTest, CellZeroIsAtTheBottomAndTheTopShowsFirst)
{
    auto* table = makeTable();
    // 20 rows of 50 are 1000 tall, so the starting offset is 400 - 1000 = -600. The window shows y
    // 600 to 1000 of the container, which is rows 12 to 19.
    EXPECT_EQ(liveRows(*table), range(12, 19));
    EXPECT_FLOAT_EQ(bottomOnScreen(*table, 19), 500 - 50) << "the last row at the window's top";
    table->setContentOffset({0, 0});
    // Row 8 begins exactly at the window's upper edge and does not count as showing.
    EXPECT_EQ(liveRows(*table), range(0, 7));
    EXPECT_FLOAT_EQ(bottomOnScreen(*table, 0), 100) << "cell 0 on the window's bottom edge";
    EXPECT_FLOAT_EQ(bottomOnScreen(*table, 1), 150);

    rows->count = 3;
    table->reloadData();
    EXPECT_EQ(liveRows(*table), range(0, 2));
    // Three rows are 150 tall, so the offset is 250 and row 2 stands at 100 + 250 + 100 = 450.
    EXPECT_FLOAT_EQ(bottomOnScreen(*table, 2), 450) << "a short table rests against the top";
    EXPECT_FLOAT_EQ(bottomOnScreen(*table, 0), 350);
}

TEST_F(TableViewTest, TopDownPutsCellZeroAtTheTop)
{
    auto* table = makeTable(FillOrder::TopDown);
    // The table still starts at the container's top, but now that is where row 0 lies.
    EXPECT_EQ(liveRows(*table), range(0, 7));
    EXPECT_FLOAT_EQ(bottomOnScreen(*table, 0), 450);
    EXPECT_FLOAT_EQ(bottomOnScreen(*table, 7), 100);
}

TEST_F(TableViewTest, ScrollingAThousandRowsReusesAHandfulOfCells)
{
    rows->count = 1000;
    rows->mixedHeights = true; // 40 points a row on average: ten or eleven show at once
    auto* table = makeTable();
    // About 400 - 40000 = -39600.
    const float top = table->minContainerOffset().y; // shows the container's top
    size_t mostLive = 0;
    // Steps of 37 are far smaller than the window, so no row is skipped on the way down.
    for (float y = top; y <= 0; y += 37) {
        table->setContentOffset({0, y});
        mostLive = std::max(mostLive, table->liveCellCount());
        const auto live = liveRows(*table);
        // The table's own count must match the cells found in the container.
        ASSERT_EQ(live.size(), table->liveCellCount());
        for (size_t index : live)
            ASSERT_EQ(table->cellAtIndex(index)->userValue(), static_cast<long>(index))
                << "a reused cell shows its row";
    }
    // Ten rows fill 400 points and partly shown ones add a few. The bound holds for any number of
    // rows.
    EXPECT_LE(mostLive, 15u);
    EXPECT_LE(rows->made, 16);
    // Nearly every row was asked for, so the low number of cells made comes from reuse.
    EXPECT_GT(rows->asked, 900);

    // A fling down the list goes through the same reuse frame by frame.
    table->setContentOffset({0, top});
    touches().began(1, {250, 150});
    touches().moved(1, {250, 250});
    frame();
    // A move of 150 points just before the release gives a fast fling, long enough to pass 2000
    // points.
    touches().moved(1, {250, 400});
    touches().ended(1, {250, 400});
    for (int i = 0; i < 300 && table->isScrolling(); ++i) {
        frame();
        ASSERT_LE(table->liveCellCount(), 15u);
    }
    EXPECT_GT(table->contentOffset().y, top + 2000);
    EXPECT_LE(rows->made, 16);
}

TEST_F(TableViewTest, ReloadAsksAgainAndKeepsThePlace)
{
    auto* table = makeTable();
    table->setContentOffset({0, -300});
    const int made = rows->made;
    // Five rows are 250 tall, less than the window, so the only offset left is 400 - 250 = 150.
    rows->count = 5;
    table->reloadData();
    EXPECT_EQ(liveRows(*table), range(0, 4));
    EXPECT_EQ(table->contentOffset().y, 150) << "the offset comes back within the shorter range";
    EXPECT_EQ(rows->made, made) << "the cells came from the queue";
    // Eight cells covered the window before; five are in use and three wait.
    EXPECT_EQ(table->queuedCellCount(), 3u);

    rows->count = 100;
    // Set before the reload, while the table still has the short layout, to show that reloading
    // leaves an offset alone that fits the new data.
    table->setContentOffset({0, -2000});
    table->reloadData();
    EXPECT_FLOAT_EQ(table->contentOffset().y, -2000) << "a longer list keeps the place";
    // The window shows y 2000 to 2400, which is rows 40 to 47.
    EXPECT_EQ(liveRows(*table), range(40, 47));

    const int asked = rows->asked;
    TableViewCell* before = table->cellAtIndex(42);
    // The eight cells are all in use, so the one put back here is the one the data source
    // receives.
    table->updateCellAtIndex(42);
    table->updateCellAtIndex(3); // does not show
    // One more request, not two: a row outside the window is not asked for until it scrolls in.
    EXPECT_EQ(rows->asked, asked + 1);
    EXPECT_EQ(table->cellAtIndex(42), before) << "its own cell came back from the queue";
    EXPECT_EQ(liveRows(*table), range(40, 47));
}

TEST_F(TableViewTest, TapsTouchARowAndDragsDoNot)
{
    auto* table = makeTable();
    table->setContentOffset({0, 0});
    // With an offset of 0, row 1 spans 150 to 200 on screen.
    touches().began(1, {200, 175}); // row 1
    touches().ended(1, {200, 175});
    EXPECT_EQ(rows->events, (std::vector<std::string>{"highlighted1", "unhighlighted1", "touched1"}));

    rows->events.clear();
    touches().began(2, {200, 175});
    // 25 points are enough for a drag, which takes the highlight away and leaves out the touch.
    touches().moved(2, {200, 200});
    touches().ended(2, {200, 200});
    EXPECT_EQ(rows->events, (std::vector<std::string>{"highlighted1", "unhighlighted1"}));

    // While it flings, a touch stops it and touches nothing.
    rows->events.clear();
    table->setContentOffset({0, -300});
    // With the offset at -300 this point is y 375 in the container, within row 7.
    touches().began(3, {200, 175});
    touches().moved(3, {200, 250});
    touches().ended(3, {200, 250});
    ASSERT_TRUE(table->isScrolling());
    touches().began(4, {200, 175});
    // No row is highlighted by the touch that stops the fling, so the list below holds only the
    // events of the drag before it.
    touches().ended(4, {200, 175});
    EXPECT_FALSE(table->isScrolling());
    EXPECT_EQ(rows->events, (std::vector<std::string>{"highlighted7", "unhighlighted7"}));
}

}
}
