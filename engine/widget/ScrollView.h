// A clipped window onto a larger container that the finger drags, flings and bounces.
#pragma once

#include "engine/core/WeakInterface.h"
#include "engine/scene/Node.h"

namespace engine {

class ScrollView;

enum class ScrollDirection { Horizontal, Vertical, Both };

/// Told whenever the container moves or zooms. Both methods have empty defaults.
class ScrollViewDelegate {
public:
    virtual void scrollViewDidScroll(ScrollView& view);
    virtual void scrollViewDidZoom(ScrollView& view);

protected:
    ~ScrollViewDelegate() = default;
};

/// The scroll view's content size is its window, placed from its bottom-left corner; the container inside it holds
/// what scrolls, and the container's content size is how far it scrolls. The content offset is the container's
/// position: (0, 0) puts the container's bottom-left corner at the window's. A container shorter than the window
/// rests against the window's top and left edges.
///
/// A touch that begins inside the window is claimed (swallowed unless set otherwise); after it has travelled a few
/// points the container follows the finger, and on release it flings on, slowing every frame, and springs back from
/// beyond the ends. The view registers its touch handler before its children enter, so that at equal priority the
/// buttons inside it are asked first. Touches are not clipped: a child scrolled out of the window still receives them,
/// so children that take touches should check `isPointInView`.
class ScrollView : public Node {
public:
    static ScrollView* create(Size viewSize, Node* container = nullptr);
    ScrollView();

    void setViewSize(Size size) { setContentSize(size); }
    Size viewSize() const { return contentSize(); }
    void setContentSize(Size size) override;

    /// Replaces the container; null puts an empty one in its place.
    void setContainer(Node* container);
    Node* container() const { return container_; }
    void setContainerSize(Size size);
    Size containerSize() const;

    void setDirection(ScrollDirection direction) { direction_ = direction; }
    ScrollDirection direction() const { return direction_; }
    /// Without bouncing the container stops hard at the ends.
    void setBounceable(bool bounce) { bounceable_ = bounce; }
    bool isBounceable() const { return bounceable_; }
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    /// Best set before the view enters: changing it later registers the view again, after its children.
    void setTouchPriority(int priority);
    int touchPriority() const { return priority_; }
    void setSwallowsTouches(bool swallows);

    /// Not limited to the resting range; an animated change moves linearly over `seconds` (0.15 s by default).
    void setContentOffset(Point offset, bool animated = false);
    void setContentOffsetInDuration(Point offset, float seconds);
    Point contentOffset() const;
    /// The range in which the container comes to rest.
    Point minContainerOffset() const;
    Point maxContainerOffset() const;

    /// Scales the container about the middle of the window, within the zoom limits.
    void setZoomScale(float scale);
    float zoomScale() const;
    void setZoomLimits(float minimum, float maximum);

    template <class T>
    void setDelegate(T* delegate)
    {
        delegate_ = WeakInterface<ScrollViewDelegate>(delegate);
    }

    bool isDragging() const { return dragging_; }
    /// True once the current touch has moved the container.
    bool isTouchMoved() const { return touchMoved_; }
    /// A fling, a bounce or an animated offset is under way.
    bool isScrolling() const { return motion_ != Motion::None; }
    /// Stops a fling, bounce or animated offset where it is.
    void stopScrolling();
    /// Frame by frame: the speed of a fling in points per frame.
    Point flingVelocity() const { return velocity_; }

    bool isPointInView(Point world) const;
    /// Whether any part of the node's bounding box shows in the window; the node must lie inside the container.
    bool isNodeVisible(const Node& node) const;

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;
    /// After every move or zoom of the container, before the delegate hears of it.
    virtual void didScroll() {}

private:
    enum class Motion { None, Fling, Bounce, Animate };

    static inline const TimerKey kStepTimer{"scroll"};

    void moveContainer(Point offset);
    Point clamped(Point offset) const;
    Point axes() const;
    bool outOfRange(Point offset) const;
    void startMotion(Motion motion);
    void step(float dt);
    void stepFling();
    void stepBounce();
    void released();

    Ref<Node> clip_;
    Ref<Node> container_;
    ScrollDirection direction_ = ScrollDirection::Vertical;
    bool bounceable_ = true;
    bool touchEnabled_ = true;
    int priority_ = 0;
    bool swallows_ = true;
    float minZoom_ = 0.5f;
    float maxZoom_ = 2;

    int touchId_ = -1;
    bool dragging_ = false;
    bool touchMoved_ = false;
    Point travelled_;
    unsigned long lastMoveFrame_ = 0;

    Motion motion_ = Motion::None;
    Point velocity_;
    Point animateFrom_;
    Point animateTo_;
    float animateElapsed_ = 0;
    float animateDuration_ = 0;

    WeakInterface<ScrollViewDelegate> delegate_;
};

}
