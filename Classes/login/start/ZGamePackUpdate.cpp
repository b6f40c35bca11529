/*
 * Asks whether to fetch the new application package and, once the user agrees, passes its address
 * on and polls the reported fraction twice a second. The polling begins on entry, so a failed
 * check is noticed before the question is answered too; downloading_ switches on the progress
 * part. Address and size are read from ZUtility, which the version reply has to fill before this
 * scene opens.
 */
#include "login/start/ZGamePackUpdate.h"

#include "ZData/net/ZLinkScreens.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/bars/ZScrollBarBase.h"
#include "engine/core/Log.h"
#include "engine/text/Label.h"
#include "login/ZLoginLinks.h"
#include "login/update/ZUpdateTexts.h"

#include <algorithm>
#include <cstdlib>

using Links = ZLoginLinks;

engine::Scene* ZGamePackUpdate::scene()
{
    auto* scene = engine::Scene::create();
    if (auto* layer = create()) {
        const auto* utility = ZUtility::instance();
        layer->setPosition({utility->designWidth / 2, utility->designHeight / 2});
        scene->addChild(layer);
    }
    return scene;
}

ZGamePackUpdate* ZGamePackUpdate::create()
{
    auto* layer = engine::make<ZGamePackUpdate>();
    return layer->initLayer() ? layer : nullptr;
}

void ZGamePackUpdate::onEnter()
{
    engine::Layer::onEnter();
    schedule(&ZGamePackUpdate::updateTime, 0.5f);
    if (Links::checkFlag() == 0) {
        showError("lianwangcuowu", &ZUpdateScene::netConnectBackCallBack);
        return;
    }
    if (Links::newPackage())
        showQuestion(ZUtility::instance()->newPackSize);
}

void ZGamePackUpdate::updateTime(float /*dt*/)
{
    if (Links::checkFlag() == 0) {
        if (!errorShown_) {
            ZLinkScreens::closeWait();
            showError("lianwangcuowu", &ZUpdateScene::netConnectBackCallBack);
        }
        return;
    }
    if (!downloading_)
        return;
    // The fraction arrives as text. Text that holds no number reads as 0, and the clamp cuts an
    // overshoot: "0.42" stays 0.42, while "1.7" becomes 1.
    const float fraction = std::clamp(std::strtof(Links::downloadFraction().c_str(), nullptr), 0.0f, 1.0f);
    engine::log("package download at {:f}", fraction);
    if (progressBar_)
        progressBar_->percentValue(fraction, true);
    progressLabel_->setString(login::packageProgressText(static_cast<double>(fraction)));
}

void ZGamePackUpdate::updateOkCallBack(engine::Node* /*sender*/)
{
    questionShown_ = false;
    downloading_ = true;
    Links::downloadPackage(ZUtility::instance()->newPackUrl);
}

void ZGamePackUpdate::updateCancelCallBack(engine::Node* /*sender*/)
{
    questionShown_ = false;
    downloading_ = false;
    ZUtility::exitGame();
}
