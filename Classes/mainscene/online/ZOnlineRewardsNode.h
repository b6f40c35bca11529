// The online-reward icon of the home view: it counts down to the next online reward, lights up when it is due and
// opens the online-reward popup.
#pragma once

#include "engine/scene/Node.h"

#include <cstdint>
#include <string>

namespace engine {
class Armature;
class Label;
class Sprite;
}

namespace online {

/// Due when no whole second is left.
bool due(int64_t msLeft);

}

class ZOnlineRewardsNode : public engine::Node {
public:
    static constexpr int kPopupZ = 98;

    static ZOnlineRewardsNode* create();
    ZOnlineRewardsNode();

    void openReceiveUI(engine::Node* sender);
    void refreshOnlineInfo(engine::Node* sender);
    void update(float dt) override;

    engine::Label* countdownLabel() const { return label_; }
    engine::Sprite* redPoint() const { return redPoint_; }
    engine::Armature* animation() const { return armature_; }

private:
    void showDue();

    engine::Ref<engine::Label> label_;
    engine::Ref<engine::Sprite> redPoint_;
    engine::Ref<engine::Armature> armature_;
};
