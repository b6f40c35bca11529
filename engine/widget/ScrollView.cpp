/*
 * Holds the scroll view's container, offset range, zoom and its entering and leaving of the scene.
 * The container sits in a clipping node as large as the window, and its own position and scale
 * serve as the offset and the zoom. Immediate offset changes and zooming go through moveContainer,
 * which calls didScroll and then the delegate, while an animated change stores its ends and
 * duration and starts a motion. The resting range is worked out afresh on each call, so resizing
 * the container does not move it by itself.
 */
#include "engine/widget/ScrollView.h"

#include "engine/render/ClippingRect.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kDefaultAnimation = 0.15f;

}

void ScrollViewDelegate::scrollViewDidScroll(ScrollView&) {}
void ScrollViewDelegate::scrollViewDidZoom(ScrollView&) {}

ScrollView* ScrollView::create(Size viewSize, Node* container)
{
    auto* view = make<ScrollView>();
    view->setViewSize(viewSize);
    if (container)
        view->setContainer(container);
    return view;
}

ScrollView::ScrollView() : clip_(ClippingRect::create({}))
{
    addChild(clip_);
    // Puts an empty container in place from the start, so that the other methods can use
    // container_ without a check.
    setContainer(nullptr);
}

void ScrollView::setContentSize(Size size)
{
    Node::setContentSize(size);
    clip_->setContentSize(size);
}

void ScrollView::setContainer(Node* container)
{
    if (container_)
        container_->removeFromParent();
    container_ = container ? container : Node::create();
    // The new container may still hang on another parent.
    container_->removeFromParent();
    clip_->addChild(container_);
    // Only the position is reset; the zoom is whatever scale the new node carries.
    container_->setPosition(0, 0);
}

void ScrollView::setContainerSize(Size size)
{
    container_->setContentSize(size);
}

Size ScrollView::containerSize() const
{
    return container_->contentSize();
}

void ScrollView::setTouchEnabled(bool enabled)
{
    touchEnabled_ = enabled;
    if (!enabled) {
        // Forgets the touch in progress; a fling or animation already under way is not stopped
        // here.
        dragging_ = false;
        touchId_ = -1;
    }
}

void ScrollView::setTouchPriority(int priority)
{
    priority_ = priority;
    if (isTouchRegistered()) {
        unregisterTouch();
        registerTouch(priority_, swallows_);
    }
}

void ScrollView::setSwallowsTouches(bool swallows)
{
    swallows_ = swallows;
    setTouchPriority(priority_);
}

// --- Offsets

Point ScrollView::contentOffset() const
{
    return container_->position();
}

// 1 for an axis that scrolls and 0 for a fixed one: Vertical gives (0, 1).
Point ScrollView::axes() const
{
    return {direction_ == ScrollDirection::Vertical ? 0 : 1, direction_ == ScrollDirection::Horizontal ? 0 : 1};
}

// In a window 100 high, a container 300 high rests between -200 and 0, while one 60 high has 40 as
// both ends and so sits at the top. Across, a narrow container has 0 as both ends and sits at the
// left.
Point ScrollView::minContainerOffset() const
{
    const Size view = viewSize();
    const Size extent = containerSize() * zoomScale();
    return {std::min(0.0f, view.width - extent.width), view.height - extent.height};
}

Point ScrollView::maxContainerOffset() const
{
    const Size view = viewSize();
    const Size extent = containerSize() * zoomScale();
    return {0, std::max(0.0f, view.height - extent.height)};
}

// For both axes the low end is at most the high one, as std::clamp requires. A fixed axis passes
// through unchanged, so it does not count as out of range.
Point ScrollView::clamped(Point offset) const
{
    const Point low = minContainerOffset();
    const Point high = maxContainerOffset();
    const Point axis = axes();
    return {axis.x > 0 ? std::clamp(offset.x, low.x, high.x) : offset.x,
            axis.y > 0 ? std::clamp(offset.y, low.y, high.y) : offset.y};
}

bool ScrollView::outOfRange(Point offset) const
{
    return clamped(offset) != offset;
}

void ScrollView::setContentOffset(Point offset, bool animated)
{
    if (animated) {
        setContentOffsetInDuration(offset, kDefaultAnimation);
        return;
    }
    // A motion left running would move the container away from the new offset.
    stopScrolling();
    moveContainer(bounceable_ ? offset : clamped(offset));
}

void ScrollView::setContentOffsetInDuration(Point offset, float seconds)
{
    stopScrolling();
    animateFrom_ = contentOffset();
    animateTo_ = bounceable_ ? offset : clamped(offset);
    animateElapsed_ = 0;
    animateDuration_ = std::max(seconds, 0.0f);
    startMotion(Motion::Animate);
}

void ScrollView::moveContainer(Point offset)
{
    // didScroll or the delegate may drop the last other reference to the view.
    const Ref<ScrollView> self(this);
    container_->setPosition(offset);
    didScroll();
    if (const auto delegate = delegate_.lock())
        delegate->scrollViewDidScroll(*this);
}

// --- Zoom

float ScrollView::zoomScale() const
{
    return container_->scale();
}

void ScrollView::setZoomLimits(float minimum, float maximum)
{
    // Takes the limits in either order, since std::clamp needs them sorted. The present zoom stays
    // as it is until the next setZoomScale.
    minZoom_ = std::min(minimum, maximum);
    maxZoom_ = std::max(minimum, maximum);
}

void ScrollView::setZoomScale(float scale)
{
    scale = std::clamp(scale, minZoom_, maxZoom_);
    const float old = zoomScale();
    if (scale == old)
        return;
    const Ref<ScrollView> self(this);
    // The container point under the middle of the window stays there.
    const Point middle = viewSize().center();
    // In a window 100 wide at offset -50 and scale 1, the middle 50 lies over container point 100.
    // At scale 2 the offset becomes 50 - 200 = -150, which puts that point at 50 again.
    const Point under = (middle - contentOffset()) * (1 / old);
    container_->setScale(scale);
    moveContainer(middle - under * scale);
    if (const auto delegate = delegate_.lock())
        delegate->scrollViewDidZoom(*this);
}

// --- Visibility

bool ScrollView::isPointInView(Point world) const
{
    return Rect{{0, 0}, viewSize()}.contains(convertToNodeSpace(world));
}

bool ScrollView::isNodeVisible(const Node& node) const
{
    // Brings the node's box into the view's own space, where the window starts at (0, 0). Boxes
    // that merely touch an edge count as visible.
    const Transform toView = worldToNodeTransform() * node.nodeToWorldTransform();
    const Rect box = toView.apply(Rect{{0, 0}, node.contentSize()});
    const Rect view{{0, 0}, viewSize()};
    return box.maxX() >= view.minX() && box.minX() <= view.maxX() && box.maxY() >= view.minY() &&
           box.minY() <= view.maxY();
}

// --- Life

void ScrollView::onEnter()
{
    // Before the children, so that buttons inside are asked first at equal priority.
    registerTouch(priority_, swallows_);
    Node::onEnter();
}

void ScrollView::onExit()
{
    // Motion and touch are both dropped, so a view that enters again starts at rest.
    stopScrolling();
    dragging_ = false;
    touchId_ = -1;
    Node::onExit();
    // Mirrors onEnter: registered before the children enter, unregistered after they leave.
    unregisterTouch();
}

}
