/*
 * Passes calls from the sign-in services on to hooks that the screens install, and the scene and
 * waiting calls to ZLinkScreens. Each of the three hooks is tested before its call, so it may stay
 * empty.
 */
#include "login/ZLoginScreens.h"

#include "ZData/net/ZLinkScreens.h"
#include "engine/core/Log.h"

ZLoginScreens::Hooks& ZLoginScreens::hooks()
{
    // Built on the first call, so hooks can be set before anything else here has run.
    static Hooks installed;
    return installed;
}

void ZLoginScreens::setHooks(Hooks hooks)
{
    // Replaces the whole set: a hook left empty in the new one is gone.
    ZLoginScreens::hooks() = std::move(hooks);
}

void ZLoginScreens::promptDialog(const std::string& text, engine::Color colour)
{
    if (hooks().promptDialog)
        hooks().promptDialog(text, colour);
    else
        engine::log("dialog: {}", text);
}

void ZLoginScreens::exitGamePrompt()
{
    if (hooks().exitGamePrompt)
        hooks().exitGamePrompt();
}

void ZLoginScreens::reopenFrameworkLogin()
{
    if (hooks().reopenFrameworkLogin)
        hooks().reopenFrameworkLogin();
}

void ZLoginScreens::switchToLoginScene()
{
    ZLinkScreens::switchToLoginScene();
}

void ZLoginScreens::openWait()
{
    ZLinkScreens::openWait();
}

void ZLoginScreens::closeWait()
{
    ZLinkScreens::closeWait();
}
