// The package update scene: asks whether to download the newer application package, hands its address to the
// phone and shows the progress that the phone reports.
#pragma once

#include "login/start/ZUpdateScene.h"

class ZGamePackUpdate : public ZUpdateScene {
public:
    static engine::Scene* scene();
    static ZGamePackUpdate* create();

    void updateOkCallBack(engine::Node* sender) override;
    void updateCancelCallBack(engine::Node* sender) override;
    void updateTime(float dt);
    bool downloading() const { return downloading_; }

protected:
    void onEnter() override;

private:
    bool downloading_ = false;
};
