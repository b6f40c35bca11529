// The slides of a scroll page: rows come in from the right one after another, and leave to the left the same way.
#include "ZUtility/lists/ZScrollPage.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace {

// How far apart the rows (or grid lines) of a slide trail each other, in item widths (or view widths).
constexpr float kTrail = 0.4f;
// How far a row moves in one step, in the same units.
constexpr float kStep = 0.08f;

// The slides change only x, so the y that sorts rows into lines and tells which ones show stays as
// the layout left it.
void setX(ZScrollItem& row, float x)
{
    row.setPositionX(x);
}

// Grid lines as runs of rows of equal y, in child order.
std::vector<std::vector<ZScrollItem*>> gridLines(const std::vector<ZScrollItem*>& rows)
{
    // The y values are compared exactly, so the rows of a line must share the very same y and
    // follow one another among the children. A line is opened only to take a row at once, so none
    // is empty and callers may use its `front()`.
    std::vector<std::vector<ZScrollItem*>> lines;
    for (ZScrollItem* row : rows) {
        if (lines.empty() || lines.back().front()->position().y != row->position().y)
            lines.emplace_back();
        lines.back().push_back(row);
    }
    return lines;
}

}

float ZScrollPage::rowY(const ZScrollItem& row) const
{
    // Adding the container's y, which is the scroll offset, turns the row's place into one
    // measured from the window's centre: positive above it, negative below.
    return row.position().y + container_->position().y;
}

void ZScrollPage::finishEffect(engine::Callback<engine::Node*>& done)
{
    // The flag falls and the member is emptied before the call, so a callback that starts another
    // slide finds the page idle, and the callback it stores is not wiped afterwards.
    effectRunning_ = false;
    const auto callback = std::exchange(done, {});
    if (callback)
        callback(this);
}

void ZScrollPage::playOnEnterEffect(engine::Callback<engine::Node*> done)
{
    effectRunning_ = true;
    enterDone_ = std::move(done);
    const std::vector<ZScrollItem*> list = rows();
    // With nothing to slide, `done` runs before this method returns, so a caller must be ready for
    // that.
    if (list.empty() || !vertical()) {
        if (!vertical())
            engine::logError("ZScrollPage::playOnEnterEffect: only vertical pages slide");
        finishEffect(enterDone_);
        return;
    }
    unschedule(&ZScrollPage::playOnEnterEffectSchedule);
    const auto [itemW, itemH] = itemSize_;
    const engine::Size view = contentSize();
    if (oneColumn()) {
        // With rows 500 wide the first one starts 500 right of home, the next 700, then 900. At 40
        // a step they arrive after 13, 18 and 23 steps. Rows skipped above the window add nothing
        // to the offset, so the first one that counts starts without extra delay.
        float offset = itemW;
        for (ZScrollItem* row : list) {
            if (rowY(*row) > view.height / 2 + itemH)
                continue; // far above the top: it stays at home
            setX(*row, row->homePosition.x + offset);
            offset += kTrail * itemW;
        }
    } else {
        float offset = view.width;
        // The rows of a line share one offset and so keep their spacing. Lines above the window
        // are not skipped here and add their trail too.
        for (const auto& line : gridLines(list)) {
            for (ZScrollItem* row : line)
                setX(*row, row->homePosition.x + offset);
            offset += kTrail * view.width;
        }
    }
    schedule(&ZScrollPage::playOnEnterEffectSchedule, kEffectInterval);
}

void ZScrollPage::playOnEnterEffectSchedule(float)
{
    const std::vector<ZScrollItem*> list = rows();
    const auto [itemW, itemH] = itemSize_;
    const engine::Size view = contentSize();
    // One row height below the window's lower edge: with a view 600 high and rows of 100 this is
    // -400, while a row is already hidden at -350.
    const float bottom = -view.height / 2 - itemH;
    const float step = kStep * (oneColumn() ? itemW : view.width);
    bool ended = list.empty();
    for (size_t i = 0; i < list.size() && !ended; ++i) {
        ZScrollItem& row = *list[i];
        const bool last = i + 1 == list.size();
        // This looks at the last row before moving it, so in a single column the slide ends one
        // step after that row arrived.
        if (oneColumn() && last && row.position().x <= row.homePosition.x) {
            ended = true;
            break;
        }
        // The maximum stops a row at home when the distance left is shorter than a step; the exact
        // comparison below relies on this.
        setX(row, std::max(row.homePosition.x, row.position().x - step));
        const bool home = row.position().x == row.homePosition.x;
        // Later rows start further out, so once a row under the window is home, the visible ones
        // before it are too. A long list therefore need not wait for its end.
        ended = home && (rowY(row) < bottom || (!oneColumn() && last));
    }
    if (ended)
        endEnterEffect();
}

void ZScrollPage::endEnterEffect()
{
    // Rows below the window may still be trailing when the slide ends; they are put home here.
    for (ZScrollItem* row : rows())
        setX(*row, row->homePosition.x);
    // Unscheduling comes before the callback; the other way round it would cancel a slide that the
    // callback had just started.
    unschedule(&ZScrollPage::playOnEnterEffectSchedule);
    finishEffect(enterDone_);
}

void ZScrollPage::playOnExitEffect(engine::Callback<engine::Node*> done)
{
    effectRunning_ = true;
    exitDone_ = std::move(done);
    const std::vector<ZScrollItem*> list = rows();
    if (list.empty() || !vertical()) {
        if (!vertical())
            engine::logError("ZScrollPage::playOnExitEffect: only vertical pages slide");
        finishEffect(exitDone_);
        return;
    }
    unschedule(&ZScrollPage::playOnExitEffectSchedule);
    // A row whose centre is here has just left the window at the top. With a view 600 high and
    // rows of 100 that is 350, so a row at 349 still counts as shown.
    const float top = (contentSize().height + itemSize_.height) / 2;
    const auto firstShown = std::find_if(list.begin(), list.end(), [&](ZScrollItem* row) { return rowY(*row) < top; });
    if (firstShown == list.end()) {
        finishEffect(exitDone_);
        return;
    }
    prepareExitEffect(list, static_cast<size_t>(firstShown - list.begin()));
    schedule(&ZScrollPage::playOnExitEffectSchedule, kEffectInterval);
}

// The rows above the first shown one start further left, so that they do not hold the shown rows back.
void ZScrollPage::prepareExitEffect(const std::vector<ZScrollItem*>& list, size_t firstShown)
{
    if (oneColumn()) {
        // The nearest row above moves 0.4 of a width left, the next 0.8, and so on. That is the
        // very gap `stepExitColumn` waits for, so the first shown row moves in the first step.
        for (size_t k = 1; k <= firstShown; ++k) {
            ZScrollItem& row = *list[firstShown - k];
            setX(row, row.position().x - static_cast<float>(k) * kTrail * itemSize_.width);
        }
        return;
    }
    const auto lines = gridLines(list);
    const float firstY = list[firstShown]->position().y;
    size_t shownLine = 0;
    // The exact comparison finds the line because `gridLines` grouped the rows by these same
    // values.
    while (shownLine < lines.size() && lines[shownLine].front()->position().y != firstY)
        ++shownLine;
    for (size_t k = 1; k <= shownLine; ++k)
        for (ZScrollItem* row : lines[shownLine - k])
            setX(*row, row->position().x - static_cast<float>(k) * kTrail * contentSize().width);
}

void ZScrollPage::playOnExitEffectSchedule(float)
{
    const std::vector<ZScrollItem*> list = rows();
    if (list.empty() || (oneColumn() ? stepExitColumn(list) : stepExitGrid(list)))
        endExitEffect();
}

bool ZScrollPage::stepExitColumn(const std::vector<ZScrollItem*>& list)
{
    const auto [itemW, itemH] = itemSize_;
    const float bottom = -contentSize().height / 2 - itemH;
    for (size_t i = 0; i < list.size(); ++i) {
        ZScrollItem& row = *list[i];
        // The row before has already moved in this step, so the order of the loop matters. With
        // rows 500 wide and steps of 40, the second row sets off in the fifth step, when the first
        // is 200 ahead.
        if (i == 0 || row.position().x >= list[i - 1]->position().x + kTrail * itemW)
            setX(row, row.position().x - kStep * itemW);
        // A row leaves after those before it, so when one under the window is out, the visible
        // ones are out as well.
        if (row.position().x <= -itemW && rowY(row) < bottom)
            return true;
    }
    return list.back()->position().x <= -itemW;
}

bool ZScrollPage::stepExitGrid(const std::vector<ZScrollItem*>& list)
{
    const float viewW = contentSize().width;
    const float bottom = -contentSize().height / 2 - itemSize_.height;
    const auto lines = gridLines(list);
    for (size_t j = 0; j < lines.size(); ++j) {
        const ZScrollItem* lead = j == 0 ? nullptr : lines[j - 1].front();
        // Rows of a grid differ in x, so the lead is measured from its own home, not against the
        // waiting row. A line shifted by `prepareExitEffect` already meets this.
        const bool moves = !lead || lead->position().x <= lead->homePosition.x - kTrail * viewW;
        for (ZScrollItem* row : lines[j]) {
            if (moves)
                setX(*row, row->position().x - kStep * viewW);
            if (row->position().x <= -viewW && rowY(*row) < bottom)
                return true;
        }
    }
    return list.back()->position().x <= -viewW;
}

void ZScrollPage::endExitEffect()
{
    // The rows are not brought home here; `stopEnterAndExitEffect` does that.
    unschedule(&ZScrollPage::playOnExitEffectSchedule);
    finishEffect(exitDone_);
}

void ZScrollPage::stopEnterAndExitEffect()
{
    // Both steps are cancelled because the flag does not tell which slide is running.
    unschedule(&ZScrollPage::playOnEnterEffectSchedule);
    unschedule(&ZScrollPage::playOnExitEffectSchedule);
    enterDone_ = {};
    exitDone_ = {};
    effectRunning_ = false;
    for (ZScrollItem* row : rows())
        setX(*row, row->homePosition.x);
}
