// A banner carousel over the shown rows of the activity list table: three pages side by side, moving one page forward
// every 3 s, or following the finger. No screen creates one.
#pragma once

#include "ZData/rows/ZGuideRows.h"
#include "engine/core/Callback.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

#include <array>
#include <vector>

/// Its origin is the centre of the page window. The change callback is told the carousel and a direction: 0 forward,
/// 1 back. Touches are taken at priority 0 without swallowing them.
class ZScrollContiner : public engine::Node {
public:
    using Row = ZMainActiveListDataTable;
    using ChangeCallback = engine::Callback<engine::Node*, int*>;

    static constexpr int kTouchPriority = 0;
    static constexpr float kAutoInterval = 3;
    static constexpr float kAutoSeconds = 1;
    static constexpr float kManualSeconds = 0.3f;
    /// A release that has travelled no further than this is a tap.
    static constexpr float kTapTravel = 2;
    static constexpr int kPageElement = 102048;
    static constexpr int kPictureElement = 102049;

    static ZScrollContiner* create(ChangeCallback changed);

    /// The shown rows of the table, in its order.
    const std::vector<Row>& getArray() const { return rows_; }
    /// Puts row `index` (wrapping around the rows) on a page node.
    void getData(engine::Node* page, int index);
    /// One page forward; every 3 s.
    void automaticScrollCallFunc(float dt);
    /// Follows the finger, every frame while a touch holds the carousel.
    void update(float dt) override;
    void stopUpdate();
    /// Decides on release: a page back, a page forward or back to rest.
    void manualScrollState();
    void callFun(int direction);
    /// The page window in world points.
    engine::Rect getRect() const;

    /// The row shown on the middle page.
    int currentIndex() const { return current_; }
    /// The previous, current and next page.
    const std::array<engine::Ref<engine::Node>, 3>& pages() const { return pages_; }
    bool touchAllowed() const { return touchAllowed_; }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void build();
    int wrap(int index) const;
    engine::Node* makePage(float x, int row);
    /// Moves the pages to their resting places, then lets touches in again and reports the change, if any.
    void settle(float seconds, int direction);
    void settled();

    engine::Size pageSize_;
    engine::Ref<engine::Node> holder_;
    std::array<engine::Ref<engine::Node>, 3> pages_;
    float startX_ = 0;
    float touchX_ = 0;
    std::vector<Row> rows_;
    int current_ = 1;
    ChangeCallback changed_;
    /// A settling move that should report this direction, or -1.
    int pending_ = -1;
    bool moved_ = false;
    bool touchAllowed_ = true;
    bool holding_ = false;
};
