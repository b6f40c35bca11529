// The new-player guide: the number of the last step the player finished, the step whose overlay is open, and the
// opening and closing of steps. The script itself lives in the screens: each opens step N on its own event when the
// last finished step allows it, and its guided control closes the step. The server keeps the progress: every closed
// step is reported, and the server tells the last finished step at sign-in.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <cstdint>

class ZByteBuffer;
class ZNGMStepNode;

namespace engine {
class Node;
}

/// A plain singleton of the main thread, made at start-up and deleted at shutdown.
class ZNewGuideManager {
public:
    /// The scene z order and tag of an overlay put on the running scene.
    static constexpr int kOverlayZ = 105;
    static constexpr int kOverlayTag = 105;
    /// Up to this step the guide is running: lists do not scroll and touches outside the hole are swallowed.
    static constexpr int kLastRunningStep = 71;

    static ZNewGuideManager* instance();
    static ZNewGuideManager* existing() { return instance_; }
    static void destroy();

    ZNewGuideManager();
    ~ZNewGuideManager();
    ZNewGuideManager(const ZNewGuideManager&) = delete;
    ZNewGuideManager& operator=(const ZNewGuideManager&) = delete;

    /// Opens a step with its overlay, unless one is open already: the request is then dropped, not queued. Without
    /// a parent the overlay goes on the running scene, fitted to the design area; `position` and `z` are then unused.
    void showStep(int step, bool enterAgain, engine::Node* parent = nullptr, engine::Point position = {}, int z = 0);
    /// Closes the open step, makes it the last finished one and reports it to the server; nothing when none is open.
    void closeCurStep();

    /// The server's last finished step; the open step is left alone.
    void newGuideMsgFunc(ZByteBuffer* msg);
    static void S_newGuideMsgFunc(ZByteBuffer* msg);

    /// Told by an overlay that leaves the stage; it forgets the step unless the step was closed.
    void overlayLeft(const ZNGMStepNode* overlay);

    /// The overlay of the open step while the scene graph still holds it.
    ZNGMStepNode* stepNode() const { return stepNode_.get(); }

    /// 0 for a player who has not started. The battle and the overlay also set it.
    int32_t lastStep = 0;
    /// The step whose overlay is shown; 0 when none.
    int32_t openStep = 0;

private:
    /// The overlay belongs to the scene graph; the manager only points at it.
    engine::Weak<ZNGMStepNode> stepNode_;

    static inline ZNewGuideManager* instance_ = nullptr;
};
