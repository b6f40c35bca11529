/*
 * Shows the sign-in popup, with one cell for each reward day and a claim button for the day whose
 * state is 1. The constructor lays out the cells from the player's data, and addCell remembers the
 * claimable day and its amount for the later request and reply. A tap sends that day to the
 * server; an accepted reply marks it as claimed, reports some reward kinds to the SDK, queues a
 * toast and removes the popup. Leaving after a claim resumes the guide on the main scene.
 */
#include "shop/signin/ZSignInReward.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZStateScreens.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/dialogs/ZDialogLook.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/toast/ZPromtInfo.h"
#include "ZUtility/ui/ZElementId.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZRewardIcons.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/ui/ZTouchPriority.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/numbers/ZNumberManager.h"
#include "engine/render/Sprite.h"
#include "login/sdk/ZAnySdkManager.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/task/ZEveryTaskUI.h"
#include "shop/ZShopLook.h"

#include <array>

namespace {

// The cell places in order, indexed by position. The first one also gives the size of cells in any
// state but 1.
constexpr std::array<ElementId, ZSignInReward::kCells> kCellIds{ElementId{153001}, ElementId{153002}, ElementId{153003},
                                                                ElementId{153004}, ElementId{153005}, ElementId{153006},
                                                                ElementId{153007}};
constexpr ElementId kScreen{102000};
constexpr ElementId kBg{153008};
constexpr ElementId kDayText{153009};
constexpr ElementId kReward{153010};
constexpr ElementId kAmount{153011};
constexpr ElementId kReceive{153012};
constexpr ElementId kTitle{153013};
constexpr ElementId kFrame{153014};
constexpr ElementId kTalk{153015};
constexpr ElementId kTodayCell{153017};
constexpr ElementId kTodayBg{153018};
constexpr ElementId kTodayDayText{153019};
constexpr ElementId kTodayReward{153020};
constexpr ElementId kTodayAmount{153021};
constexpr ElementId kHook{153022};

constexpr ZNetMsg kClaimMsg{8, 9};
constexpr ZNetMsg kClaimReply{8, 10};

constexpr std::array<const char*, ZSignInReward::kCells> kDayPictures{
    "ruOneText.png",  "ruTwoText.png", "ruThreeText.png", "ruFourText.png",
    "ruFiveText.png", "ruSixText.png", "ruSevenText.png"};

/// The reward's picture by its kind; none for an unknown kind or a missing item.
std::string rewardPicture(int kind, int32_t id)
{
    // Only kind 2 uses the id, to look up an item's icon. Kinds 8 to 11 have fixed pictures, so
    // kind 9 gives ii12002.png whatever the id is.
    switch (kind) {
    case 2: return ui::itemPictures(id).icon;
    case 4:
    case 5:
    case 6:
    case 7:
    case 12: return ui::currencyIcon(kind);
    case 8: return "pic/itemIcon.plist,ii12001.png";
    case 9: return "pic/itemIcon.plist,ii12002.png";
    case 10: return "pic/itemIcon.plist,ii12003.png";
    case 11: return "pic/itemIcon.plist,ii12004.png";
    default: return {};
    }
}

}

ZSignInReward* ZSignInReward::create()
{
    return engine::make<ZSignInReward>();
}

ZSignInReward::ZSignInReward()
{
    setName("signInPopup");
    registerTouch(ui::kScreenPriority, true);
    dialogs::addScreenCover(*this, 150, ui::point(kScreen));
    ui::addSprite(*this, kFrame, "pic/rewardUI.plist,ruReceiveBox.png", ui::Fit::Stretch);
    ui::addSprite(*this, kTitle, "pic/rewardUI.plist,ruQianDao.png", ui::Fit::Stretch, 1);
    ui::addSprite(*this, kTalk, "pic/rewardUI.plist,ruDuiHua.png", ui::Fit::Stretch, 1);
    const ZPlayer& player = *ZPlayerManager::instance()->player;
    const auto n = static_cast<int>(player.signInRewards.size());
    // Days 1 to N in order, each found one taking the next cell; past the seventh there is no cell.
    for (int day = 1; day <= n && shown_.size() < kCells; ++day) {
        // shown_.size() is the next free position because addCell appends to shown_ at its end.
        // With nine days stored, days 1 to 7 take positions 0 to 6 and the loop stops.
        if (const SPSignInReward* entry = player.signInRewards.find(day))
            addCell(*entry, shown_.size());
    }
}

// The position must be below kCells, as it indexes both the places and the day pictures; the
// constructor's loop sees to that. State 1 selects the larger set of elements and the button, and
// state 2 adds the hook over the ordinary look.
void ZSignInReward::addCell(const SPSignInReward& entry, size_t position)
{
    const bool today = entry.state == 1;
    auto* cell = engine::Node::create();
    cell->setName("signInDay" + std::to_string(entry.day));
    cell->setContentSize(ui::size(today ? kTodayCell : kCellIds[0]));
    ui::place(*cell, kCellIds[position]);
    addChild(cell, 2);
    const std::string reward = rewardPicture(entry.kind, entry.id);
    // Puts the amount on the cell at the given element, which differs between the two looks;
    // nothing is added if no number node is created.
    const auto number = [&](ElementId at) {
        if (auto* digits = ZNumberManager::createNumber(ZNMNumBase::ENMNBType::Amount, entry.amount, 28,
                                                        ZNMNumBase::ENMNBDirection::Centred)) {
            ui::place(*digits, at);
            cell->addChild(digits, 3);
        }
    };
    const std::string dayPicture = std::string("pic/rewardUI.plist,") + kDayPictures[position];
    if (today) {
        ui::addSprite(*cell, kTodayBg, "pic/rewardUI.plist,ruSignBg2.png", ui::Fit::Stretch);
        ui::addSprite(*cell, kTodayDayText, dayPicture, ui::Fit::Stretch, 1);
        ui::addSprite(*cell, kTodayReward, reward, ui::Fit::Stretch, 2);
        number(kTodayAmount);
        // Kept for the claim: day_ goes into the request and finds the entry again on reply, while
        // amount_ feeds the SDK report and the toast.
        day_ = entry.day;
        amount_ = entry.amount;
        auto* button = ZButton::create(ui::point(kReceive), ui::size(kReceive),
                                       shoplook::sprite("pic/pushButton.plist,pbButtonBg28.png"),
                                       shoplook::sprite("pic/pushButton.plist,pbButtonText45.png"),
                                       {this, &ZSignInReward::receiveSignInRewardBtn}, ui::kScreenPriority);
        button->setName("signInReceive");
        // The button is a child of the popup and not of the cell, on a layer above the cells. With
        // no day in state 1 there is no button, so no claim can be started from here.
        addChild(button, 4);
    } else {
        ui::addSprite(*cell, kBg, "pic/rewardUI.plist,ruSignBg1.png", ui::Fit::Stretch);
        ui::addSprite(*cell, kDayText, dayPicture, ui::Fit::Stretch, 1);
        ui::addSprite(*cell, kReward, reward, ui::Fit::Stretch, 2);
        number(kAmount);
    }
    if (entry.state == 2)
        ui::addSprite(*cell, kHook, "pic/rewardUI.plist,ruHook.png", ui::Fit::Stretch, 4);
    // Must come last, since the size of shown_ decides the position of the next cell.
    shown_.push_back(entry.day);
}

void ZSignInReward::onEnter()
{
    Node::onEnter();
    ZNetManager::instance()->addNetMsgFunc(kClaimReply.id(),
                                           {this, [this](ZByteBuffer* reply) { S_signInRewardMsgFunc(this, reply); }});
}

void ZSignInReward::onExit()
{
    // The receiver holds a plain pointer to this popup, so it has to go when the popup leaves; the
    // touch registration from the constructor is dropped too.
    ZNetManager::instance()->removeNetMsgFunc(kClaimReply.id());
    unregisterTouch();
    Node::onExit();
    // The guide goes on only after a claim: a popup that leaves with the main layer would build screens on a layer
    // that is going away.
    // With no step to resume, the task strip points at the task whose reward waits.
    auto* main = claimed_ ? ZMainScene::getMainScene() : nullptr;
    // continueGuide is tried first, and the strip is refreshed only when it returns false. Without
    // a claim main is null and neither happens.
    if (main && !main->continueGuide())
        if (auto* strip = dynamic_cast<ZEveryTaskUI*>(main->everyTaskUI()))
            strip->refreshTaskTip();
}

bool ZSignInReward::onTouchBegan(engine::Touch& /*touch*/)
{
    // Claims every touch without checking where it lands.
    return true;
}

void ZSignInReward::receiveSignInRewardBtn(engine::Node* /*sender*/)
{
    // The day must exist; its state changes only once the server agrees.
    if (waiting_ || !ZPlayerManager::instance()->player->signInRewards.find(day_))
        return;
    // Blocks further taps until the reply arrives, so one claim sends one request.
    waiting_ = true;
    net::send(kClaimMsg, static_cast<int16_t>(day_));
    ZWaitUI::openWait();
}

void ZSignInReward::signInRewardMsgFunc(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    // Cleared before the refusal check, so the player can try again after a refused claim.
    waiting_ = false;
    if (net::showRefusal<int16_t>(*reply))
        return;
    ZPlayer& player = *ZPlayerManager::instance()->player;
    const SPSignInReward* entry = player.signInRewards.find(day_);
    // The kind is copied out before the state is refreshed, and entry is not read after that. If
    // the day is no longer in the player's data, kind is 0: no state changes, nothing is reported,
    // and the toast shows the amount without a unit.
    const int kind = entry ? entry->kind : 0;
    if (entry) {
        // State 2 is the one addCell draws with a hook, so the day appears as claimed when the
        // popup is next built.
        player.refreshSignInReward(day_, 2);
        auto* sdk = ZAnySdkManager::instance();
        // Only kinds 4, 5 and 7 are reported. A reward of kind 5 with amount 20 goes to
        // freeGiftDiamond as 20, while an item of kind 2 is not reported.
        if (kind == 4)
            sdk->gameMoneyAdd(amount_, "签到奖励");
        else if (kind == 5)
            sdk->freeGiftDiamond(amount_, "签到奖励");
        else if (kind == 7)
            sdk->energyAdd(amount_, "签到奖励");
    }
    // Only diamonds are called diamonds.
    ui::queueToast(ZPromtInfo::create(ui::text("niyichengglingqu"), 0, ui::format("%d", amount_),
                                      kind == 5 ? ui::text("zuanshi") : std::string(), 0));
    zscreens::refreshMainHeroInfo();
    // Has to be set before the removal below, because onExit reads it to decide whether the guide
    // goes on.
    claimed_ = true;
    removeFromParent(true);
}

void ZSignInReward::S_signInRewardMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    // The reply is ignored when the target is null or not a sign-in popup.
    if (auto* self = dynamic_cast<ZSignInReward*>(target))
        self->signInRewardMsgFunc(reply);
}
