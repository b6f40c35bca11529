/*
 * Opens the window in stages, each of which can end with a null result and an error text: the
 * environment check, the start of SDL's video, the driver check and the GL surface. Afterwards a
 * Window is a thin owner of that surface, through which its other methods work.
 */
#include "platform/desktop/Window.h"

#include "engine/core/Log.h"
#include "engine/render/GLSurface.h"
#include "platform/desktop/WindowFit.h"

#include <fmt/format.h>

namespace desktop {
namespace {

bool isSet(const char* variable)
{
    const char* value = SDL_getenv(variable);
    // A variable set to an empty string counts as unset.
    return value && *value;
}

WindowSize usableScreen()
{
    SDL_Rect bounds{};
    // The zero size returned on failure is what chooseWindow takes for an unknown screen.
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0)
        return {};
    return {bounds.w, bounds.h};
}

}

std::unique_ptr<Window> Window::open(const std::string& title, std::optional<WindowSize> asked,
                                     std::optional<WindowSize> remembered, bool headless, std::string& error)
{
    const std::string noDisplay = "no display to open a window on; --headless runs without one";
    const bool driverNamed = isSet("SDL_VIDEODRIVER");
    if (!headless && !driverNamed && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        error = noDisplay;
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = fmt::format("{} ({})", noDisplay, SDL_GetError());
        return nullptr;
    }
    // Without a display SDL falls back to drawing off screen, which nobody would see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!headless && !driverNamed && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = noDisplay;
        return nullptr;
    }

    const WindowSize size = chooseWindow(asked, remembered, usableScreen());
    // The constructor is private, so std::make_unique cannot call it.
    auto window = std::unique_ptr<Window>(new Window());
    // The surface logs why it failed; that line becomes the error, so that the failure reads as one line.
    std::string reason = "cannot open a window with OpenGL ES 2";
    // Each line replaces the one before, so the last is reported. The sink refers to the local
    // reason and has to be taken out again before this function returns.
    engine::setLogSink([&](engine::LogKind, std::string_view line) { reason = line; });
    window->surface_ = engine::GLSurface::open(size.width, size.height, title, !headless);
    engine::setLogSink({});
    if (!window->surface_) {
        error = reason;
        return nullptr;
    }
    // The host paces the frames itself, whatever the monitor's rate.
    window->surface_->setVsync(false);
    return window;
}

// Defined here because the header merely declares GLSurface, and deleting it needs the full type.
Window::~Window() = default;

SDL_Window* Window::sdl() const
{
    return surface_->window();
}

WindowSize Window::sizeInPoints() const
{
    WindowSize size;
    SDL_GetWindowSize(sdl(), &size.width, &size.height);
    return size;
}

engine::Size Window::drawableSize() const
{
    return surface_->drawableSize();
}

void Window::present()
{
    surface_->swap();
}

}
