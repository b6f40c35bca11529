// The game's window and its OpenGL ES 2 context: the one place where the host makes them.
#pragma once

#include "engine/core/Geometry.h"
#include "platform/desktop/Flags.h"

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

class Window {
public:
    /// Starts SDL's video and opens a window with a current GL context, of `chooseWindow`'s size in points. Null,
    /// with `error` set to one line, when there is no display or no GL. Only a headless window, or one whose video
    /// driver was named in SDL_VIDEODRIVER, may go without a display.
    static std::unique_ptr<Window> open(const std::string& title, std::optional<WindowSize> asked,
                                        std::optional<WindowSize> remembered, bool headless, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The usable part of the screen the window would open on, or zeros when SDL cannot tell.
    static WindowSize usableScreen();

    WindowSize sizeInPoints() const;
    engine::Size drawableSize() const;
    /// Shows the drawn frame.
    void present();
    /// The drawn frame, read before `present`: RGBA rows from the top, opaque.
    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<unsigned char> rgba;
    };
    Picture readPixels() const;
    /// Writes a picture as a PNG file, making its folder. False, and a log line, when that fails.
    static bool savePng(const Picture& picture, const std::string& path);

    SDL_Window* sdl() const { return window_; }

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

}
