/*
 * Keeps a tree in which a parent owns its children by `Ref` and a child points back with a plain
 * pointer. Entering, leaving, cleanup and drawing all walk down this tree, while transforms,
 * opacity and colour are combined with those of the ancestors. Timers, actions and touch handlers
 * live in the director's managers under the node's address; the methods here only forward to them.
 * Overridden methods may add or remove nodes during a walk, so the walks over life in the scene
 * use a snapshot of the children, and a node holds a reference to itself while its own code runs.
 */
#include "engine/scene/Node.h"

#include "engine/action/Action.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace engine {
namespace {

// One counter serves all parents, since only the order among siblings matters.
unsigned nextArrival = 0;

Director& director()
{
    return Director::instance();
}

}

Node::Node() = default;

Node::~Node()
{
    // Handlers, timers and actions refer to this node by address; a successor at the same address must not inherit
    // them.
    auto& d = director();
    d.touchDispatcher().remove(this);
    d.scheduler().unscheduleAll(this);
    d.actionManager().removeAll(this);
    // A child that someone else still holds outlives this node and must not keep a pointer to it.
    for (auto& child : children_)
        child->parent_ = nullptr;
}

Node* Node::create()
{
    return make<Node>();
}

// --- Children

void Node::insertChild(Node* child, int z)
{
    child->z_ = z;
    child->arrival_ = nextArrival++;
    child->parent_ = this;
    children_.emplace_back(child);
    childrenSorted_ = false;
}

void Node::addChild(Node* child, int z, int tag)
{
    // A null child, a child that already has a parent, and the node itself are ignored; to move a
    // child, remove it from its old parent first.
    if (!child || child->parent_ || child == this)
        return;
    // Without a tag in the call, the child keeps the one it has.
    if (tag != kNoTag)
        child->tag_ = tag;
    // Keeps the child alive to the end of the call, even if its `onEnter` removes it from this
    // node again.
    const Ref<Node> held(child);
    insertChild(child, z);
    if (running_)
        child->enter();
}

void Node::detachChild(size_t index, bool cleanup)
{
    // The copy keeps the child alive after the list lets go of it.
    const Ref<Node> child = children_[index];
    if (child->running_)
        child->exit();
    // Without cleanup the child's timers and actions stay registered, which suits a child that
    // will be added again.
    if (cleanup)
        child->cleanup();
    // Exiting may have reordered or removed children.
    const auto at = std::find(children_.begin(), children_.end(), child);
    // If the exit code already took the child out, its parent link may belong to a new parent and
    // is left alone.
    if (at != children_.end()) {
        child->parent_ = nullptr;
        children_.erase(at);
    }
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (!child)
        return;
    const auto at = std::find(children_.begin(), children_.end(), child);
    if (at != children_.end())
        detachChild(static_cast<size_t>(at - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeAllChildren(bool cleanup)
{
    // The size is read anew each time, so children that exit code adds meanwhile are removed too.
    while (!children_.empty())
        detachChild(children_.size() - 1, cleanup);
}

void Node::removeFromParent(bool cleanup)
{
    // The parent's reference may be the last one, so this node may be gone when the call returns.
    if (parent_)
        parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const
{
    // Looks at direct children only; when several share a tag, the first in the current list order
    // wins.
    for (const auto& child : children_)
        if (child->tag_ == tag)
            return child;
    return nullptr;
}

void Node::reorderChild(Node* child, int z)
{
    if (!child || child->parent_ != this)
        return;
    child->z_ = z;
    // A new arrival number puts the child after its siblings of equal z, even when z itself does
    // not change.
    child->arrival_ = nextArrival++;
    childrenSorted_ = false;
}

void Node::setZOrder(int z)
{
    // Going through the parent also marks its list for sorting.
    if (parent_)
        parent_->reorderChild(this, z);
    else
        z_ = z;
}

void Node::sortChildren()
{
    if (childrenSorted_)
        return;
    // Lower z comes first, then earlier arrival: children added with z 0, 0 and -1 end up as
    // third, first, second.
    std::stable_sort(children_.begin(), children_.end(), [](const Ref<Node>& a, const Ref<Node>& b) {
        return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
    });
    childrenSorted_ = true;
}

// --- Placement

void Node::setPosition(Point position)
{
    position_ = position;
    localDirty_ = true;
}

void Node::setAnchorPoint(Point anchor)
{
    anchor_ = anchor;
    localDirty_ = true;
}

void Node::setContentSize(Size size)
{
    contentSize_ = size;
    localDirty_ = true;
}

void Node::setScale(float scale)
{
    scaleX_ = scaleY_ = scale;
    localDirty_ = true;
}

void Node::setScaleX(float scale)
{
    scaleX_ = scale;
    localDirty_ = true;
}

void Node::setScaleY(float scale)
{
    scaleY_ = scale;
    localDirty_ = true;
}

void Node::setRotation(float degrees)
{
    rotation_ = degrees;
    localDirty_ = true;
}

// --- Colour

uint8_t Node::displayedOpacity() const
{
    uint8_t opacity = opacity_;
    // The walk ends at the first ancestor that does not cascade, whatever is above it. Opacity 128
    // under a cascading parent of 128 gives 128 * 128 / 255 = 64.
    for (const Node* up = parent_; up && up->cascadeOpacity_; up = up->parent_)
        opacity = static_cast<uint8_t>(opacity * up->opacity_ / 255);
    return opacity;
}

Color Node::displayedColor() const
{
    Color color = color_;
    for (const Node* up = parent_; up && up->cascadeColor_; up = up->parent_)
        color = {static_cast<uint8_t>(color.r * up->color_.r / 255), static_cast<uint8_t>(color.g * up->color_.g / 255),
                 static_cast<uint8_t>(color.b * up->color_.b / 255)};
    return color;
}

void Node::updateDisplayed(uint8_t parentOpacity, Color parentColor)
{
    // Expects the parent's own displayed values to be current, which holds in `visit` because
    // parents are visited before their children.
    displayedOpacity_ = static_cast<uint8_t>(opacity_ * parentOpacity / 255);
    displayedColor_ = {static_cast<uint8_t>(color_.r * parentColor.r / 255),
                       static_cast<uint8_t>(color_.g * parentColor.g / 255),
                       static_cast<uint8_t>(color_.b * parentColor.b / 255)};
}

// --- Transforms

const Transform& Node::nodeToParentTransform() const
{
    if (localDirty_) {
        // Shifting by the anchor first makes the anchor point land on the position. A 100 x 50
        // node anchored at (0.5, 0.5) and placed at (200, 100), unscaled and unrotated, has its
        // lower left corner at (150, 75).
        const Point anchorInPoints{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
        local_ = Transform::from(position_, rotation_, scaleX_, scaleY_) *
                 Transform{1, 0, 0, 1, -anchorInPoints.x, -anchorInPoints.y};
        localDirty_ = false;
    }
    return local_;
}

Transform Node::nodeToWorldTransform() const
{
    Transform world = nodeToParentTransform();
    // Each ancestor multiplies from the left, so a point goes through the nearest transform first
    // and the root's last.
    for (const Node* up = parent_; up; up = up->parent_)
        world = up->nodeToParentTransform() * world;
    return world;
}

Transform Node::worldToNodeTransform() const
{
    return nodeToWorldTransform().inverse();
}

Point Node::convertToNodeSpace(Point world) const
{
    return worldToNodeTransform().apply(world);
}

Point Node::convertToWorldSpace(Point local) const
{
    return nodeToWorldTransform().apply(local);
}

Rect Node::boundingBox() const
{
    return nodeToParentTransform().apply(Rect{{0, 0}, contentSize_});
}

// --- Life in a running scene

void Node::enter()
{
    // Makes a second call harmless, as when a child was already entered by `addChild` while its
    // parent was entering.
    if (running_)
        return;
    const Ref<Node> self(this);
    onEnter();
}

void Node::exit()
{
    if (!running_)
        return;
    const Ref<Node> self(this);
    onExit();
}

void Node::onEnter()
{
    // Set before the children enter, so that `addChild` called from their code enters new children
    // at once.
    running_ = true;
    // Children added meanwhile enter on their own, since this node already runs.
    const auto snapshot = children_;
    // The snapshot keeps the children alive, and the parent check passes over those that a sibling
    // removed meanwhile.
    for (const auto& child : snapshot)
        if (child->parent_ == this)
            child->enter();
}

void Node::onExit()
{
    // Cleared first, so a child added while the others leave is not entered.
    running_ = false;
    const auto snapshot = children_;
    for (const auto& child : snapshot)
        if (child->parent_ == this)
            child->exit();
}

void Node::cleanup()
{
    // Dropping actions and timers may release the last other reference to this node.
    const Ref<Node> self(this);
    stopAllActions();
    unscheduleAllTimers();
    const auto snapshot = children_;
    for (const auto& child : snapshot)
        child->cleanup();
}

// --- Timers

void Node::scheduleUpdate(int priority)
{
    director().scheduler().scheduleUpdate(this, priority);
}

void Node::unscheduleUpdate()
{
    director().scheduler().unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::scheduleTimer(TimerKey key, std::function<void(float)> function, float interval, unsigned repeat,
                         float delay)
{
    director().scheduler().schedule(this, std::move(key), std::move(function), interval, repeat, delay);
}

void Node::unscheduleTimer(const TimerKey& key)
{
    director().scheduler().unschedule(this, key);
}

bool Node::isTimerScheduled(const TimerKey& key) const
{
    return director().scheduler().isScheduled(this, key);
}

void Node::unscheduleAllTimers()
{
    director().scheduler().unscheduleAll(this);
}

// --- Actions

Action* Node::runAction(Action* action)
{
    director().actionManager().add(action, this);
    return action;
}

void Node::stopAction(Action* action)
{
    director().actionManager().remove(action);
}

void Node::stopActionByTag(int tag)
{
    director().actionManager().removeByTag(tag, this);
}

void Node::stopAllActions()
{
    director().actionManager().removeAll(this);
}

Action* Node::getActionByTag(int tag) const
{
    return director().actionManager().getByTag(tag, this);
}

size_t Node::runningActionCount() const
{
    return director().actionManager().count(this);
}

void Node::pauseSchedulerAndActions()
{
    // Only a flag on this node: nothing is unregistered, and children keep their own.
    paused_ = true;
}

void Node::resumeSchedulerAndActions()
{
    paused_ = false;
}

// --- Touches

void Node::registerTouch(int priority, bool swallows)
{
    director().touchDispatcher().add(this, priority, swallows);
}

void Node::unregisterTouch()
{
    director().touchDispatcher().remove(this);
}

bool Node::isTouchRegistered() const
{
    return director().touchDispatcher().contains(this);
}

bool Node::onTouchBegan(Touch&)
{
    return false;
}

void Node::onTouchMoved(Touch&) {}
void Node::onTouchEnded(Touch&) {}
void Node::onTouchCancelled(Touch&) {}

// --- Drawing

void Node::visitChildren(Renderer& renderer, bool below)
{
    // One pass takes negative z and the other the rest, so a child at -1 is drawn behind this node
    // and one at 0 in front.
    for (size_t i = 0; i < children_.size(); ++i) {
        Node* child = children_[i];
        if ((child->z_ < 0) != below)
            continue;
        child->visit(renderer, world_);
    }
}

void Node::visit(Renderer& renderer, const Transform& parent)
{
    // A hidden node hides its whole subtree, and their stored world transforms and displayed
    // colours stay as last drawn.
    if (!visible_)
        return;
    world_ = parent * nodeToParentTransform();
    // A root, or a child of a parent that does not cascade, starts from full opacity and white.
    updateDisplayed(parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255,
                    parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : kWhite);
    // Sorting waits until here, so many additions or reorderings in one frame cost a single sort.
    sortChildren();
    const Ref<Node> self(this);
    visitChildren(renderer, true);
    draw(renderer, world_);
    visitChildren(renderer, false);
}

void Node::draw(Renderer&, const Transform&) {}

}
