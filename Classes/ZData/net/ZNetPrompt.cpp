/*
 * Tracks the current network prompt in instance_: the constructor sets it, and removal, leaving
 * the scene or destruction clears it.
 */
#include "ZData/net/ZNetPrompt.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

ZNetPrompt* ZNetPrompt::showNetPrompt(Retry retry)
{
    if (instance_)
        return instance_;
    auto& director = engine::Director::instance();
    auto* prompt = engine::make<ZNetPrompt>(std::move(retry));
    prompt->setPosition(director.winSize().center());
    if (auto* scene = director.runningScene())
        scene->addChild(prompt, kSceneZ);
    else
        engine::logError("no scene to show the network prompt on");
    return prompt;
}

void ZNetPrompt::removeNetPrompt()
{
    // Cleared before the removal, so isShown is already false while the prompt is being taken
    // down.
    if (auto* prompt = std::exchange(instance_, nullptr))
        prompt->removeFromParent(true);
}

ZNetPrompt::ZNetPrompt(Retry retry) : retry_(std::move(retry))
{
    instance_ = this;
    registerTouch(kTouchPriority, true);
    buildLook();
}

ZNetPrompt::~ZNetPrompt()
{
    // A newer prompt may hold instance_ by now; the check keeps the end of an old one from
    // clearing it.
    if (instance_ == this)
        instance_ = nullptr;
}

bool ZNetPrompt::onTouchBegan(engine::Touch& /*touch*/)
{
    return true;
}

void ZNetPrompt::onExit()
{
    // Off the scene the prompt no longer blocks anything, whoever removed it.
    if (instance_ == this)
        instance_ = nullptr;
    unregisterTouch();
    Node::onExit();
}

void ZNetPrompt::retry(engine::Node* sender)
{
    retry_(sender);
}
