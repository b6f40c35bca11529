// The game as a host sees it: made once when the window is ready, told when launching has finished, when the app goes
// to the background and when it comes back, and deleted to shut the game down.
#pragma once

#include <memory>
#include <string>

namespace platform {

/// What the host knows before the game launches.
struct LaunchSettings {
    /// The login server's base address, ending in "/"; empty when none was given.
    std::string loginBase;
    /// A developer test scene to run instead of the game ("box2d" or "armature"); empty for the game.
    std::string testScene;
};

/// The host calls every member on the main thread, with the director, the renderer and the file paths in place. The
/// destructor shuts the game down while they still are.
class Application {
public:
    virtual ~Application() = default;

    /// Fits the screen and runs the first scene. False ends the run before the first frame.
    virtual bool launched() = 0;
    /// The app was hidden: no frame runs until it comes back.
    virtual void enteredBackground() = 0;
    virtual void enteredForeground() = 0;
};

/// Made by the game. The host calls it once.
std::unique_ptr<Application> createApplication(const LaunchSettings& settings);

}
