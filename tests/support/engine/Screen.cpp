/*
 * Searches the running scene as a viewer would. The lookups by name, tag and text and the list of
 * texts share one walk in drawing order, which hands on just the nodes that pass `isShown`. That
 * check compares a node's `screenBox` with the area it can show in, and `screenBox` first asks the
 * function set by `setLocalBox`, held in one static for the whole process. Register it before
 * looking up controls with unusual boxes.
 */
#include "tests/support/engine/Screen.h"

#include "engine/render/ClippingRect.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

#include <algorithm>
#include <functional>

namespace support {
namespace {

engine::Director& director()
{
    return engine::Director::instance();
}

LocalBox& localBox()
{
    static LocalBox box;
    return box;
}

bool overlaps(const engine::Rect& a, const engine::Rect& b)
{
    // Edges count: a box whose right side is at x = 0 still overlaps a screen that starts at 0,
    // and so does a box of no size lying inside.
    return a.maxX() >= b.minX() && a.minX() <= b.maxX() && a.maxY() >= b.minY() && a.minY() <= b.maxY();
}

/// The part of the screen where the node can show: the screen, or the clipping rectangle it lies in. Clipping
/// rectangles do not nest, so the nearest one counts.
engine::Rect visibleArea(const engine::Node& node)
{
    // The search starts at the parent, so a clipping node is not measured against its own
    // rectangle. One with clipping switched off is passed over.
    for (const engine::Node* each = node.parent(); each; each = each->parent())
        if (const auto* clip = dynamic_cast<const engine::ClippingRect*>(each); clip && clip->isClippingEnabled())
            return clip->clippingRect();
    return {{0, 0}, director().winSize()};
}

/// Children in the order they are drawn: below zero first, the rest after, each by z and then as added.
std::vector<engine::Node*> drawingOrder(const engine::Node& node)
{
    std::vector<engine::Node*> children;
    for (const auto& child : node.children())
        children.push_back(child.get());
    // The sort must be stable to keep the added order among equals: A (z 1), B (z -1), C (z 1)
    // come out as B, A, C.
    std::stable_sort(children.begin(), children.end(),
                     [](const engine::Node* a, const engine::Node* b) { return a->zOrder() < b->zOrder(); });
    return children;
}

/// Visits every shown node of the running scene in drawing order.
void walkShown(const std::function<void(engine::Node&)>& visit)
{
    const std::function<void(engine::Node&)> walk = [&](engine::Node& node) {
        // An invisible node hides its whole subtree, so the walk stops here.
        if (!node.isVisible())
            return;
        const auto children = drawingOrder(node);
        auto child = children.begin();
        for (; child != children.end() && (*child)->zOrder() < 0; ++child)
            walk(**child);
        // A node that fails this test is merely not visited; its children are still walked, since
        // a child can lie on screen while its parent's box does not.
        if (isShown(node))
            visit(node);
        for (; child != children.end(); ++child)
            walk(**child);
    };
    if (engine::Scene* scene = director().runningScene())
        walk(*scene);
}

engine::Node* findLast(const std::function<bool(const engine::Node&)>& matches)
{
    // Each match overwrites the one before, so the node drawn last wins: of two matching siblings
    // at z 0 and z 5, the one at 5.
    engine::Node* found = nullptr;
    walkShown([&](engine::Node& node) {
        if (matches(node))
            found = &node;
    });
    return found;
}

const engine::Label* asLabel(const engine::Node& node)
{
    return dynamic_cast<const engine::Label*>(&node);
}

}

bool isShown(const engine::Node& node)
{
    if (!node.isRunning() || node.displayedOpacity() == 0)
        return false;
    for (const engine::Node* each = &node; each; each = each->parent())
        if (!each->isVisible())
            return false;
    // The scene itself is the screen.
    return !node.parent() || overlaps(screenBox(node), visibleArea(node));
}

engine::Node* findByName(std::string_view name)
{
    return findLast([&](const engine::Node& node) { return node.name() == name; });
}

engine::Point worldOf(const engine::Node& node)
{
    // A position is given in the parent's space, so the parent converts it; a node without a
    // parent has no space to convert from.
    return node.parent() ? node.parent()->convertToWorldSpace(node.position()) : node.position();
}

const engine::Node* findRunningBelow(const engine::Node& root, std::string_view name)
{
    const engine::Node* found = root.name() == name && root.isRunning() ? &root : nullptr;
    for (const auto& child : root.children())
        if (const engine::Node* below = findRunningBelow(*child, name))
            found = below;
    return found;
}

engine::Node* findByTag(int tag)
{
    return findLast([&](const engine::Node& node) { return node.tag() == tag; });
}

engine::Node* findByText(std::string_view text)
{
    return findLast([&](const engine::Node& node) {
        const auto* label = asLabel(node);
        return label && label->string() == text;
    });
}

void setLocalBox(LocalBox box)
{
    localBox() = std::move(box);
}

engine::Rect screenBox(const engine::Node& node)
{
    // Stays empty when no function is registered or when it does not know this kind of node;
    // either way the content rectangle from the origin is used.
    std::optional<engine::Rect> box;
    if (localBox())
        box = localBox()(node);
    return node.nodeToWorldTransform().apply(box.value_or(engine::Rect{{0, 0}, node.contentSize()}));
}

engine::Point screenCentre(const engine::Node& node)
{
    return screenBox(node).center();
}

std::vector<std::string> textOnScreen()
{
    std::vector<std::string> texts;
    walkShown([&](engine::Node& node) {
        if (const auto* label = asLabel(node); label && !label->string().empty())
            texts.push_back(label->string());
    });
    return texts;
}

bool showsText(std::string_view text)
{
    return findByText(text) != nullptr;
}

}
