// Every call from the server link into screens: the waiting overlay, the network prompt and the login scene.
#pragma once

#include "engine/core/Callback.h"

#include <functional>

namespace engine {
class Node;
class Scene;
}

/// The waiting overlay and the login scene belong to screens that plug themselves in through `setHooks`; until one
/// has, its calls do nothing (and the login switch keeps the scene).
class ZLinkScreens {
public:
    struct Hooks {
        std::function<void()> openWait;
        std::function<void()> closeWait;
        /// Takes the overlay down whatever its count.
        std::function<void()> closeAllWaits;
        /// A new login scene.
        std::function<engine::Scene*()> loginScene;
    };

    /// Tags of the layers that the login and the role-creation scenes hold.
    static constexpr int kLoginLayerTag = 96;
    static constexpr int kSelectHeroLayerTag = 97;

    static void setHooks(Hooks hooks);
    /// Sets only the login-scene factory, keeping the overlay's hooks.
    static void setLoginScene(std::function<engine::Scene*()> factory);

    static void openWait();
    static void closeWait();
    static void closeAllWaits();

    /// Whether the running scene holds the login layer or the role-creation layer.
    static bool loginScreenShown();
    /// Replaces the running scene with a new login scene.
    static void switchToLoginScene();

    static bool netPromptShown();
    static void showNetPrompt(engine::Callback<engine::Node*> retry);
    static void removeNetPrompt();

private:
    static Hooks& hooks();
};
