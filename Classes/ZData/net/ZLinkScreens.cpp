/*
 * Passes the server link's calls on to the installed hooks, the director or the network prompt, so
 * the link itself needs no screen class. The hooks sit in one static set that the setters change
 * and the calls read.
 */
#include "ZData/net/ZLinkScreens.h"

#include "ZData/net/ZNetPrompt.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

ZLinkScreens::Hooks& ZLinkScreens::hooks()
{
    static Hooks installed;
    return installed;
}

// Replaces the whole set, the login-scene factory included, so a factory given earlier through
// setLoginScene is lost unless the new hooks carry it.
void ZLinkScreens::setHooks(Hooks hooks)
{
    ZLinkScreens::hooks() = std::move(hooks);
}

void ZLinkScreens::setLoginScene(std::function<engine::Scene*()> factory)
{
    hooks().loginScene = std::move(factory);
}

void ZLinkScreens::openWait()
{
    if (hooks().openWait)
        hooks().openWait();
}

void ZLinkScreens::closeWait()
{
    if (hooks().closeWait)
        hooks().closeWait();
}

void ZLinkScreens::closeAllWaits()
{
    if (hooks().closeAllWaits)
        hooks().closeAllWaits();
}

bool ZLinkScreens::loginScreenShown()
{
    const auto* scene = engine::Director::instance().runningScene();
    return scene && (scene->getChildByTag(kLoginLayerTag) || scene->getChildByTag(kSelectHeroLayerTag));
}

void ZLinkScreens::switchToLoginScene()
{
    // A missing factory and one that returns null end alike: the current scene stays.
    auto* scene = hooks().loginScene ? hooks().loginScene() : nullptr;
    if (!scene) {
        engine::logError("no login scene to switch to");
        return;
    }
    engine::Director::instance().replaceScene(scene);
}

bool ZLinkScreens::netPromptShown()
{
    return ZNetPrompt::isShown();
}

void ZLinkScreens::showNetPrompt(engine::Callback<engine::Node*> retry)
{
    ZNetPrompt::showNetPrompt(std::move(retry));
}

void ZLinkScreens::removeNetPrompt()
{
    ZNetPrompt::removeNetPrompt();
}
