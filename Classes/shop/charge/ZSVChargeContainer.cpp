/*
 * Fills the charge tab: the player's VIP level and progress on top, a scrolling list of offers
 * below. The constructor reads the player and the design table, builds the header and creates the
 * offer rows, which onEnter() hands to the page. refreshVipLev() later brings the header up to
 * date from the same player object, while the offers stay as first listed. A tap on a row's buy
 * button passes its product id to the purchase manager.
 */
#include "shop/charge/ZSVChargeContainer.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/rows/ZShopRows.h"
#include "ZData/rows/ZVipArenaRows.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/bars/ZScrollBarBase.h"
#include "ZUtility/bars/ZScrollBarManager.h"
#include "ZUtility/lists/ZScrollPage.h"
#include "ZUtility/ui/ZElementId.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "ZUtility/widgets/numbers/ZNumberManager.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "login/purchase/ZPurchaseManager.h"
#include "login/sdk/ZGameDevice.h"
#include "mainscene/ZMainSceneHooks.h"
#include "shop/ZShopLook.h"
#include "shop/ZShopRules.h"
#include "shop/ZShopTables.h"

namespace {

constexpr ElementId kUpBg{177002};
constexpr ElementId kVipIcon{177003};
constexpr ElementId kVipDigits{177004};
constexpr ElementId kCurVip{177005};
constexpr ElementId kVipLabel{177006};
constexpr ElementId kBar{177007};
constexpr ElementId kNeededRow{177008};
constexpr ElementId kVipButton{177009};
constexpr ElementId kView{177010};
constexpr ElementId kItem{177011};
constexpr ElementId kRowBg{177012};
constexpr ElementId kRowIcon{177014};
constexpr ElementId kTitle{177015};
constexpr ElementId kDescription{177016};
constexpr ElementId kPrice{177017};
constexpr ElementId kBuy{177018};

constexpr ZNetMsg kChargeShopMsg{11, 8};
/// The VIP window opened from the charge tab.
constexpr int kFromChargeTab = 0;

int64_t neededFor(int vipLevel)
{
    // The key is the level plus 2, so level 3 reads row 5. A missing row gives 0, which callers
    // have to treat as no further goal.
    const auto* next = zstate::findRow<ZVipTable>(static_cast<unsigned>(vipLevel + 2));
    return next ? next->rechargeNeed : 0;
}

/// A label that starts at a point, left-anchored.
engine::Label* labelFrom(engine::Node& parent, std::string_view text, engine::Point at)
{
    auto* label = engine::Label::create(text, ui::kFont, 20);
    label->enableShadow(ui::kShadowOffset);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(at);
    // The label joins its parent here, so layOutNeededRow() must not add it a second time.
    parent.addChild(label, 2);
    return label;
}

}

ZSVChargeItem* ZSVChargeItem::create()
{
    auto* row = engine::make<ZSVChargeItem>();
    row->setContentSize(ui::size(kItem));
    return row;
}

void ZSVChargeItem::resetShowInfo(const ZChargeShopTable* row)
{
    // Clearing first lets the same item be filled again. A null row leaves it empty, with the ids
    // of its last offer unchanged.
    removeAllChildren(true);
    if (!row)
        return;
    id_ = row->id;
    productId_ = row->productId;
    ui::addSprite(*this, kRowBg, "pic/rewardUI.plist,piYellowBg.png", ui::Fit::Stretch);
    ui::addSprite(*this, kRowIcon, row->icon, ui::Fit::Stretch, 1);
    auto* title = ui::addLabel(*this, kTitle, row->title, {.size = 24, .anchor = {0, 0.5f}}, 1);
    // The element's point is its centre, but the label is anchored at its left end, so it moves
    // back by half the width: centre 300 and width 200 start the text at 200. The description
    // below is placed the same way.
    title->setPositionX(ui::point(kTitle).x - ui::size(kTitle).width / 2);
    auto* text = ui::addLabel(*this, kDescription, row->description,
                              {.size = 22, .color = ZUtility::getColorValue(row->descColor), .anchor = {0, 0.5f}}, 1);
    text->setPositionX(ui::point(kDescription).x - ui::size(kDescription).width / 2);
    ui::addLabel(*this, kPrice, row->priceText, {.size = 24, .color = {255, 230, 60}}, 1);
    if (auto* buy = ui::addButton(*this, kBuy, ButtonType::BuyGoods, {this, &ZSVChargeItem::buyCallback}))
        buy->setName("chargeBuy" + std::to_string(id_));
}

void ZSVChargeItem::buyCallback(engine::Node* /*sender*/)
{
    if (!isCanClick())
        return;
    ZPurchaseManager::instance()->buyProuduct(productId_, {});
}

ZSVChargeContainer* ZSVChargeContainer::create()
{
    return engine::make<ZSVChargeContainer>();
}

ZSVChargeContainer::ZSVChargeContainer()
{
    setName("chargeList");
    // The handler captures this list, so the destructor has to remove it before the object is
    // gone.
    ZNetManager::instance()->addNetMsgFunc(kChargeShopMsg.id(),
                                           {this, [this](ZByteBuffer* reply) { S_chargeShopMsgFunc(this, reply); }});
    const ZPlayer& player = *ZPlayerManager::instance()->player;
    ui::addSprite(*this, kUpBg, "pic/shopView.plist,svChargeUpBg.png", ui::Fit::Stretch);
    ui::addSprite(*this, kVipIcon, "pic/shopView.plist,svChargeVipIcon.png", ui::Fit::Stretch, 1);
    vipDigits_ = ZNumberManager::createNumber(ZNMNumBase::ENMNBType::VipPage, player.vipLevel, 30,
                                              ZNMNumBase::ENMNBDirection::Centred);
    if (vipDigits_) {
        ui::place(*vipDigits_, kVipDigits);
        addChild(vipDigits_, 2);
    }
    if (auto* cur = ui::addSprite(*this, kCurVip, "pic/shopView.plist,svCurVIP.png", ui::Fit::Natural, 1))
        cur->setAnchorPoint({0, 0.5f});
    vipLabel_ = ui::addLabel(*this, kVipLabel, ui::format("%d", player.vipLevel), {.size = 20, .anchor = {0, 0.5f}}, 2);
    // At the top level a missing next row makes this 0, and chargeFraction() then gives a full
    // bar.
    const int64_t needed = neededFor(player.vipLevel);
    bar_ = ZScrollBarManager::instance()->createScrollBar(
        ZScrollBarManager::Vip, shoprules::chargeFraction(player.chargeTotal, needed), ui::size(kBar));
    if (bar_) {
        ui::place(*bar_, kBar);
        addChild(bar_, 1);
    }
    // At the top level there is no next goal: progress_ stays unset and neededRow_ empty, which
    // refreshVipLev() allows for.
    if (player.vipLevel < kTopVipLevel) {
        progress_ = ui::addLabel(*this, kBar, ui::format("%d/%d", player.chargeTotal, needed),
                                 {.size = 20, .anchor = {0.5f, 0.5f}}, 3);
        // With 300 of 1000 charged the row shows 700. The lower bound keeps a total that has
        // already passed the goal from showing a negative amount.
        layOutNeededRow(std::max<int64_t>(needed - player.chargeTotal, 0), player.vipLevel + 1);
    }

    std::vector<const ZChargeShopTable*> byKey;
    const size_t count = shoptables::rowCount<ZChargeShopTable>();
    // Keys are taken to run from 1 up to the row count; a row with a higher key would not be
    // listed. A gap gives a null entry, which chargeOffers() skips.
    for (unsigned key = 1; key <= count; ++key)
        byKey.push_back(zstate::findRow<ZChargeShopTable>(key));
    for (const ZChargeShopTable* row : shoprules::chargeOffers(
             byKey, ZGameDevice::getSubChannel(), player.growthFundBought != 0, player.permanentGiftBought != 0)) {
        auto* item = ZSVChargeItem::create();
        item->resetShowInfo(row);
        // The items reach the page only in onEnter(), so the list keeps them itself until then.
        rows_.emplace_back(item);
    }
    page_ = ZScrollPage::create(ZScrollPage::Vertical, ui::size(kView), ui::size(kItem));
    ui::place(*page_, kView);
    addChild(page_);
}

ZSVChargeContainer::~ZSVChargeContainer()
{
    ZNetManager::instance()->removeNetMsgFunc(kChargeShopMsg.id());
}

// Lays picture, amount, picture and level side by side from the element's left edge. The old parts
// are removed first, so the method can be called again after each change.
void ZSVChargeContainer::layOutNeededRow(int64_t stillNeeded, int nextLevel)
{
    for (const auto& part : neededRow_)
        part->removeFromParent(true);
    neededRow_.clear();
    float x = ui::point(kNeededRow).x - ui::size(kNeededRow).width / 2;
    const float y = ui::point(kNeededRow).y;
    // Each part starts where the last one ended: from x 100, parts 80 and 30 wide stand at 100 and
    // 180, and the next at 210. A missing picture takes no room.
    const auto append = [&](engine::Node* part) {
        if (!part)
            return;
        part->setAnchorPoint({0, 0.5f});
        part->setPosition(x, y);
        // Sprites arrive without a parent, while labelFrom() has already added its labels.
        if (!part->parent())
            addChild(part, 2);
        // The scaled width counts, since that is the room the part takes on screen.
        x += part->contentSize().width * part->scaleX();
        neededRow_.emplace_back(part);
    };
    append(shoplook::sprite("pic/shopView.plist,svZcz.png"));
    append(labelFrom(*this, ui::format("%d", stillNeeded), {x, y}));
    append(shoplook::sprite("pic/shopView.plist,svKsj.png"));
    append(labelFrom(*this, ui::format("%d", nextLevel), {x, y}));
}

void ZSVChargeContainer::onEnter()
{
    Node::onEnter();
    std::vector<ZScrollItem*> rows(rows_.begin(), rows_.end());
    page_->addItemList(rows);
    if (auto* vip = ui::addButton(*this, kVipButton, ButtonType::Vip, {this, &ZSVChargeContainer::vipButtonCallback}))
        vip->setName("chargeVip");
}

// Call this after the player's level or charge total has changed; it reads both from the player
// and takes no values itself.
void ZSVChargeContainer::refreshVipLev()
{
    const ZPlayer& player = *ZPlayerManager::instance()->player;
    if (vipDigits_)
        vipDigits_->setNumber(player.vipLevel);
    if (vipLabel_)
        vipLabel_->setString(ui::format("%d", player.vipLevel));
    // On reaching the top level the bar is filled and the progress text and needed row go for
    // good, as nothing here creates the text again.
    if (player.vipLevel >= kTopVipLevel) {
        if (bar_)
            bar_->percentValue(1, true);
        if (progress_)
            progress_->removeFromParent(true);
        // Clearing the pointer keeps a later refresh from removing the same label twice.
        progress_ = nullptr;
        for (const auto& part : neededRow_)
            part->removeFromParent(true);
        neededRow_.clear();
        return;
    }
    const int64_t needed = neededFor(player.vipLevel);
    // Without a next row the bar stays as it is instead of jumping to full; 250 of 1000 moves it
    // to a quarter.
    if (bar_ && needed != 0)
        bar_->percentValue(shoprules::chargeFraction(player.chargeTotal, needed), true);
    if (progress_)
        progress_->setString(ui::format("%d/%d", player.chargeTotal, needed));
    layOutNeededRow(std::max<int64_t>(needed - player.chargeTotal, 0), player.vipLevel + 1);
}

void ZSVChargeContainer::playListEnterEffect(ZSenderCallback done)
{
    // The callback is handed on to the page, and the list itself does not call it.
    page_->playOnEnterEffect(std::move(done));
}

void ZSVChargeContainer::playListExitEffect(ZSenderCallback done)
{
    page_->playOnExitEffect(std::move(done));
}

void ZSVChargeContainer::stopListEffects()
{
    page_->stopEnterAndExitEffect();
}

void ZSVChargeContainer::vipButtonCallback(engine::Node* /*sender*/)
{
    mainhooks::showVip(kFromChargeTab);
}

void ZSVChargeContainer::chargeShopMsgFunc(ZByteBuffer* /*reply*/) {}

void ZSVChargeContainer::S_chargeShopMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    // A null target or one of another type fails the cast, and the reply is dropped.
    if (auto* self = dynamic_cast<ZSVChargeContainer*>(target))
        self->chargeShopMsgFunc(reply);
}
