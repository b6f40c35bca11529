#include "ZUtility/widgets/tabs/ZTitleBox.h"

#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/caches/ZUIPositionManager.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonManager.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

#include <optional>

namespace {

constexpr const char* kSheet = "pic/titleBox.plist";
constexpr int32_t kBar = 114001;
constexpr int32_t kLeftButton = 114002;
constexpr int32_t kRightButton = 114003;
constexpr int32_t kTitle = 114004;
constexpr float kTitleSize = 26;

std::optional<ButtonType> rightButtonType(int kind)
{
    switch (kind) {
    case 1: return ButtonType::TitleRules;
    case 2: return ButtonType::TitleSweep;
    case 3: return ButtonType::TitleSalvage;
    case 5: return ButtonType::TitleRanking;
    case 6: return ButtonType::TitleRecords;
    case 7: return ButtonType::TitleSell;
    case 8: return ButtonType::TitleShop;
    case 9: return ButtonType::TitleHelp;
    case 10: return ButtonType::TitleRewards;
    default: return std::nullopt;
    }
}

void drop(engine::Ref<ZButton>& button)
{
    if (button)
        button->removeFromParent();
    button = nullptr;
}

}

ZTitleBox* ZTitleBox::create()
{
    auto* box = engine::make<ZTitleBox>();
    box->init();
    return box;
}

void ZTitleBox::init()
{
    ZSpriteManager* sprites = ZSpriteManager::instance();
    const ZUIPositionManager* positions = ZUIPositionManager::instance();
    sprites->addPlistFile(kSheet, false);
    if (engine::Sprite* background = sprites->spriteFromPlistFile("boxPng.png")) {
        background->setPosition(positions->getLocalPoint(kBar));
        const engine::Size own = background->contentSize();
        const engine::Size size = positions->getSize(kBar);
        if (own.width > 0 && own.height > 0) {
            background->setScaleX(size.width / own.width);
            background->setScaleY(size.height / own.height);
        }
        addChild(background);
    }
    label_ = engine::Label::create(title_, kGameFont, kTitleSize);
    label_->enableShadow({1, -1}, engine::kBlack, 255);
    label_->setPosition(positions->getLocalPoint(kTitle));
    addChild(label_);
}

void ZTitleBox::setTitleString(std::string_view title)
{
    title_ = title;
    label_->setString(title_);
}

void ZTitleBox::setLeftButton(int kind, ZSenderCallback callback)
{
    drop(left_);
    if (kind != 1)
        return;
    const ZUIPositionManager* positions = ZUIPositionManager::instance();
    left_ = ZButtonManager::createButton(ButtonType::Back, positions->getLocalPoint(kLeftButton),
                                         positions->getSize(kLeftButton), std::move(callback), ZTouchPriority::kScreen);
    left_->clickSoundKind = 1;
    addChild(left_);
}

void ZTitleBox::setRightBtton(int kind, ZSenderCallback callback)
{
    drop(right_);
    ZSpriteManager::instance()->addPlistFile(kSheet, false);
    const std::optional<ButtonType> type = rightButtonType(kind);
    if (!type)
        return;
    const ZUIPositionManager* positions = ZUIPositionManager::instance();
    right_ =
        ZButtonManager::createButton(*type, positions->getLocalPoint(kRightButton), positions->getSize(kRightButton),
                                     std::move(callback), ZTouchPriority::kScreen);
    addChild(right_);
}
