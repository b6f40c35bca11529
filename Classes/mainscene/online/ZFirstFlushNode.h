// The gift icon of the home view: an animated box that opens the welfare centre in place of the home widgets.
#pragma once

#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/scene/Node.h"

namespace engine {
class Armature;
}

class ZFirstFlushNode : public engine::Node {
public:
    /// The target and callback are kept and never called.
    static ZFirstFlushNode* create(engine::Node* target, ZSenderCallback callback);
    ZFirstFlushNode(engine::Node* target, ZSenderCallback callback);

    void firstFlushBtn();
    engine::Armature* animation() const { return armature_; }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    bool inside(engine::Point world) const;
    void tint(engine::Color colour);

    engine::Ref<engine::Armature> armature_;
    engine::Weak<engine::Node> target_;
    ZSenderCallback callback_;
};
