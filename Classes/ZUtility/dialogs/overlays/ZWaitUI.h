// The waiting overlay: each request that the player waits for opens it and each reply closes it; it darkens the
// screen, turns a loading animation and swallows every touch, and gives up with the network prompt when a reply takes
// longer than the network time-out.
#pragma once

#include "engine/animation/Armature.h"
#include "engine/scene/Node.h"

#include <cstdint>

/// At most one exists. It lives on the running scene while requests are open; taken off, it is destroyed, and the
/// next `openWait` starts a new one. Main thread only.
class ZWaitUI : public engine::Node {
public:
    static constexpr int kSceneZ = 102;
    static constexpr int kTag = 102;
    static constexpr const char* kLoadingAnimation = "ea/loading.ExportJson,100,100,100";
    static constexpr const char* kLoadingMovement = "loading";

    /// The overlay, made when there is none. One that nothing puts on a scene goes at the end of the frame.
    static ZWaitUI* instance();
    /// The overlay, or null.
    static ZWaitUI* existing() { return instance_; }

    /// One more open request: the first puts the overlay on the running scene.
    static void openWait();
    /// One request done: the last takes the overlay off. The count never goes below 0.
    static void closeWait();
    /// Takes the overlay off whatever its count.
    static void closeAllWaits();
    /// Takes the overlay off its scene for good, at shutdown.
    static void detach();

    ZWaitUI();
    ~ZWaitUI() override;

    int32_t openCount() const { return openCount_; }
    /// Client time in milliseconds when the overlay was put on the scene.
    int64_t openTime() const { return openTime_; }
    engine::Armature* loadingAnimation() const { return loading_; }

    /// Gives way to the network prompt once the time-out has passed since the overlay went on the scene.
    void update(float dt) override;
    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    int32_t openCount_ = 0;
    engine::Ref<engine::Armature> loading_;
    int64_t openTime_ = 0;
    static inline ZWaitUI* instance_ = nullptr;
};
