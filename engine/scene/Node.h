// The scene-graph node: placement, children, lifetime in a running scene, timers, actions and touches.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Action;
class Renderer;
struct Touch;

inline constexpr int kNoTag = -1;
inline constexpr unsigned kRepeatForever = ~0u;

/// How a node's own picture mixes into what lies below it (OpenGL blend factors).
struct BlendFunc {
    unsigned source = 1;           // GL_ONE: pictures carry premultiplied alpha
    unsigned destination = 0x0303; // GL_ONE_MINUS_SRC_ALPHA
    constexpr bool operator==(const BlendFunc&) const = default;
};

/// Identifies a timer of one target: a member function or a name.
class TimerKey {
public:
    TimerKey(std::string name) : bytes_("n" + std::move(name)) {}
    TimerKey(const char* name) : TimerKey(std::string(name)) {}
    template <class T>
    requires std::is_member_function_pointer_v<T> TimerKey(T function) : bytes_(sizeof(T) + 1, 'm')
    {
        std::memcpy(bytes_.data() + 1, &function, sizeof(T));
    }
    bool operator==(const TimerKey&) const = default;

private:
    std::string bytes_;
};

/// A plain node draws nothing; its children are placed around its position. Made with `make<Node>()`.
class Node : public Object {
public:
    Node();
    ~Node() override;

    static Node* create();

    // --- Children. A fresh child enters at once when this node runs.
    void addChild(Node* child, int z = 0, int tag = kNoTag);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    Node* getChildByTag(int tag) const;
    const std::vector<Ref<Node>>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    Node* parent() const { return parent_; }
    /// Among equal z, later additions and reorders draw on top.
    void reorderChild(Node* child, int z);
    void setZOrder(int z);
    int zOrder() const { return z_; }

    // --- Placement, in the parent's points with y up.
    void setPosition(Point position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    Point position() const { return position_; }
    void setPositionX(float x) { setPosition(Point(x, position_.y)); }
    void setPositionY(float y) { setPosition(Point(position_.x, y)); }
    /// The point of the content, in fractions of its size, that sits at the position.
    void setAnchorPoint(Point anchor);
    Point anchorPoint() const { return anchor_; }
    virtual void setContentSize(Size size);
    Size contentSize() const { return contentSize_; }
    void setScale(float scale);
    void setScaleX(float scale);
    void setScaleY(float scale);
    float scale() const { return scaleX_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    /// Degrees, clockwise.
    void setRotation(float degrees);
    float rotation() const { return rotation_; }
    void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }
    void setUserData(Ref<Object> data) { userData_ = std::move(data); }
    Object* userData() const { return userData_; }
    void setUserValue(long value) { userValue_ = value; }
    long userValue() const { return userValue_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& name() const { return name_; }

    // --- Colour. Tint and opacity read back exactly as set; cascading passes them on to the children.
    virtual void setColor(Color color) { color_ = color; }
    Color color() const { return color_; }
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    uint8_t opacity() const { return opacity_; }
    void setCascadeOpacity(bool cascade) { cascadeOpacity_ = cascade; }
    bool cascadesOpacity() const { return cascadeOpacity_; }
    void setCascadeColor(bool cascade) { cascadeColor_ = cascade; }
    bool cascadesColor() const { return cascadeColor_; }
    /// What the node shows after its parents' cascades, as of the last drawn frame or the last call.
    uint8_t displayedOpacity() const;
    Color displayedColor() const;
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc blendFunc() const { return blend_; }

    // --- Transforms.
    /// From this node's points to its parent's.
    const Transform& nodeToParentTransform() const;
    Transform nodeToWorldTransform() const;
    Transform worldToNodeTransform() const;
    Point convertToNodeSpace(Point world) const;
    Point convertToWorldSpace(Point local) const;
    /// The content rectangle in the parent's points.
    Rect boundingBox() const;

    // --- Life in a running scene. `enter` and `exit` run each node once however often they are called.
    void enter();
    void exit();
    bool isRunning() const { return running_; }
    /// Stops every timer and action of this node and its children. Removal with clean-up calls it.
    void cleanup();

    // --- Timers: they run while the node runs. Scheduling a key twice re-arms it.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float dt);
    template <class T>
    void schedule(void (T::*function)(float), float interval = 0, unsigned repeat = kRepeatForever, float delay = 0)
    {
        scheduleTimer(TimerKey(function), boundTimer(function), interval, repeat, delay);
    }
    template <class T>
    void scheduleOnce(void (T::*function)(float), float delay)
    {
        scheduleTimer(TimerKey(function), boundTimer(function), 0, 0, delay);
    }
    template <class T>
    void unschedule(void (T::*function)(float))
    {
        unscheduleTimer(TimerKey(function));
    }
    template <class T>
    bool isScheduled(void (T::*function)(float)) const
    {
        return isTimerScheduled(TimerKey(function));
    }
    /// A named timer around a function; `repeat` 0 fires once.
    void scheduleTimer(TimerKey key, std::function<void(float)> function, float interval = 0,
                       unsigned repeat = kRepeatForever, float delay = 0);
    void unscheduleTimer(const TimerKey& key);
    bool isTimerScheduled(const TimerKey& key) const;
    void unscheduleAllTimers();

    // --- Actions: they run while the node runs.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    size_t runningActionCount() const;
    /// Holds timers and actions without removing them; hidden or not, the node keeps its touch handler.
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();
    /// True while the node runs and is not paused: its timers and actions advance.
    bool timersActive() const { return running_ && !paused_; }

    // --- Touches. The dispatcher asks handlers by priority, lowest first; at equal priority the last registered.
    void registerTouch(int priority, bool swallows);
    void unregisterTouch();
    bool isTouchRegistered() const;
    /// Claim the touch by returning true; then moved, ended or cancelled follow.
    virtual bool onTouchBegan(Touch& touch);
    virtual void onTouchMoved(Touch& touch);
    virtual void onTouchEnded(Touch& touch);
    virtual void onTouchCancelled(Touch& touch);

    // --- Drawing.
    /// Draws the children below zero, then the node, then the rest. `parent` maps the parent's points to the screen.
    virtual void visit(Renderer& renderer, const Transform& parent);
    /// Draws the node's own picture; `world` maps its points to the screen.
    virtual void draw(Renderer& renderer, const Transform& world);
    /// The world transform of the last visit.
    const Transform& lastWorldTransform() const { return world_; }

protected:
    virtual void onEnter();
    virtual void onExit();
    /// Children in drawing order.
    void sortChildren();
    /// Visits the children below zero (`below` true) or the rest.
    void visitChildren(Renderer& renderer, bool below);

private:
    template <class T>
    std::function<void(float)> boundTimer(void (T::*function)(float))
    {
        auto* self = static_cast<T*>(this);
        return [self, function](float dt) { (self->*function)(dt); };
    }
    void insertChild(Node* child, int z);
    void detachChild(size_t index, bool cleanup);
    void updateDisplayed(uint8_t parentOpacity, Color parentColor);

    std::vector<Ref<Node>> children_;
    Node* parent_ = nullptr;
    int z_ = 0;
    unsigned arrival_ = 0;
    bool childrenSorted_ = true;
    int tag_ = kNoTag;
    long userValue_ = 0;
    Ref<Object> userData_;
    std::string name_;

    Point position_;
    Point anchor_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    bool visible_ = true;
    mutable Transform local_;
    mutable bool localDirty_ = true;
    Transform world_;

    Color color_ = kWhite;
    uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    uint8_t displayedOpacity_ = 255;
    Color displayedColor_ = kWhite;
    BlendFunc blend_;

    bool running_ = false;
    bool paused_ = false;
};

}
