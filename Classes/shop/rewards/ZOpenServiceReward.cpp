/*
 * Lists the player's login rewards by day and claims them from the server one at a time. A row's
 * button calls the popup's receive with the row's id; the popup remembers that id in pending_, and
 * a granted reply marks the matching entry in the player's loginRewards and rebuilds the list from
 * it. Rows keep an id and a weak link to the popup, not a pointer to the entry, so the rewards can
 * be changed or cleared while rows exist. Closing the popup empties loginRewards.
 */
#include "shop/rewards/ZOpenServiceReward.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/rows/ZHeroRows.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"
#include "ZData/state/ZStateScreens.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/dialogs/ZDialogLook.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/lists/ZScrollPage.h"
#include "ZUtility/ui/ZElementId.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZRewardIcons.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/ui/ZTouchPriority.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "mainscene/ZMainScene.h"
#include "shop/ZShopLook.h"

#include <algorithm>
#include <array>

namespace {

constexpr ElementId kPanel{156001};
constexpr ElementId kClose{156002};
constexpr ElementId kView{156003};
constexpr ElementId kRow{156004};
constexpr ElementId kRowBg{156011};
constexpr ElementId kDayText{156005};
constexpr std::array<ElementId, 3> kSlots{ElementId{156006}, ElementId{156007}, ElementId{156008}};
constexpr ElementId kReceive{156010};

constexpr ZNetMsg kReceiveMsg{8, 6};
constexpr ZNetMsg kReceiveReply{8, 7};

/// The picture of a login reward; empty for kinds shown without one.
std::string rewardPicture(const SPItemInf& reward)
{
    switch (reward.kind) {
    case 2: return ui::itemPictures(reward.id).icon;
    case 3: {
        // A hero reward needs both its table row and at least one head icon; otherwise the picture
        // is empty and the row skips the reward.
        const auto* hero = zstate::findRow<ZHeroTable>(static_cast<unsigned>(reward.id));
        return hero && !hero->headIcons.empty() ? hero->headIcons.front() : std::string();
    }
    case 4:
    case 5:
    case 6:
    case 7: return ui::currencyIcon(reward.kind);
    default: return {};
    }
}

}

// --- A day.

ZOSRewardItem* ZOSRewardItem::create(const SPRewardInfo& entry, ZOpenServiceReward& popup)
{
    return engine::make<ZOSRewardItem>(entry, popup);
}

// Builds the day's row from the entry as it is now. Later changes of state do not reach it, which
// is why the popup creates new rows after a claim.
ZOSRewardItem::ZOSRewardItem(const SPRewardInfo& entry, ZOpenServiceReward& popup) : id_(entry.id), popup_(&popup)
{
    setName("loginDay" + std::to_string(entry.id));
    // The same size that buildList gives the scroll page for its cells; the two must agree.
    setContentSize(ui::size(kRow));
    ui::addSprite(*this, kRowBg, "pic/rewardUI.plist,piYellowBg.png", ui::Fit::Stretch);
    ui::addSprite(*this, kDayText, ui::format("pic/rewardUI.plist,ruOSRText%d.png", entry.id), ui::Fit::Natural, 1);
    // Three slots; further rewards of a day are not shown.
    size_t slot = 0;
    for (const SPItemInf& reward : entry.rewards) {
        if (slot >= kSlots.size())
            break;
        const std::string picture = rewardPicture(reward);
        // Skipped before a slot is taken, so the pictures shown stay side by side: of three
        // rewards whose first has no picture, the second and third land in slots 0 and 1.
        if (picture.empty())
            continue;
        const ElementId at = kSlots[slot++];
        ui::addSprite(*this, at, "pic/publicBox.plist,pbOrangeBg.png", ui::Fit::Stretch, 1);
        ui::addSprite(*this, at, picture, ui::Fit::Stretch, 2);
        auto* amount = ui::addLabel(*this, at, ui::format("x%d", reward.amount), {.size = 20, .anchor = {0, 0.5f}}, 3);
        // Starts the amount 4 units right of the slot's edge: a slot at x 100 with width 60 puts
        // it at 134.
        amount->setPositionX(ui::point(at).x + ui::size(at).width / 2 + 4);
    }
    const bool received = entry.state == SPRewardInfo::kReceived;
    auto* text = shoplook::sprite(received ? "pic/pushButton.plist,pbButtonText102.png"
                                           : "pic/pushButton.plist,pbButtonText101.png");
    button_ = ZButton::create(ui::point(kReceive), ui::size(kReceive),
                              shoplook::sprite("pic/pushButton.plist,pbButtonBg45.png"), text,
                              {this, &ZOSRewardItem::receiveBtn}, ui::kDialogPriority);
    button_->setName("loginReceive" + std::to_string(entry.id));
    // A received day keeps its button, with the other text picture, but it can't be pressed.
    button_->setIsCanClick(!received);
    addChild(button_, 4);
}

// The row's own click state is tested besides the button's. If the popup is already gone the weak
// link gives null and the press does nothing.
void ZOSRewardItem::receiveBtn(engine::Node* /*sender*/)
{
    if (!isCanClick())
        return;
    if (auto* popup = popup_.get())
        popup->receive(id_);
}

// --- The popup.

ZOpenServiceReward* ZOpenServiceReward::create(ZSenderCallback closed)
{
    return engine::make<ZOpenServiceReward>(std::move(closed));
}

// Builds the cover, panel, close button and list; the reply handler is added later, in onEnter.
ZOpenServiceReward::ZOpenServiceReward(ZSenderCallback closed) : closed_(std::move(closed))
{
    setName("openServiceReward");
    registerTouch(ui::kScreenPriority, true);
    dialogs::addScreenCover(*this, 200);
    ui::addSprite(*this, kPanel, "pic/rewardUI.plist,ruOSRBg.png", ui::Fit::Stretch);
    if (auto* close = ui::addButton(*this, kClose, ButtonType::ClosePopup, {this, &ZOpenServiceReward::closeBtn},
                                    ui::kScreenPriority, 3))
        close->setName("loginRewardClose");
    // Opens with the unreceived days alone. After a claim the list is rebuilt with all days: if
    // days 1 and 2 of 7 were received, it opens with five rows and shows seven once day 3 is
    // granted.
    buildList(false);
}

// Replaces the page and rows_ together, so rows() always matches the list on screen. Both hold
// references, so the old page and rows have to be dropped here explicitly.
void ZOpenServiceReward::buildList(bool all)
{
    if (page_)
        page_->removeFromParent(true);
    rows_.clear();
    // These pointers lead into the player's own entries and are used only within this method,
    // where loginRewards does not change.
    std::vector<const SPRewardInfo*> entries;
    for (const auto& [key, entry] : ZPlayerManager::instance()->player->loginRewards)
        if (all || entry.state != SPRewardInfo::kReceived)
            entries.push_back(&entry);
    // Orders the rows by day id, whatever the order of the container's keys.
    std::ranges::stable_sort(entries, {}, &SPRewardInfo::id);
    std::vector<ZScrollItem*> items;
    for (const SPRewardInfo* entry : entries) {
        auto* row = ZOSRewardItem::create(*entry, *this);
        rows_.emplace_back(row);
        items.push_back(row);
    }
    page_ = ZScrollPage::create(ZScrollPage::Vertical, ui::size(kView), ui::size(kRow));
    ui::place(*page_, kView);
    page_->setName("loginRewardList");
    addChild(page_, 2);
    page_->addItemList(items);
}

// The handler captures a bare `this`; onExit must remove it before the popup can be destroyed.
void ZOpenServiceReward::onEnter()
{
    Node::onEnter();
    ZNetManager::instance()->addNetMsgFunc(kReceiveReply.id(),
                                           {this, [this](ZByteBuffer* reply) { S_receiveRewardMsgFunc(this, reply); }});
}

void ZOpenServiceReward::onExit()
{
    ZNetManager::instance()->removeNetMsgFunc(kReceiveReply.id());
    unregisterTouch();
    Node::onExit();
}

bool ZOpenServiceReward::onTouchBegan(engine::Touch& /*touch*/)
{
    return true;
}

// One claim at a time: pending_ has room for a single id, so a second press before the reply is
// ignored, whichever day it comes from.
void ZOpenServiceReward::receive(int16_t entryId)
{
    if (waiting_)
        return;
    waiting_ = true;
    pending_ = entryId;
    ZWaitUI::openWait();
    net::send(kReceiveMsg, entryId);
}

// Takes the claimed day from pending_, not from the reply. After a refusal the entries and the
// list stay as they are, and waiting_ is already false, so the day can be claimed again.
void ZOpenServiceReward::receiveRewardMsgFunc(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    waiting_ = false;
    if (net::showRefusal<int16_t>(*reply, net::Refusal::RedToast))
        return;
    // The day counts as received only once the server has granted it.
    for (auto& [key, entry] : ZPlayerManager::instance()->player->loginRewards)
        if (entry.id == pending_)
            entry.state = SPRewardInfo::kReceived;
    zscreens::refreshMainHeroInfo();
    buildList(true);
    // buildList has just made a new page, so the scroll position is set again, from the percent
    // kept in the main scene.
    if (auto* main = ZMainScene::getMainScene())
        page_->setPosPercent(main->scrollPosPercent);
}

// The rewards are cleared first, so the callback already finds loginRewards empty. It gets the
// popup as sender while that is still in the scene; removal comes last.
void ZOpenServiceReward::closeBtn(engine::Node* /*sender*/)
{
    // Keeps the popup alive through the callback and its own removal, either of which may drop the
    // last other reference.
    const engine::Ref<ZOpenServiceReward> self = this;
    // The popup was the login rewards' only reader: they go with it.
    ZPlayerManager::instance()->player->loginRewards.clear();
    closed_(this);
    removeFromParent(true);
}

// A null target or a node of another type makes the cast fail, and the reply is ignored.
void ZOpenServiceReward::S_receiveRewardMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* self = dynamic_cast<ZOpenServiceReward*>(target))
        self->receiveRewardMsgFunc(reply);
}
