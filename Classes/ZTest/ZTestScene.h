// A stress test of the animation cache for developers: it keeps swapping sets of six hero animations, releasing the
// files of an older set each time. No screen of the game opens it.
#pragma once

#include "engine/animation/Armature.h"
#include "engine/scene/Scene.h"

#include <string>
#include <vector>

class ZTestScene : public engine::Layer {
public:
    /// A new scene holding the layer, placed at the centre of the fitted design area.
    static engine::Scene* scene();
    static ZTestScene* create();

    /// Shows the next set of six animations and releases the set shown before the current one. Nothing schedules it.
    void testArmatureUpdate(float dt);

    /// Plays the special-attack cut-in on the sender, with a test picture and no one told when it ends.
    void testButtonCallBack(engine::Node* sender);

    // Hooks for trying out animation events and clicks; nothing connects them.
    void onFrameEvent(const std::string& bone, const std::string& event, int originFrame, int currentFrame);
    void animationEvent(engine::Armature* armature, engine::MovementEvent event, const std::string& movement);
    void testClick(engine::Node* sender);
    void testUpdate(float dt);

    /// The animation nodes on screen.
    const std::vector<engine::Ref<engine::Node>>& shown() const { return shown_; }
    int phase() const { return phase_; }

    /// The animation specs of each set: shown in that phase, released in the one after next.
    static std::vector<std::string> setOf(int phase);

private:
    std::vector<engine::Ref<engine::Node>> shown_;
    int phase_ = 0;
};
