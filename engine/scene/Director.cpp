/*
 * Drives one frame at a time: queued tasks and the network hook, then timers and actions unless
 * paused, then a waiting scene switch, then drawing. A scene change is only noted when asked for
 * and is carried out at that fixed point, so a scene can replace itself from its own timer. The
 * same object holds the sizes that map window pixels to design points.
 */
#include "engine/scene/Director.h"

#include "engine/core/MainThread.h"
#include "engine/render/GridNode.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {

Director& Director::instance()
{
    static Director director;
    return director;
}

void Director::setFrameSize(Size pixels)
{
    frameSize_ = pixels;
    // The viewport follows the frame until one is set explicitly; `purge` leaves that choice in
    // place.
    if (!viewportSet_)
        viewport_ = {{0, 0}, pixels};
}

void Director::setDesignResolution(Size design)
{
    designSize_ = design;
    touches_.setDesignHeight(design.height);
}

void Director::setViewport(Rect pixels)
{
    viewport_ = pixels;
    viewportSet_ = true;
}

// With a 640 x 960 viewport at the origin and a 320 x 480 design both scales are 2, so pixel (100,
// 200) becomes point (50, 380).
Point Director::windowToDesign(Point pixel) const
{
    const float x = (pixel.x - viewport_.origin.x) / scaleX();
    const float yDown = (pixel.y - viewport_.origin.y) / scaleY();
    return {x, designSize_.height - yDown};
}

Rect Director::designToFramebuffer(const Rect& design, float windowHeight) const
{
    const float bottom = windowHeight - viewport_.maxY();
    return {{viewport_.origin.x + design.origin.x * scaleX(), bottom + design.origin.y * scaleY()},
            {design.size.width * scaleX(), design.size.height * scaleY()}};
}

void Director::runWithScene(Scene* scene)
{
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene)
{
    // A second call before the switch replaces the first, and null calls a waiting switch off.
    next_ = scene;
}

void Director::addSceneSwitchListener(std::function<void()> listener)
{
    switchListeners_.push_back(std::move(listener));
}

void Director::switchScene()
{
    Ref<Scene> old = std::move(running_);
    if (old) {
        old->exit();
        old->cleanup();
    }
    // The new scene is already the running one while it enters.
    running_ = std::move(next_);
    old.reset();
    for (const auto& listener : switchListeners_)
        listener();
    if (running_)
        running_->enter();
}

void Director::mainLoop(float dt, bool draw)
{
    frameTime_ = dt;
    runMainThreadTasks();
    if (networkHook_)
        networkHook_(dt);
    if (!paused_) {
        actions_.update(dt);
        scheduler_.update(dt);
    }
    if (next_)
        switchScene();
    if (draw && renderer_) {
        renderer_->beginFrame();
        if (running_)
            running_->visit(*renderer_, Transform{});
        if (notification_)
            notification_->visit(*renderer_, Transform{});
        renderer_->endFrame();
    }
    releaseFrameObjects();
    ++frames_;
}

void Director::purge()
{
    // The scene leaves while the scheduler, actions and touches still stand, since its nodes call
    // into them during cleanup and destruction.
    next_ = nullptr;
    if (running_) {
        running_->exit();
        running_->cleanup();
        running_ = nullptr;
    }
    notification_ = nullptr;
    networkHook_ = nullptr;
    discardMainThreadTasks();
    releaseFrameObjects();
    GridNode::dropSpareTargets();
    scheduler_ = Scheduler();
    actions_ = ActionManager();
    touches_ = TouchDispatcher();
    // The fresh dispatcher has to be given the design height again.
    touches_.setDesignHeight(designSize_.height);
    switchListeners_.clear();
    paused_ = false;
    animating_ = true;
    ended_ = false;
}

}
