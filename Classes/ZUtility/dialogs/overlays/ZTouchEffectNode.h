// The touch catcher of the login, role-creation and main scenes: it sees every touch without taking it from anyone,
// as the place for an effect where the finger lifts.
#pragma once

#include "engine/scene/Node.h"

/// Registered from creation to destruction, below the waiting overlay and above everything else, without swallowing.
class ZTouchEffectNode : public engine::Node {
public:
    static constexpr int kSceneZ = 1001;
    static constexpr int kTag = -1001;

    /// Adds a catcher at the window's centre of `scene`, or of the running scene when null, unless it has one.
    static void addTouchEffect(engine::Node* scene);

    ZTouchEffectNode();
    ~ZTouchEffectNode() override;

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;
    /// Shows nothing: the game has no touch effect.
    void showToucEffect(const engine::Touch& touch);
};
