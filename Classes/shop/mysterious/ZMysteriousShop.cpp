/*
 * Shows the goods of the mysterious shop in fixed slots, with a bar for a paid refresh of the
 * offer. The constructor builds it all from the player's record; from then on goods_, slots_ and
 * highlights_ belong together by slot index. A touch chooses a slot in onTouchBegan, lights it
 * while the finger is over it, and opens the purchase prompt if it ends on that same slot. The
 * refresh button asks first, and refreshItemCallFunc then sends 11.13.
 */
#include "shop/mysterious/ZMysteriousShop.h"

#include "ZData/rows/ZItemRows.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/dialogs/ZDialogLook.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/prompt/ZPromptUI.h"
#include "ZUtility/dialogs/quickbuy/ZPBPUpPrompt.h"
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
#include "login/sdk/ZAnySdkManager.h"
#include "shop/ZShopLook.h"
#include "shop/mysterious/ZShopPrompt.h"

#include <array>
#include <cmath>

namespace {

constexpr ElementId kBanner{192001};
constexpr ElementId kCaption{192002};
// The ids are not consecutive, because 192004 to 192009 are the inner parts of the first slot. A
// slot's id must therefore be looked up here and not counted on from the first.
constexpr std::array<ElementId, ZMysteriousShop::kSlots> kSlotIds{
    ElementId{192003}, ElementId{192010}, ElementId{192011}, ElementId{192012},
    ElementId{192013}, ElementId{192014}, ElementId{192015}, ElementId{192016}};
constexpr ElementId kFrame{192004};
constexpr ElementId kIcon{192005};
constexpr ElementId kCountBg{192006};
constexpr ElementId kSoldOut{192007};
constexpr ElementId kCurrency{192008};
constexpr ElementId kPrice{192009};
constexpr ElementId kDownBg{192017};
constexpr ElementId kRefreshText{192018};
constexpr ElementId kRefreshDiamond{192019};
constexpr ElementId kRefreshPrice{192020};
constexpr ElementId kRefreshButton{192021};

constexpr ZNetMsg kRefreshMsg{11, 13};
/// The shop on its mysterious tab.
constexpr int kBackToMysterious = 24;

/// An element inside a slot: slot elements share one layout of their inner parts, given from the first slot.
engine::Point inSlot(ElementId element)
{
    // With the first slot at (100, 300) and its icon at (100, 320), the result is (0, 20), which
    // then holds in every slot.
    return ui::point(element) - ui::point(kSlotIds[0]);
}

}

ZMysteriousShop* ZMysteriousShop::create(ZSenderCallback bought)
{
    return engine::make<ZMysteriousShop>(std::move(bought));
}

// `bought` is kept for the life of the page and handed to each purchase prompt.
ZMysteriousShop::ZMysteriousShop(ZSenderCallback bought) : bought_(std::move(bought))
{
    setName("mysteriousShop");
    const ZPlayer& player = *ZPlayerManager::instance()->player;
    ui::addSprite(*this, kBanner, "pic/mysteriousShop.plist,msAdPng.png", ui::Fit::Stretch, 2);
    ui::addLabel(*this, kCaption, player.mysteriousShopText, {.size = 22, .anchor = {0, 0.5f}}, 2);
    // Map order: by goods id modulo the bucket count, the later-received first. Goods beyond the slots have no
    // place and are not shown.
    for (const auto& [id, good] : player.mysteriousShop) {
        // The limit also keeps the index into kSlotIds within the table.
        if (goods_.size() >= kSlots)
            break;
        goods_.push_back(good);
    }
    for (size_t k = 0; k < goods_.size(); ++k)
        addGood(goods_[k], k);
    addRefreshBar();
}

ZMysteriousShop::~ZMysteriousShop() = default;

// Must be called once per good in rising slot order, since it appends to slots_ and highlights_
// and the touch code uses one index for both and for goods_.
void ZMysteriousShop::addGood(const SPMysteroiusShop& good, size_t slot)
{
    const ElementId element = kSlotIds[slot];
    auto* node = ui::addPanel(*this, element, "pic/mysteriousShop.plist,msShowBox.png", 1);
    node->setName("mysteryGood" + std::to_string(slot));
    // The parts stand where they stand in the first slot, from the slot's centre.
    if (const auto* item = zstate::findRow<ZItemTable>(static_cast<unsigned>(good.itemCode))) {
        if (auto* frame = ZUtility::getItemBox(item->quality)) {
            frame->setPosition(inSlot(kFrame));
            shoplook::fitTo(*frame, ui::size(kFrame));
            node->addChild(frame, 1);
        }
        if (auto* icon = shoplook::sprite(item->icon)) {
            icon->setPosition(inSlot(kIcon));
            shoplook::fitTo(*icon, ui::size(kIcon));
            node->addChild(icon, 2);
        }
    }
    dialogs::addCover(*node, 125, ui::size(kCountBg), inSlot(kCountBg));
    auto* count = ui::addLabel(*node, kCountBg, ui::format("%d", good.count), {.size = 24}, 3);
    count->setPosition(inSlot(kCountBg));
    // Currency type 1 means diamonds and any other value gold. The purse below is chosen by the
    // same test, so the two must change together.
    auto* currency = shoplook::sprite(good.currencyType == 1 ? "pic/publicImage.plist,piDiamond.png"
                                                             : "pic/publicImage.plist,piMoney.png");
    if (currency) {
        currency->setPosition(inSlot(kCurrency));
        shoplook::fitTo(*currency, ui::size(kCurrency));
        node->addChild(currency, 3);
    }
    const ZPlayer& player = *ZPlayerManager::instance()->player;
    const int64_t purse = good.currencyType == 1 ? player.diamonds : player.gold;
    // Red marks a price that the purse does not cover: at a price of 100, 99 is red and 100 white.
    // It is a hint from the time of building and does not stop the prompt from opening.
    const engine::Color colour = purse < good.price ? engine::Color{255, 0, 0} : engine::kWhite;
    auto* price =
        ui::addLabel(*node, kPrice, ui::priceText(good.price), {.size = 24, .color = colour, .anchor = {0, 0.5f}}, 3);
    price->setPosition(inSlot(kPrice));
    // The cover and the mark are added to the slot's node, so they hide with it; the mark at depth
    // 5 lies above the price at 3.
    if (good.soldOut == 1) {
        dialogs::addCover(*node, 125, ui::size(element));
        if (auto* mark = shoplook::sprite("pic/mysteriousShop.plist,msSoldoutPng.png")) {
            mark->setPosition(inSlot(kSoldOut));
            node->addChild(mark, 5);
        }
    }
    // The highlight is a child of the page, not of the slot, and so uses the element's own point.
    // Depth 3 puts it over the slot's node at 1.
    auto* highlight = dialogs::addCover(*this, 125, ui::size(element), ui::point(element));
    highlight->setVisible(false);
    highlight->setZOrder(3);
    // Both lists grow by one for each good, even when pictures are missing, which keeps their
    // indexes equal.
    slots_.emplace_back(node);
    highlights_.emplace_back(highlight);
}

void ZMysteriousShop::addRefreshBar()
{
    ui::addSprite(*this, kDownBg, "pic/mysteriousShop.plist,msDownBg.png", ui::Fit::Stretch, 0);
    auto* bar = ui::addPanel(*this, kDownBg, {}, 1);
    // The bar's parts are placed from the centre of the background element, as they are children
    // of the panel there.
    const auto at = [](ElementId e) { return ui::point(e) - ui::point(kDownBg); };
    if (auto* text = shoplook::sprite("pic/mysteriousShop.plist,msRefreshText.png")) {
        text->setPosition(at(kRefreshText));
        bar->addChild(text);
    }
    if (auto* diamond = shoplook::sprite("pic/publicImage.plist,piDiamond.png")) {
        diamond->setPosition(at(kRefreshDiamond));
        shoplook::fitTo(*diamond, ui::size(kRefreshDiamond));
        bar->addChild(diamond);
    }
    const int32_t price = ZPlayerManager::instance()->player->mysteriousShopRefreshPrice;
    auto* label = ui::addLabel(*bar, kRefreshPrice, ui::format("%d", price), {.size = 24, .anchor = {0, 0.5f}});
    label->setPosition(at(kRefreshPrice));
    auto* button = ui::addButton(*bar, kRefreshButton, ButtonType::Refresh, {this, &ZMysteriousShop::refreshItemBtn});
    if (button) {
        button->setPosition(at(kRefreshButton));
        button->setName("mysteryRefresh");
    }
}

void ZMysteriousShop::onEnter()
{
    Node::onEnter();
    registerTouch(0, true);
}

void ZMysteriousShop::onExit()
{
    unregisterTouch();
    Node::onExit();
}

// The touch is brought into the page's space, where the slots' positions are given. The edges
// count as inside: a slot centred at x 200 and 120 wide takes 140 to 260. `slot` must be below the
// size of slots_.
bool ZMysteriousShop::inside(size_t slot, const engine::Touch& touch) const
{
    const engine::Node& node = *slots_[slot];
    const engine::Point local = convertToNodeSpace(touch.location);
    const engine::Size size = node.contentSize();
    return std::abs(local.x - node.position().x) <= size.width / 2 &&
           std::abs(local.y - node.position().y) <= size.height / 2;
}

bool ZMysteriousShop::onTouchBegan(engine::Touch& touch)
{
    // A hidden page lets the touch go, so it does not react while another tab is shown.
    if (!isVisible())
        return false;
    pressed_ = -1;
    for (size_t k = 0; k < slots_.size(); ++k) {
        if (inside(k, touch)) {
            pressed_ = static_cast<int>(k);
            highlights_[k]->setVisible(true);
            break;
        }
    }
    // The touch is claimed even if it hit no slot; pressed_ is then -1 and the later handlers do
    // nothing.
    return true;
}

void ZMysteriousShop::onTouchMoved(engine::Touch& touch)
{
    if (pressed_ < 0)
        return;
    const auto k = static_cast<size_t>(pressed_);
    // Only the slot where the touch began can light up. Sliding to a neighbour switches this one
    // off, and coming back lights it again.
    highlights_[k]->setVisible(inside(k, touch));
}

void ZMysteriousShop::onTouchEnded(engine::Touch& touch)
{
    if (goods_.empty() || pressed_ < 0)
        return;
    const auto k = static_cast<size_t>(pressed_);
    // Worked out before the highlight is hidden, because its visibility is part of the test. A
    // sold-out good lights up but opens nothing.
    const bool open = inside(k, touch) && goods_[k].soldOut != 1 && highlights_[k]->isVisible();
    highlights_[k]->setVisible(false);
    pressed_ = -1;
    if (!open)
        return;
    auto& director = engine::Director::instance();
    if (auto* scene = director.runningScene()) {
        auto* prompt = ZShopPrompt::create(goods_[k], bought_);
        prompt->setPosition(director.winSize().center());
        // The prompt goes on the running scene and not on this page, so it is centred on the
        // window.
        scene->addChild(prompt, 90);
    }
}

// Diamonds equal to the price are enough. Price and refresh count are read from the player's
// record at the time of the tap, not from the label in the bar.
void ZMysteriousShop::refreshItemBtn(engine::Node* /*sender*/)
{
    const ZPlayer& player = *ZPlayerManager::instance()->player;
    if (player.diamonds >= player.mysteriousShopRefreshPrice) {
        ZPromptUI::openPromptUI(ZPromptUI::OkCancel, player.mysteriousShopRefreshPrice, player.mysteriousShopRefreshes,
                                {this, &ZMysteriousShop::refreshItemCallFunc}, {}, true);
        return;
    }
    ZPBPUpPrompt::showOnScene(ZPBPUpPrompt::DiamondsShort, kBackToMysterious);
}

// Runs when the prompt is confirmed. The price is read anew for the report to the SDK, which is
// made before the request goes out and does not wait for its result.
void ZMysteriousShop::refreshItemCallFunc(engine::Node* /*sender*/)
{
    const int32_t price = ZPlayerManager::instance()->player->mysteriousShopRefreshPrice;
    ZAnySdkManager::instance()->diamondSub("000006 ", 1, price, "no reason");
    ZWaitUI::openWait();
    net::send(kRefreshMsg);
}
