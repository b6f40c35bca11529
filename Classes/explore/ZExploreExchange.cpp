/*
 * Draws the goods and the badge balance once, at creation, and has its owner replace the whole
 * page when they change. A touch remembers the good under it, and a release on the same good opens
 * the buy dialog. The refresh button leads through a diamond check and a prompt to a request,
 * whose reply arrives in refreshMsgFunc. A purchase and an accepted refresh both end in
 * onRefreshed_, since nothing on the page is updated in place.
 */
#include "explore/ZExploreExchange.h"

#include "ZData/explore/ZExplore.h"
#include "ZData/net/ZNetManager.h"
#include "ZData/records/ZShopRecords.h"
#include "ZData/rows/ZItemRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZFB/ZFBCommon.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/prompt/ZPromptUI.h"
#include "ZUtility/dialogs/quickbuy/ZPBPUpPrompt.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "login/sdk/ZAnySdkManager.h"
#include "shop/mysterious/ZShopPrompt.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr ElementId kMap{211001};
constexpr ZNetMsg kRefreshMsg{11, 30};
constexpr ZNetMsg kRefreshReplyMsg{11, 31};
/// The size of a good's frame.
constexpr engine::Size kCell{140, 190};
constexpr float kGap = 12;
constexpr float kIconWidth = 96;
constexpr float kBadgeWidth = 32;
constexpr int kPerRow = 4;
constexpr engine::Color kRed{255, 0, 0};

// The manager must already hold a player: the pointer is followed without a test.
ZPlayer& player()
{
    return *ZPlayerManager::instance()->player;
}

// Scales both axes alike, so a picture 128 wide fitted to 96 gets 0.75 and keeps its proportions.
// A picture without width keeps its scale, which avoids a division by zero.
void fitWidth(engine::Sprite& sprite, float width)
{
    if (sprite.contentSize().width > 0)
        sprite.setScale(width / sprite.contentSize().width);
}

// Counts as 0 while the player has no exploration data, so the page can still be drawn.
int64_t badges()
{
    return player().explore ? player().explore->badges : 0;
}

}

ZExploreExchangeItem* ZExploreExchangeItem::create(const SPMysteroiusShop& good, int64_t badges)
{
    auto* item = engine::make<ZExploreExchangeItem>();
    item->init(good, badges);
    return item;
}

// Children are placed from the middle of the good. With a height of 190 the top is at 95, so the
// picture stands at 31, the count at -17 and the price at -65.
void ZExploreExchangeItem::init(const SPMysteroiusShop& good, int64_t badges)
{
    goodsId_ = good.goodsId;
    soldOut_ = good.soldOut != 0;
    setName("exchangeGood" + std::to_string(good.goodsId));
    setContentSize(kCell);
    auto* sprites = ZSpriteManager::instance();
    if (auto* box = sprites->spriteFromPlistFile("msShowBox.png"))
        addChild(box);
    // A good whose item row or picture is missing still shows its count and price.
    if (const auto* row = ZStaticTableManager::instance()->getRecord<ZItemTable>(static_cast<unsigned>(good.itemCode)))
        if (auto* picture = sprites->parseSpriteFormPlistFile(row->icon)) {
            picture->setPosition(0, kCell.height / 2 - 64);
            fitWidth(*picture, kIconWidth);
            addChild(picture, 1);
        }
    auto* count = ui::addLabel(*this, kMap, ui::format("%d", good.count), {.size = 22, .anchor = {1, 0.5f}}, 2);
    count->setPosition(kCell.width / 2 - 14, kCell.height / 2 - 112);
    const float priceY = -kCell.height / 2 + 30;
    if (auto* badge = sprites->spriteFromPlistFile("explBadge.png")) {
        badge->setPosition(-kCell.width / 2 + 34, priceY);
        fitWidth(*badge, kBadgeWidth);
        addChild(badge, 2);
    }
    // Red means that the balance is too small. A price of 50 is white with 50 badges and red with
    // 49.
    auto* price =
        ui::addLabel(*this, kMap, ui::priceText(good.price),
                     {.size = 22, .color = badges < good.price ? kRed : engine::kWhite, .anchor = {0, 0.5f}}, 2);
    price->setPosition(-kCell.width / 2 + 56, priceY);
    if (soldOut_)
        if (auto* sold = sprites->spriteFromPlistFile("msSoldoutPng.png"))
            addChild(sold, 3);
}

// Measures the distance from the good's middle on each axis. The good in the second column stands
// at x -76 and covers -146 to -6; its right neighbour begins at 6, so a touch in the gap between
// them hits neither.
bool ZExploreExchangeItem::holds(engine::Point inPage) const
{
    return std::abs(inPage.x - position().x) <= kCell.width / 2 &&
           std::abs(inPage.y - position().y) <= kCell.height / 2;
}

ZExploreExchange* ZExploreExchange::create(ZSenderCallback onRefreshed)
{
    auto* page = engine::make<ZExploreExchange>();
    page->init(std::move(onRefreshed));
    return page;
}

void ZExploreExchange::init(ZSenderCallback onRefreshed)
{
    onRefreshed_ = std::move(onRefreshed);
    setName("exploreExchange");
    setContentSize(ui::size(kMap));
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/exploreUI.plist", false);
    sprites->addPlistFile("pic/mysteriousShop.plist", false);
    // These pointers lead into the player's own list and are used only during init; each item
    // copies the id and the sold-out mark that it needs later.
    std::vector<const SPMysteroiusShop*> goods;
    for (const auto& [id, good] : player().mysteriousShop)
        goods.push_back(&good);
    // Sorting by id gives a good its place whatever order the player's list has.
    std::ranges::sort(goods, {}, &SPMysteroiusShop::goodsId);
    // The first four goods in the first row, the rest in the second.
    const engine::Size area = ui::size(kMap);
    // Goods beyond the eighth are not drawn.
    for (size_t i = 0; i < goods.size() && i < 2 * kPerRow; ++i) {
        auto* item = ZExploreExchangeItem::create(*goods[i], badges());
        // Good 5 falls in column 1 of row 1: x is (1 - 1.5) * 152 = -76, and y is 190 + 24 = 214
        // below the first row.
        const auto column = static_cast<float>(i % kPerRow);
        const float row = i < kPerRow ? 0 : 1;
        item->setPosition((column - 1.5f) * (kCell.width + kGap),
                          area.height / 2 - 30 - kCell.height / 2 - row * (kCell.height + 2 * kGap));
        addChild(item, 1);
        items_.push_back(item);
    }
    // The price is kept from the moment of drawing, so the figure shown is also the one tested in
    // refreshBtn and reported in refreshMsgFunc.
    price_ = player().mysteriousShopRefreshPrice;
    const float barY = -area.height / 2 + 100;
    if (auto* badge = sprites->spriteFromPlistFile("explBadge.png")) {
        badge->setPosition(-area.width / 2 + 40, barY);
        fitWidth(*badge, 44);
        addChild(badge, 2);
    }
    auto* balance = ui::addLabel(*this, kMap, ui::format("%lld", static_cast<long long>(badges())),
                                 {.size = 26, .anchor = {0, 0.5f}}, 2);
    balance->setPosition(-area.width / 2 + 66, barY);
    balance->setName("exchangeBadges");
    if (auto* caption = sprites->parseSpriteFormPlistFile("pic/mysteriousShop.plist,msRefreshText.png")) {
        caption->setPosition(-60, barY);
        addChild(caption, 2);
    }
    if (auto* diamond = sprites->spriteFromPlistFile("piDiamond.png")) {
        diamond->setPosition(54, barY);
        fitWidth(*diamond, 34);
        addChild(diamond, 2);
    }
    auto* price = ui::addLabel(*this, kMap, ui::format("%d", price_), {.size = 24, .anchor = {0, 0.5f}}, 2);
    price->setPosition(72, barY);
    auto* refresh = ZButton::create({172, barY}, {140, 58}, sprites->spriteFromPlistFile("eplRefreshBtn.png"), nullptr,
                                    {this, &ZExploreExchange::refreshBtn}, ui::kScreenPriority);
    refresh->setName("exchangeRefresh");
    addChild(refresh, 2);
}

void ZExploreExchange::onEnter()
{
    engine::Node::onEnter();
    ZNetManager::instance()->addNetMsgFunc(kRefreshReplyMsg.id(), this, &ZExploreExchange::refreshMsgFunc);
    registerTouch(0, true);
}

void ZExploreExchange::onExit()
{
    unregisterTouch();
    // The registration is removed only if it still points here, so a page that took over the
    // message keeps its own.
    if (ZNetManager::instance()->netMsgFuncTarget(kRefreshReplyMsg.id()) == this)
        ZNetManager::instance()->removeNetMsgFunc(kRefreshReplyMsg.id());
    engine::Node::onExit();
}

ZExploreExchangeItem* ZExploreExchange::itemAt(const engine::Touch& touch) const
{
    // The goods' positions are in the page's space, so the touch has to be converted before it is
    // compared with them.
    const engine::Point local = convertToNodeSpace(touch.location);
    for (auto* item : items_)
        if (item->holds(local))
            return item;
    return nullptr;
}

bool ZExploreExchange::onTouchBegan(engine::Touch& touch)
{
    const ZExploreExchangeItem* item = isVisible() ? itemAt(touch) : nullptr;
    // 0 stands for no good. A hidden page, an empty spot and a sold-out good all give 0, and the
    // touch is then not claimed.
    pressed_ = item && !item->soldOut() ? item->goodsId() : 0;
    return pressed_ != 0;
}

void ZExploreExchange::onTouchEnded(engine::Touch& touch)
{
    const ZExploreExchangeItem* item = itemAt(touch);
    // Reads the remembered good and clears it in one step. A finger that slides to another good or
    // off the goods opens nothing.
    const int32_t pressed = std::exchange(pressed_, 0);
    if (item && item->goodsId() == pressed)
        openBuyDialog(pressed);
}

void ZExploreExchange::openBuyDialog(int32_t goodsId)
{
    // The goods list may have changed since the page was drawn: the good is looked up again by its id.
    const SPMysteroiusShop* good = player().mysteriousShop.find(goodsId);
    auto& director = engine::Director::instance();
    auto* scene = director.runningScene();
    if (!good || good->soldOut != 0 || !scene)
        return;
    // The currency is changed on a copy, so the player's own record keeps its value.
    SPMysteroiusShop inBadges = *good;
    inBadges.currencyType = ZShopPrompt::Badges;
    auto* prompt = ZShopPrompt::create(inBadges, {this, &ZExploreExchange::boughtCallBack});
    prompt->setPosition(director.winSize().center());
    // The dialog is a child of the scene and not of the page, so its position is the middle of the
    // window.
    scene->addChild(prompt, 90);
}

void ZExploreExchange::boughtCallBack(engine::Node*)
{
    if (onRefreshed_)
        onRefreshed_(this);
}

void ZExploreExchange::refreshBtn(engine::Node*)
{
    // A balance equal to the price is enough: with a price of 20, 20 diamonds lead to the prompt
    // below and 19 to the offer to buy more.
    if (player().diamonds < price_) {
        ZPBPUpPrompt::showOnScene(ZPBPUpPrompt::DiamondsShort,
                                  static_cast<int32_t>(ZUtility::EZU_BackType::Exploration), {"2"});
        return;
    }
    ZPromptUI::showPromptUI(price_, {this, &ZExploreExchange::refreshCallBack});
}

void ZExploreExchange::refreshCallBack(engine::Node*)
{
    // The request carries no values; its answer comes under the separate reply message registered
    // in onEnter.
    net::send(kRefreshMsg);
}

void ZExploreExchange::refreshMsgFunc(ZByteBuffer* reply)
{
    // A refusal ends here: no spending is reported and the page stays as it was.
    if (net::showRefusal<int16_t>(*reply))
        return;
    // Reported before the callback, because the rebuild takes this page off the screen and price_
    // belongs to it.
    ZAnySdkManager::instance()->diamondSub("000012 ", 1, price_, "no reason");
    if (onRefreshed_)
        onRefreshed_(this);
}
