/*
 * Builds the page of one special currency from the player's record and rebuilds it after each
 * accepted reply. The constructor makes the lasting frame and the refresh button, and initViewUI
 * fills content_ with the top part and the scroll list. A row's button checks the balance and
 * sends 11.44, while the refresh button asks through a prompt and then sends 11.53. The replies
 * 11.45 and 11.54 are heard from onEnter to onExit; they close the wait overlay opened by the
 * sender and, unless refused, run initViewUI again. A rebuild after a reply keeps the scroll
 * position by way of the main scene's scrollPosPercent.
 */
#include "shop/exchange/ZPresitigeShop.h"

#include "ZData/explore/ZExplore.h"
#include "ZData/net/ZNetManager.h"
#include "ZData/rows/ZItemRows.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/dialogs/ZDialogLook.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/prompt/ZPromptUI.h"
#include "ZUtility/dialogs/quickbuy/ZPBPUpPrompt.h"
#include "ZUtility/lists/ZScrollPage.h"
#include "ZUtility/ui/ZElementId.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/ui/ZTouchPriority.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "ZUtility/widgets/numbers/ZNumberManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "mainscene/ZMainScene.h"
#include "shop/ZShopLook.h"

#include <algorithm>
#include <optional>

namespace {

constexpr ElementId kTabPage{163001};
constexpr ElementId kBanner{163002};
constexpr ElementId kBalance{163003};
constexpr ElementId kList{163004};
constexpr ElementId kRow{163005};
constexpr ElementId kRowBg{163006};
constexpr ElementId kItemFrame{163007};
constexpr ElementId kItemIcon{163008};
constexpr ElementId kItemName{163009};
constexpr ElementId kLeft{163010};
constexpr ElementId kCurrency{163011};
constexpr ElementId kExchange{163013};
constexpr ElementId kCountBg{163014};
constexpr ElementId kPopupBg{163015};
constexpr ElementId kPopupImage{163016};
constexpr ElementId kPopupCaption{163017};
constexpr ElementId kPopupClose{163018};
constexpr ElementId kPopupList{163019};
constexpr ElementId kPopupRow{163020};
constexpr ElementId kTabRefreshArea{163021};
constexpr ElementId kTabDiamond{163022};
constexpr ElementId kPopupRefreshTime{163023};
constexpr ElementId kPopupRefreshBtn{163024};
constexpr ElementId kPopupRefreshArea{163025};
constexpr ElementId kPopupDiamond{163026};

// Each request is followed by the reply that answers it. An exchange carries the shop type and the
// goods id, a refresh the shop type alone.
constexpr ZNetMsg kExchangeMsg{11, 44};
constexpr ZNetMsg kExchangeReply{11, 45};
constexpr ZNetMsg kRefreshMsg{11, 53};
constexpr ZNetMsg kRefreshReply{11, 54};

/// Back to the arena hall or the exploration screen on its exchange tab after a recharge.
constexpr int kBackToArenaHall = 30;
constexpr int kBackToExplore = 32;

// The result points into the player's record and is not a copy, so initViewUI reads it at once and
// keeps copies of the goods. Null means that the type has no list here, and the page is then built
// without rows.
const ZBucketMap<int32_t, SPLingShi>* goodsOf(int type)
{
    const ZPlayer& p = *ZPlayerManager::instance()->player;
    switch (type) {
    case ZPresitigeShop::SpaceRift: return &p.spaceShop;
    case ZPresitigeShop::ArenaHonour: return &p.arenaExchange;
    case ZPresitigeShop::ExploreBadges: return &p.exploreExchange;
    default: return nullptr;
    }
}

int32_t refreshPriceOf(int type)
{
    const ZPlayer& p = *ZPlayerManager::instance()->player;
    switch (type) {
    case ZPresitigeShop::SpaceRift: return p.spaceShopRefreshPrice;
    case ZPresitigeShop::ArenaHonour: return p.arenaExchangeRefreshPrice;
    case ZPresitigeShop::ExploreBadges: return p.exploreExchangeRefreshPrice;
    default: return 0;
    }
}

// Each string joins a sheet and a frame in it with a comma. A null result makes the callers leave
// the picture out, and in a row the price beside it as well.
const char* currencyPicture(int type)
{
    switch (type) {
    case 1: return "pic/fixedShop.plist,fsText11.png";
    case 2: return "pic/fixedShop.plist,fsText22.png";
    case 3: return "pic/mysteriousShop.plist,msPresIcon.png";
    case 4: return "pic/mysteriousShop.plist,msAreanText.png";
    case 5: return "pic/mysteriousShop.plist,msExploreText.png";
    default: return nullptr;
    }
}

// Returns null when no sprite could be made, so a caller that places something beside the picture
// has to test the result. Without `fit` the picture keeps its own size.
engine::Sprite* addAt(engine::Node& parent, std::string_view picture, engine::Point at, int z,
                      std::optional<engine::Size> fit = std::nullopt)
{
    auto* sprite = shoplook::sprite(picture);
    if (!sprite)
        return nullptr;
    sprite->setPosition(at);
    if (fit)
        shoplook::fitTo(*sprite, *fit);
    parent.addChild(sprite, z);
    return sprite;
}

// Layout points are centres, while texts anchored at {0, 0.5f} are placed by their left end. An
// element centred at x 100 with width 60 gives 70.
float leftEdge(ElementId e)
{
    return ui::point(e).x - ui::size(e).width / 2;
}

}

// --- A row.

ZPresitigeItem* ZPresitigeItem::create(int index, const SPLingShi& good, engine::Size size, size_t goods)
{
    return engine::make<ZPresitigeItem>(index, good, size, goods);
}

// Everything is worked out once, from the player's record as it is now. A row does not follow
// later changes: after an exchange initViewUI makes new rows. The good is copied, so the row does
// not depend on the shop's goods_ vector, which is cleared on a rebuild.
ZPresitigeItem::ZPresitigeItem(int index, const SPLingShi& good, engine::Size size, size_t goods)
    : index_(index), good_(good)
{
    setName("exchangeRow" + std::to_string(index));
    setContentSize(size);
    // The parts stand from the row's centre.
    addAt(*this, "pic/rewardUI.plist,piYellowBg.png", ui::point(kRowBg), 0, ui::size(kRowBg));
    // A good whose item has no row keeps its count, price and button without a picture or name.
    if (const auto* item = zstate::findRow<ZItemTable>(static_cast<unsigned>(good.itemCode))) {
        if (auto* frame = ZUtility::getItemBox(item->quality)) {
            frame->setPosition(ui::point(kItemFrame));
            shoplook::fitTo(*frame, ui::size(kItemFrame));
            addChild(frame, 1);
        }
        addAt(*this, item->icon, ui::point(kItemIcon), 2, ui::size(kItemIcon));
        auto* name =
            ui::addLabel(*this, kItemName, item->name,
                         {.size = 26, .color = ZUtility::getColorValue(item->quality), .anchor = {0, 0.5f}}, 1);
        // The label starts at the element's left edge, so names of different lengths line up from
        // row to row.
        name->setPosition({leftEdge(kItemName), ui::point(kItemName).y});
    }
    // The depths matter here: the cover at 3 lies over the icon at 2 and under the count at 4.
    dialogs::addCover(*this, 125, ui::size(kCountBg), ui::point(kCountBg))->setZOrder(3);
    ui::addLabel(*this, kCountBg, ui::format("%d", good.count), {.size = 22}, 4);
    const ZPlayer& player = *ZPlayerManager::instance()->player;
    // The counts are kept per shop type and may be absent; exchangesLeft takes the null and
    // answers 0.
    const SPFixedShop* counts = player.fixedShop.find(good.shopType);
    left_ = ZPresitigeShop::exchangesLeft(good, index, counts, goods);
    auto* left =
        ui::addLabel(*this, kLeft, ui::format(ui::text("keduihuancishu"), left_), {.size = 22, .anchor = {0, 0.5f}}, 1);
    left->setPosition({leftEdge(kLeft), ui::point(kLeft).y});
    left->setName("left");
    if (const char* currency = currencyPicture(good.shopType)) {
        if (auto* picture = addAt(*this, currency, ui::point(kCurrency), 1)) {
            picture->setAnchorPoint({0, 0.5f});
            picture->setPosition({leftEdge(kCurrency), ui::point(kCurrency).y});
            auto* price =
                ui::addLabel(*this, kCurrency, ui::format("%d", good.price), {.size = 24, .anchor = {0, 0.5f}}, 1);
            // The price follows the picture's drawn width, hence the scale factor. With the left
            // edge at 40 and a picture 50 wide at scale 1, the text starts at 40 + 50 + 5 = 95.
            price->setPosition(
                {leftEdge(kCurrency) + picture->contentSize().width * picture->scaleX() + 5, ui::point(kCurrency).y});
            price->setName("price");
        }
    }
    button_ = ui::addButton(*this, kExchange, ButtonType::Exchange, {this, &ZPresitigeItem::exchangeBtn},
                            ui::kDialogPriority, 2);
    if (button_) {
        button_->setName("exchange" + std::to_string(good.goodsId));
        // This is where the limit is enforced on the client, as exchangeBtn itself does not look
        // at left_. A row whose counts are missing has 0 left and so cannot be exchanged either.
        button_->setIsCanClick(left_ >= 1);
    }
}

void ZPresitigeItem::OnClick()
{
    isCanClick();
}

// Sends the request only if the balance covers the price; an equal balance is enough. With a price
// of 50, a balance of 50 goes out and one of 49 ends in the toast. Nothing is deducted here.
void ZPresitigeItem::exchangeBtn(engine::Node* /*sender*/)
{
    if (!isCanClick())
        return;
    if (ZPresitigeShop::balance(good_.shopType) < good_.price) {
        if (auto* main = ZMainScene::getMainScene())
            main->refreshMainHeroInfo();
        // Arena honour has its own text for a short balance; the other types share the second one.
        shoplook::toast(ui::text(good_.shopType == ZPresitigeShop::ArenaHonour ? "rongyubuzu" : "huizhangbuzu"), 0);
        return;
    }
    // The overlay stays until refreshShopInfoMsgFunc closes it on the reply.
    ZWaitUI::openWait();
    net::send(kExchangeMsg, good_.shopType, good_.goodsId);
}

// --- The shop.

int64_t ZPresitigeShop::balance(int type)
{
    const ZPlayer& p = *ZPlayerManager::instance()->player;
    switch (type) {
    case SpaceRift: return p.spaceRiftCurrency;
    case SecondPopup: return p.exchangeCurrency2;
    case TabShop: return p.exchangeCurrency3;
    case ArenaHonour: return p.arenaHonour;
    // The badges belong to the exploration record, which may not exist yet; without it the balance
    // is 0.
    case ExploreBadges: return p.explore ? p.explore->badges : 0;
    default: return 0;
    }
}

int32_t ZPresitigeShop::exchangesLeft(const SPLingShi& good, int index, const SPFixedShop* counts, size_t goods)
{
    // The counts follow the goods by position; a list shorter than the goods is no list at all.
    if (!counts || counts->values.size() < goods || index < 0 || static_cast<size_t>(index) >= counts->values.size())
        return 0;
    // The check above keeps the index in range. A limit of 5 with 2 exchanges made leaves 3; with
    // 6 made the difference is -1, which is raised to 0.
    return std::max(0, good.exchangeLimit - counts->values[static_cast<size_t>(index)]);
}

ZPresitigeShop* ZPresitigeShop::create(int type)
{
    return engine::make<ZPresitigeShop>(type);
}

// Parts added to the shop itself last as long as the shop, while those inside content_ are thrown
// away on every initViewUI. The background, the close button and the refresh button therefore stay
// outside content_.
ZPresitigeShop::ZPresitigeShop(int type) : type_(type)
{
    setName("exchangeShop" + std::to_string(type));
    content_ = engine::Node::create();
    ElementId refreshArea = kTabRefreshArea;
    if (popup()) {
        const engine::Size win = engine::Director::instance().winSize();
        dialogs::addCover(*this, 200, win);
        addAt(*this, "pic/fixedShop.plist,fsBigBg.png", ui::point(kPopupBg), 1, ui::size(kPopupBg));
        addAt(*this, "pic/fixedShop.plist,fsRefreshTime.png", ui::point(kPopupRefreshTime), 1);
        addAt(*this, "pic/fixedShop.plist,fsRefreshBtn.png", ui::point(kPopupRefreshBtn), 1,
              ui::size(kPopupRefreshBtn));
        // content_ must have its place before initViewUI runs, because the layout subtracts this
        // position from each element's point.
        ui::place(*content_, kPopupBg);
        content_->setContentSize(ui::size(kPopupBg));
        auto* close = ZButton::create(
            ui::point(kPopupClose), ui::size(kPopupClose), shoplook::sprite("pic/publicImage.plist,piCloseBtn.png"),
            static_cast<engine::Node*>(nullptr), {this, &ZPresitigeShop::closeBtn}, ui::kDialogPriority);
        close->setName("exchangeClose");
        addChild(close, 3);
        refreshArea = kPopupRefreshArea;
    } else {
        ui::place(*content_, kTabPage);
        content_->setContentSize(ui::size(kTabPage));
    }
    addChild(content_, 2);
    // The button has no picture of its own and is only a touch area. The visible one lies beneath
    // it: in a popup it is drawn above in this constructor, on a tab page by addTopInfo. Depth 4
    // keeps the area over content_ at 2.
    auto* refresh =
        ZButton::create(ui::point(refreshArea), ui::size(refreshArea), nullptr, static_cast<engine::Node*>(nullptr),
                        {this, &ZPresitigeShop::refreshBtn}, ui::kDialogPriority);
    refresh->setName("exchangeRefresh");
    addChild(refresh, 4);
    initViewUI();
}

// Adds its parts to content_ without removing earlier ones, so it may run only after content_ was
// emptied, as in initViewUI.
void ZPresitigeShop::addTopInfo()
{
    // The price is stored as it is drawn, so refreshBtn checks and asks for the same amount that
    // the player sees, even if the record changes in between.
    refreshPrice_ = refreshPriceOf(type_);
    const engine::Point origin = content_->position();
    // Turns a point of the page layout into one inside content_. With content_ at (320, 240), an
    // element at (300, 400) goes to (-20, 160).
    const auto at = [origin](ElementId e) { return ui::point(e) - origin; };
    const int64_t purse = balance(type_);
    if (popup()) {
        const bool rift = type_ == SpaceRift;
        addAt(*content_, rift ? "pic/fixedShop.plist,fsImg1.png" : "pic/fixedShop.plist,fsImg2.png", at(kPopupImage),
              1);
        // The popup's captions share their pictures with the goods' currencies: the sweep's round numbers already
        // hold the frame names of the first and second caption.
        auto* caption = addAt(*content_, rift ? "pic/fixedShop.plist,fsText11.png" : "pic/fixedShop.plist,fsText22.png",
                              at(kPopupCaption), 1);
        auto* diamond =
            addAt(*content_, "pic/publicImage.plist,piDiamond.png", at(kPopupDiamond), 1, ui::size(kPopupDiamond));
        if (diamond) {
            auto* price = ui::addLabel(*content_, kPopupDiamond, ui::format("x%d", refreshPrice_),
                                       {.size = 24, .anchor = {0, 0.5f}}, 1);
            // The text begins at the diamond's right edge: a centre at x 100 and a width of 30
            // give 115.
            price->setPosition({diamond->position().x + ui::size(kPopupDiamond).width / 2, diamond->position().y});
            price->setName("refreshPrice");
        }
        // The number follows the caption, whose width differs by picture. A caption centred at x
        // 200 and 80 wide ends at 240, so the number starts at 245. Without a caption the
        // element's own centre serves instead.
        const float right = caption ? caption->position().x + caption->contentSize().width / 2 : at(kPopupCaption).x;
        if (auto* number = ZNumberManager::createNumber(ZNMNumBase::ENMNBType::Balance, purse, 28,
                                                        ZNMNumBase::ENMNBDirection::FromLeft)) {
            number->setPosition({right + 5, at(kPopupCaption).y});
            number->setName("balance");
            content_->addChild(number, 1);
        }
        // The popups are complete here; what follows is the layout of the tab pages.
        return;
    }
    const char* banner = type_ == TabShop       ? "pic/mysteriousShop.plist,msAdPng3.png"
                         : type_ == ArenaHonour ? "pic/mysteriousShop.plist,msAdPng2.png"
                                                : "pic/mysteriousShop.plist,msAdPng4.png";
    addAt(*content_, banner, at(kBanner), 0, ui::size(kBanner));
    addAt(*content_, "pic/mysteriousShop.plist,msRefreshBtn.png", at(kTabRefreshArea), 1, ui::size(kTabRefreshArea));
    if (auto* diamond =
            addAt(*content_, "pic/publicImage.plist,piDiamond.png", at(kTabDiamond), 2, ui::size(kTabDiamond))) {
        auto* price = ui::addLabel(*content_, kTabDiamond, ui::format("x%d", refreshPrice_),
                                   {.size = 24, .anchor = {0, 0.5f}}, 2);
        price->setPosition({diamond->position().x + ui::size(kTabDiamond).width / 2 + 5, diamond->position().y});
        price->setName("refreshPrice");
    }
    if (const char* currency = currencyPicture(type_)) {
        if (auto* picture = addAt(*content_, currency, at(kBalance), 1)) {
            picture->setAnchorPoint({0, 0.5f});
            // The picture's left end stands 110 before the left edge of the balance element. For
            // an element centred at 300 and 100 wide, the number starts at 250 and the picture at
            // 140.
            picture->setPosition({at(kBalance).x - ui::size(kBalance).width / 2 - 110, at(kBalance).y});
        }
    }
    // int64_t is not the same type on every platform, so the cast is needed to match %lld.
    auto* number = ui::addLabel(*content_, kBalance, ui::format("%lld", static_cast<long long>(purse)),
                                {.size = 24, .anchor = {0, 0.5f}}, 1);
    number->setPosition({at(kBalance).x - ui::size(kBalance).width / 2, at(kBalance).y});
    number->setName("balance");
}

// Throws away the contents of content_ and builds them anew from the player's record. It is the
// last step of the constructor and of both reply handlers, which set keepPosition_ first to hold
// the list where it is.
void ZPresitigeShop::initViewUI()
{
    auto* main = ZMainScene::getMainScene();
    // The position has to be read before the old list is removed below. On the first build there
    // is no page yet and nothing is saved.
    if (keepPosition_ && page_ && main)
        main->scrollPosPercent = page_->getPosPercent();
    goods_.clear();
    rows_.clear();
    // page_ is a plain pointer to a child of content_, so it is cleared together with the children
    // and cannot be left pointing at a removed list.
    page_ = nullptr;
    content_->removeAllChildren();
    addTopInfo();
    // The order of this walk becomes the index of each row, and exchangesLeft uses that index to
    // find the good's count. Sorting or filtering goods_ would pair goods with the wrong counts.
    if (const auto* goods = goodsOf(type_))
        for (const auto& [id, good] : *goods)
            goods_.push_back(good);
    const engine::Point origin = content_->position();
    const ElementId view = popup() ? kPopupList : kList;
    // The cell size also gives the scale of popup rows: a popup row 450 wide against a tab row of
    // 600 scales the row to 0.75.
    const engine::Size item = ui::size(popup() ? kPopupRow : kRow);
    std::vector<ZScrollItem*> rows;
    for (size_t k = 0; k < goods_.size(); ++k) {
        auto* row = ZPresitigeItem::create(static_cast<int>(k), goods_[k], item, goods_.size());
        // The rows are laid out for the tab pages; the popup's narrower list shows them smaller.
        if (popup())
            row->setScale(item.width / ui::size(kRow).width);
        // rows_ holds a counted reference to each row, while the plain pointers in `rows` serve
        // just to hand them to the page.
        rows_.emplace_back(row);
        rows.push_back(row);
    }
    page_ = ZScrollPage::create(ZScrollPage::Vertical, ui::size(view), item);
    page_->setPosition(ui::point(view) - origin);
    page_->setName("exchangeList");
    content_->addChild(page_, 1);
    page_->addItemList(rows);
    // Restored after addItemList, so that the percentage applies to the filled list. The flag
    // serves one rebuild and is then cleared.
    if (keepPosition_) {
        if (main)
            page_->setPosPercent(main->scrollPosPercent);
        keepPosition_ = false;
    }
}

// With no rows there is nothing to animate, so the callback runs at once and a caller that waits
// for the effect can go on. Otherwise it is handed to the page.
void ZPresitigeShop::scrollEnterEffect(engine::Node* /*target*/, ZSenderCallback callback)
{
    if (!page_ || rows_.empty()) {
        callback(this);
        return;
    }
    page_->playOnEnterEffect(std::move(callback));
}

void ZPresitigeShop::scrollLeaveEffect(engine::Node* /*target*/, ZSenderCallback callback)
{
    if (!page_ || rows_.empty()) {
        callback(this);
        return;
    }
    page_->playOnExitEffect(std::move(callback));
}

void ZPresitigeShop::scrollStopEffect(engine::Node* /*target*/, ZSenderCallback callback)
{
    if (!page_ || rows_.empty()) {
        callback(this);
        return;
    }
    page_->stopEnterAndExitEffect();
}

// Only asks; the request goes out from refreshShopCallFunc when the prompt is confirmed. Diamonds
// equal to the price are enough.
void ZPresitigeShop::refreshBtn(engine::Node* /*sender*/)
{
    const int64_t diamonds = ZPlayerManager::instance()->player->diamonds;
    if (diamonds >= refreshPrice_) {
        ZPromptUI::openPromptUI(ZPromptUI::OkCancel, refreshPrice_, 0, {this, &ZPresitigeShop::refreshShopCallFunc}, {},
                                false);
        return;
    }
    openNotEnough();
}

// The arena and exploration shops pass on the screen to come back to after a recharge; the other
// types pass 0.
void ZPresitigeShop::openNotEnough()
{
    if (type_ == ArenaHonour || type_ == ExploreBadges)
        ZPBPUpPrompt::showOnScene(ZPBPUpPrompt::DiamondsShort, type_ == ArenaHonour ? kBackToArenaHall : kBackToExplore,
                                  {"2"});
    else
        ZPBPUpPrompt::showOnScene(ZPBPUpPrompt::DiamondsShort, 0);
}

// Changes nothing on the page. The new offer appears when refreshBtnMsgFunc rebuilds it.
void ZPresitigeShop::refreshShopCallFunc(engine::Node* /*sender*/)
{
    ZWaitUI::openWait();
    net::send(kRefreshMsg, static_cast<int32_t>(type_));
}

void ZPresitigeShop::closeBtn(engine::Node* /*sender*/)
{
    // This may release the last reference to the shop, so no member may be touched after it.
    removeFromParent(true);
}

// The cast yields null for a null target or one of another class, and the reply is then ignored.
void ZPresitigeShop::S_refreshShopInfoMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* shop = dynamic_cast<ZPresitigeShop*>(target))
        shop->refreshShopInfoMsgFunc(reply);
}

void ZPresitigeShop::S_refreshBtnMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* shop = dynamic_cast<ZPresitigeShop*>(target))
        shop->refreshBtnMsgFunc(reply);
}

// The overlay is closed before the result is looked at, so a refusal does not leave it on the
// screen. After that the goods, counts and balance come from the player's record, not from the
// reply, so the record must be up to date by then.
void ZPresitigeShop::refreshShopInfoMsgFunc(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    if (net::showRefusal<int16_t>(*reply, net::Refusal::RedToast))
        return;
    if (auto* main = ZMainScene::getMainScene())
        main->refreshMainHeroInfo();
    shoplook::toast(ui::text("duihuanchenggong"), 0);
    // Must come before initViewUI, which reads the flag both to save the old position and to
    // restore it.
    keepPosition_ = true;
    initViewUI();
}

// Runs like the handler of an exchange, but shows no toast on success.
void ZPresitigeShop::refreshBtnMsgFunc(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    if (net::showRefusal<int16_t>(*reply, net::Refusal::RedToast))
        return;
    if (auto* main = ZMainScene::getMainScene())
        main->refreshMainHeroInfo();
    keepPosition_ = true;
    initViewUI();
}

void ZPresitigeShop::onEnter()
{
    Node::onEnter();
    auto* net = ZNetManager::instance();
    // Both handlers name the shop as their owner and are taken out again in onExit by message id.
    net->addNetMsgFunc(kExchangeReply.id(),
                       {this, [this](ZByteBuffer* reply) { S_refreshShopInfoMsgFunc(this, reply); }});
    net->addNetMsgFunc(kRefreshReply.id(), {this, [this](ZByteBuffer* reply) { S_refreshBtnMsgFunc(this, reply); }});
    // Of all types only the rift popup listens for touches itself, and onExit tests the same
    // condition to undo it.
    if (type_ == SpaceRift)
        registerTouch(ui::kScreenPriority, true);
}

void ZPresitigeShop::onExit()
{
    auto* net = ZNetManager::instance();
    net->removeNetMsgFunc(kExchangeReply.id());
    net->removeNetMsgFunc(kRefreshReply.id());
    if (type_ == SpaceRift)
        unregisterTouch();
    // The position lives in the main scene and would outlast this shop, so it is set back to the
    // start on leaving.
    if (auto* main = ZMainScene::getMainScene())
        main->scrollPosPercent = 0;
    Node::onExit();
}

bool ZPresitigeShop::onTouchBegan(engine::Touch& /*touch*/)
{
    // The rift popup claims a touch wherever it lands, as its position is not tested.
    return type_ == SpaceRift;
}
