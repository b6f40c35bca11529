/*
 * Works out what the next purchase of a kind costs and brings, and builds the quick-buy dialog
 * around it. The constructor computes the offer once, before the contents, and the labels and the
 * OK handler read that same copy, so the price shown is the price that OK checks. While the dialog
 * is on a scene it is also the receiver of the purchase reply: `onEnter` registers the handler and
 * `onExit` removes it.
 */
#include "ZUtility/dialogs/quickbuy/ZPublicBuyPrompt.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/dialogs/ZDialogLook.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/ui/ZTouchPriority.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <array>

namespace {

constexpr ElementId kTitle{131010};
constexpr ElementId kStaminaQuestion{131011};
constexpr ElementId kLeftToday{131012};
constexpr ElementId kDiamondPicture{131013};
constexpr ElementId kPrice{131014};
constexpr ElementId kArrowPicture{131015};
constexpr ElementId kGoodsPicture{131016};
constexpr ElementId kAmount{131017};

/// What differs between the three kinds.
struct Kind {
    int32_t row; ///< of the quick-buy table, also the key of today's count
    // The event asked about with `getActiveIsDouble`; while it runs, the limit doubles and the
    // price tiers last twice as long.
    int doubleEvent;
    // A pointer to the VIP table's column, so that `offerFor` reads the right limit without a case
    // for each kind.
    int32_t ZVipTable::*limit;
    const char* title;
    engine::Color titleColour;
    // Null for stamina, which makes `addContents` ask a question in words instead of showing
    // pictures.
    const char* goodsPicture;
};

// Indexed by `EZPBPType`, so the order must follow that enum; each `row` is its index plus one.
constexpr std::array<Kind, 3> kKinds{{
    {1, ZPlayer::StaminaPurchase, &ZVipTable::staminaBuys, "goumaitili", dialogs::kYellow, nullptr},
    {2, ZPlayer::GoldPurchase, &ZVipTable::goldBuys, "goumaijinbi", dialogs::kGold, "piMoney.png"},
    {3, ZPlayer::EnergyPurchase, &ZVipTable::energyBuys, "goumainengliang", dialogs::kGold, "piEnergy.png"},
}};

const Kind* kindOf(ZPublicBuyPrompt::EZPBPType kind)
{
    // A negative kind becomes a huge index here, so the one comparison rejects both ends.
    const auto index = static_cast<size_t>(kind);
    return index < kKinds.size() ? &kKinds[index] : nullptr;
}

}

ZPublicBuyPrompt::SOffer ZPublicBuyPrompt::offerFor(EZPBPType kind)
{
    SOffer offer;
    const Kind* k = kindOf(kind);
    // An unknown kind gets an offer of zeros.
    if (!k)
        return offer;
    const ZPlayer& player = *ZPlayerManager::instance()->player;
    offer.goodsId = k->row;
    // No entry means that nothing of this kind was bought today.
    const auto* count = player.purchaseCounts.find(k->row);
    offer.count = count ? *count : 0;
    // Without the VIP row or the goods' row nothing can be bought.
    const auto* vip = zstate::findRow<ZVipTable>(static_cast<unsigned>(player.vipLevel + 1));
    const auto* goods = zstate::findRow<ZShopTable>(static_cast<unsigned>(k->row));
    offer.limit = vip && goods ? vip->*(k->limit) : 0;
    int32_t tierCount = offer.count;
    // With the event on, a limit of 5 becomes 10, and two purchases count as one step through the
    // tiers: after 4 or 5 purchases `tierCount` is 2 either way, so both pay the price of the
    // third step. `offer.count` itself stays undivided, as it is compared with the doubled limit.
    if (player.getActiveIsDouble(k->doubleEvent)) {
        offer.limit *= 2;
        tierCount = offer.count / 2;
    }
    if (!goods)
        return offer;
    offer.goodsId = goods->id;
    // The last tier that holds the next purchase counts; lists of unequal length are read as far as the shortest.
    const size_t tiers =
        std::min({goods->countFrom.size(), goods->countTo.size(), goods->amounts.size(), goods->prices.size()});
    // Widened before adding, so that the largest 32-bit count cannot overflow.
    const int64_t next = int64_t{tierCount} + 1;
    for (size_t t = 0; t < tiers; ++t) {
        // Both ends belong to the tier. With tiers 1 to 2 and 3 to 5 and two bought, `next` is 3
        // and the second tier sets price and amount. There is no early exit, so where tiers
        // overlap the later one overwrites the earlier; with no match both stay 0.
        if (goods->countFrom[t] <= next && next <= goods->countTo[t]) {
            offer.price = goods->prices[t];
            offer.amount = goods->amounts[t];
        }
    }
    return offer;
}

ZPublicBuyPrompt* ZPublicBuyPrompt::show(EZPBPType kind, ZSenderCallback success)
{
    auto* dialog = engine::make<ZPublicBuyPrompt>(kind, std::move(success));
    auto& director = engine::Director::instance();
    dialog->setPosition(director.winSize().center());
    if (auto* scene = director.runningScene())
        scene->addChild(dialog, kSceneZ);
    return dialog;
}

ZPublicBuyPrompt::ZPublicBuyPrompt(EZPBPType kind, ZSenderCallback success)
    : kind_(kind), offer_(offerFor(kind)), success_(std::move(success))
{
    registerTouch(ui::kDialogPriority, true);
    dialogs::addDialogFrame(*this);
    addContents();
    dialogs::addOkCancelButtons(*this, {this, &ZPublicBuyPrompt::okCallback},
                                {this, &ZPublicBuyPrompt::cancelCallback});
}

void ZPublicBuyPrompt::addContents()
{
    const Kind* k = kindOf(kind_);
    // An unknown kind shows just the frame and the buttons, and `okCallback` ignores it too.
    if (!k)
        return;
    dialogs::addLabel(*this, kTitle, ui::text(k->title), 28, k->titleColour);
    if (!k->goodsPicture) {
        dialogs::addRichText(*this, kStaminaQuestion, ui::textf("shifouhuafeizuanshihuifutili", offer_.price), 24);
    } else {
        ui::addSprite(*this, kDiamondPicture, "piDiamond.png", ui::Fit::Stretch);
        ui::addSprite(*this, kArrowPicture, "piArrow.png", ui::Fit::Stretch);
        ui::addSprite(*this, kGoodsPicture, k->goodsPicture, ui::Fit::Stretch);
        dialogs::addLabel(*this, kPrice, ui::format("%d", offer_.price), 24, dialogs::kGold);
        dialogs::addLabel(*this, kAmount, ui::format("%d", offer_.amount), 24, dialogs::kGold);
    }
    // Exactly the two numbers that the text shows: purchases left today, of how many.
    dialogs::addRichText(*this, kLeftToday, ui::textf("jrygmcs", offer_.limit - offer_.count, offer_.limit), 22);
}

bool ZPublicBuyPrompt::onTouchBegan(engine::Touch& /*touch*/)
{
    return true;
}

void ZPublicBuyPrompt::onEnter()
{
    Node::onEnter();
    // The handler captures a bare `this`, so it must not outlive the dialog; `onExit` removes it
    // under the same message id.
    ZNetManager::instance()->addNetMsgFunc(kBuyReplyMsg.id(),
                                           {this, [this](ZByteBuffer* reply) { S_buyTliMsgFunc(this, reply); }});
}

void ZPublicBuyPrompt::onExit()
{
    // A reply that comes after the dialog has gone finds no handler.
    if (auto* net = ZNetManager::existing())
        net->removeNetMsgFunc(kBuyReplyMsg.id());
    unregisterTouch();
    Node::onExit();
}
