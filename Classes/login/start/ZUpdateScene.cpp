#include "login/start/ZUpdateScene.h"

#include "ZData/net/ZLinkScreens.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/bars/ZScrollBarManager.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "engine/core/Utf8.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "login/ZLoginLinks.h"

#include <algorithm>

namespace {

constexpr ElementId kCover{146000};
constexpr ElementId kProgressText{146001};
constexpr ElementId kProgressBar{146002};
constexpr ElementId kLogo{146003};
constexpr int64_t kOneMegabyte = 1048576;
constexpr size_t kLongestQuestion = 99;

// Cut at a byte that starts a character, so that the text stays valid UTF-8.
std::string cutAtCharacter(std::string text, size_t bytes)
{
    if (text.size() <= bytes)
        return text;
    size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.resize(end);
    return text;
}

}

std::string updateSizeText(int64_t totalBytes)
{
    const std::string text =
        totalBytes <= kOneMegabyte
            ? ui::textf("yzyxygxqdgxm2", static_cast<double>(std::max<int64_t>(totalBytes >> 10, 1)))
            : ui::textf("yzyxygxqdgxm", static_cast<double>(totalBytes >> 20));
    return cutAtCharacter(text, kLongestQuestion);
}

std::string downloadProgressText(float progress)
{
    const float percent = std::clamp(progress * 100, 1.0f, 100.0f);
    return ui::text("zzjzzyqsh") + "(" + ui::format("%2.0f", static_cast<double>(percent)) + "%)";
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
    totalSize_ = totalBytes;
    questionShown_ = true;
    ZLoginLinks::openPrompt(ZLoginLinks::kPromptOkCancel, updateSizeText(totalBytes), engine::kWhite,
                            {this, &ZUpdateScene::updateOkCallBack}, {this, &ZUpdateScene::updateCancelCallBack});
}

void ZUpdateScene::showError(const char* key, void (ZUpdateScene::*onOk)(engine::Node*))
{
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
    ZLoginLinks::clearUpdateRes();
    ZLoginLinks::startCalcDownLoadFile();
}
