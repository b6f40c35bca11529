// A physics playground for developers: two boxes fall inside the screen's edges and can be dragged with a finger.
// No screen of the game opens it.
#pragma once

#include "engine/render/DrawNode.h"
#include "engine/scene/Scene.h"

#include <memory>

class b2World;
class b2Body;
class b2MouseJoint;
class ZBox2DDebugDraw;

/// Takes touches at priority -10 and swallows those that grab a box.
class ZTestBox2DScene : public engine::Layer {
public:
    static constexpr float kPointsPerMetre = 32;
    static constexpr int kTouchPriority = -10;

    /// A new scene holding the layer, placed at the centre of the fitted design area.
    static engine::Scene* scene();
    static ZTestBox2DScene* create();
    ZTestBox2DScene();
    ~ZTestBox2DScene() override;

    /// Where box 0 or 1 is, in the layer's points.
    engine::Point boxPosition(int box) const;
    bool isDragging() const { return mouseJoint_ != nullptr; }
    engine::DrawNode* debugDrawing() const { return drawing_; }

    void update(float dt) override;
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void init();
    void addBox(int index, float x, float y);
    void redraw();
    void releaseJoint();

    std::unique_ptr<b2World> world_;
    std::unique_ptr<ZBox2DDebugDraw> debugDraw_;
    // The world owns the bodies and the joint.
    b2Body* ground_ = nullptr;
    b2Body* boxes_[2] = {};
    b2MouseJoint* mouseJoint_ = nullptr;
    engine::Ref<engine::DrawNode> drawing_;
};
