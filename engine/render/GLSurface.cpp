/*
 * Opens a window with a GL context through SDL and can replace the context while the window stays.
 * `open` loads video and the driver if needed, sets the attributes, makes window and context, and
 * then starts a new generation. The surface owns both handles and its destructor frees them, also
 * when `open` gives up halfway.
 */
#include "engine/render/GLSurface.h"

#include "engine/core/Log.h"
#include "engine/render/GLContext.h"

#include <SDL2/SDL.h>

namespace engine {
namespace {

// Set only after both video and the GL library have loaded, and not cleared again. A failure in
// either leaves it false, so the next `open` tries both steps once more.
bool videoOpened = false;

// SDL reads these attributes when it creates a window or a context, so they must be set before
// either; setting them later changes nothing that already exists.
void askForES2()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

}

std::unique_ptr<GLSurface> GLSurface::open(int width, int height, std::string_view title, bool visible)
{
    if (!videoOpened && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logError("cannot open a window: {}", SDL_GetError());
        return nullptr;
    }
    askForES2();
    // Video and the GL driver stay loaded for the rest of the process. A host opens one surface; unloading the
    // driver at exit would gain nothing and would turn the driver's own allocations into reported leaks.
    if (!videoOpened && SDL_GL_LoadLibrary(nullptr) != 0) {
        logError("cannot load OpenGL ES: {}", SDL_GetError());
        return nullptr;
    }
    videoOpened = true;
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    // SDL needs a terminated string, which a string view does not promise.
    const std::string name(title);
    // Owned from here on, so the early return below also destroys a window that got no context.
    std::unique_ptr<GLSurface> surface(new GLSurface);
    surface->window_ =
        SDL_CreateWindow(name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (surface->window_)
        surface->context_ = SDL_GL_CreateContext(surface->window_);
    // Covers both failures, since without a window the context was never tried and is still null.
    if (!surface->context_) {
        logError("cannot open a {} x {} window with OpenGL ES 2: {}", width, height, SDL_GetError());
        return nullptr;
    }
    surface->makeCurrent();
    // Whatever was made for an earlier context is made again for this one.
    gl::newGeneration();
    return surface;
}

GLSurface::~GLSurface()
{
    // The context goes before the window it draws to. Either may be null after a failed `open` or
    // `recreateContext`.
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
}

void GLSurface::makeCurrent()
{
    SDL_GL_MakeCurrent(window_, context_);
}

void GLSurface::swap()
{
    SDL_GL_SwapWindow(window_);
}

void GLSurface::setVsync(bool on)
{
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

Size GLSurface::drawableSize() const
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

void GLSurface::resize(int width, int height)
{
    SDL_SetWindowSize(window_, width, height);
}

bool GLSurface::recreateContext()
{
    // Unbound first, so that the context being deleted is no longer current.
    SDL_GL_MakeCurrent(window_, nullptr);
    SDL_GL_DeleteContext(context_);
    askForES2();
    context_ = SDL_GL_CreateContext(window_);
    // `context_` is null now, so the destructor will not delete the old context a second time. The
    // window stays open.
    if (!context_) {
        logError("cannot make a new OpenGL ES 2 context: {}", SDL_GetError());
        return false;
    }
    makeCurrent();
    return true;
}

}
