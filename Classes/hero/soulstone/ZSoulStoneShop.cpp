/*
 * Shows the soul-stone goods and handles buying and the paid refresh. The page keeps little state
 * of its own: initViewUI throws the whole content away and draws it again from the player record,
 * and purchases and refresh replies both end there. A tap runs through the touch handlers to a buy
 * dialog on the running scene. A refresh goes from the button through a confirmation to a network
 * message, whose reply closes the wait overlay. The reply handler and the touch registration last
 * from onEnter to onExit.
 */
#include "hero/soulstone/ZSoulStoneShop.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/rows/ZItemRows.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/dialogs/ZDialogLook.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/prompt/ZPromptUI.h"
#include "ZUtility/dialogs/quickbuy/ZPBPUpPrompt.h"
#include "ZUtility/ui/ZCountdown.h"
#include "ZUtility/ui/ZElementId.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "mainscene/ZMainScene.h"
#include "shop/ZShopLook.h"
#include "shop/mysterious/ZShopPrompt.h"

namespace {

constexpr ElementId kGoods{213001};
constexpr ElementId kBalance{213002};
constexpr ElementId kBanner{213003};
constexpr ElementId kCell{213004};
constexpr ElementId kFrame{213005};
constexpr ElementId kIcon{213006};
constexpr ElementId kCountBg{213007};
constexpr ElementId kSoldOut{213008};
constexpr ElementId kCurrency{213009};
constexpr ElementId kPrice{213010};
constexpr ElementId kNextCell{213011};
constexpr ElementId kSecondRow{213012};
constexpr ElementId kBar{213013};
constexpr ElementId kRefreshText{213014};
constexpr ElementId kRefreshDiamond{213015};
constexpr ElementId kRefreshButton{213016};
constexpr ElementId kCountdown{213017};
// Just the width of this element is used, as the space between the refresh diamond and its price.
constexpr ElementId kPriceGap{206025};

constexpr ZNetMsg kRefreshMsg{11, 40};
constexpr ZNetMsg kRefreshReply{11, 41};
constexpr int kCellsInFirstRow = 4;
// The currency type that selects the soul-stone goods in findGood and the soul icon in a cell.
constexpr int32_t kSoulStones = 5;
/// Back to the hero centre after a recharge.
constexpr int kBackToHeroCentre = 2;

// Types 1 and 2 share the mysterious shop's goods, type 5 has the soul-stone goods. The result
// points into the player's own map and is null for an unknown id or type, so a caller that keeps
// the record has to copy it.
const SPMysteroiusShop* findGood(int32_t goodsId, int32_t currencyType)
{
    const ZPlayer& p = *ZPlayerManager::instance()->player;
    const auto find = [goodsId](const ZBucketMap<int32_t, SPMysteroiusShop>& goods) { return goods.find(goodsId); };
    switch (currencyType) {
    case 1:
    case 2: return find(p.mysteriousShop);
    case kSoulStones: return find(p.soulStoneExchange);
    default: return nullptr; // the exchange shops keep goods of their own kind
    }
}

/// A cell's part, from the cell's centre: the parts stand in every cell where they stand in the first.
engine::Point inCell(ElementId element)
{
    return ui::point(element) - ui::point(kCell);
}

}

ZExchangeItem* ZExchangeItem::create(int32_t goodsId, int32_t currencyType)
{
    return engine::make<ZExchangeItem>(goodsId, currencyType);
}

// Builds the cell once from the record as it is now; later changes to the player's goods or
// balance show after the page has made new cells. Parts are placed from the cell's centre, and the
// z values fix what covers what: the sold-out cover at 5 and its picture at 6 hide the good, and
// the press mask at 7 lies over both.
ZExchangeItem::ZExchangeItem(int32_t goodsId, int32_t currencyType)
{
    if (const SPMysteroiusShop* good = findGood(goodsId, currencyType)) {
        goods_ = *good;
        itemCode_ = good->itemCode;
        soldOut_ = good->soldOut;
    }
    setName("soulGood" + std::to_string(goodsId));
    const engine::Size size = ui::size(kCell);
    setContentSize(size);
    // A null node is skipped, so a picture that could not be made leaves a gap instead of stopping
    // the cell. Sprites are also fitted to the given size; other nodes keep theirs.
    const auto put = [this](engine::Node* node, engine::Point at, engine::Size fit, int z) {
        if (!node)
            return;
        node->setPosition(at);
        if (auto* sprite = dynamic_cast<engine::Sprite*>(node))
            shoplook::fitTo(*sprite, fit);
        addChild(node, z);
    };
    put(shoplook::sprite("pic/mysteriousShop.plist,msShowBox.png"), {}, size, 0);
    // A good whose item has no row shows its count and price without a picture.
    if (const auto* item = zstate::findRow<ZItemTable>(static_cast<unsigned>(itemCode_))) {
        put(ZUtility::getItemBox(item->quality), inCell(kFrame), ui::size(kFrame), 1);
        put(shoplook::sprite(item->icon), inCell(kIcon), ui::size(kIcon), 2);
    }
    dialogs::addCover(*this, 125, ui::size(kCountBg), inCell(kCountBg))->setZOrder(3);
    // The label is created with the element's screen position, then moved to its place inside the
    // cell. Its z of 4 keeps the number above the dark cover at 3.
    auto* count = ui::addLabel(*this, kCountBg, ui::format("%d", goods_.count), {.size = 24}, 4);
    count->setPosition(inCell(kCountBg));
    const char* currency = currencyType == 1             ? "pic/publicImage.plist,piDiamond.png"
                           : currencyType == 2           ? "pic/publicImage.plist,piMoney.png"
                           : currencyType == kSoulStones ? "pic/heroCenter.plist,hcSoulIcon.png"
                                                         : nullptr;
    if (currency)
        put(shoplook::sprite(currency), inCell(kCurrency), ui::size(kCurrency), 3);
    const ZPlayer& player = *ZPlayerManager::instance()->player;
    // The price turns red when the balance is too small: 40 stones against a price of 50 is red,
    // 50 against 50 stays white.
    const engine::Color colour = player.soulStones < goods_.price ? engine::Color{255, 0, 0} : engine::kWhite;
    auto* price =
        ui::addLabel(*this, kPrice, ui::priceText(goods_.price), {.size = 24, .color = colour, .anchor = {0, 0.5f}}, 3);
    price->setPosition(inCell(kPrice));
    price->setName("price");
    if (soldOut_ == 1) {
        dialogs::addCover(*this, 125, size, {})->setZOrder(5);
        put(shoplook::sprite("pic/mysteriousShop.plist,msSoldoutPng.png"), inCell(kSoldOut), ui::size(kSoldOut), 6);
    }
    // The press mask is created hidden and stays with the cell; the touch handlers just switch its
    // visibility.
    mask_ = dialogs::addCover(*this, 125, size, {});
    mask_->setZOrder(7);
    mask_->setVisible(false);
}

void ZExchangeItem::setZheZhaoIsVisible(bool visible)
{
    if (mask_)
        mask_->setVisible(visible);
}

ZSoulStoneShop* ZSoulStoneShop::create()
{
    return engine::make<ZSoulStoneShop>();
}

ZSoulStoneShop::ZSoulStoneShop()
{
    setName("soulStoneShop");
    // The panel has to exist before initViewUI runs, because that begins by removing the panel's
    // children.
    goodsNode_ = ui::addPanel(*this, kGoods);
    initViewUI();
}

// Can be called at any time to redraw the page. The update is stopped and cells_ is emptied before
// the children go, since cells_ and countdown_ are plain pointers to nodes that this removal takes
// off the panel. Both are filled again below, before the update is scheduled.
void ZSoulStoneShop::initViewUI()
{
    unscheduleUpdate();
    cells_.clear();
    goodsNode_->removeAllChildren();
    const ZPlayer& player = *ZPlayerManager::instance()->player;
    // The panel's children stand from its centre.
    const auto at = [](ElementId e) { return ui::point(e) - ui::point(kGoods); };
    if (auto* banner = ui::addSprite(*goodsNode_, kBanner, "pic/heroCenter.plist,hlSoulAd.png", ui::Fit::Stretch, 0))
        banner->setPosition(at(kBanner));
    countdown_ =
        ui::addLabel(*goodsNode_, kCountdown, "00:00:00", {.size = 22, .color = {255, 255, 0}, .anchor = {0, 0.5f}}, 1);
    countdown_->setPosition(at(kCountdown));
    countdown_->setName("soulCountdown");
    auto* balance = ui::addLabel(*goodsNode_, kBalance, ui::format("%lld", static_cast<long long>(player.soulStones)),
                                 {.size = 24, .anchor = {0, 0.5f}}, 1);
    balance->setPosition(at(kBalance));
    balance->setName("soulBalance");

    // The distance between the first two cells of the first row serves as the column step in both
    // rows.
    const float step = ui::point(kNextCell).x - ui::point(kCell).x;
    const engine::Size cellSize = ui::size(kCell);
    int k = 0;
    for (const auto& [id, good] : player.soulStoneExchange) {
        auto* cell = ZExchangeItem::create(id, kSoulStones);
        // The first four goods fill the first row and the rest go to the second: k = 3 is column 3
        // above, k = 4 is column 0 below, k = 5 is column 1 below. There is no third row, so
        // further goods continue to the right.
        const bool first = k < kCellsInFirstRow;
        const int column = first ? k : k - kCellsInFirstRow;
        const engine::Point start = at(first ? kCell : kSecondRow);
        cell->setPosition({start.x + static_cast<float>(column) * step, start.y});
        cell->setContentSize(cellSize);
        goodsNode_->addChild(cell, 1);
        cells_.push_back(cell);
        ++k;
    }

    auto* bar = ui::addPanel(*goodsNode_, kBar, "pic/mysteriousShop.plist,msDownBg.png", 1);
    bar->setPosition(at(kBar));
    // Parts added to the bar are positioned from the bar's centre, not from the panel's.
    const auto inBar = [](ElementId e) { return ui::point(e) - ui::point(kBar); };
    if (auto* text = ui::addSprite(*bar, kRefreshText, "pic/mysteriousShop.plist,msRefreshText.png", ui::Fit::Stretch))
        text->setPosition(inBar(kRefreshText));
    auto* diamond = ui::addSprite(*bar, kRefreshDiamond, "pic/publicImage.plist,piDiamond.png", ui::Fit::Stretch);
    if (diamond) {
        diamond->setPosition(inBar(kRefreshDiamond));
        const engine::Point d = diamond->position();
        auto* price = ui::addLabel(*bar, kRefreshDiamond, ui::format("%d", player.soulStoneRefreshPrice),
                                   {.size = 24, .color = {255, 255, 0}, .anchor = {0, 0.5f}}, 1);
        // The price begins right of the diamond. With the diamond at x 100, a content width of 30
        // and a gap of 5, the text starts at 100 + 15 + 5 = 120.
        price->setPosition({d.x + diamond->contentSize().width / 2 + ui::size(kPriceGap).width, d.y});
        price->setName("soulRefreshPrice");
    }
    if (auto* button = ui::addButton(*bar, kRefreshButton, ButtonType::Refresh, {this, &ZSoulStoneShop::refreshShopBtn},
                                     ui::kScreenPriority, 1)) {
        button->setPosition(inBar(kRefreshButton));
        button->setName("soulRefresh");
    }
    // Scheduled last, when countdown_ points to the new label that update writes to.
    scheduleUpdate();
}

// Rewrites the countdown while time remains and then unschedules itself. The label keeps its last
// text until initViewUI builds a new one and schedules the update again. If the time is already
// over at the first call, the initial 00:00:00 stays.
void ZSoulStoneShop::update(float /*dt*/)
{
    const int64_t ms = ZPlayerManager::instance()->player->soulStoneRefreshTime;
    if (!ui::countdownOf(ms).isOver()) {
        countdown_->setString(ui::hoursMinutesSeconds(ms));
        return;
    }
    unscheduleUpdate();
}

// The rectangle is in the coordinates of the node's parent. For cells that is goodsNode_, which is
// why the touch handlers convert the finger's position to that node's space before testing.
engine::Rect ZSoulStoneShop::getBoundingBox(const engine::Node& node)
{
    return engine::Rect::around(node.position(), node.contentSize());
}

void ZSoulStoneShop::onEnter()
{
    Node::onEnter();
    registerTouch(0, true);
    // The handler is stored under the reply's id and captures this page, so onExit has to remove
    // it under the same id.
    ZNetManager::instance()->addNetMsgFunc(
        kRefreshReply.id(), {this, [this](ZByteBuffer* reply) { S_refreshSoulStoneShopMsgFunc(this, reply); }});
}

void ZSoulStoneShop::onExit()
{
    unregisterTouch();
    ZNetManager::instance()->removeNetMsgFunc(kRefreshReply.id());
    Node::onExit();
}

// An empty or hidden page lets the touch pass. Otherwise the touch is claimed even between the
// cells, and a hit cell is remembered by index and darkened.
bool ZSoulStoneShop::onTouchBegan(engine::Touch& touch)
{
    if (cells_.empty() || !isVisible())
        return false;
    const engine::Point p = goodsNode_->convertToNodeSpace(touch.location);
    for (size_t k = 0; k < cells_.size(); ++k) {
        if (getBoundingBox(*cells_[k]).contains(p)) {
            pressed_ = k;
            cells_[k]->setZheZhaoIsVisible(true);
        }
    }
    return true;
}

void ZSoulStoneShop::onTouchMoved(engine::Touch& touch)
{
    // The index is checked again because a rebuild during the touch can leave fewer cells than
    // there were when it began.
    if (pressed_ >= cells_.size())
        return;
    const engine::Point p = goodsNode_->convertToNodeSpace(touch.location);
    // The mask follows the finger: it goes off when the finger leaves the cell and comes back when
    // it returns.
    cells_[pressed_]->setZheZhaoIsVisible(getBoundingBox(*cells_[pressed_]).contains(p));
}

void ZSoulStoneShop::onTouchEnded(engine::Touch& touch)
{
    if (pressed_ >= cells_.size())
        return;
    ZExchangeItem* cell = cells_[pressed_];
    const engine::Point p = goodsNode_->convertToNodeSpace(touch.location);
    // The mask is cleared before the checks below, so the cell does not stay dark when the tap
    // leads nowhere.
    cell->setZheZhaoIsVisible(false);
    // The dialog needs a release inside the cell, a good still on sale and a non-zero goods id.
    if (!getBoundingBox(*cell).contains(p) || cell->soldOut() || cell->goods().goodsId == 0)
        return;
    auto& director = engine::Director::instance();
    if (auto* scene = director.runningScene()) {
        // The dialog is a child of the scene, not of this page's panel, so initViewUI does not
        // remove it when it clears the panel.
        auto* prompt = ZShopPrompt::create(cell->goods(), {this, &ZSoulStoneShop::buySoulItemCallFunc});
        prompt->setPosition(director.winSize().center());
        scene->addChild(prompt, 98);
    }
}

// Nothing is sent from here. Too few diamonds open the recharge prompt; a balance equal to the
// price is enough and leads to the confirmation, whose callback sends the request.
void ZSoulStoneShop::refreshShopBtn(engine::Node* /*sender*/)
{
    const ZPlayer& player = *ZPlayerManager::instance()->player;
    if (player.diamonds < player.soulStoneRefreshPrice) {
        ZPBPUpPrompt::showOnScene(ZPBPUpPrompt::DiamondsShort, kBackToHeroCentre, {"1"});
        return;
    }
    ZPromptUI::openPromptUI(ZPromptUI::OkCancel, player.soulStoneRefreshPrice, 0,
                            {this, &ZSoulStoneShop::refreshShopCallFunc}, {}, false);
}

void ZSoulStoneShop::refreshShopCallFunc(engine::Node* /*sender*/)
{
    // The wait overlay opens before the message goes out, and the reply handler closes it.
    ZWaitUI::openWait();
    net::send(kRefreshMsg);
}

void ZSoulStoneShop::S_refreshSoulStoneShopMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    // A target that is null or of another type fails the cast and the reply is ignored.
    if (auto* shop = dynamic_cast<ZSoulStoneShop*>(target))
        shop->refreshSoulStoneShopMsgFunc(reply);
}

void ZSoulStoneShop::refreshSoulStoneShopMsgFunc(ZByteBuffer* reply)
{
    // Closed before the result is examined, so the overlay also goes away on a refusal. A refused
    // refresh then leaves the page as it was.
    ZWaitUI::closeWait();
    if (net::showRefusal<int16_t>(*reply, net::Refusal::RedToast))
        return;
    if (auto* main = ZMainScene::getMainScene())
        main->refreshMainHeroInfo();
    // No goods are taken from the reply here; the page shows what the player record holds at this
    // moment.
    initViewUI();
}

// Callback of the buy dialog: the rebuild brings the new balance, price colours and sold-out marks
// onto the page.
void ZSoulStoneShop::buySoulItemCallFunc(engine::Node* /*sender*/)
{
    initViewUI();
}
