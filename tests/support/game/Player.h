// A person playing the real game headless: the application launched as the desktop host launches it, then driven
// only by touches and typing on the stepped clock, looking at the screen and taking screenshots. Journeys grow it
// screen by screen.
#pragma once

#include "platform/Application.h"
#include "tests/support/engine/HeadlessApp.h"
#include "tests/support/game/TestDevice.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

namespace support {

class Player {
public:
    /// Where the game stands when the player takes it up.
    enum class Opening {
        /// On the start-up screens, as on a phone: the logo asks the login server for the version and the resources.
        StartUp,
        /// On an empty scene, the start-up left at once: for a test that signs in over the link by itself and runs
        /// no login server, which the logo would otherwise wait for and then report as a lost network.
        EmptyScene,
    };

    struct Options {
        /// The folder below build/shots for the screenshots: the test's area.
        std::string area = "misc";
        /// The login server's base address; empty until a journey starts a server.
        std::string loginBase;
        HeadlessApp::Options app;
        /// The build's sub channel, as the desktop host's flag sets it.
        std::string subChannel = platform::kDefaultSubChannel;
        Opening opening = Opening::StartUp;
    };

    explicit Player(Options options);
    explicit Player(std::string area);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // --- Acting. Each tap lands at the control's place on screen and goes through the touch dispatcher, so a
    // covered control does not get it. A control that is not on screen fails the test.
    /// The control named so, or else the label reading so.
    Player& tap(std::string_view control);
    Player& tap(int tag);
    Player& tap(const engine::Node& control);
    Player& tapAt(engine::Point point);
    Player& drag(engine::Point from, engine::Point to);
    /// Types into the focused text field.
    Player& type(std::string_view text);
    Player& back();
    Player& wait(double seconds);
    /// Leaves the game for another app, and comes back.
    Player& leaveApp();
    Player& returnToApp();
    /// Closes the game, as closing its window does: the application shuts down in order. Nothing may act after.
    void quit();

    // --- Seeing.
    bool sees(std::string_view text) const;
    std::vector<std::string> textOnScreen() const;
    /// Saves the screen as build/shots/AREA/NAME.png.
    Player& shoot(std::string_view name);

    /// Runs once each player's game has launched, before its first frame: a test's stand-ins for the services take
    /// the place of those that the game plugged in. Empty for none.
    static void afterLaunch(std::function<void()> replace);

    HeadlessApp& app() { return app_; }
    platform::Application& application() { return *application_; }
    TestDevice& device() { return *device_; }

private:
    Options options_;
    HeadlessApp app_;
    TestDevice* device_ = nullptr;
    std::unique_ptr<platform::Application> application_;
};

}
