// The modal prompt of a lost connection: while it exists the client is offline, and its one button logs in again.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

/// Lives on the running scene, above everything but the exit prompt, and swallows every touch that reaches it. Main
/// thread only.
class ZNetPrompt : public engine::Node {
public:
    /// Gets the button.
    using Retry = engine::Callback<engine::Node*>;

    static constexpr int kTouchPriority = -138;
    static constexpr int kSceneZ = 106;

    /// Puts a prompt on the running scene, centred, unless one exists; then the first retry stays. Returns the prompt.
    static ZNetPrompt* showNetPrompt(Retry retry);
    /// Takes the prompt off its scene. The client is online again at once, also when the prompt's own button
    /// callback calls this and then shows a new prompt.
    static void removeNetPrompt();
    static bool isShown() { return instance_ != nullptr; }
    static ZNetPrompt* current() { return instance_; }

    explicit ZNetPrompt(Retry retry);
    ~ZNetPrompt() override;

    engine::Node* retryButton() const { return retryButton_; }

    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onExit() override;

private:
    void buildLook();
    void buildDialogLook();
    void buildStandInLook();
    void retry(engine::Node* sender);

    Retry retry_;
    engine::Weak<engine::Node> retryButton_;
    static inline ZNetPrompt* instance_ = nullptr;
};
