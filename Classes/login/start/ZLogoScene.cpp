/*
 * Shows the logo, begins the resource check on entry and, after a fixed wait, picks the next scene
 * from the version and resource states. While the version reply is outstanding updateState polls
 * for it; once that is valid, updateResState can take over and watch the resource lists. A
 * prompt's button sends the failed request again. A newer package is looked for before the
 * resource state, so the package update takes precedence over a resource download.
 */
#include "login/start/ZLogoScene.h"

#include "ZData/net/ZLinkScreens.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZText.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "login/ZLoginLinks.h"
#include "login/start/ZStartScenes.h"

#include <algorithm>

namespace {

constexpr const char* kLogo = "pic/logo.plist,lLogoBg.png";
constexpr const char* kBigLogo = "pic/logo.plist,lLogBigBg.png";

using Links = ZLoginLinks;

}

engine::Scene* ZLogoScene::scene()
{
    auto* scene = engine::Scene::create();
    auto* layer = create();
    if (!layer)
        return scene;
    const auto* utility = ZUtility::instance();
    layer->setPosition({utility->designWidth / 2, utility->designHeight / 2});
    scene->addChild(layer);
    return scene;
}

ZLogoScene* ZLogoScene::create()
{
    auto* layer = engine::make<ZLogoScene>();
    return layer->init() ? layer : nullptr;
}

bool ZLogoScene::init()
{
    addBackground();
    scheduleOnce(&ZLogoScene::bgWaitSchedule, kLogoSeconds);
    return true;
}

// Two phone sizes have a picture drawn for them; every other screen scales the normal one until it is covered.
void ZLogoScene::addBackground()
{
    const auto* utility = ZUtility::instance();
    const bool big = utility->frameWidth == 1080 && utility->frameHeight == 1920;
    const bool exact = big || (utility->frameWidth == 640 && utility->frameHeight == 960);
    auto* logo = ZSpriteManager::instance()->parseSpriteFormPlistFile(big ? kBigLogo : kLogo);
    if (!logo)
        return;
    if (!exact) {
        const auto picture = logo->contentSize();
        // The larger ratio covers the area and lets the other direction overflow. For a design
        // area of 640 x 1136 and a picture of 640 x 960 the ratios are 1 and about 1.18, so 1.18
        // is used. An empty picture is left unscaled, which avoids dividing by zero.
        if (picture.width > 0 && picture.height > 0)
            logo->setScale(std::max(utility->designWidth / picture.width, utility->designHeight / picture.height));
    }
    addChild(logo);
}

void ZLogoScene::onEnter()
{
    engine::Layer::onEnter();
    startResourceCheck();
}

// Serves the first check and the repeats alike, so a repeat also asks for the server list again.
void ZLogoScene::startResourceCheck()
{
    Links::startCalcDownLoadFile();
    Links::refreshServerList(1, 0);
}

// Runs once, after kLogoSeconds. The checks have been under way for that time, so when both have
// finished the next scene opens directly, without the wait display.
void ZLogoScene::bgWaitSchedule(float /*dt*/)
{
    switch (Links::versionState()) {
    case Links::kVersionSent:
        ZLinkScreens::openWait();
        schedule(&ZLogoScene::updateState, kPollSeconds);
        return;
    case Links::kVersionFailed:
        schedule(&ZLogoScene::updateState, kPollSeconds);
        ZLinkScreens::showNetPrompt({this, &ZLogoScene::disconnectCallBack1});
        return;
    case Links::kVersionValid: break;
    default:
        // The version request goes out when the update service is made, so it is always sent or answered by now.
        return;
    }
    if (Links::newPackage()) {
        start::openPackUpdate();
        return;
    }
    switch (Links::resState()) {
    // The check was started on entry, so idle at this point means that it broke off.
    case Links::kResIdle: showUpdateError(); return;
    case Links::kResFilesToFetch: start::openDownload(); return;
    case Links::kResUpToDate: start::openLogin(); return;
    // Whatever is left, such as a list still on its way, is sorted out by updateResState.
    default: pollResources();
    }
}

void ZLogoScene::pollResources()
{
    ZLinkScreens::openWait();
    schedule(&ZLogoScene::updateResState, kPollSeconds);
}

// Polls until the version reply is valid and then acts on the resource state. The branches that
// open a scene unschedule the poll first, since a later tick would replace the scene again; a
// repeated check leaves it running to see the new outcome.
void ZLogoScene::updateState(float /*dt*/)
{
    const int32_t version = Links::versionState();
    if (version == Links::kVersionFailed) {
        ZLinkScreens::closeWait();
        ZLinkScreens::showNetPrompt({this, &ZLogoScene::disconnectCallBack1});
        // Back to idle, so that one failure shows one prompt; the retry sends the request again.
        Links::setVersionState(Links::kVersionIdle);
        return;
    }
    if (version != Links::kVersionValid)
        return;
    ZLinkScreens::closeWait();
    if (Links::newPackage()) {
        unschedule(&ZLogoScene::updateState);
        start::openPackUpdate();
        return;
    }
    switch (Links::resState()) {
    case Links::kResIdle:
        // The check broke off before it began: start it once more and keep watching.
        ZLinkScreens::openWait();
        startResourceCheck();
        return;
    case Links::kResFilesToFetch:
        unschedule(&ZLogoScene::updateState);
        start::openDownload();
        return;
    case Links::kResUpToDate:
        unschedule(&ZLogoScene::updateState);
        start::openLogin();
        return;
    case Links::kResListFailed:
        Links::setResState(Links::kResFailureShown);
        ZLinkScreens::showNetPrompt({this, &ZLogoScene::disconnectCallBack2});
        return;
    // The watching passes to updateResState, and this poll ends so that the two do not run side by
    // side.
    default: unschedule(&ZLogoScene::updateState); pollResources();
    }
}

void ZLogoScene::updateResState(float /*dt*/)
{
    const int32_t state = Links::resState();
    // These three states mean work in progress. Any other one ends the poll before it is acted on.
    if (state == Links::kResBriefList || state == Links::kResFullList || state == Links::kResFetching)
        return;
    unschedule(&ZLogoScene::updateResState);
    ZLinkScreens::closeWait();
    switch (state) {
    case Links::kResFilesToFetch: start::openDownload(); return;
    case Links::kResUpToDate:
    case Links::kResListFailed:
    case Links::kResFailureShown:
        // A failed list still leads on: the game runs on what the update folder already holds.
        start::openLogin();
        return;
    // Idle arrives here: a check that broke off during this poll gets the error dialog, whose
    // button leaves the game, and is not started again as in updateState.
    default: showUpdateError();
    }
}

// Relies on updateState still being scheduled: its next ticks pick up the outcome of the new
// request.
void ZLogoScene::disconnectCallBack1(engine::Node* /*sender*/)
{
    ZLinkScreens::removeNetPrompt();
    ZLinkScreens::openWait();
    Links::sendNewPackRequest();
}

void ZLogoScene::disconnectCallBack2(engine::Node* /*sender*/)
{
    ZLinkScreens::removeNetPrompt();
    ZLinkScreens::openWait();
    startResourceCheck();
}

void ZLogoScene::showUpdateError()
{
    Links::openPrompt(Links::kPromptOk, ui::text("genxincuowu"), engine::kWhite, {this, &ZLogoScene::errorUICallBack});
}

void ZLogoScene::errorUICallBack(engine::Node* /*sender*/)
{
    ZUtility::exitGame();
}
