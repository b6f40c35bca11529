/*
 * Stacks messages downwards in a content node and scrolls by moving that node up inside a fixed
 * window. nextLine_ and the content's height change together in setChatNode, and scrollRange,
 * their excess over the window, governs dragging and the bar. Touches are registered on entering
 * the scene and given up on leaving it.
 */
#include "ZUtility/dormant/ZChatNode.h"

#include "engine/input/Touch.h"
#include "engine/render/Renderer.h"
#include "engine/widget/Visibility.h"

#include <algorithm>

namespace {

// Places a node so that its box, whatever its anchor, has its centre at `centre`.
void centreAt(engine::Node& node, engine::Point centre)
{
    const engine::Size size = node.contentSize();
    const engine::Point anchor = node.anchorPoint();
    // A node 100 by 40 with anchor (0, 0) is put 50 left of and 20 below the centre, so its box
    // surrounds it.
    node.setPosition(centre + engine::Point((anchor.x - 0.5f) * size.width * node.scaleX(),
                                            (anchor.y - 0.5f) * size.height * node.scaleY()));
}

engine::Size shownSize(const engine::Node& node)
{
    return {node.contentSize().width * node.scaleX(), node.contentSize().height * node.scaleY()};
}

}

ZChatNode* ZChatNode::create(engine::Size size)
{
    auto* log = engine::make<ZChatNode>();
    log->viewSize_ = size;
    log->setContentSize(size);
    log->content_ = engine::make<engine::Node>();
    log->addChild(log->content_);
    log->nextLine_ = {0, size.height / 2};
    // The newest log becomes the current one; the pointer doesn't own it.
    current_ = log;
    return log;
}

ZChatNode::~ZChatNode()
{
    // A newer log may have taken the place already, and its pointer must survive the end of this
    // one.
    if (current_ == this)
        current_ = nullptr;
}

void ZChatNode::onEnter()
{
    registerTouch(kTouchPriority, false);
    Node::onEnter();
}

void ZChatNode::onExit()
{
    unregisterTouch();
    Node::onExit();
}

void ZChatNode::setChatNode(engine::Node* header, engine::Node* bubble, int side)
{
    // Both parts are needed; if either is null, nothing is added and the next line stays where it
    // was.
    if (!header || !bubble)
        return;
    const engine::Size headerSize = shownSize(*header);
    const engine::Size bubbleSize = shownSize(*bubble);
    centreAt(*header, {nextLine_.x, nextLine_.y - headerSize.height / 2});
    content_->addChild(header);
    const float halfView = viewSize_.width / 2;
    // In a window 400 wide, a bubble 100 wide has its centre at 100 on the right or -100 on the
    // left, 50 in from the side.
    const float x =
        side != 0 ? halfView - kBubbleInset - bubbleSize.width / 2 : -halfView + kBubbleInset + bubbleSize.width / 2;
    centreAt(*bubble, {x, nextLine_.y - headerSize.height - bubbleSize.height / 2});
    content_->addChild(bubble);
    nextLine_.y -= headerSize.height + bubbleSize.height;
    content_->setContentSize({viewSize_.width, content_->contentSize().height + headerSize.height + bubbleSize.height});

    if (scrollRange() <= 0)
        return;
    // Brings the content's end to the window's lower edge. With a window 400 high and 500 of
    // messages, the end lies at -300 and the shift of 100 puts it at -200.
    content_->setPositionY(scrollRange());
    // The bar is made for one content size, so each message that overflows the window replaces it.
    if (scrollBar_)
        scrollBar_->removeFromParent();
    scrollBar_ = ZWinScrollBar::create(BarType::Vertical, {halfView - 2 - 2.5f, 0}, {5, viewSize_.height}, viewSize_,
                                       content_->contentSize());
    scrollBar_->setPosPercent(1);
    scrollBar_->setVisible(false);
    addChild(scrollBar_);
}

bool ZChatNode::onTouchBegan(engine::Touch& touch)
{
    return engine::isShownWithParents(*this) &&
           engine::Rect::around({0, 0}, viewSize_).containsStrictly(convertToNodeSpace(touch.location));
}

void ZChatNode::onTouchMoved(engine::Touch& touch)
{
    // Also keeps the clamp's bounds in order and the division in showBar away from zero.
    if (scrollRange() <= 0)
        return;
    content_->setPositionY(std::clamp(content_->position().y + touch.delta().y, 0.0f, scrollRange()));
    showBar();
}

void ZChatNode::showBar()
{
    if (!scrollBar_)
        return;
    scrollBar_->setVisible(true);
    scrollBar_->setPosPercent(content_->position().y / scrollRange());
}

void ZChatNode::onTouchEnded(engine::Touch&)
{
    if (scrollBar_)
        scrollBar_->setVisible(false);
}

void ZChatNode::visit(engine::Renderer& renderer, const engine::Transform& parent)
{
    if (!isVisible())
        return;
    // The scissor needs the window's centre in the renderer's space, so the parent's transform is
    // applied as well. The pop must follow the children's drawing, or later nodes would be clipped
    // too.
    const engine::Point origin = (parent * nodeToParentTransform()).apply(engine::Point(0, 0));
    renderer.pushScissor(engine::Rect::around(origin, viewSize_));
    Node::visit(renderer, parent);
    renderer.popScissor();
}
