/*
 * Tracks one finger and the background state across SDL events and calls HostInput when they
 * change. down_ holds the finger's last reported point and is empty while no touch runs;
 * pendingMove_ holds a newer point that has not been reported yet. Events must come in their
 * order, and endFrame must follow each batch of them, or a held move is reported late.
 */
#include "platform/desktop/EventTranslator.h"

namespace desktop {
namespace {

std::optional<engine::TextKey> editKeyOf(SDL_Keycode key)
{
    switch (key) {
    case SDLK_BACKSPACE: return engine::TextKey::Backspace;
    case SDLK_DELETE: return engine::TextKey::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return engine::TextKey::Return;
    case SDLK_LEFT: return engine::TextKey::Left;
    case SDLK_RIGHT: return engine::TextKey::Right;
    case SDLK_HOME: return engine::TextKey::Home;
    case SDLK_END: return engine::TextKey::End;
    default: return std::nullopt;
    }
}

}

void EventTranslator::setPixelRatio(float x, float y)
{
    // A ratio of zero or less would collapse or mirror the points, so it counts as 1. With a ratio
    // of 2, the window point (100, 50) becomes the pixel (200, 100).
    ratioX_ = x > 0 ? x : 1;
    ratioY_ = y > 0 ? y : 1;
}

engine::Point EventTranslator::toPixels(int x, int y) const
{
    return {static_cast<float>(x) * ratioX_, static_cast<float>(y) * ratioY_};
}

void EventTranslator::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: input_.quitAsked(); return;
    case SDL_WINDOWEVENT: handleWindow(event.window); return;
    default: break;
    }
    // Window events are handled above this check because one of them has to end the background;
    // mouse and keyboard events are dropped until then.
    if (background_)
        return;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && !down_) {
            down_ = toPixels(event.button.x, event.button.y);
            input_.touchBegan(*down_);
        }
        break;
    case SDL_MOUSEMOTION:
        if (down_)
            pendingMove_ = toPixels(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && down_) {
            // The last move of the frame still counts, then the finger lifts where the button came up.
            endFrame();
            // endFrame reports a held move only while down_ is set, so the reset has to come after
            // it.
            down_.reset();
            input_.touchEnded(toPixels(event.button.x, event.button.y));
        }
        break;
    case SDL_TEXTINPUT: input_.typed(event.text.text); break;
    case SDL_KEYDOWN: handleKey(event.key); break;
    default: break;
    }
}

void EventTranslator::handleKey(const SDL_KeyboardEvent& event)
{
    const SDL_Keycode key = event.keysym.sym;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        // A held key sends repeats. Back counts once per press, while the editing keys below act
        // on each repeat.
        if (!event.repeat)
            input_.backKey();
        return;
    }
    if (key == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        // SDL returns an empty string when there is no text to give, and the copy has to be freed
        // in that case too.
        if (char* clipboard = SDL_GetClipboardText()) {
            if (*clipboard)
                input_.pasted(clipboard);
            SDL_free(clipboard);
        }
        return;
    }
    if (const auto edit = editKeyOf(key))
        input_.editKey(*edit);
}

void EventTranslator::handleWindow(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: goToBackground(); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED: comeBack(); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: input_.resized(); break;
    case SDL_WINDOWEVENT_CLOSE: input_.quitAsked(); break;
    default: break;
    }
}

void EventTranslator::goToBackground()
{
    // Minimising and hiding may both be reported for one change, and only the first is passed on.
    if (background_)
        return;
    if (down_) {
        // The touch is cancelled at the newest known point, even one not reported yet. Clearing
        // both points means that a button release arriving later ends nothing.
        const engine::Point last = pendingMove_.value_or(*down_);
        down_.reset();
        pendingMove_.reset();
        input_.touchCancelled(last);
    }
    background_ = true;
    input_.enteredBackground();
}

void EventTranslator::comeBack()
{
    if (!background_)
        return;
    background_ = false;
    input_.enteredForeground();
}

void EventTranslator::endFrame()
{
    if (down_ && pendingMove_) {
        down_ = *pendingMove_;
        pendingMove_.reset();
        input_.touchMoved(*down_);
    }
}

}
