// Hands the window's translated input to the game: touches to the touch dispatcher in design points, typing to the
// text input, Escape to the back key, and going to the background and back to the application.
#pragma once

#include "platform/Application.h"
#include "platform/desktop/EventTranslator.h"

#include <functional>

namespace desktop {

class GameInput final : public HostInput {
public:
    /// The host's own share of the events: the window changed size or should close, or the game came back.
    struct HostHooks {
        std::function<void()> resized;
        std::function<void()> quitAsked;
        std::function<void()> cameBack;
    };

    explicit GameInput(HostHooks hooks) : hooks_(std::move(hooks)) {}

    /// The application that hears about the background; null before it exists and after it is gone.
    void setApplication(platform::Application* application) { application_ = application; }

    void touchBegan(engine::Point pixel) override;
    void touchMoved(engine::Point pixel) override;
    void touchEnded(engine::Point pixel) override;
    void touchCancelled(engine::Point pixel) override;
    void typed(std::string_view text) override;
    void pasted(std::string_view text) override;
    void editKey(engine::TextKey key) override;
    void backKey() override;
    void enteredBackground() override;
    void enteredForeground() override;
    void resized() override;
    void quitAsked() override;

private:
    HostHooks hooks_;
    platform::Application* application_ = nullptr;
};

}
