// The opening cut-scene before a new player creates a role: one large animation that the player may skip. It
// empties the picture and animation caches before and after, because the animation is large.
#pragma once

#include "engine/animation/ArmatureAnimation.h"
#include "engine/scene/Scene.h"

#include <string>
#include <string_view>

class ZGameCg : public engine::Layer {
public:
    static engine::Scene* scene();
    static ZGameCg* create();

    /// A file name, a comma and a scale percent.
    static engine::Armature* loadArmature(std::string_view spec);
    static void releaseArmature(std::string_view file);

    void onAnimationEvent(engine::Armature* armature, engine::MovementEvent event, const std::string& movement);
    void onArmatureFrameEvent(const std::string& bone, const std::string& event, int originFrame, int currentFrame);
    void skipsBtn(engine::Node* sender);

    engine::Armature* animation() const { return animation_; }

protected:
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    bool init();
    static void emptyCaches();

    engine::Armature* animation_ = nullptr;
    /// The skip button and the end of the animation may both come in one frame; the scene ends once.
    bool ended_ = false;
};
