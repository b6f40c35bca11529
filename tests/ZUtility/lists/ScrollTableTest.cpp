// The table list of the mail screen: cells from the bottom up, taps through the table view, its scroll bar and its
// slides.
#include "ZUtility/lists/ZScrollTable.h"
#include "tests/ZUtility/ToolkitFixture.h"
#include "tests/ZUtility/lists/ListFixture.h"

#include <gmock/gmock.h>

namespace toolkittest {
namespace {

using ::testing::ElementsAre;

// Builds a table of logging cells, drives it with scripted touches and frames, and checks what the
// cells wrote and where they stand. Each cell appends its calls to one event list that the fixture
// owns too, so the order of entries is the order in which the table called the cells. Positions
// settle as frames pass, so the tests step the app between an action and its check, except where a
// result is due at once.
class TestCell : public ZScrollCell {
public:
    static TestCell* create(int index, Events events)
    {
        auto* cell = engine::make<TestCell>();
        cell->index_ = index;
        cell->events_ = std::move(events);
        return cell;
    }
    void OnClick() override { events_->push_back(fmt::format("click {} {}", index_, highlighted)); }
    void OnClickAfter() override { events_->push_back(fmt::format("after {}", index_)); }

private:
    int index_ = 0;
    Events events_;
};

class ScrollTables : public ToolkitTest {
protected:
    // The view is 400 by 300 and a cell 100 high, so three cells show. Centred on (320, 480) it
    // spans y 330 to 630, which puts the top cell's middle at y 580 and the third's at 380. A
    // second call in one test points the member at the new table and leaves the earlier one in the
    // scene.
    ZScrollTable* makeTable(int cells)
    {
        table = ZScrollTable::create({400, 300}, {400, 100});
        table->setPosition(320, 480);
        std::vector<ZScrollCell*> list;
        for (int i = 0; i < cells; ++i)
            list.push_back(TestCell::create(i, events));
        table->addItemInfo(list);
        scene->addChild(table);
        app.step();
        return table;
    }

    Events events = newEvents();
    engine::Ref<ZScrollTable> table;
};

TEST_F(ScrollTables, TheTopShowsFirstAndATapClicksThenReleasesTheCell)
{
    makeTable(6);
    // Half of 400 by 100: the home position is relative to the cell's own slot, not to the whole
    // content.
    EXPECT_EQ(table->cells()[5]->homePosition, engine::Point(200, 50));
    // Cell 0 is the lowest, and the table opens on its top: cells 5, 4 and 3.
    // The table view lets go of the highlight before it reports the touch.
    app.tap({320, 580});
    EXPECT_THAT(*events, ElementsAre("after 5", "click 5 true", "after 5"));
    EXPECT_FALSE(table->cells()[5]->highlighted);
    app.tap({320, 380});
    // The first tap wrote entries 0 to 2 and the second starts with its own release at 3, so its
    // click is entry 4.
    EXPECT_EQ(events->at(4), "click 3 true");
}

TEST_F(ScrollTables, TheBarFollowsADragAndHidesWhenTheTableRests)
{
    makeTable(6);
    ASSERT_NE(table->scrollBar(), nullptr);
    EXPECT_FALSE(table->scrollBar()->isVisible());
    app.press({320, 400});
    app.step();
    for (int i = 1; i <= 5; ++i) {
        app.moveTo({320, 400.0f + 30 * static_cast<float>(i)});
        app.step();
    }
    EXPECT_TRUE(table->scrollBar()->isVisible());
    const float offset = table->tableView()->contentOffset().y;
    // Six cells make 600 points of content in a view of 300, so the top rests at 300 - 600 = -300
    // and an upward drag raises the offset towards 0. The bar's fraction runs from 0 at -300 to 1
    // at 0; an offset of -150 would give 0.5.
    EXPECT_GT(offset, -300);
    EXPECT_NEAR(table->scrollBar()->posPercent(), (offset + 300) / 300, 1e-4);
    app.release();
    app.stepSeconds(1.5);
    EXPECT_FALSE(table->scrollBar()->isVisible());

    makeTable(2);
    // Two cells fill 200 of the 300 points, so there is nothing to scroll and no bar exists, as
    // opposed to a hidden one.
    EXPECT_EQ(table->scrollBar(), nullptr);
}

TEST_F(ScrollTables, TheSlidesBringCellsInFromTheRightAndTakeThemOutToTheLeft)
{
    makeTable(6);
    auto* done = engine::make<Recorder>();
    const engine::Ref<Recorder> keep = done;
    table->playOnEnterEffect({done, &Recorder::record});
    // Cells start one table width (400) right of home, and each lower one a further 120, so they
    // arrive one after another from the top.
    EXPECT_FLOAT_EQ(table->cells()[5]->position().x, 200 + 400);
    EXPECT_FLOAT_EQ(table->cells()[4]->position().x, 200 + 520);
    // The frame limit makes a slide that never calls back fail at the next assertion instead of
    // looping for ever.
    for (int frame = 0; frame < 120 && done->calls.empty(); ++frame)
        app.step();
    ASSERT_EQ(done->calls.size(), 1u);
    EXPECT_EQ(done->calls[0], table.get());
    for (const auto& cell : table->cells())
        EXPECT_FLOAT_EQ(cell->position().x, cell->homePosition.x);

    table->playOnExitEffect({done, &Recorder::record});
    for (int frame = 0; frame < 200 && done->calls.size() < 2; ++frame)
        app.step();
    ASSERT_EQ(done->calls.size(), 2u);
    // The table shows its top, so the slide ends with the lowest cell that shows, cell 3.
    EXPECT_LE(table->cells()[3]->position().x, 200 - 400);
    // Stopping also brings back cells that have already slid out.
    table->stopEnterAndExitEffect();
    for (const auto& cell : table->cells())
        EXPECT_FLOAT_EQ(cell->position().x, cell->homePosition.x);
}

TEST_F(ScrollTables, AnEmptyTableCallsBothSlidesBackAtOnce)
{
    makeTable(0);
    auto* done = engine::make<Recorder>();
    const engine::Ref<Recorder> keep = done;
    table->playOnEnterEffect({done, &Recorder::record});
    table->playOnExitEffect({done, &Recorder::record});
    // No frame is stepped in between: with no cell to wait for, both callbacks must come from
    // inside the play calls.
    EXPECT_EQ(done->calls.size(), 2u);
}

}
}
