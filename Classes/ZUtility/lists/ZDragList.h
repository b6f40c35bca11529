// The strip of hero cards on the growth and formation screens: it scrolls sideways with inertia, taps a card, or lets
// the player pick a card up and drop it elsewhere on the screen. The owner decides what a drop means.
#pragma once

#include "ZUtility/lists/ZDragContainer.h"
#include "ZUtility/lists/ZWinScrollBar.h"
#include "ZUtility/ui/ZTouchPriority.h"
#include "engine/core/Callback.h"
#include "engine/render/Sprite.h"

#include <span>
#include <vector>

/// Touches that begin in the container's window are claimed and swallowed (priority -128). A release within 100 ms
/// taps the card; holding a card for 100 ms, or jolting it up or down by more than 5 points, picks it up; other
/// movement scrolls the strip (once the new-player guide allows it). Arrows show while cards lie beyond an edge.
class ZDragList : public engine::Node {
public:
    static constexpr int kTouchPriority = ui::kScreenPriority;
    /// A press becomes a pick-up, and stops being a tap, after this long.
    static constexpr int64_t kHoldMs = 100;
    /// A jolt across the strip larger than this picks the card up.
    static constexpr float kJolt = 5;
    static constexpr float kDragScale = 1.5f;
    static constexpr float kMaxFlingSpeed = 500;

    enum State { Idle = 0, Pressed = 1, Scrolling = 2, Dragging = 3 };

    /// `drop` is called with the drag picture when a dragged card is released.
    static ZDragList* createDragList(engine::Point listPlace, engine::Size listSize, engine::Point leftArrowPlace,
                                     engine::Size leftArrowSize, engine::Point rightArrowPlace,
                                     engine::Size rightArrowSize, engine::Point containerPlace,
                                     engine::Size containerSize, engine::Callback<engine::Node*> drop);

    /// Replaces the cards, puts the strip back at its start and rebuilds the scroll bar. A card still pressed is
    /// forgotten.
    void resetItemList(std::span<ZDragItem* const> cards);
    void resetItemList(std::initializer_list<ZDragItem*> cards)
    {
        resetItemList(std::span(cards.begin(), cards.size()));
    }
    /// The cards in layout order.
    std::vector<ZDragItem*> getDragItemList() const { return container_->cards(); }

    /// Whether cards may be picked up; true at creation. Screens clear it where cards must stay in the strip.
    bool dragOut = true;

    ZDragContainer* container() const { return container_; }
    engine::Sprite* leftArrow() const { return leftArrow_; }
    engine::Sprite* rightArrow() const { return rightArrow_; }
    ZWinScrollBar* scrollBar() const { return scrollBar_; }
    /// The picture under the finger while a card is dragged, else null.
    engine::Node* dragPicture() const { return dragPicture_; }
    ZDragItem* pressedItem() const { return pressedItem_; }
    int touchState() const { return touchState_; }
    float flingSpeed() const { return speed_; }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;
    void update(float dt) override;
    /// The fling, every frame after a scroll is released.
    void flingStep(float dt);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void pickUp(ZDragItem& card, engine::Point at);
    void startScrolling(engine::Point delta);
    void dropDragPicture();
    void hideScrollBar();

    engine::Point containerPlace_;
    engine::Ref<ZDragContainer> container_;
    int64_t pressTime_ = 0;
    int touchState_ = Idle;
    // Weak: a card may go with its list while it is pressed.
    engine::Weak<ZDragItem> pressedItem_;
    engine::Ref<engine::Node> dragPicture_;
    engine::Callback<engine::Node*> drop_;
    engine::Ref<engine::Sprite> leftArrow_;
    engine::Ref<engine::Sprite> rightArrow_;
    engine::Ref<ZWinScrollBar> scrollBar_;
    int64_t previousMoveTime_ = 0;
    int64_t lastMoveTime_ = 0;
    engine::Point previousPoint_;
    engine::Point currentPoint_;
    float speed_ = 0;
};
