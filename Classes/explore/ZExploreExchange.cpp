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

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr ElementId kMap{211001};
constexpr ZNetMsg kRefreshMsg{11, 30};
constexpr ZNetMsg kRefreshReplyMsg{11, 31};
constexpr float kCell = 130;
constexpr int kPerRow = 4;
constexpr engine::Color kRed{255, 0, 0};

ZPlayer& player()
{
    return *ZPlayerManager::instance()->player;
}

int64_t badges()
{
    return player().explore ? player().explore->badges : 0;
}

}

std::string ZExploreExchangeItem::priceText(int32_t price)
{
    if (price < 10000)
        return ui::format("%d", price);
    if (price % 10000 == 0)
        return ui::format("%d%s", price / 10000, ui::text("wan"));
    return ui::format("%.1lf%s", static_cast<double>(price) / 10000, ui::text("wan"));
}

ZExploreExchangeItem* ZExploreExchangeItem::create(const SPMysteroiusShop& good, int64_t badges)
{
    auto* item = engine::make<ZExploreExchangeItem>();
    item->init(good, badges);
    return item;
}

void ZExploreExchangeItem::init(const SPMysteroiusShop& good, int64_t badges)
{
    goodsId_ = good.goodsId;
    setName("exchangeGood" + std::to_string(good.goodsId));
    setContentSize({kCell, kCell});
    auto* sprites = ZSpriteManager::instance();
    if (auto* box = sprites->spriteFromPlistFile("msShowBox.png"))
        addChild(box);
    if (const auto* row = ZStaticTableManager::instance()->getRecord<ZItemTable>(static_cast<unsigned>(good.itemCode)))
        if (auto* picture = sprites->parseSpriteFormPlistFile(row->icon)) {
            picture->setPosition(0, 10);
            addChild(picture, 1);
        }
    auto* count = ui::addLabel(*this, kMap, ui::format("%d", good.count), {.size = 20, .anchor = {1, 0.5f}}, 2);
    count->setPosition(kCell / 2 - 10, -10);
    if (auto* badge = sprites->spriteFromPlistFile("explBadge.png")) {
        badge->setPosition(-kCell / 4, -kCell / 2 + 14);
        addChild(badge, 2);
    }
    auto* price =
        ui::addLabel(*this, kMap, priceText(good.price),
                     {.size = 20, .color = badges < good.price ? kRed : engine::kWhite, .anchor = {0, 0.5f}}, 2);
    price->setPosition(-kCell / 4 + 16, -kCell / 2 + 14);
    if (good.soldOut != 0)
        if (auto* sold = sprites->spriteFromPlistFile("msSoldoutPng.png"))
            addChild(sold, 3);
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
    ZSpriteManager::instance()->addPlistFile("pic/exploreUI.plist", false);
    std::vector<const SPMysteroiusShop*> goods;
    for (const auto& [id, good] : player().mysteriousShop)
        goods.push_back(&good);
    std::ranges::sort(goods, {}, &SPMysteroiusShop::goodsId);
    // The first four goods in the first row, the rest in the second.
    for (size_t i = 0; i < goods.size() && i < 2 * kPerRow; ++i) {
        auto* item = ZExploreExchangeItem::create(*goods[i], badges());
        const auto column = static_cast<float>(i % kPerRow);
        const float row = i < kPerRow ? 1 : 0;
        item->setPosition((column - 1.5f) * (kCell + 16), (row - 0.5f) * (kCell + 30) + 40);
        addChild(item, 1);
    }
    price_ = player().mysteriousShopRefreshPrice;
    auto* balance = ui::addLabel(*this, kMap, ui::format("%lld", static_cast<long long>(badges())), {.size = 22}, 2);
    balance->setPosition(-ui::size(kMap).width / 4, -ui::size(kMap).height / 2 + 60);
    balance->setName("exchangeBadges");
    auto* refresh =
        ZButton::create({ui::size(kMap).width / 4, -ui::size(kMap).height / 2 + 60}, {180, 60},
                        ZSpriteManager::instance()->spriteFromPlistFile("pbButtonBg27.png"), ui::format("%d", price_),
                        {0, 0}, 22, {this, &ZExploreExchange::refreshBtn}, ui::kScreenPriority);
    refresh->setName("exchangeRefresh");
    addChild(refresh, 2);
}

void ZExploreExchange::onEnter()
{
    engine::Node::onEnter();
    ZNetManager::instance()->addNetMsgFunc(kRefreshReplyMsg.id(), this, &ZExploreExchange::refreshMsgFunc);
}

void ZExploreExchange::onExit()
{
    ZNetManager::instance()->removeNetMsgFunc(kRefreshReplyMsg.id());
    engine::Node::onExit();
}

void ZExploreExchange::refreshBtn(engine::Node*)
{
    if (player().diamonds < price_) {
        ZPBPUpPrompt::showOnScene(ZPBPUpPrompt::DiamondsShort,
                                  static_cast<int32_t>(ZUtility::EZU_BackType::Exploration), {"2"});
        return;
    }
    ZPromptUI::showPromptUI(price_, {this, &ZExploreExchange::refreshCallBack});
}

void ZExploreExchange::refreshCallBack(engine::Node*)
{
    net::send(kRefreshMsg);
}

void ZExploreExchange::refreshMsgFunc(ZByteBuffer* reply)
{
    if (net::showRefusal<int16_t>(*reply))
        return;
    ZAnySdkManager::instance()->diamondSub("000012 ", 1, price_, "no reason");
    if (onRefreshed_)
        onRefreshed_(this);
}
