// The notice of how to get a lost password back: a message in the common dialog frame and a button that closes it.
// Only the account dialog's `foundCallBack` opens it, and nothing wires that to a control.
#pragma once

#include "engine/scene/Node.h"

/// Stands on the screen's centre on the running scene and swallows every touch while it lives.
class ZFindBackPwd : public engine::Node {
public:
    static constexpr int kSceneZ = 100;

    /// Opens the notice on the running scene; null without one.
    static ZFindBackPwd* open();

    void closeCallback(engine::Node* sender);
    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onExit() override;

private:
    bool init();
};
