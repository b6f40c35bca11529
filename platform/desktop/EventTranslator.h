// Turns the window's events into what the game understands: one finger, typing, the back key, and going to the
// background and back.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/input/TextInput.h"

#include <SDL.h>

#include <optional>
#include <string_view>

namespace desktop {

/// Where the translated input goes. Points are in drawable pixels from the window's top-left corner.
class HostInput {
public:
    virtual void touchBegan(engine::Point pixel) = 0;
    virtual void touchMoved(engine::Point pixel) = 0;
    virtual void touchEnded(engine::Point pixel) = 0;
    virtual void touchCancelled(engine::Point pixel) = 0;
    virtual void typed(std::string_view text) = 0;
    virtual void pasted(std::string_view text) = 0;
    virtual void editKey(engine::TextKey key) = 0;
    virtual void backKey() = 0;
    virtual void enteredBackground() = 0;
    virtual void enteredForeground() = 0;
    /// The window's drawable size changed.
    virtual void resized() = 0;
    virtual void quitAsked() = 0;

protected:
    ~HostInput() = default;
};

/// The left mouse button is the finger: pressing begins a touch, releasing ends it, and moving while pressed moves it.
/// Moves are held back and handed on once a frame, merged into one, because swipes are measured per move. Minimising
/// the window is going to the background: a touch in progress is cancelled, and input waits until the window is back.
class EventTranslator {
public:
    explicit EventTranslator(HostInput& input) : input_(input) {}

    /// Drawable pixels per window point, for screens where the two differ.
    void setPixelRatio(float x, float y);

    void handle(const SDL_Event& event);
    /// Hands on the frame's merged move, if the finger moved.
    void endFrame();

    bool inBackground() const { return background_; }
    bool fingerDown() const { return down_.has_value(); }

private:
    void handleWindow(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void goToBackground();
    void comeBack();
    engine::Point toPixels(int x, int y) const;

    HostInput& input_;
    float ratioX_ = 1;
    float ratioY_ = 1;
    std::optional<engine::Point> down_;
    std::optional<engine::Point> pendingMove_;
    bool background_ = false;
};

}
