// A fade to black over the whole screen, used as the transition into another screen: when the screen is dark it
// calls back and goes.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

/// Swallows every touch while it fades. Main thread only.
class ZScreenDarkened : public engine::Node {
public:
    using Done = engine::Callback<engine::Node*>;

    static constexpr int kSceneZ = 103;
    static constexpr uint8_t kDarkOpacity = 230;
    static constexpr float kFadeSeconds = 0.5f;

    /// Puts a darkening layer on the running scene; once dark, `done` gets the layer, which then removes itself.
    static ZScreenDarkened* show(Done done);

    explicit ZScreenDarkened(Done done);

    void opacityActionEnd(engine::Node* sender);
    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onExit() override;

private:
    Done done_;
};
