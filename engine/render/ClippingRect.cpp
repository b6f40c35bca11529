/*
 * Pushes the content rectangle, carried into world space, as the scissor while the node and its
 * children are drawn, and pops it afterwards. A hidden node or one with clipping off gets the
 * plain visit.
 */
#include "engine/render/ClippingRect.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingRect* ClippingRect::create(Size size)
{
    auto* node = make<ClippingRect>();
    node->setContentSize(size);
    return node;
}

Rect ClippingRect::clippingRect() const
{
    return nodeToWorldTransform().apply(Rect{{0, 0}, contentSize()});
}

void ClippingRect::visit(Renderer& renderer, const Transform& parent)
{
    if (!isVisible() || !enabled_) {
        Node::visit(renderer, parent);
        return;
    }
    renderer.pushScissor((parent * nodeToParentTransform()).apply(Rect{{0, 0}, contentSize()}));
    Node::visit(renderer, parent);
    renderer.popScissor();
}

}
