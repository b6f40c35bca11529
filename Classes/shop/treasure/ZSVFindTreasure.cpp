/*
 * Builds the draw page from two table rows, each copied into a Panel with its prices, buttons and
 * countdown. While the page is in the scene, update calls refreshShowLastTime, which compares the
 * clock with the player's next free draw times and shows either the free button or the price and
 * countdown. Both buttons of a panel lead to the same callback, which opens the draw container
 * over the page. While container_ is set, further presses open no second one.
 */
#include "shop/treasure/ZSVFindTreasure.h"

#include "ZData/rows/ZShopRows.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/ui/ZCountdown.h"
#include "ZUtility/ui/ZElementId.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonManager.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "ZUtility/widgets/numbers/ZNumberManager.h"
#include "ZUtility/widgets/text/ZRichText.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "mainscene/ZMainSceneHooks.h"
#include "shop/ZShopLook.h"
#include "shop/ZShopRules.h"
#include "shop/treasure/ZSVFTContainer.h"

namespace {

constexpr ElementId kGoldBg{170003};
constexpr ElementId kDiamondBg{170004};
constexpr ElementId kGoldButton{170005};
constexpr ElementId kGoldIcon{170006};
constexpr ElementId kGoldPrice{170007};
constexpr ElementId kDiamondButton{170008};
constexpr ElementId kDiamondIcon{170009};
constexpr ElementId kDiamondPrice{170010};
constexpr ElementId kGoldCountdown{170011};
constexpr ElementId kGoldFreeAfter{170012};
constexpr ElementId kDiamondCountdown{170013};
constexpr ElementId kDiamondFreeAfter{170014};
constexpr ElementId kFreeCount{170019};
constexpr ElementId kFreeCountCaption{170020};
constexpr ElementId kBanner{170032};
constexpr ElementId kBannerText{170033};

// Keys of the two panels' rows in the treasure-draw table.
constexpr int32_t kGoldRow = 1;
constexpr int32_t kDiamondRow = 2;

/// Moves a node's box so that its centre lands on an element's centre: a paid button's face is built at the
/// origin of the button.
engine::Node* paidFace(const ZSVFindTreasure::Panel& panel, ElementId icon, ElementId price, ElementId button)
{
    auto* face = engine::Node::create();
    // The face becomes a child of the button, so its parts are placed relative to the button's
    // point. With the button at (200, 100) and the icon at (170, 100), the icon goes to (-30, 0).
    const engine::Point origin = ui::point(button);
    // The icon follows the currency in the table row, not the side of the page that the panel is
    // on.
    const char* iconFrame =
        panel.currencyIsGold ? "pic/shopView.plist,svMoneyIcon.png" : "pic/shopView.plist,svDiamondIcon.png";
    if (auto* sprite = shoplook::sprite(iconFrame)) {
        sprite->setPosition(ui::point(icon) - origin);
        face->addChild(sprite);
    }
    const auto height = static_cast<int32_t>(ui::size(price).height);
    if (auto* number = ZNumberManager::createNumber(ZNMNumBase::ENMNBType::Amount, panel.priceOne, height,
                                                    ZNMNumBase::ENMNBDirection::Centred)) {
        number->setPosition(ui::point(price) - origin);
        face->addChild(number);
    }
    return face;
}

}

ZSVFindTreasure* ZSVFindTreasure::create()
{
    return engine::make<ZSVFindTreasure>();
}

ZSVFindTreasure::ZSVFindTreasure()
{
    setName("findTreasure");
    ui::addSprite(*this, kGoldBg, "pic/shopView.plist,svFindTreasure1.png", ui::Fit::Stretch);
    ui::addSprite(*this, kDiamondBg, "pic/shopView.plist,svFindTreasure2.png", ui::Fit::Stretch);
    buildPanel(gold_, kGoldRow, true);
    buildPanel(diamond_, kDiamondRow, false);

    const ui::TextStyle style{.size = 24};
    const ui::TextStyle left{.size = 24, .anchor = {0, 0.5f}};
    gold_.countdown = ui::addLabel(*this, kGoldCountdown, "00:00:00", style);
    diamond_.countdown = ui::addLabel(*this, kDiamondCountdown, "00:00:00", style);
    gold_.freeAfter = ui::addLabel(*this, kGoldFreeAfter, ui::text("houmianfei"), left);
    diamond_.freeAfter = ui::addLabel(*this, kDiamondFreeAfter, ui::text("houmianfei"), left);
    freeCountCaption_ = ui::addLabel(*this, kFreeCountCaption, ui::text("mianfeicishu:"), left);
    freeCount_ = ui::addLabel(*this, kFreeCount, "(0/0)", style);

    // The banner is created only here, when event time is left. refreshBanner later updates or
    // removes it but never makes one.
    if (ZPlayerManager::instance()->player->shopDoubleTimeLeft > 0) {
        banner_ = ui::addSprite(*this, kBanner, "pic/shopView.plist,svDoubleBg.png", ui::Fit::Stretch);
        bannerText_ = ZRichText::create(24, ui::size(kBannerText), false, engine::kWhite);
        const engine::Size box = ui::size(kBannerText);
        // The text is positioned by the top left corner of its element: a 200 by 40 box centred on
        // (300, 500) gives (200, 520).
        bannerText_->setPosition(ui::point(kBannerText) + engine::Point(-box.width / 2, box.height / 2));
        addChild(bannerText_, 1);
    }
    // This comes last because it uses the countdown, caption and count labels without checking
    // them for null. It also sets the right buttons before the first frame.
    refreshShowLastTime();
}

ZSVFindTreasure::~ZSVFindTreasure() = default;

// The paid button needs the table row, since its face shows the price, but the free button is
// created with or without one. Both stand on the same element and share a callback, so
// refreshShowLastTime has to keep one of them hidden.
void ZSVFindTreasure::buildPanel(Panel& panel, int32_t row, bool left)
{
    const ElementId button = left ? kGoldButton : kDiamondButton;
    const engine::Callback<engine::Node*> callback =
        left ? engine::Callback<engine::Node*>{this, &ZSVFindTreasure::leftButtonCallBack}
             : engine::Callback<engine::Node*>{this, &ZSVFindTreasure::rightButtonCallBack};
    if (const auto* table = zstate::findRow<ZFindTreasureTable>(static_cast<unsigned>(row))) {
        panel.hasRow = true;
        panel.rowId = table->id;
        // Currency 1 is gold; any other value is treated as diamonds.
        panel.currencyIsGold = table->currency == 1;
        panel.priceOne = table->price;
        panel.priceTen = table->tenDrawPrice;
        panel.picture = table->picture;
        auto* face = paidFace(panel, left ? kGoldIcon : kDiamondIcon, left ? kGoldPrice : kDiamondPrice, button);
        panel.paid = ZButton::create(ui::point(button), ui::size(button),
                                     shoplook::sprite("pic/pushButton.plist,pbButtonBg27.png"), face, callback,
                                     ui::kScreenPriority);
        panel.paid->setName(left ? "goldDraw" : "diamondDraw");
        addChild(panel.paid, 1);
    }
    panel.free = ui::addButton(*this, button, ButtonType::FreeDraw, callback, ui::kScreenPriority, 1);
    if (panel.free) {
        panel.free->setName(left ? "goldFreeDraw" : "diamondFreeDraw");
        panel.free->setVisible(false);
    }
}

void ZSVFindTreasure::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void ZSVFindTreasure::onExit()
{
    // Stops the per-frame refresh while the page is out of the scene; onEnter starts it again.
    unscheduleUpdate();
    Node::onExit();
}

void ZSVFindTreasure::update(float /*dt*/)
{
    // The remaining time is worked out afresh from the clock on each call, so the elapsed time
    // passed in is not needed and no error can add up.
    refreshShowLastTime();
}

std::string ZSVFindTreasure::retLastTimeStr(int64_t nowMs, int64_t targetMs)
{
    return shoprules::countdownText(nowMs, targetMs);
}

void ZSVFindTreasure::refreshShowLastTime()
{
    const ZPlayer& player = *ZPlayerManager::instance()->player;
    const int64_t now = ZUtility::getCurTime();
    // Shows the paid button, countdown and caption while waiting, and the free button otherwise.
    // The buttons are checked because either can be missing; the labels are always made by the
    // constructor.
    const auto showPanel = [](Panel& panel, bool waiting) {
        panel.countdown->setVisible(waiting);
        panel.freeAfter->setVisible(waiting);
        if (panel.paid)
            panel.paid->setVisible(waiting);
        if (panel.free)
            panel.free->setVisible(!waiting);
    };
    // The gold panel's state goes by the time alone; its dialog tells the true price.
    const bool goldWaiting = now < player.nextFreeDraw1;
    // The draw is free from the very millisecond of the target: for a target of 5000, the panel
    // still waits at 4999 and is free at 5000.
    gold_.countdown->setString(retLastTimeStr(now, player.nextFreeDraw1));
    showPanel(gold_, goldWaiting);
    freeCountCaption_->setVisible(!goldWaiting);
    freeCount_->setVisible(!goldWaiting);
    // The count is shown only while the gold draw is free, so its text is left alone during the
    // wait. Values of 3 and 5 read "(3/5)".
    if (!goldWaiting)
        freeCount_->setString(ui::format("(%d/%d)", player.freeDraws1, player.freeDraws2));

    const bool diamondWaiting = now < player.nextFreeDraw2;
    diamond_.countdown->setString(retLastTimeStr(now, player.nextFreeDraw2));
    showPanel(diamond_, diamondWaiting);
    diamond_.countdown->setVisible(diamondWaiting);
    refreshBanner();
}

void ZSVFindTreasure::refreshBanner()
{
    const int64_t left = ZPlayerManager::instance()->player->shopDoubleTimeLeft;
    // When the time has run out, both nodes leave the page and both references are cleared. The
    // calls of later frames then find nothing to remove, and hasBanner turns false.
    if (left <= 0) {
        if (bannerText_)
            bannerText_->removeFromParent(true);
        if (banner_)
            banner_->removeFromParent(true);
        bannerText_ = nullptr;
        banner_ = nullptr;
        return;
    }
    if (!bannerText_)
        return;
    const ui::Countdown t = ui::countdownOf(std::max<int64_t>(left, 0));
    // The old text is cleared first because adding a string appends to it; otherwise the banner
    // would grow with every refresh.
    bannerText_->clearAllStr();
    bannerText_->addStringWithColor(ui::textf("drawcardhuodongdaojishi", t.hours, t.minutes, t.seconds));
}

void ZSVFindTreasure::openContainer(const Panel& panel, int drawType)
{
    auto* container = ZSVFTContainer::create();
    if (!container)
        return;
    container->openType(drawType, panel.currencyIsGold, panel.priceOne, panel.priceTen, panel.picture);
    // The container gets its owner so that it can call containerClosed, which clears container_
    // and lets the panel buttons open a new one.
    container->setOwner(this);
    container_ = container;
    addChild(container, 10);
}

void ZSVFindTreasure::leftButtonCallBack(engine::Node* /*sender*/)
{
    // Guide step 7 is closed before the container opens, and step 8 is shown only afterwards, when
    // the container is already on the page. Both checks run even if a container was open before
    // the press.
    if (mainhooks::guideOpenStep() == 7)
        mainhooks::guideCloseCurStep();
    if (!container_)
        openContainer(gold_, static_cast<int>(shoprules::DrawType::Gold));
    if (mainhooks::guideLastStep() == 7)
        mainhooks::guideShowStep(8);
}

void ZSVFindTreasure::rightButtonCallBack(engine::Node* /*sender*/)
{
    // The same order as for the gold draw, with guide steps 2 and 3. ZShopView::onEnter shows step
    // 2 once this page is visible.
    if (mainhooks::guideOpenStep() == 2)
        mainhooks::guideCloseCurStep();
    if (!container_)
        openContainer(diamond_, static_cast<int>(shoprules::DrawType::Diamond));
    if (mainhooks::guideLastStep() == 2)
        mainhooks::guideShowStep(3);
}
