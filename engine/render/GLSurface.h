// A window with an OpenGL ES 2 context to draw into, shown on screen or hidden for headless runs.
#pragma once

#include "engine/core/Geometry.h"

#include <memory>
#include <string_view>

struct SDL_Window;

namespace engine {

/// Opens SDL's video on first use. For runs without a display the host sets SDL_VIDEODRIVER=offscreen before.
class GLSurface {
public:
    /// Null, and one log line, when no window or context can be made. The context is current afterwards.
    static std::unique_ptr<GLSurface> open(int width, int height, std::string_view title, bool visible = true);
    ~GLSurface();
    GLSurface(const GLSurface&) = delete;
    GLSurface& operator=(const GLSurface&) = delete;

    void makeCurrent();
    void swap();
    /// Waits for the display between frames, where the driver allows it.
    void setVsync(bool on);
    /// The size of the framebuffer in pixels, which may exceed the window's size on dense screens.
    Size drawableSize() const;
    void resize(int width, int height);
    SDL_Window* window() const { return window_; }
    /// Drops the context and makes a new one, as a phone does after the application was in the background. The
    /// renderer's `reloadAll` then brings every texture and shader back. False, with a log line, when it fails.
    bool recreateContext();

private:
    GLSurface() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}
