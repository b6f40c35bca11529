/*
 * Builds the picture, label and bar that both update scenes show, and opens their dialogs.
 * initLayer has to succeed before a subclass uses progressLabel_; the bar may be missing and is
 * checked for. showQuestion and showError set the flags that the subclasses' polling reads, and
 * the dialog buttons lead to the subclass's answers or out of the game.
 */
#include "login/start/ZUpdateScene.h"

#include "ZData/net/ZLinkScreens.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/bars/ZScrollBarManager.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "login/ZLoginLinks.h"
#include "login/update/ZUpdateTexts.h"

namespace {

constexpr ElementId kCover{146000};
constexpr ElementId kProgressText{146001};
constexpr ElementId kProgressBar{146002};
constexpr ElementId kLogo{146003};

}

// The table's texts may have been downloaded: they go through the formatter that takes one floating value only.
std::string updateSizeText(int64_t totalBytes)
{
    return login::downloadSizeText(ui::text("yzyxygxqdgxm2"), ui::text("yzyxygxqdgxm"), totalBytes);
}

std::string downloadProgressText(float progress)
{
    return login::resourceProgressText(ui::text("zzjzzyqsh"), static_cast<double>(progress));
}

bool ZUpdateScene::initLayer()
{
    ZSpriteManager::instance()->addPlistFile("pic/loginUI.plist", false);
    if (auto* cover = ui::addSprite(*this, kCover, "luBigBg.png", ui::Fit::Stretch))
        cover->setPosition({0, 0});
    ui::addSprite(*this, kLogo, "luLogo.png", ui::Fit::Stretch);
    progressLabel_ = ui::addLabel(*this, kProgressText, ui::text("zzjzzyqsh"), {.size = 22});
    progressBar_ = ZScrollBarManager::instance()->createScrollBar(ZScrollBarManager::Update, 0, ui::size(kProgressBar));
    if (progressBar_) {
        ui::place(*progressBar_, kProgressBar);
        addChild(progressBar_);
    }
    ZUtility::instance()->addScreenSideSprite(this, 94, 94);
    return true;
}

void ZUpdateScene::showQuestion(int64_t totalBytes)
{
    // Kept as the whole against which the download scene measures its progress, so it has to be
    // the count from before anything is fetched.
    totalSize_ = totalBytes;
    questionShown_ = true;
    // Pointers to virtual members still reach the subclass's override, so one question serves both
    // scenes.
    ZLoginLinks::openPrompt(ZLoginLinks::kPromptOkCancel, updateSizeText(totalBytes), engine::kWhite,
                            {this, &ZUpdateScene::updateOkCallBack}, {this, &ZUpdateScene::updateCancelCallBack});
}

void ZUpdateScene::showError(const char* key, void (ZUpdateScene::*onOk)(engine::Node*))
{
    // Nothing clears this flag again, so a scene whose polling tests it does not open a second
    // error.
    errorShown_ = true;
    ZLoginLinks::openPrompt(ZLoginLinks::kPromptOk, ui::text(key), engine::kWhite, {this, onOk});
}

void ZUpdateScene::netConnectBackCallBack(engine::Node* /*sender*/)
{
    ZUtility::exitGame();
}

void ZUpdateScene::updateErrorCallBack(engine::Node* /*sender*/)
{
    ZUtility::exitGame();
}

void ZUpdateScene::netConnectOkCallBack(engine::Node* /*sender*/)
{
    ZLinkScreens::openWait();
    // The clear comes first because a check starts only from the idle state, which it restores.
    ZLoginLinks::clearUpdateRes();
    ZLoginLinks::startCalcDownLoadFile();
}
