/*
 * Builds the VIP popup over the running scene and answers its two buttons. The constructor reads
 * the player once and lays out the level badge, the charge still missing and the progress bar, so
 * these show the state at opening and do not follow later changes. The level pages and the gift
 * purchase are left to the ZVipDescribeContainer that it creates last. How the window was opened
 * decides where the charge button leads.
 */
#include "shop/vip/ZVipDescribe.h"

#include "ZData/rows/ZVipArenaRows.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/bars/ZScrollBarBase.h"
#include "ZUtility/bars/ZScrollBarManager.h"
#include "ZUtility/dialogs/ZDialogLook.h"
#include "ZUtility/ui/ZElementId.h"
#include "ZUtility/ui/ZFullScreen.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/ui/ZTouchPriority.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "ZUtility/widgets/numbers/ZNumberManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "shop/ZShopRules.h"
#include "shop/view/ZShopView.h"
#include "shop/vip/ZVipPages.h"

#include <algorithm>

namespace {

constexpr ElementId kBigBg{184001};
constexpr ElementId kText1{184002};
constexpr ElementId kText2{184003};
constexpr ElementId kText3{184004};
constexpr ElementId kDigits{184005};
constexpr ElementId kStillNeeded{184006};
constexpr ElementId kText4{184007};
constexpr ElementId kBar{184008};
constexpr ElementId kCharge{184009};
constexpr ElementId kClose{184036};
constexpr ElementId kPages{184037};
constexpr ElementId kBg3{184038};

constexpr int kTopVipLevel = 12;
constexpr int kPopupZ = 95;

}

ZVipDescribe* ZVipDescribe::show(int enterType)
{
    auto* window = engine::make<ZVipDescribe>(enterType);
    auto& director = engine::Director::instance();
    window->setPosition(director.winSize().center());
    // Without a running scene the window is still returned, but it hangs on no parent.
    if (auto* scene = director.runningScene())
        scene->addChild(window, kPopupZ);
    return window;
}

ZVipDescribe::ZVipDescribe(int enterType) : enterType_(enterType)
{
    setName("vipWindow");
    // Touch is registered here and not in onEnter; onExit is its counterpart.
    registerTouch(ui::kScreenPriority, true);
    dialogs::addScreenCover(*this, 200);
    const ZPlayer& player = *ZPlayerManager::instance()->player;
    ui::addSprite(*this, kBigBg, "pic/vipDescribe.plist,vdBigBg.png", ui::Fit::Stretch);
    ui::addSprite(*this, kText1, "pic/vipDescribe.plist,vdText1.png", ui::Fit::Stretch, 1);
    ui::addSprite(*this, kBg3, "pic/vipDescribe.plist,vdBg3.png", ui::Fit::Stretch, 1);
    ui::addSprite(*this, kText2, "pic/vipDescribe.plist,vdText2.png", ui::Fit::Stretch, 1);
    ui::addSprite(*this, kText3, "pic/vipDescribe.plist,vdText3.png", ui::Fit::Stretch, 1);
    if (auto* digits = ZNumberManager::createNumber(ZNMNumBase::ENMNBType::VipBadge, player.vipLevel, 24,
                                                    ZNMNumBase::ENMNBDirection::Centred)) {
        ui::place(*digits, kDigits);
        addChild(digits, 2);
    }
    // Row keys run one ahead of the levels, so the next level's row is at level + 2: a VIP 3
    // player reads key 5, the row of VIP 4. When no such row is found, the need and the bar both
    // fall to zero.
    const auto* next = zstate::findRow<ZVipTable>(static_cast<unsigned>(player.vipLevel + 2));
    const int64_t needed = next ? next->rechargeNeed : 0;
    if (player.vipLevel < kTopVipLevel) {
        // A total above the need is cut to zero: 1200 charged against a need of 1000 shows 0, not
        // -200.
        const int64_t still = std::max<int64_t>(needed - player.chargeTotal, 0);
        ui::addLabel(*this, kStillNeeded, ui::textf("jixuchongzhizuanshengjivip", still, player.vipLevel + 1),
                     {.size = 20, .anchor = {0, 0.5f}}, 2);
    }
    ui::addSprite(*this, kText4, "pic/vipDescribe.plist,vdText4.png", ui::Fit::Stretch, 1);
    const float fraction = next ? shoprules::chargeFraction(player.chargeTotal, needed) : 0;
    if (auto* bar = ZScrollBarManager::instance()->createScrollBar(ZScrollBarManager::Vip, fraction, ui::size(kBar))) {
        ui::place(*bar, kBar);
        addChild(bar, 2);
    }
    if (auto* b = ui::addButton(*this, kCharge, ButtonType::RechargeSmall, {this, &ZVipDescribe::chargeButtonCallback},
                                ui::kScreenPriority, 3))
        b->setName("vipCharge");
    if (auto* b = ui::addButton(*this, kClose, ButtonType::CloseBoard, {this, &ZVipDescribe::closeButtonCallback},
                                ui::kScreenPriority, 3))
        b->setName("vipClose");
    container_ = ZVipDescribeContainer::show();
    ui::place(*container_, kPages);
    addChild(container_, 2);
}

ZVipDescribe::~ZVipDescribe() = default;

void ZVipDescribe::onEnter()
{
    Node::onEnter();
}

void ZVipDescribe::onExit()
{
    unregisterTouch();
    Node::onExit();
}

bool ZVipDescribe::onTouchBegan(engine::Touch& /*touch*/)
{
    // Claiming every touch is what makes the window modal; the buttons and pages register for
    // touch themselves.
    return true;
}

void ZVipDescribe::closeButtonCallback(engine::Node* /*sender*/)
{
    removeFromParent(true);
}

void ZVipDescribe::chargeButtonCallback(engine::Node* /*sender*/)
{
    // Leaving the parent may drop the last reference to the window, and `enterType_` is read after
    // that, so this reference keeps it alive until the method ends.
    const engine::Ref<ZVipDescribe> self = this;
    removeFromParent(true);
    // Opened from the charge tab, the window lies over the shop already, so closing it is enough.
    if (enterType_ != FromInfoBar)
        return;
    auto* shop = ZShopView::create();
    if (!ui::openFullScreen(shop, HomeWidgets::bars()))
        return;
    // The tab is chosen only once the shop has been opened as a full screen. The back record comes
    // last, so a shop that failed to open leaves no record behind.
    shop->showTagIndex(ZShopView::Charge);
    ZUtility::instance()->addUiBackInfo({static_cast<ZUtility::EZU_BackType>(kBackType), {}});
}
