/*
 * Shows the player's honour and a grid of goods to exchange, and lets the player pay diamonds to
 * refresh the goods. A touch on a good opens its shop prompt. A refresh goes from the button
 * through a confirmation and a diamond check to the server, and the reply ends in the onRefreshed_
 * callback. The page does not redraw itself after a refresh; showing the new goods is left to
 * whoever set that callback.
 */
#include "ZArena/ZHonorExchange.h"

#include "ZArena/ZArenaContainer.h"
#include "ZArena/ZArenaLinks.h"
#include "ZData/net/ZNetManager.h"
#include "ZData/rows/ZItemRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/prompt/ZPromptUI.h"
#include "ZUtility/dialogs/quickbuy/ZPBPUpPrompt.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "login/sdk/ZAnySdkManager.h"

#include <algorithm>
#include <vector>

namespace {

constexpr ZNetMsg kRefreshMsg{11, 21};
constexpr ZNetMsg kRefreshReply{11, 22};

constexpr ElementId kHonourIcon{224001};
constexpr ElementId kHonour{224002};
constexpr ElementId kCaption{224003};
constexpr ElementId kFirstGood{224004};
constexpr ElementId kGoodNext{224005};
constexpr ElementId kGoodBelow{224006};
constexpr ElementId kGoodPicture{224007};
constexpr ElementId kPriceIcon{224008};
constexpr ElementId kPrice{224009};
constexpr ElementId kRefresh{224010};

constexpr int kColumns = 4;
constexpr int kGoodsZ = 98;

ZPlayer& me()
{
    return *ZPlayerManager::instance()->player;
}

/// The goods in the order of their ids.
std::vector<SPLingShi> goodsInOrder()
{
    std::vector<SPLingShi> goods;
    for (const auto& [id, good] : me().arenaExchange)
        goods.push_back(good);
    // The position in this order is the link between a drawn place and its good: addGood and
    // goodsCallBack each build the list anew and must get the same order.
    std::ranges::sort(goods, {}, &SPLingShi::goodsId);
    return goods;
}

}

ZHonorExchange* ZHonorExchange::create(ZSenderCallback onRefreshed)
{
    auto* page = engine::make<ZHonorExchange>();
    page->onRefreshed_ = std::move(onRefreshed);
    page->init();
    return page;
}

void ZHonorExchange::init()
{
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/arenaUI.plist", false);
    sprites->addPlistFile("pic/mysteriousShop.plist", false);
    ui::addSprite(*this, kHonourIcon, "arnHonorImg.png");
    ui::addLabel(*this, kHonour, ui::format("%lld", static_cast<long long>(me().arenaHonour)),
                 {.size = 26, .anchor = {0, 0.5f}});
    ui::addLabel(*this, kCaption, me().arenaExchangeText, {.size = 22});
    for (int place = 0; place < kGoodsPlaces; ++place)
        addGood(place);
    auto* refresh = ZButton::create(
        ui::point(kRefresh), ui::size(kRefresh), sprites->spriteFromPlistFile("pbButtonBg10.png"),
        sprites->spriteFromPlistFile("arnRefresh.png"), {this, &ZHonorExchange::refreshCallBack}, ui::kScreenPriority);
    refresh->setName("honourRefresh");
    addChild(refresh);
}

void ZHonorExchange::addGood(int place)
{
    const auto goods = goodsInOrder();
    // The grid is described by three elements: the first good, its right neighbour and the one
    // below it. Place 6 with four columns is row 1, column 2, so it lies two steps across and one
    // step down from the first.
    const engine::Point first = ui::point(kFirstGood);
    const float dx = ui::point(kGoodNext).x - first.x;
    const float dy = ui::point(kGoodBelow).y - first.y;
    const auto row = place / kColumns;
    const engine::Point at{first.x + static_cast<float>(place % kColumns) * dx, first.y + static_cast<float>(row) * dy};
    auto* box = engine::Node::create();
    box->setPosition(at);
    addChild(box);
    auto* button =
        ZButton::create({0, 0}, ui::size(kFirstGood), ZSpriteManager::instance()->spriteFromPlistFile("piItemBg.png"),
                        nullptr, {this, &ZHonorExchange::goodsCallBack}, ui::kScreenPriority);
    // The tag carries the place to goodsCallBack, which gets nothing but the button.
    button->setTag(place);
    box->addChild(button);
    // A place beyond the last good keeps its empty box and button; goodsCallBack ignores touches
    // on it.
    if (static_cast<size_t>(place) >= goods.size())
        return;
    const SPLingShi& good = goods[static_cast<size_t>(place)];
    if (const auto* item = ZStaticTableManager::instance()->getRecord<ZItemTable>(static_cast<unsigned>(good.itemCode)))
        ui::addSprite(*box, kGoodPicture, item->icon, ui::Fit::Stretch, 1);
    ui::addSprite(*box, kPriceIcon, "arnHonorImg.png", ui::Fit::Stretch, 1);
    ui::addLabel(*box, kPrice, ui::priceText(good.price), {.size = 22, .anchor = {0, 0.5f}}, 1);
    // A good with no exchanges left keeps its picture and price on layer 1 and gets the sold-out
    // mark above them on layer 2.
    if (good.exchangeLimit <= 0)
        ui::addSprite(*box, kGoodPicture, "msSoldoutPng.png", ui::Fit::Natural, 2);
}

void ZHonorExchange::onEnter()
{
    engine::Node::onEnter();
    registerTouch(ui::kScreenPriority, false);
    ZNetManager::instance()->addNetMsgFunc(kRefreshReply.id(), this, &ZHonorExchange::refreshReply);
}

void ZHonorExchange::onExit()
{
    unregisterTouch();
    arena::removeOwnHandler(kRefreshReply.id(), this);
    engine::Node::onExit();
}

bool ZHonorExchange::onTouchBegan(engine::Touch& /*touch*/)
{
    // The page claims no touch for itself; the buttons handle their own.
    return false;
}

void ZHonorExchange::goodsCallBack(engine::Node* sender)
{
    const auto goods = goodsInOrder();
    // A missing sender becomes place -1, which the range check below turns away together with the
    // empty places.
    const int place = sender ? sender->tag() : -1;
    if (place < 0 || static_cast<size_t>(place) >= goods.size())
        return;
    auto* prompt = arena::shopPrompt(goods[static_cast<size_t>(place)]);
    auto& director = engine::Director::instance();
    // No prompt for this good, or no scene to carry it, ends the touch without effect.
    if (!prompt || !director.runningScene())
        return;
    prompt->setPosition(director.winSizeInPixels().center());
    director.runningScene()->addChild(prompt, kGoodsZ);
}

void ZHonorExchange::refreshCallBack(engine::Node* /*sender*/)
{
    // Nothing is sent yet; the request goes out only from refreshConfirmed.
    ZPromptUI::openPromptUI(ZPromptUI::OkCancel, me().arenaExchangeRefreshPrice, 0,
                            {this, &ZHonorExchange::refreshConfirmed}, {}, false);
}

void ZHonorExchange::refreshConfirmed(engine::Node* /*sender*/)
{
    // The price is checked again on confirming, against the diamonds held at that moment. Exactly
    // enough passes: 50 for a price of 50 is sent, 49 opens the prompt for too few diamonds.
    if (me().arenaExchangeRefreshPrice > me().diamonds) {
        ZPBPUpPrompt::showOnScene(ZPBPUpPrompt::DiamondsShort, static_cast<int32_t>(ZUtility::EZU_BackType::Arena),
                                  {std::to_string(ZArenaContainer::kExchangeTab)});
        return;
    }
    net::send(kRefreshMsg);
    // Stays open until refreshReply closes it.
    ZWaitUI::openWait();
}

void ZHonorExchange::refreshReply(ZByteBuffer* reply)
{
    // Closed before the reply is examined, so a refusal does not leave the wait overlay standing.
    ZWaitUI::closeWait();
    if (net::showRefusal<int16_t>(*reply))
        return;
    // The spending is reported only after an accepted refresh, and only if the SDK manager already
    // exists; it is not created for this.
    if (auto* sdk = ZAnySdkManager::existing())
        sdk->diamondSub("000009 ", 1, me().arenaExchangeRefreshPrice, "no reason");
    // Kept as the last step, so the callback may replace this page without any member being used
    // afterwards.
    if (onRefreshed_)
        onRefreshed_(this);
}
