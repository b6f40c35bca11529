// The client's first scene: the logo for at least four seconds while the version and resource checks run, then the
// package update, the resource download or the login scene, with a retry when a check fails.
#pragma once

#include "engine/scene/Scene.h"

class ZLogoScene : public engine::Layer {
public:
    /// A scene holding the layer at the centre of the design area.
    static engine::Scene* scene();
    static ZLogoScene* create();

    /// How long the logo shows before the scene looks at the checks.
    static constexpr float kLogoSeconds = 4.0f;
    static constexpr float kPollSeconds = 0.01f;

    void bgWaitSchedule(float dt);
    void updateState(float dt);
    void updateResState(float dt);
    void disconnectCallBack1(engine::Node* sender);
    void disconnectCallBack2(engine::Node* sender);
    void errorUICallBack(engine::Node* sender);

protected:
    void onEnter() override;

private:
    bool init();
    void addBackground();
    void showUpdateError();
    void startResourceCheck();
    void pollResources();
};
