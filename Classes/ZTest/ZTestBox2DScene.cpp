/*
 * Runs a small Box2D world inside a layer and shows it through the debug drawer alone, with no
 * sprites. Building the layer sets up the world, the drawer, four edges and two boxes; after that
 * each update steps the world and redraws it. A touch on a box creates a mouse joint, moves shift
 * the joint's target, and the end or cancel of the touch destroys it. Box2D works in metres and
 * the layer in points, so positions are divided or multiplied by kPointsPerMetre at each crossing.
 */
#include "ZTest/ZTestBox2DScene.h"

#include "ZTest/ZBox2DDebugDraw.h"
#include "ZUtility/ZUtility.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

#include <box2d/box2d.h>

namespace {

// Half a side in metres: a box is 2.5 m wide, or 80 points, and at density 50 weighs 2.5 * 2.5 *
// 50 = 312.5 kg.
constexpr float kHalfBox = 1.25f;
constexpr float kDensity = 50;
// A query square this many metres around the finger finds the fixtures under it.
constexpr float kQueryMargin = 0.001f;

// The first fixture of a dynamic body that contains the point.
class PointQuery final : public b2QueryCallback {
public:
    explicit PointQuery(b2Vec2 point) : point_(point) {}
    bool ReportFixture(b2Fixture* fixture) override
    {
        // The world reports fixtures whose bounding boxes overlap the query square, so the exact
        // point test is still needed. Returning true continues the search, false ends it.
        if (fixture->GetBody()->GetType() != b2_dynamicBody || !fixture->TestPoint(point_))
            return true;
        found = fixture;
        return false;
    }
    b2Fixture* found = nullptr;

private:
    b2Vec2 point_;
};

}

engine::Scene* ZTestBox2DScene::scene()
{
    auto* scene = engine::Scene::create();
    auto* layer = create();
    const ZUtility* utility = ZUtility::instance();
    layer->setPosition(utility->designWidth / 2, utility->designHeight / 2);
    scene->addChild(layer);
    return scene;
}

ZTestBox2DScene* ZTestBox2DScene::create()
{
    auto* layer = engine::make<ZTestBox2DScene>();
    layer->init();
    return layer;
}

ZTestBox2DScene::ZTestBox2DScene() = default;

ZTestBox2DScene::~ZTestBox2DScene()
{
    // Destroying a body also destroys the joints attached to it, so a drag still in progress needs
    // no release of its own here.
    if (world_) {
        for (b2Body* body : {boxes_[0], boxes_[1], ground_})
            if (body)
                world_->DestroyBody(body);
    }
    // The world keeps a plain pointer to the drawer, and the drawer a reference to the node, so
    // they go in that order; the node is released afterwards, with the members.
    world_.reset();
    debugDraw_.reset();
}

void ZTestBox2DScene::init()
{
    scheduleUpdate();
    const engine::Size window = engine::Director::instance().winSize();
    const float w = window.width / kPointsPerMetre;
    const float h = window.height / kPointsPerMetre;

    world_ = std::make_unique<b2World>(b2Vec2(0, -10));
    world_->SetAllowSleeping(true);
    drawing_ = engine::DrawNode::create();
    addChild(drawing_, 1000);
    debugDraw_ = std::make_unique<ZBox2DDebugDraw>(*drawing_, kPointsPerMetre);
    debugDraw_->SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit | b2Draw::e_aabbBit | b2Draw::e_pairBit |
                         b2Draw::e_centerOfMassBit);
    world_->SetDebugDraw(debugDraw_.get());

    // A body definition is static by default, so the ground never moves; it carries the edges and
    // also serves as the fixed end of the drag joint.
    b2BodyDef groundDef;
    groundDef.position.Set(0, 0);
    ground_ = world_->CreateBody(&groundDef);
    b2EdgeShape edge;
    const b2Vec2 edges[4][2] = {{{0, 0}, {w, 0}}, {{0, h}, {w, h}}, {{0, h}, {0, 0}}, {{w, h}, {w, 0}}};
    for (const auto& [from, to] : edges) {
        edge.SetTwoSided(from, to);
        ground_->CreateFixture(&edge, 0);
    }
    // The boxes start side by side, spanning 0 to 2.5 m and 2.5 to 5 m, the second 0.625 m higher.
    addBox(0, 1.25f, 3.125f);
    addBox(1, 3.75f, 3.75f);
    redraw();
}

void ZTestBox2DScene::addBox(int index, float x, float y)
{
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(x, y);
    boxes_[index] = world_->CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(kHalfBox, kHalfBox);
    boxes_[index]->CreateFixture(&box, kDensity);
}

engine::Point ZTestBox2DScene::boxPosition(int box) const
{
    const b2Vec2 p = boxes_[box]->GetPosition();
    return {p.x * kPointsPerMetre, p.y * kPointsPerMetre};
}

void ZTestBox2DScene::onEnter()
{
    registerTouch(kTouchPriority, true);
    Layer::onEnter();
}

void ZTestBox2DScene::onExit()
{
    unregisterTouch();
    Layer::onExit();
}

void ZTestBox2DScene::update(float dt)
{
    // Ten velocity and eight position iterations per step; the step length is the frame's own
    // time.
    world_->Step(dt, 10, 8);
    redraw();
}

void ZTestBox2DScene::redraw()
{
    // The drawer only adds shapes, so without this the previous frames would stay visible.
    drawing_->clear();
    world_->DebugDraw();
}

bool ZTestBox2DScene::onTouchBegan(engine::Touch& touch)
{
    // One drag at a time: a second finger is refused while the joint exists, so the pointer to the
    // first joint is not lost.
    if (mouseJoint_)
        return false;
    const engine::Point local = convertToNodeSpace(touch.location);
    const b2Vec2 point(local.x / kPointsPerMetre, local.y / kPointsPerMetre);
    b2AABB square;
    square.lowerBound = point - b2Vec2(kQueryMargin, kQueryMargin);
    square.upperBound = point + b2Vec2(kQueryMargin, kQueryMargin);
    PointQuery query(point);
    world_->QueryAABB(&query, square);
    if (!query.found)
        return false;

    b2Body* body = query.found->GetBody();
    b2MouseJointDef def;
    def.bodyA = ground_;
    def.bodyB = body;
    def.target = point;
    // The limit grows with mass: 312,500 N for a box, a hundred times its weight under gravity 10.
    def.maxForce = 1000 * body->GetMass();
    // Makes the joint a spring of 5 Hz with damping ratio 0.7, so the box trails the finger softly
    // instead of snapping to it.
    b2LinearStiffness(def.stiffness, def.damping, 5, 0.7f, def.bodyA, def.bodyB);
    mouseJoint_ = static_cast<b2MouseJoint*>(world_->CreateJoint(&def));
    // Bodies may sleep, and creating a joint does not wake them, so a resting box would ignore the
    // drag at first.
    body->SetAwake(true);
    return true;
}

void ZTestBox2DScene::onTouchMoved(engine::Touch& touch)
{
    if (!mouseJoint_)
        return;
    const engine::Point local = convertToNodeSpace(touch.location);
    mouseJoint_->SetTarget({local.x / kPointsPerMetre, local.y / kPointsPerMetre});
}

void ZTestBox2DScene::onTouchEnded(engine::Touch&)
{
    releaseJoint();
}

// A cancelled drag lets go as well: a joint left behind would refuse every later touch.
void ZTestBox2DScene::onTouchCancelled(engine::Touch&)
{
    releaseJoint();
}

void ZTestBox2DScene::releaseJoint()
{
    if (mouseJoint_)
        world_->DestroyJoint(mouseJoint_);
    // The null pointer is what lets onTouchBegan accept the next touch.
    mouseJoint_ = nullptr;
}
