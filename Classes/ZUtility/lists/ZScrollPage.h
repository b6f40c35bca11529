// The clipped list of nearly every screen: equal-sized rows on a grid that the player drags, flings and taps, and that
// slide in when the list is shown and out when it leaves.
#pragma once

#include "ZUtility/lists/ZScrollItem.h"
#include "ZUtility/lists/ZWinScrollBar.h"
#include "ZUtility/ui/ZTouchPriority.h"
#include "engine/core/Callback.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

#include <optional>
#include <span>
#include <vector>

/// The page's position is the centre of its visible window, which is its content size. Rows are placed by their
/// centres, relative to that centre, in a container whose y is the scroll offset (0 shows the first row at the top).
/// A vertical page fills each grid line from the left with as many rows as fit the view's width; a horizontal one
/// fills columns from the top and scrolls sideways.
///
/// A touch that begins inside the window is claimed and swallowed (priority -128, registered before the rows enter,
/// so their buttons are asked first). Held for more than 10 ms, a row shows its press; a release clicks it; a quick tap
/// shows the press for three frames, then clicks. Moving more than 10 points drags the content, and releasing flings
/// it on, slowing every frame and springing back from past either end.
class ZScrollPage : public engine::Node {
public:
    enum EZSPType { Horizontal = 0, Vertical = 1 };

    static constexpr int kTouchPriority = ui::kScreenPriority;
    /// Travel along the list that turns a press into a drag, in points.
    static constexpr float kDragThreshold = 10;
    /// A press shows after this long, in milliseconds.
    static constexpr int64_t kPressShowMs = 10;
    /// Frames that a quick tap shows its press before the click.
    static constexpr int kTapFrames = 3;
    static constexpr float kMaxFlingSpeed = 500;
    static constexpr float kSnapSeconds = 0.3f;
    static constexpr float kEffectInterval = 0.007f;

    /// An empty page; fill it with `addItemList`, then add it to the screen. Its per-frame update is scheduled.
    static ZScrollPage* create(EZSPType type, engine::Size viewSize, engine::Size itemSize);

    /// Replaces every row and lays the new ones out; rebuilds the scroll bar. A row still pressed is forgotten.
    void addItemList(std::span<ZScrollItem* const> rows);
    void addItemList(std::initializer_list<ZScrollItem*> rows) { addItemList(std::span(rows.begin(), rows.size())); }

    /// Scrolls to a fraction of the scroll range (not held to 0..1); to the start when the content fits.
    void setPosPercent(float fraction);
    /// Where the content is, 0..1 of the scroll range; 0 when the content fits the view.
    float getPosPercent() const;
    /// Leaves room after the last row.
    void setMaxHight(float height);

    /// Slides the rows in from the right, row after row; `done` is called with the page at the end. Touches are
    /// refused meanwhile.
    void playOnEnterEffect(engine::Callback<engine::Node*> done);
    /// Slides the shown rows out to the left; they stay where they end.
    void playOnExitEffect(engine::Callback<engine::Node*> done);
    /// Ends either slide at once without calling back, every row at home.
    void stopEnterAndExitEffect();

    // --- Steps the page runs itself.
    /// The row under a point of the page's coordinates, or null.
    ZScrollItem* getScrollItem(engine::Point point) const;
    void deaccelerateScrolling(float dt);
    void revisePos();
    void revisePosCallBack();
    void playOnEnterEffectSchedule(float dt);
    void playOnExitEffectSchedule(float dt);
    /// Stops the fling, then clicks and releases the pressed row. Nothing schedules it.
    void clickEffectScheduler(float dt);

    // --- What the page shows.
    EZSPType type() const { return type_; }
    engine::Size itemSize() const { return itemSize_; }
    engine::Node* container() const { return container_; }
    /// The rows in layout order.
    std::vector<ZScrollItem*> rows() const;
    /// The rows' extent: the view's across the list, and the rows' (plus any `setMaxHight`) along it.
    engine::Size scrollContentSize() const { return content_; }
    /// Null when the content fits the view.
    ZWinScrollBar* scrollBar() const { return scrollBar_; }
    /// 0 pressed, 1 press shown, 2 dragging.
    int touchState() const { return touchState_; }
    ZScrollItem* pressedItem() const { return pressedItem_; }
    int tapCountdown() const { return tapCountdown_; }
    /// Points per frame along the list.
    float flingSpeed() const { return velocity_.x + velocity_.y; }
    bool isEffectRunning() const { return effectRunning_; }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;
    void update(float dt) override;
    void visit(engine::Renderer& renderer, const engine::Transform& parent) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    bool vertical() const { return type_ == Vertical; }
    /// The scroll offset along the list: grows as the content moves up (or left).
    float offset() const;
    void setOffset(float offset);
    void setFlingSpeed(float speed) { velocity_ = vertical() ? engine::Point(0, speed) : engine::Point(speed, 0); }
    engine::Point positionFor(float offset) const;
    float viewLength() const { return vertical() ? contentSize().height : contentSize().width; }
    float contentLength() const { return vertical() ? content_.height : content_.width; }
    float scrollRange() const { return contentLength() - viewLength(); }
    /// A point of the view's coordinates (y down) along the list.
    float along(engine::Point inView) const { return vertical() ? inView.y : inView.x; }
    float itemLength() const { return vertical() ? itemSize_.height : itemSize_.width; }
    void layoutColumns(std::span<ZScrollItem* const> rows);
    void layoutGridLines(std::span<ZScrollItem* const> rows);
    void rebuildScrollBar();
    void showScrollPosition();
    void releasePressedItem(bool click);
    void hideBarAtEnd();

    // Slides.
    bool oneColumn() const { return contentSize().width / itemSize_.width < 2; }
    float rowY(const ZScrollItem& row) const;
    void finishEffect(engine::Callback<engine::Node*>& done);
    void endEnterEffect();
    void endExitEffect();
    void prepareExitEffect(const std::vector<ZScrollItem*>& rows, size_t firstShown);
    bool stepExitColumn(const std::vector<ZScrollItem*>& rows);
    bool stepExitGrid(const std::vector<ZScrollItem*>& rows);

    engine::Callback<engine::Node*> enterDone_;
    engine::Callback<engine::Node*> exitDone_;
    EZSPType type_ = Vertical;
    engine::Size itemSize_;
    engine::Point cursor_;
    engine::Ref<engine::Node> container_;
    engine::Size content_;
    int64_t pressTime_ = 0;
    int64_t previousMoveTime_ = 0;
    int64_t lastMoveTime_ = 0;
    engine::Point previousLocation_;
    engine::Point currentLocation_;
    engine::Point velocity_;
    engine::Ref<ZWinScrollBar> scrollBar_;
    float scrollFraction_ = 0;
    int touchState_ = 0;
    // Weak: a row may go with its list while it is pressed or during the tap countdown.
    engine::Weak<ZScrollItem> pressedItem_;
    int tapCountdown_ = 0;
    std::optional<engine::Touch> currentTouch_;
    bool effectRunning_ = false;
};
