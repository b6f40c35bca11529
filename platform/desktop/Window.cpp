#include "platform/desktop/Window.h"

#include "engine/core/Log.h"
#include "platform/desktop/WindowFit.h"

#include <GLES2/gl2.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <filesystem>
#include <vector>

namespace desktop {

namespace {

bool isSet(const char* variable)
{
    const char* value = SDL_getenv(variable);
    return value && *value;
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
    // Video and the GL driver stay loaded for the rest of the process: unloading the driver at exit would gain
    // nothing and would turn its own allocations into reported leaks.
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        error = fmt::format("cannot load OpenGL ES 2 ({})", SDL_GetError());
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    const WindowSize size = chooseWindow(asked, remembered, usableScreen());
    auto window = std::unique_ptr<Window>(new Window());
    window->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window->window_)
        window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) {
        error = fmt::format("cannot open a window with OpenGL ES 2 ({})", SDL_GetError());
        return nullptr;
    }
    // The host paces the frames itself, whatever the monitor's rate.
    SDL_GL_SetSwapInterval(0);
    return window;
}

Window::~Window()
{
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
}

WindowSize Window::usableScreen()
{
    SDL_Rect bounds{};
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0)
        return {};
    return {bounds.w, bounds.h};
}

WindowSize Window::sizeInPoints() const
{
    WindowSize size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    return size;
}

engine::Size Window::drawableSize() const
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

void Window::present()
{
    SDL_GL_SwapWindow(window_);
}

Window::Picture Window::readPixels() const
{
    const engine::Size size = drawableSize();
    Picture picture{static_cast<int>(size.width), static_cast<int>(size.height), {}};
    const auto row = static_cast<size_t>(picture.width) * 4;
    const auto rows = static_cast<size_t>(picture.height);
    std::vector<unsigned char> pixels(row * rows);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows go up from the bottom; a picture's go down from the top.
    picture.rgba.resize(pixels.size());
    for (size_t y = 0; y < rows; ++y)
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(row * (rows - 1 - y)), row,
                    picture.rgba.begin() + static_cast<std::ptrdiff_t>(row * y));
    for (size_t alpha = 3; alpha < picture.rgba.size(); alpha += 4)
        picture.rgba[alpha] = 255;
    return picture;
}

bool Window::savePng(const Picture& picture, const std::string& path)
{
    std::error_code ignored;
    const auto folder = std::filesystem::path(path).parent_path();
    if (!folder.empty())
        std::filesystem::create_directories(folder, ignored);
    // SDL only reads the pixels, though its signature does not say so.
    auto* pixels = const_cast<unsigned char*>(picture.rgba.data());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, picture.width, picture.height, 32,
                                                              picture.width * 4, SDL_PIXELFORMAT_ABGR8888);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved)
        engine::logError("cannot save the screenshot {} ({})", path, SDL_GetError());
    return saved;
}

}
