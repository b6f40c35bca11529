/*
 * Shows one good with its price, checks the player's balance when buy is pressed, and sends the
 * request of the good's currency. One table row per currency drives the caption, the message ids
 * and what happens when the player is short. Pressing buy leads through buyBtnCallFunc to
 * buyItemCallFunc, which sets waiting_ and sends; the reply comes back through a static receiver
 * and its member into receiveServerInfo, which clears waiting_. The reply handlers live from
 * onEnter to onExit, so a request is answered only while the dialog is in the scene.
 */
#include "shop/mysterious/ZShopPrompt.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/rows/ZItemRows.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/dialogs/ZDialogLook.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/quickbuy/ZPBPUpPrompt.h"
#include "ZUtility/dialogs/quickbuy/ZPublicBuyPrompt.h"
#include "ZUtility/ui/ZElementId.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/ui/ZTouchPriority.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "ZUtility/widgets/text/ZRichText.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/menu/ZMenuBtn.h"
#include "shop/ZShopLook.h"

#include <array>

namespace {

constexpr ElementId kPanel{193001};
constexpr ElementId kFrame{193002};
constexpr ElementId kIcon{193003};
constexpr ElementId kName{193004};
constexpr ElementId kOwned{193005};
constexpr ElementId kDescription{193007};
constexpr ElementId kCount{193008};
constexpr ElementId kCaption{193009};
constexpr ElementId kCurrencyPicture{193010};
constexpr ElementId kPrice{193011};
constexpr ElementId kBuy{193012};
constexpr ElementId kClose{193013};

// Set as backType on both shortage dialogs, diamonds and gold, before this prompt goes away.
constexpr int kBackToMysterious = 24;

struct CurrencyRule {
    ZNetMsg request;
    ZNetMsg reply;
    const char* caption; ///< a picture, or empty for the "xiaohao" label with `picture`
    const char* picture;
    const char* shortText; ///< the toast when short; empty for the dialogs of diamonds and gold
};

// Indexed by currency minus one, so the order must follow ZShopPrompt::Currency. Diamonds and gold
// share one request and one reply id, which is why onEnter and onExit skip index 1.
constexpr std::array<CurrencyRule, 5> kRules{{
    {{11, 15}, {11, 16}, "", "pic/publicImage.plist,piDiamond.png", ""},
    {{11, 15}, {11, 16}, "", "pic/publicImage.plist,piMoney.png", ""},
    {{11, 25}, {11, 26}, "pic/mysteriousShop.plist,msHonorText.png", "", "rongyubuzu"},
    {{11, 32}, {11, 33}, "pic/exploreUI.plist,expXLBadgeText.png", "", "huizhangbuzu"},
    {{11, 42}, {11, 43}, "pic/mysteriousShop.plist,msSoulText.png", "", "hunshibuzu"},
}};

// Maps the 1-based currency to its row: 3 gives kRules[2], the arena honour rule, while 0 or 6
// gives null. Callers must handle null, since the currency comes from the good's data.
const CurrencyRule* ruleOf(int32_t currency)
{
    return currency >= 1 && currency <= 5 ? &kRules[static_cast<size_t>(currency - 1)] : nullptr;
}

// Returned as 64 bits so that no balance is narrowed before it is compared with the price.
int64_t balanceOf(const ZPlayer& player, int32_t currency)
{
    switch (currency) {
    case ZShopPrompt::Diamonds: return player.diamonds;
    case ZShopPrompt::Gold: return player.gold;
    case ZShopPrompt::ArenaHonour: return player.arenaHonour;
    // A player without exploration data has no badges to spend, so the missing record counts as 0.
    case ZShopPrompt::Badges: return player.explore ? player.explore->badges : 0;
    case ZShopPrompt::SoulStones: return player.soulStones;
    default: return 0;
    }
}

}

ZShopPrompt* ZShopPrompt::create(const SPMysteroiusShop& good, ZSenderCallback bought)
{
    return engine::make<ZShopPrompt>(good, std::move(bought));
}

// Builds the whole dialog at once from the copied good and the player's state at that moment; the
// labels are not updated later, so the owned count is the one at opening.
ZShopPrompt::ZShopPrompt(const SPMysteroiusShop& good, ZSenderCallback bought)
    : good_(good), currency_(good.currencyType), price_(good.price), bought_(std::move(bought))
{
    setName("shopPrompt");
    // Paired with unregisterTouch in onExit; onTouchBegan then claims each touch it is given.
    registerTouch(ui::kScreenPriority, true);
    dialogs::addScreenCover(*this, 200);
    auto* panel = ui::addPanel(*this, kPanel, "pic/mysteriousShop.plist,msPopBox.png");
    const ZPlayer& player = *ZPlayerManager::instance()->player;
    // Without an item row the frame, icon, name and description are left out, but the owned count,
    // the price and both buttons are still built.
    if (const auto* item = zstate::findRow<ZItemTable>(static_cast<unsigned>(good_.itemCode))) {
        name_ = item->name;
        if (auto* frame = ZUtility::getItemBox(item->quality)) {
            ui::place(*frame, kFrame);
            shoplook::fitTo(*frame, ui::size(kFrame));
            panel->addChild(frame);
        }
        ui::addSprite(*panel, kIcon, item->icon, ui::Fit::Stretch, 1);
        ui::addLabel(*panel, kName, item->name,
                     {.size = 24, .color = ZUtility::getColorValue(item->quality), .anchor = {0, 0.5f}});
        auto* text = ZRichText::create(24, ui::size(kDescription), false, engine::kWhite);
        text->addStringWithColor(item->description);
        const engine::Size box = ui::size(kDescription);
        // Shifts the text from the element's point by half its box: a 200 by 80 box at (300, 200)
        // puts it at (200, 240).
        text->setPosition(ui::point(kDescription) + engine::Point(-box.width / 2, box.height / 2));
        panel->addChild(text);
    }
    auto* owned = dialogs::addLabel(*panel, kOwned, ui::text("yongyoushuliang"), 24, engine::kWhite);
    owned->setAnchorPoint({0, 0.5f});
    owned->setPosition(ui::point(kOwned));
    // Placed after the caption label, so the number follows the caption whatever its width in the
    // current language.
    dialogs::addLabelAfter(*panel, *owned, ui::format(":%d", player.getItemNum(good_.itemCode)), 24, engine::kWhite);
    // Arena honour and badges take the exchange wording; the other currencies, soul stones
    // included, take the buying one.
    const bool exchange = currency_ == ArenaHonour || currency_ == Badges;
    ui::addLabel(*panel, kCount, ui::textf(exchange ? "duihuanjianshu" : "goumaijianshu", good_.count),
                 {.size = 24, .anchor = {0, 0.5f}});
    // A currency outside the table gets no caption, and buyItemCallFunc sends nothing for it.
    if (const CurrencyRule* rule = ruleOf(currency_)) {
        if (*rule->caption) {
            ui::addSprite(*panel, kCaption, rule->caption);
        } else {
            ui::addLabel(*panel, kCaption, ui::text("xiaohao"), {.size = 24});
            ui::addSprite(*panel, kCurrencyPicture, rule->picture, ui::Fit::Stretch);
        }
    }
    ui::addLabel(*panel, kPrice, ui::priceText(price_), {.size = 24, .anchor = {0, 0.5f}});
    if (auto* buy = ui::addButton(*panel, kBuy, ButtonType::BuyOffer, {this, &ZShopPrompt::buyBtnCallFunc}))
        buy->setName("shopPromptBuy");
    if (auto* close = ui::addButton(*panel, kClose, ButtonType::ClosePopup, {this, &ZShopPrompt::closeBtnCallFunc}))
        close->setName("shopPromptClose");
}

// The handlers capture a bare `this`, so they must not outlive the dialog: onExit removes the same
// four ids. An id added here needs its removal there.
void ZShopPrompt::onEnter()
{
    Node::onEnter();
    auto* net = ZNetManager::instance();
    net->addNetMsgFunc(kRules[0].reply.id(), {this, [this](ZByteBuffer* reply) { S_buyMsgFunc(this, reply); }});
    net->addNetMsgFunc(kRules[2].reply.id(),
                       {this, [this](ZByteBuffer* reply) { S_arenaExchangeMsgFunc(this, reply); }});
    net->addNetMsgFunc(kRules[3].reply.id(),
                       {this, [this](ZByteBuffer* reply) { S_exploreExchangeMsgFunc(this, reply); }});
    net->addNetMsgFunc(kRules[4].reply.id(),
                       {this, [this](ZByteBuffer* reply) { S_soulStoneExchangeMsgFunc(this, reply); }});
}

void ZShopPrompt::onExit()
{
    auto* net = ZNetManager::instance();
    for (const size_t k : {0u, 2u, 3u, 4u})
        net->removeNetMsgFunc(kRules[k].reply.id());
    unregisterTouch();
    Node::onExit();
}

bool ZShopPrompt::onTouchBegan(engine::Touch& /*touch*/)
{
    return true;
}

// Must run before removeFromParent, because it reads this dialog's parent, position and z order.
// With a z order of 5 the new dialog gets 7 and lies above this one. Without a parent the dialog
// is not added.
void ZShopPrompt::handOver(engine::Node* dialog)
{
    // The dialog goes where this one stands, on the window's centre, not at the scene's corner.
    dialog->setPosition(position());
    if (auto* at = parent())
        at->addChild(dialog, zOrder() + 2);
}

// Sends the request if the balance covers the price, otherwise picks the answer to the shortage.
// With 500 gold and a price of 300 the request {11, 15} goes out; with 40 badges and a price of 50
// the "huizhangbuzu" toast appears and the dialog stays open.
void ZShopPrompt::buyBtnCallFunc(engine::Node* /*sender*/)
{
    if (waiting_)
        return;
    const int64_t balance = balanceOf(*ZPlayerManager::instance()->player, currency_);
    const CurrencyRule* rule = ruleOf(currency_);
    // An unknown currency also goes this way and ends in buyItemCallFunc, so `rule` is known to be
    // set in the toast branch below.
    if (!rule || balance >= price_) {
        buyItemCallFunc();
        return;
    }
    if (currency_ == Diamonds) {
        auto* prompt = ZPBPUpPrompt::create(ZPBPUpPrompt::DiamondsShort, {});
        prompt->backType = kBackToMysterious;
        handOver(prompt);
        removeFromParent(true);
    } else if (currency_ == Gold) {
        // show may give no dialog, so backType is set only on one that exists; this prompt leaves
        // in either case.
        if (auto* prompt = ZPublicBuyPrompt::show(ZPublicBuyPrompt::Gold, {}))
            prompt->backType = kBackToMysterious;
        removeFromParent(true);
    } else {
        shoplook::toast(ui::text(rule->shortText), 1);
    }
}

void ZShopPrompt::closeBtnCallFunc(engine::Node* /*sender*/)
{
    removeFromParent(true);
}

// Also public, so it repeats the checks for a rule and a pending request instead of relying on
// buyBtnCallFunc. The balance is not checked here.
void ZShopPrompt::buyItemCallFunc()
{
    const CurrencyRule* rule = ruleOf(currency_);
    if (!rule || waiting_)
        return;
    // Set before sending and cleared in receiveServerInfo; until then further presses return
    // early.
    waiting_ = true;
    ZWaitUI::openWait();
    // The request carries just the shop entry's id, not the item code, count or price.
    net::send(rule->request, good_.goodsId);
}

void ZShopPrompt::buyMsgFunc(ZByteBuffer* reply)
{
    receiveServerInfo(reply);
}

void ZShopPrompt::arenaExchangeMsgFunc(ZByteBuffer* reply)
{
    receiveServerInfo(reply);
}

void ZShopPrompt::exploreExchangeMsgFunc(ZByteBuffer* reply)
{
    receiveServerInfo(reply);
}

void ZShopPrompt::soulStoneExchangeMsgFunc(ZByteBuffer* reply)
{
    receiveServerInfo(reply);
}

// Common end of the four reply paths. The wait overlay and waiting_ are released before the result
// is read, so after a refusal the player can press buy again.
void ZShopPrompt::receiveServerInfo(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    waiting_ = false;
    // Holds the dialog alive to the end of this method: bought_ may rebuild the page around it,
    // and removeFromParent may drop the last other reference.
    const engine::Ref<ZShopPrompt> self = this;
    const bool refused = net::showRefusal<int16_t>(*reply, net::Refusal::RedPrompt);
    if (!refused) {
        shoplook::toast(ui::text("gxngmcg"), 0);
        // Called while the dialog is still in place, because the callback receives it as the
        // sender; removal comes after.
        bought_(this);
        removeFromParent(true);
    }
    // Runs after a refusal as well as a purchase. The main scene or its menu may be absent, hence
    // both tests.
    if (auto* main = ZMainScene::getMainScene(); main && main->menuBtn()) {
        main->menuBtn()->refreshHeroRedInfo();
        main->menuBtn()->refreshRedInfo();
    }
}

// The cast gives null for a null target or another type of node, and the reply is then ignored.
// The three receivers below work the same way.
void ZShopPrompt::S_buyMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* self = dynamic_cast<ZShopPrompt*>(target))
        self->buyMsgFunc(reply);
}

void ZShopPrompt::S_arenaExchangeMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* self = dynamic_cast<ZShopPrompt*>(target))
        self->arenaExchangeMsgFunc(reply);
}

void ZShopPrompt::S_exploreExchangeMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* self = dynamic_cast<ZShopPrompt*>(target))
        self->exploreExchangeMsgFunc(reply);
}

void ZShopPrompt::S_soulStoneExchangeMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* self = dynamic_cast<ZShopPrompt*>(target))
        self->soulStoneExchangeMsgFunc(reply);
}
