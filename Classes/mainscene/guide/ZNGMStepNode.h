// The overlay of one guide step: a pointing finger, optionally a text prompt that the player taps away first, and a
// hole through which touches reach the guided control. Elsewhere touches are swallowed while the guide runs; from
// the module steps on, any touch closes the step and passes on.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/scene/Node.h"

#include <string>

class ZNGMStepNode : public engine::Node {
public:
    static constexpr const char* kPromptAnimation = "ea/continue.ExportJson,100";
    static constexpr const char* kPromptMovement = "Animation1";
    static constexpr const char* kPromptPicture = "pic/newGuide.plist,ngPromptBg1.png";

    /// An overlay built from the guide table's row for `step`; without a row it is empty and lets every touch through.
    static ZNGMStepNode* show(unsigned step);

    explicit ZNGMStepNode(unsigned step);
    ~ZNGMStepNode() override;

    /// Moves `node` out of its parent into the finger layer.
    void setMiddleShowNode(engine::Node* node);

    /// Runs the entrance handling once more, for openers that reuse an overlay already on the stage.
    void enterAgain();

    /// The hole in the overlay's own coordinates.
    engine::Rect touchRect() const { return touchRect_; }
    engine::Node* fingerLayer() const { return fingerLayer_.get(); }
    /// Null when the step has no prompt or the player tapped it away.
    engine::Node* promptLayer() const { return promptLayer_.get(); }
    engine::Node* promptAnimation() const { return promptMore_.get(); }
    engine::Node* middleShowNode() const { return middleShowNode_.get(); }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void build(unsigned step);
    void buildPrompt(const std::string& text);
    void placePrompt();

    std::string fingerSpec_;
    std::string promptSpec_;
    engine::Rect touchRect_;
    engine::Ref<engine::Node> middleShowNode_;
    engine::Weak<engine::Node> promptLayer_;
    engine::Weak<engine::Node> fingerLayer_;
    engine::Weak<engine::Node> promptMore_;
};
