/*
 * Sets up the engine's singletons around an off-screen GL surface and drives them by hand. A step
 * moves the clock, publishes the time and then runs the director's frame; touches and keys go
 * straight to the engine's dispatchers, and each is followed by the release of the objects its
 * handlers made. The director, the caches, the file paths and the wall clock are shared by the
 * process, which is why two of these must not live at once and why the destructor empties or
 * unhooks much of what was set up.
 */
#include "tests/support/engine/HeadlessApp.h"

#include "engine/core/Clock.h"
#include "engine/file/Files.h"
#include "engine/input/BackKey.h"
#include "engine/input/TextInput.h"
#include "engine/render/GLSurface.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace support {
namespace {

// The mouse is the desktop's only finger.
constexpr int kFinger = 0;

std::string withSlash(const std::filesystem::path& folder)
{
    return folder.string() + "/";
}

}

HeadlessApp::HeadlessApp() : HeadlessApp(Options{}) {}

// options_ is declared before the clock members, so they start from the stored options and not
// from the argument that was moved away.
HeadlessApp::HeadlessApp(Options options)
    : options_(std::move(options)), wallClockBase_(options_.wallClock), wallClockMs_(options_.wallClock)
{
    // Both drivers are chosen before the surface is opened, and the 1 replaces a value already in
    // the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const int width = static_cast<int>(options_.frame.width);
    const int height = static_cast<int>(options_.frame.height);
    surface_ = engine::GLSurface::open(width, height, "headless", false);
    if (!surface_)
        throw std::runtime_error("no OpenGL ES 2 context off screen");
    renderer_ = std::make_unique<engine::Renderer>();
    // Without drawing the context is still opened; the renderer just issues no GL.
    renderer_->setIssuesGL(options_.draw);

    // The function holds this object's address, so the destructor has to take it out again.
    engine::setWallClock([this] { return wallClockMs(); });
    engine::seedRandom(options_.randomSeed);
    dataDir_ = options_.dataDir.empty() ? data_.path() : options_.dataDir;
    std::filesystem::create_directories(dataDir_ / "update");
    engine::files::setPackagePath(options_.content);
    engine::files::setWritablePath(withSlash(dataDir_));
    engine::files::setUpdateResPath(withSlash(dataDir_ / "update"));
    engine::files::setSearchPaths({});

    auto& director = engine::Director::instance();
    director.setFrameSize(surface_->drawableSize());
    director.setDesignResolution(options_.frame);
    director.setRenderer(renderer_.get());
}

// Input and back key handlers go first, then the scenes, then the caches and the renderer, all
// while the surface still provides their GL context. The clock is unhooked last, so what runs
// during the teardown can still read it. contentLog_ is destroyed after this body, so content
// missed on the way down is reported too.
HeadlessApp::~HeadlessApp()
{
    auto& director = engine::Director::instance();
    engine::TextInput::instance().release();
    engine::BackKey::instance().clear();
    director.purge();
    director.setRenderer(nullptr);
    engine::FrameCache::instance().removeAll();
    engine::TextureCache::instance().removeAll();
    renderer_.reset();
    surface_.reset();
    engine::setWallClock({});
}

engine::Director& HeadlessApp::director() const
{
    return engine::Director::instance();
}

void HeadlessApp::step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        // The sum keeps its fractions and is cut to whole milliseconds when published: 60 frames
        // make 1000 ms, where 16 ms a frame would make 960.
        elapsedMs_ += 1000.0 * kFrameTime;
        publishClock();
        // In the background time passes and no frame runs, as the host has it.
        if (director().isAnimating())
            director().mainLoop(kFrameTime);
    }
}

void HeadlessApp::stepSeconds(double seconds)
{
    // Rounds to the nearest frame: 0.03 s is 1.8 frames and runs 2, while 0.001 s would round to
    // none and still runs 1.
    step(std::max(1, static_cast<int>(std::lround(seconds / kFrameTime))));
}

void HeadlessApp::advanceWallClock(int64_t milliseconds)
{
    // The jump goes into the base, so the time summed up from frames keeps its fraction.
    wallClockBase_ += milliseconds;
    publishClock();
}

// A new follower is told the time at once and need not wait for the next step; an empty one ends
// the following.
void HeadlessApp::followClock(std::function<void(int64_t nowMs)> follower)
{
    clockFollower_ = std::move(follower);
    if (clockFollower_)
        clockFollower_(wallClockMs());
}

void HeadlessApp::publishClock()
{
    // Stored before the follower is called, so a follower that reads the clock sees the time it is
    // told.
    wallClockMs_ = wallClockBase_ + static_cast<int64_t>(std::floor(elapsedMs_));
    if (clockFollower_)
        clockFollower_(wallClockMs());
}

void HeadlessApp::afterInput()
{
    // What a handler made lives until its event has been handled, as the host has it.
    engine::releaseFrameObjects();
}

void HeadlessApp::press(engine::Point point)
{
    // There is one finger, so a press while it is down first ends the old touch at its last point.
    if (fingerDown_)
        release();
    finger_ = point;
    fingerDown_ = true;
    director().touchDispatcher().began(kFinger, point);
    afterInput();
}

void HeadlessApp::moveTo(engine::Point point)
{
    if (!fingerDown_) {
        ADD_FAILURE() << "a move without a finger down";
        return;
    }
    finger_ = point;
    director().touchDispatcher().moved(kFinger, point);
    afterInput();
}

void HeadlessApp::release()
{
    if (!fingerDown_) {
        ADD_FAILURE() << "a release without a finger down";
        return;
    }
    // Cleared before the handlers run, so one that asks already finds the finger up.
    fingerDown_ = false;
    director().touchDispatcher().ended(kFinger, finger_);
    afterInput();
}

// Unlike a release, this may be called without a finger down and then does nothing.
void HeadlessApp::cancel()
{
    if (!fingerDown_)
        return;
    fingerDown_ = false;
    director().touchDispatcher().cancelled(kFinger, finger_);
    afterInput();
}

void HeadlessApp::tap(engine::Point point)
{
    press(point);
    step();
    release();
    step();
}

void HeadlessApp::drag(engine::Point from, engine::Point to, int moves)
{
    press(from);
    step();
    for (int i = 1; i <= moves; ++i) {
        // With 10 moves the first goes a tenth of the way and the last exactly to the end. With 0
        // moves the finger lifts where it was pressed.
        const float along = static_cast<float>(i) / static_cast<float>(moves);
        moveTo(from + (to - from) * along);
        step();
    }
    release();
    step();
}

void HeadlessApp::type(std::string_view text)
{
    engine::TextInput::instance().typed(text);
    afterInput();
}

void HeadlessApp::backspace(int times)
{
    // Each key press is an event of its own, with its own release of objects.
    for (int i = 0; i < times; ++i) {
        engine::TextInput::instance().keyPressed(engine::TextKey::Backspace);
        afterInput();
    }
}

void HeadlessApp::pressReturn()
{
    engine::TextInput::instance().keyPressed(engine::TextKey::Return);
    afterInput();
}

void HeadlessApp::pressBack()
{
    engine::BackKey::instance().press();
    afterInput();
}

engine::Image HeadlessApp::screen() const
{
    return renderer_->readFramebuffer();
}

std::filesystem::path HeadlessApp::shoot(std::string_view area, std::string_view name) const
{
    const auto path = std::filesystem::path(SHOTS_DIR) / area / fmt::format("{}.png", name);
    const engine::Image image = screen();
    // A failure marks the test and does not stop it; the path is returned either way.
    if (image.empty() || !engine::savePng(image, path.string()))
        ADD_FAILURE() << "no screenshot " << path.string() << (options_.draw ? "" : ": the frames are not drawn");
    return path;
}

}
