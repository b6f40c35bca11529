// The dialog that asks whether to quit the game, opened by the back key of the main scene and by the channel's exit.
#pragma once

#include "engine/scene/Node.h"

/// At most one exists. It sits above everything, the network prompt included, and swallows every touch until it is
/// cancelled; OK ends the application.
class ZExitGamePrompt : public engine::Node {
public:
    static constexpr int kParentZ = 1000;

    /// Builds the prompt, centred, on `parent` or on the running scene; nothing while one is shown.
    static void create(engine::Node* parent);
    static ZExitGamePrompt* existing() { return instance_; }

    ZExitGamePrompt();
    ~ZExitGamePrompt() override;

    void okCallback(engine::Node* sender);
    void cancelCallback(engine::Node* sender);

    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onExit() override;

private:
    void build();

    static inline ZExitGamePrompt* instance_ = nullptr;
};
