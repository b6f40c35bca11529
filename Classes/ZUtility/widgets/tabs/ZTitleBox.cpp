/*
 * Assembles the title bar from its layout elements and swaps its two buttons on request. Each
 * setter first drops the button in its place and then adds one only for a kind it knows, so an
 * unknown kind also serves to clear the place. The label is made in init, so a box has to come
 * from create before its title can be set.
 */
#include "ZUtility/widgets/tabs/ZTitleBox.h"

#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonManager.h"
#include "engine/text/Label.h"

#include <optional>

namespace {

constexpr const char* kSheet = "pic/titleBox.plist";
constexpr ElementId kBar{114001};
constexpr ElementId kLeftButton{114002};
constexpr ElementId kRightButton{114003};
constexpr ElementId kTitle{114004};
constexpr float kTitleSize = 26;

// Kinds without a button, such as 0 and 4, give no value, which the caller takes as an empty
// place.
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

// Takes the button out of the bar before letting go of the reference, so it stays alive during the
// removal; an empty place is fine.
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
    ZSpriteManager::instance()->addPlistFile(kSheet, false);
    ui::addSprite(*this, kBar, "boxPng.png", ui::Fit::Stretch);
    label_ = ui::addLabel(*this, kTitle, title_, {.size = kTitleSize});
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
    left_ = ui::addButton(*this, kLeftButton, ButtonType::Back, std::move(callback));
    left_->clickSoundKind = 1;
}

void ZTitleBox::setRightBtton(int kind, ZSenderCallback callback)
{
    drop(right_);
    ZSpriteManager::instance()->addPlistFile(kSheet, false);
    const std::optional<ButtonType> type = rightButtonType(kind);
    if (!type)
        return;
    right_ = ui::addButton(*this, kRightButton, *type, std::move(callback));
}
