/*
 * Keeps the settings object's own state and the services that act on the running game. One login
 * base yields the server addresses, and initScreenConfig turns the frame size into a fit type, a
 * design size and bar positions. getScreenMinScale and addScreenSideSprite read those stored
 * values, so they reflect the real screen only after the fit has run. The remaining methods give
 * random numbers, end the game and write screenshots.
 */
#include "ZUtility/ZUtility.h"

#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/caches/ZUIPositionManager.h"
#include "engine/core/Clock.h"
#include "engine/file/Files.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <cmath>

namespace {

constexpr float kDesignWidth = 640;
constexpr float kDesignHeight = 960;
constexpr const char* kUtilitySheet = "pic/utility.plist";
constexpr const char* kHorizontalBar = "uScreenSideHorizontal.png";
constexpr const char* kVerticalBar = "uScreenSideVertical.png";
constexpr const char* kScreenShotName = "XXXXXX";

}

// Only the update folder is known at construction; the addresses stay empty until setLoginBase
// runs.
ZUtility::ZUtility() : updateResPath(engine::files::updateResPath()) {}

ZUtility::~ZUtility() = default;

void ZUtility::setLoginBase(std::string_view base)
{
    loginBase_ = base;
    if (!loginBase_.empty() && loginBase_.back() != '/')
        loginBase_ += '/';
    // Reads loginBase_ when called, so the trailing slash must already be in place; the paths are
    // appended to it directly.
    const auto address = [this](std::string_view path) {
        return loginBase_.empty() ? std::string() : loginBase_ + std::string(path);
    };
    serverListUrl = address("ZLoginServer1/serverInfo.jsp?requestInfo=10");
    ucLoginUrl = address("ZLoginServer1/uc/sidLogin.jsp?");
    anySdkLoginUrl = address("ZLoginServer1/anysdk/getLoginInfo.jsp?");
    registerUrl = address("ZLoginServer1/brisel/register.jsp?");
    passwordChangeUrl = address("ZLoginServer1/account/passwordChange.jsp?");
    resBaseUrl = address("res/orv/iosas_android_1.0.0/");
    versionInfoUrl = address("ZLoginServer1/VersionInfo?");
}

void ZUtility::initScreenConfig()
{
    auto& director = engine::Director::instance();
    frameWidth = director.frameSize().width;
    frameHeight = director.frameSize().height;
    ZUIPositionManager::instance()->setUiType(0);

    // Single precision throughout, as the layouts were fitted: a 1536 x 2048 screen gets 719 x 959 points.
    float w = 0;
    float h = 0;
    // A screen wider than 2:3 is scaled by its height and the spare width goes to the sides;
    // otherwise the width decides. For 1080 x 1920 the scale is 1.6875, giving 640 x 1137.78
    // points and 88.89 points above and below.
    if (frameWidth / frameHeight > kDesignWidth / kDesignHeight) {
        screenFitType = 2;
        const float scale = frameHeight / kDesignHeight;
        w = frameWidth / scale;
        h = frameHeight / scale;
        sideSpriteSize = {(w - kDesignWidth) * 0.5f, h};
        // This works out to -320 whatever the width, the design's left edge; the second bar gets
        // +320.
        sideSpritePos1 = {sideSpriteSize.width - w * 0.5f, 0};
        sideSpritePos2 = {w * 0.5f - sideSpriteSize.width, 0};
    } else {
        screenFitType = 1;
        const float scale = frameWidth / kDesignWidth;
        w = frameWidth / scale;
        h = frameHeight / scale;
        sideSpriteSize = {kDesignWidth, (h - kDesignHeight) * 0.5f};
        sideSpritePos1 = {0, kDesignHeight / 2};
        sideSpritePos2 = {0, -kDesignHeight / 2};
    }
    // addScreenSideSprite later asks for its bars by frame name alone, without naming a sheet.
    ZSpriteManager::instance()->addPlistFile(kUtilitySheet, true);
    // Truncated only after the bar sizes are computed, so those keep their fractions: 1137.78
    // becomes a design height of 1137.
    designWidth = std::trunc(w);
    designHeight = std::trunc(h);
    director.setDesignResolution({designWidth, designHeight});
}

float ZUtility::getScreenMinScale() const
{
    const auto window = engine::Director::instance().winSize();
    // The smaller ratio is taken so that content scaled by it fits in both directions.
    return std::min(window.width / designWidth, window.height / designHeight);
}

void ZUtility::addScreenSideSprite(engine::Node* layer, int z, int tag) const
{
    if (!layer || screenFitType == 0)
        return;
    const bool widthFit = screenFitType == 1;
    const char* frame = widthFit ? kHorizontalBar : kVerticalBar;
    // The anchor is the bar's inner edge, placed on the design's edge. Turning the second bar by
    // 180 degrees about that edge makes it extend outwards on the opposite side.
    const engine::Point anchor = widthFit ? engine::Point(0.5f, 0) : engine::Point(1, 0.5f);
    auto* sprites = ZSpriteManager::instance();
    for (const auto& [place, turn] : {std::pair{sideSpritePos1, 0.0f}, std::pair{sideSpritePos2, 180.0f}}) {
        auto* bar = sprites->spriteFromPlistFile(frame);
        if (!bar)
            continue;
        bar->setAnchorPoint(anchor);
        bar->setPosition(place);
        bar->setRotation(turn);
        layer->addChild(bar, z, tag);
    }
}

int ZUtility::getRand(int n)
{
    engine::seedRandom(getCurTime() / 1000);
    if (n < 0)
        return 0;
    // The sum is made in 64 bits so that the largest int does not overflow. With n = 9 the modulus
    // is 10 and the result is 0 to 9.
    return static_cast<int>(engine::nextRandom() % (int64_t{n} + 1));
}

void ZUtility::exitGame()
{
    engine::Director::instance().end();
}

void ZUtility::saveScreenShot() const
{
    auto& director = engine::Director::instance();
    auto* scene = director.runningScene();
    const auto size = director.winSize();
    auto target = engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    // Without a scene or a usable target, no file is written. The scene must be drawn between
    // beginWithClear and end.
    if (!scene || !target || !target->beginWithClear(engine::kBlack, 255))
        return;
    target->draw(scene);
    target->end();
    // The name is fixed, so each shot goes to the same two paths.
    const std::string base = engine::files::writablePath() + kScreenShotName;
    target->saveToFile(base + ".png");
    engine::saveJpeg(target->readPixels(), base + ".jpg");
}
