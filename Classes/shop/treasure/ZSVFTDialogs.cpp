/*
 * Builds two dialogs that keep no state of their own: each press goes out through the callbacks
 * handed to setShowType. The caller creates a dialog, fills it with setShowType and adds it to its
 * own node. One reads whether the single draw is free, the other the guide's last step, both while
 * being built and not again later.
 */
#include "shop/treasure/ZSVFTDialogs.h"

#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/ui/ZElementId.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "mainscene/ZMainSceneHooks.h"
#include "shop/ZShopRules.h"

namespace {

constexpr ElementId kTitleFrame{186001};
constexpr ElementId kTitleRole{186002};
constexpr ElementId kGoldPicture{186003};
constexpr ElementId kOnceIcon{186004};
constexpr ElementId kOncePrice{186005};
constexpr ElementId kOnceButton{186006};
constexpr ElementId kTenIcon{186007};
constexpr ElementId kTenPrice{186008};
constexpr ElementId kTenButton{186009};
constexpr ElementId kDiamondPicture{186010};
constexpr ElementId kClose{186011};
constexpr ElementId kFreeMark{186012};

constexpr ElementId kConfirmOk{170015};
constexpr ElementId kConfirmAgain{170016};

}

ZSVFTSelectDialog* ZSVFTSelectDialog::create()
{
    auto* dialog = engine::make<ZSVFTSelectDialog>();
    dialog->setName("drawChoice");
    return dialog;
}

void ZSVFTSelectDialog::setShowType(int drawType, bool currencyIsGold, int32_t priceOne, int32_t priceTen,
                                    const std::string& picture, ZSenderCallback onceCallback,
                                    ZSenderCallback tenCallback, ZSenderCallback closeCallback)
{
    // Calling again rebuilds the dialog instead of stacking a second set of children.
    removeAllChildren(true);
    ui::addSprite(*this, kTitleFrame, "pic/titleBox.plist,tbPromptBg.png", ui::Fit::Stretch);
    ui::addSprite(*this, kTitleRole, "pic/titleBox.plist,tbPromptRole.png", ui::Fit::Stretch);
    // drawType picks the picture's place and currencyIsGold picks the icon, independently of each
    // other. Any type other than Gold takes the diamond place.
    ui::addSprite(*this, drawType == Gold ? kGoldPicture : kDiamondPicture, picture);
    const char* icon = currencyIsGold ? "pic/shopView.plist,svMoneyIcon.png" : "pic/shopView.plist,svDiamondIcon.png";
    const ZPlayer& player = *ZPlayerManager::instance()->player;
    // Worked out once here; sendFindTreasure works out the cost anew at the press and does not
    // rely on the mark.
    if (shoprules::singleDrawFree(player, currencyIsGold, ZUtility::getCurTime())) {
        ui::addSprite(*this, kFreeMark, "pic/shopView.plist,svFreeText.png");
    } else {
        ui::addSprite(*this, kOnceIcon, icon);
        ui::addLabel(*this, kOncePrice, ui::format("%d", priceOne), {.size = 24});
    }
    // The draw of ten has no free form here: its icon and price show in both cases.
    ui::addSprite(*this, kTenIcon, icon);
    ui::addLabel(*this, kTenPrice, ui::format("%d", priceTen), {.size = 24});
    if (auto* b = ui::addButton(*this, kOnceButton, ButtonType::DrawOnce, std::move(onceCallback)))
        b->setName("drawOnce");
    if (auto* b = ui::addButton(*this, kTenButton, ButtonType::DrawTen, std::move(tenCallback)))
        b->setName("drawTen");
    if (auto* b = ui::addButton(*this, kClose, ButtonType::ClosePopup, std::move(closeCallback)))
        b->setName("drawClose");
}

ZSVFTConfirmDialog* ZSVFTConfirmDialog::create()
{
    return engine::make<ZSVFTConfirmDialog>();
}

ZSVFTConfirmDialog::ZSVFTConfirmDialog()
{
    setName("drawConfirm");
    // Done in the constructor, so a dialog moves the guide at most once: 5 leads to 6, 8 leads to
    // 10, and any other last step shows nothing.
    const int last = mainhooks::guideLastStep();
    if (last == 5)
        mainhooks::guideShowStep(6);
    else if (last == 8)
        mainhooks::guideShowStep(10);
}

void ZSVFTConfirmDialog::setShowType(int numType, ZSenderCallback okCallback, ZSenderCallback againCallback)
{
    removeAllChildren(true);
    if (auto* b = ui::addButton(*this, kConfirmOk, ButtonType::GotIt, std::move(okCallback)))
        b->setName("drawOk");
    // Any number other than Ten gets the button for a single draw.
    const ButtonType againType = numType == Ten ? ButtonType::AgainTen : ButtonType::AgainOnce;
    if (auto* b = ui::addButton(*this, kConfirmAgain, againType, std::move(againCallback)))
        b->setName("drawAgain");
}
