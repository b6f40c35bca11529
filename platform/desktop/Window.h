// The game's window and its OpenGL ES 2 context, on a display or, for headless runs, off screen.
#pragma once

#include "engine/core/Geometry.h"
#include "platform/desktop/Flags.h"

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

namespace engine {
class GLSurface;
}

namespace desktop {

class Window {
public:
    /// Opens a window with a current GL context, of `chooseWindow`'s size in points. Null, with `error` set to one
    /// line, when there is no display or no GL. Only a headless window, or one whose video driver was named in
    /// SDL_VIDEODRIVER, may go without a display.
    static std::unique_ptr<Window> open(const std::string& title, std::optional<WindowSize> asked,
                                        std::optional<WindowSize> remembered, bool headless, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    WindowSize sizeInPoints() const;
    engine::Size drawableSize() const;
    /// Shows the drawn frame.
    void present();

    SDL_Window* sdl() const;

private:
    Window() = default;

    std::unique_ptr<engine::GLSurface> surface_;
};

}
