// Runs the frame: the network hook, timers and actions, scene switches and drawing. One per process.
#pragma once

#include "engine/action/ActionManager.h"
#include "engine/core/Scheduler.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

#include <functional>

namespace engine {

class Renderer;
class Scene;

class Director {
public:
    static Director& instance();

    // --- Sizes. The window size is the design size that the game fitted; the frame is the device's, in pixels.
    void setFrameSize(Size pixels);
    Size frameSize() const { return frameSize_; }
    /// Shows exactly `design` points, stretched to the viewport with separate x and y factors.
    void setDesignResolution(Size design);
    Size winSize() const { return designSize_; }
    /// The same fitted design size: where the game asks for its window "in pixels", one point is one pixel.
    Size winSizeInPixels() const { return designSize_; }
    /// Where the game is drawn inside the window, in window pixels, y down; the whole frame unless set.
    void setViewport(Rect pixels);
    Rect viewport() const { return viewport_; }
    float scaleX() const { return viewport_.size.width / designSize_.width; }
    float scaleY() const { return viewport_.size.height / designSize_.height; }
    /// A window pixel (y down) as a design point (y up).
    Point windowToDesign(Point pixel) const;
    /// A design rectangle as a rectangle of framebuffer pixels (y up from the bottom of the window).
    Rect designToFramebuffer(const Rect& design, float windowHeight) const;

    // --- Scenes. A switch happens in the next frame: the old scene exits and is released before the new enters.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* runningScene() const { return running_; }
    /// Drawn above the running scene; it never enters.
    void setNotificationNode(Node* node) { notification_ = node; }

    // --- The frame.
    /// One frame with the given frame time. `draw` false steps without drawing.
    void mainLoop(float dt, bool draw = true);
    float frameTime() const { return frameTime_; }
    unsigned long frameCount() const { return frames_; }
    /// Called every frame before timers, also while paused, with the frame time.
    void setNetworkHook(std::function<void(float)> hook) { networkHook_ = std::move(hook); }
    /// Pausing holds timers and actions; the network hook and drawing go on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double animationInterval() const { return animationInterval_; }
    /// In the background no frame runs; the host asks before each frame.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    /// Asks the host to close the application after this frame.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    /// Told after every scene switch, for example so that text input lets go of its focus.
    void addSceneSwitchListener(std::function<void()> listener);

    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* renderer() const { return renderer_; }

    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actionManager() { return actions_; }
    TouchDispatcher& touchDispatcher() { return touches_; }

    /// Ends the running scene and drops every timer, action, handler and queued task. Used at shutdown.
    void purge();

private:
    Director() = default;
    void switchScene();

    Size frameSize_{640, 960};
    Size designSize_{640, 960};
    Rect viewport_{{0, 0}, {640, 960}};
    bool viewportSet_ = false;

    Ref<Scene> running_;
    Ref<Scene> next_;
    Ref<Node> notification_;
    std::vector<std::function<void()>> switchListeners_;

    float frameTime_ = 0;
    unsigned long frames_ = 0;
    std::function<void(float)> networkHook_;
    bool paused_ = false;
    bool animating_ = true;
    bool ended_ = false;
    double animationInterval_ = 1.0 / 60;

    Renderer* renderer_ = nullptr;
    Scheduler scheduler_;
    ActionManager actions_;
    TouchDispatcher touches_;
};

}
