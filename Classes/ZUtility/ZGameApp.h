// The game's application object: what the game does when it has launched, when it goes to the background and comes
// back, and when it shuts down.
#pragma once

#include "platform/Application.h"

class ZGameApp : public platform::Application {
public:
    explicit ZGameApp(platform::LaunchSettings settings);
    ~ZGameApp() override;

    bool launched() override;
    void enteredBackground() override;
    void enteredForeground() override;

    const platform::LaunchSettings& launchSettings() const { return settings_; }

private:
    platform::LaunchSettings settings_;
};
