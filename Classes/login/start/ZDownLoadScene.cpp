/*
 * Leads from the download question to the login scene by polling the state behind ZLoginLinks.
 * onEnter reacts at once to the state it finds, and update looks again on each frame to open a
 * dialog, move the bar or leave. The flags questionShown_ and errorShown_ keep these repeated
 * checks from stacking dialogs.
 */
#include "login/start/ZDownLoadScene.h"

#include "ZData/net/ZLinkScreens.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/bars/ZScrollBarBase.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "login/ZLoginLinks.h"
#include "login/start/ZStartScenes.h"

using Links = ZLoginLinks;

engine::Scene* ZDownLoadScene::scene()
{
    auto* scene = engine::Scene::create();
    if (auto* layer = create()) {
        const auto* utility = ZUtility::instance();
        layer->setPosition({utility->designWidth / 2, utility->designHeight / 2});
        scene->addChild(layer);
    }
    return scene;
}

ZDownLoadScene* ZDownLoadScene::create()
{
    auto* layer = engine::make<ZDownLoadScene>();
    return layer->initLayer() ? layer : nullptr;
}

void ZDownLoadScene::onEnter()
{
    engine::Layer::onEnter();
    scheduleUpdate();
    if (Links::checkFlag() == 0) {
        showError("lianwangcuowu", &ZUpdateScene::netConnectBackCallBack);
        return;
    }
    switch (Links::resState()) {
    case Links::kResIdle: showError("genxincuowu", &ZUpdateScene::updateErrorCallBack); return;
    case Links::kResBriefList:
    case Links::kResFullList: ZLinkScreens::openWait(); return;
    case Links::kResFilesToFetch: showQuestion(Links::bytesLeft()); return;
    // An up-to-date state is left to the first update, which reloads the tables and opens the
    // login scene.
    default: return;
    }
}

void ZDownLoadScene::update(float /*dt*/)
{
    if (Links::checkFlag() == 0) {
        if (!errorShown_) {
            ZLinkScreens::closeWait();
            showError("lianwangcuowu", &ZUpdateScene::netConnectBackCallBack);
        }
        return;
    }
    switch (Links::resState()) {
    case Links::kResFilesToFetch:
        if (!questionShown_) {
            ZLinkScreens::closeWait();
            showQuestion(Links::bytesLeft());
        }
        return;
    case Links::kResFetching: {
        // With a total of 1000 bytes and 250 left, the progress is 1 - 0.25 = 0.75. A total of 0
        // gives 0 instead of a division by zero.
        const float progress =
            totalSize_ > 0 ? 1.0f - static_cast<float>(Links::bytesLeft()) / static_cast<float>(totalSize_) : 0;
        if (progressBar_)
            progressBar_->percentValue(progress);
        progressLabel_->setString(downloadProgressText(progress));
        return;
    }
    case Links::kResUpToDate:
        // Polling stops first, so that the reload and the scene change are not repeated on a later
        // frame.
        unscheduleUpdate();
        // Tables fetched by this update are used at once.
        Links::reloadTables();
        start::openLogin();
        return;
    default: return;
    }
}

void ZDownLoadScene::updateOkCallBack(engine::Node* /*sender*/)
{
    // Once this flag is cleared, update asks again if it still finds kResFilesToFetch, so the
    // download has to be started in the same call.
    questionShown_ = false;
    Links::startDownLoadFile();
}

void ZDownLoadScene::updateCancelCallBack(engine::Node* /*sender*/)
{
    questionShown_ = false;
    ZUtility::exitGame();
}
