// The resource download scene: asks whether to fetch the changed files, shows the progress, and once everything is
// current re-reads the data tables and opens the login scene.
#pragma once

#include "login/start/ZUpdateScene.h"

class ZDownLoadScene : public ZUpdateScene {
public:
    static engine::Scene* scene();
    static ZDownLoadScene* create();

    void updateOkCallBack(engine::Node* sender) override;
    void updateCancelCallBack(engine::Node* sender) override;

protected:
    void onEnter() override;
    void update(float dt) override;
};
