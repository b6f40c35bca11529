/*
 * Passes each input call straight on to the engine's shared objects, the application or the host's
 * hooks. Touch points are converted from window pixels to design points on the way, so the
 * director's frame size and viewport have to be up to date before a touch arrives.
 */
#include "platform/desktop/GameInput.h"

#include "engine/input/BackKey.h"
#include "engine/input/TextInput.h"
#include "engine/scene/Director.h"

namespace desktop {
namespace {

// The mouse is the only finger.
constexpr int kFinger = 0;

engine::Director& director()
{
    return engine::Director::instance();
}

engine::Point toDesign(engine::Point pixel)
{
    return director().windowToDesign(pixel);
}

void call(const std::function<void()>& hook)
{
    // Calling an empty std::function throws, so a hook that was not set is skipped.
    if (hook)
        hook();
}

}

void GameInput::touchBegan(engine::Point pixel)
{
    director().touchDispatcher().began(kFinger, toDesign(pixel));
}

void GameInput::touchMoved(engine::Point pixel)
{
    director().touchDispatcher().moved(kFinger, toDesign(pixel));
}

void GameInput::touchEnded(engine::Point pixel)
{
    director().touchDispatcher().ended(kFinger, toDesign(pixel));
}

void GameInput::touchCancelled(engine::Point pixel)
{
    director().touchDispatcher().cancelled(kFinger, toDesign(pixel));
}

void GameInput::typed(std::string_view text)
{
    engine::TextInput::instance().typed(text);
}

void GameInput::pasted(std::string_view text)
{
    engine::TextInput::instance().pasted(text);
}

void GameInput::editKey(engine::TextKey key)
{
    engine::TextInput::instance().keyPressed(key);
}

void GameInput::backKey()
{
    engine::BackKey::instance().press();
}

void GameInput::enteredBackground()
{
    // Touches are cancelled before the application hears of the background, and this happens even
    // when no application is set.
    director().touchDispatcher().cancelAll();
    if (application_)
        application_->enteredBackground();
}

void GameInput::enteredForeground()
{
    // The host's hook runs before the application is told, so the host has dealt with the pause by
    // the time game code runs.
    call(hooks_.cameBack);
    if (application_)
        application_->enteredForeground();
}

void GameInput::resized()
{
    call(hooks_.resized);
}

void GameInput::quitAsked()
{
    call(hooks_.quitAsked);
}

}
