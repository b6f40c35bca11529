/*
 * Owns the window, the renderer and the game, and drives them from one loop. run connects the
 * director to the window, launches the game, then alternates between handling events and drawing
 * frames. Window events pass through the translator to GameInput, whose hooks come back here to
 * set quit_, refit the picture or restart the pacer. The destructor takes everything apart in a
 * fixed order.
 */
#include "platform/desktop/Host.h"

#include "engine/core/Log.h"
#include "engine/input/BackKey.h"
#include "engine/input/TextInput.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "platform/desktop/Signals.h"
#include "platform/desktop/WindowFit.h"

namespace desktop {
namespace {

// While hidden, the loop looks for events this often so that a stop signal is seen soon.
constexpr int kBackgroundPollMs = 50;

}

// Members are initialised in the order of their declaration, so input_ exists before translator_
// takes a reference to it. The hooks capture this, which ties them to this object's address.
Host::Host(Config config, std::unique_ptr<Window> window, MakeApplication makeApplication)
    : config_(std::move(config)), makeApplication_(std::move(makeApplication)), window_(std::move(window)),
      renderer_(std::make_unique<engine::Renderer>()), director_(engine::Director::instance()),
      input_({[this] { resized(); }, [this] { quit_ = true; }, [this] { pacer_.restart(); }}), translator_(input_),
      pacer_(director_.animationInterval())
{}

Host::~Host()
{
    shutDown();
}

int Host::run()
{
    director_.setRenderer(renderer_.get());
    director_.setFrameSize(window_->drawableSize());
    // Text comes from the system's text input only while a field has the focus.
    SDL_StopTextInput();
    engine::TextInput::instance().setKeyboardListener([](bool open) {
        if (open)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    });
    // Sets the pixel ratio before any event is handled. The viewport is left alone for now,
    // because app_ is still null.
    resized();
    app_ = makeApplication_ ? makeApplication_() : platform::createApplication({config_.loginBase, config_.testScene});
    input_.setApplication(app_.get());
    if (!app_->launched()) {
        engine::logError("the game did not launch");
        return 1;
    }
    // The pacer is made anew because the launch may have changed the animation interval; the
    // viewport likewise has to follow the design size as it stands after the launch.
    pacer_ = FramePacer(director_.animationInterval());
    fitViewport();

    engine::Image lastFrame;
    while (!quit_ && !stopRequested() && !director_.hasEnded()) {
        if (translator_.inBackground() || !director_.isAnimating()) {
            // With a null event SDL only waits and leaves what arrived in the queue, where
            // pumpEvents then finds it. Rounds spent here do not count as frames.
            SDL_WaitEventTimeout(nullptr, kBackgroundPollMs);
            pumpEvents();
            continue;
        }
        // The cast drops the fraction, so a wait of 7.9 becomes 7 and the frame may start slightly
        // early. The pacer counts on from the due time, so this does not add up over many frames.
        if (const double wait = pacer_.millisecondsToWait(); wait >= 1)
            SDL_Delay(static_cast<Uint32>(wait));
        pumpEvents();
        // Checked again because the events just handled may have asked to quit, and no further
        // frame should run then.
        if (quit_ || stopRequested())
            break;
        director_.mainLoop(pacer_.beginFrame());
        ++framesRun_;
        // The picture is read before present, since the back buffer's content is undefined once
        // the buffers are swapped. Each frame replaces the one before, because any of them may
        // turn out to be the last.
        if (config_.screenshot)
            lastFrame = renderer_->readFramebuffer();
        window_->present();
        if (config_.frames && framesRun_ >= *config_.frames)
            break;
    }
    // If the loop ended before a frame was drawn, lastFrame is empty and the run counts as failed.
    if (config_.screenshot && (lastFrame.empty() || !engine::savePng(lastFrame, config_.screenshot->string()))) {
        engine::logError("no screenshot saved to {}", config_.screenshot->string());
        return 1;
    }
    return 0;
}

void Host::pumpEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        translator_.handle(event);
        // What an input handler made lives until its event has been handled, as during a frame.
        engine::releaseFrameObjects();
    }
    // The queue is empty now, so the moves merged from it go out as one, ahead of the frame that
    // follows.
    translator_.endFrame();
    engine::releaseFrameObjects();
}

void Host::fitViewport()
{
    const engine::Size drawable = window_->drawableSize();
    director_.setFrameSize(drawable);
    director_.setViewport(letterbox(drawable, director_.winSize()));
}

std::optional<WindowSize> Host::windowToRemember() const
{
    if (config_.headless || !window_)
        return std::nullopt;
    const Uint32 flags = SDL_GetWindowFlags(window_->sdl());
    // The size in these states is not the one the window has when it is restored, so it is not
    // worth keeping.
    if (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN))
        return std::nullopt;
    return window_->sizeInPoints();
}

void Host::shutDown()
{
    // The game goes first, while the director, the renderer and the GL context it may hold things of still exist.
    input_.setApplication(nullptr);
    app_.reset();
    // The text input and the back key are shared objects that can outlive this host, so what was
    // registered with them is dropped here.
    engine::TextInput::instance().setKeyboardListener({});
    engine::BackKey::instance().clear();
    director_.purge();
    director_.setRenderer(nullptr);
    renderer_.reset();
    window_.reset();
}

void Host::resized()
{
    const WindowSize points = window_->sizeInPoints();
    const engine::Size pixels = window_->drawableSize();
    // A window without area would mean dividing by zero; the earlier ratio is kept instead.
    if (points.width > 0 && points.height > 0)
        translator_.setPixelRatio(pixels.width / static_cast<float>(points.width),
                                  pixels.height / static_cast<float>(points.height));
    if (app_)
        fitViewport();
}

}
