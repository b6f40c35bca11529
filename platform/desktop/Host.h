// The desktop host: runs the game in its window at sixty frames a second and turns window events into the game's
// input, until the window closes, the game ends, a stop signal comes or the asked number of frames has run.
#pragma once

#include "platform/Application.h"
#include "platform/desktop/Config.h"
#include "platform/desktop/EventTranslator.h"
#include "platform/desktop/FramePacer.h"
#include "platform/desktop/GameInput.h"
#include "platform/desktop/Window.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Director;
class Renderer;
}

namespace desktop {

class Host {
public:
    using MakeApplication = std::function<std::unique_ptr<platform::Application>()>;

    /// Takes over the open window; the device, file paths and SDL are set up by the caller. The game is made by
    /// `platform::createApplication` unless another maker is given.
    Host(Config config, std::unique_ptr<Window> window, MakeApplication makeApplication = {});
    ~Host();

    /// Launches the game and runs its frames. Returns the process's exit status; the game has shut down by then.
    int run();

    /// The window size to remember, or nothing when it should not be kept.
    std::optional<WindowSize> windowToRemember() const;

private:
    void pumpEvents();
    void fitViewport();
    void shutDown();

    void resized();

    Config config_;
    MakeApplication makeApplication_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<platform::Application> app_;
    engine::Director& director_;
    GameInput input_;
    EventTranslator translator_;
    FramePacer pacer_;
    long framesRun_ = 0;
    bool quit_ = false;
};

}
