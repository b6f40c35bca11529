// The game's application object: it makes the game's managers in their order, launches into the first scene, pauses
// and resumes the game around the background, and shuts it all down in order when deleted.
#pragma once

#include "platform/Application.h"

/// Exactly one exists, made by the host once the window is ready.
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
