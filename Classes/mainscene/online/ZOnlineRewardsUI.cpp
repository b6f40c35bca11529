/*
 * Shows the current online reward in up to three slots, with either a running countdown or a
 * receive button below them. initViewUI() builds everything that depends on the player's state
 * inside one panel, and update() calls it again when the time runs out, which swaps the countdown
 * for the button. Receiving sends the reward's id and opens the wait overlay; the reply closes the
 * overlay and then either shows the refusal or reports success and removes the popup. The reply
 * handler is registered only while the popup is on stage.
 */
#include "mainscene/online/ZOnlineRewardsUI.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/ZDialogLook.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/toast/ZPromtInfo.h"
#include "ZUtility/ui/ZCountdown.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/hubui/ZRewardSlot.h"
#include "mainscene/online/ZOnlineRewardsNode.h"

namespace {

constexpr ElementId kCover{127000};
constexpr ElementId kPanel{127001};
constexpr ElementId kClose{127002};
constexpr ElementId kSlots[] = {ElementId{127003}, ElementId{127007}, ElementId{127008}};
constexpr ElementId kSlotBg{127004};
constexpr ElementId kSlotIcon{127005};
constexpr ElementId kSlotAmount{127006};
constexpr ElementId kCountdown{127009};
constexpr ElementId kTitle{127012};
constexpr ZNetMsg kCollectMsg{8, 48};
constexpr ZNetMsg kCollectReplyMsg{8, 49};

}

ZOnlineRewardsUI* ZOnlineRewardsUI::create(engine::Node* target, ZSenderCallback collected)
{
    return engine::make<ZOnlineRewardsUI>(target, std::move(collected));
}

ZOnlineRewardsUI::ZOnlineRewardsUI(engine::Node* target, ZSenderCallback collected)
    : target_(target), collected_(std::move(collected))
{
    setName("onlinePopup");
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/emailView.plist", false);
    sprites->addPlistFile("pic/main.plist", false);
    registerTouch(ui::kScreenPriority, true);
    dialogs::addScreenCover(*this, 200, ui::point(kCover));
    ui::addSprite(*this, kPanel, "mOnlineBg.png", ui::Fit::Stretch);
    ui::addSprite(*this, kTitle, "mOnlineText1.png", ui::Fit::Stretch, 1);
    initViewUI();
}

// Can be called repeatedly. The cover, background and title belong to the constructor and stay;
// only the panel in content_ is replaced.
void ZOnlineRewardsUI::initViewUI()
{
    // Takes the old slots, buttons and countdown away together, so that a rebuild doesn't stack a
    // second set on the first.
    if (content_)
        content_->removeFromParent(true);
    content_ = ui::addPanel(*this, kPanel, {}, 2);
    const auto& player = *ZPlayerManager::instance()->player;
    // Kept for receiveBtn(), so the id that is sent is that of the reward on show, even if the
    // player's step has moved on since.
    rewardId_ = player.onlineStep;
    if (const auto* rewards = player.onlineRewards.find(rewardId_)) {
        // Rewards beyond the three slots aren't shown: five rewards give n = 3, two give n = 2.
        const size_t n = std::min(rewards->rewards.size(), std::size(kSlots));
        for (size_t k = 0; k < n; ++k) {
            const auto& r = rewards->rewards[k];
            // An empty entry leaves its slot blank and the later ones keep their places: kinds 1,
            // 0, 2 fill the first and third slots.
            if (r.kind == 0)
                continue;
            auto* slot = ui::addPanel(*content_, kSlots[k]);
            slot->setName("onlineSlot");
            hubui::addRewardPictures(*slot, hubui::RewardLook::Online, r.kind, r.id, kSlotBg, kSlotIcon);
            ui::addSprite(*slot, kSlotAmount, "evNumberBg.png", ui::Fit::Stretch);
            ui::addLabel(*slot, kSlotAmount, hubui::amountText(r.amount), {.size = 22});
        }
    }
    auto* close = ZButton::create(ui::point(kClose), ui::size(kClose), nullptr,
                                  ZSpriteManager::instance()->spriteFromPlistFile("piCloseBtn.png"),
                                  {this, &ZOnlineRewardsUI::closeBtn}, ui::kScreenPriority);
    close->setName("onlineClose");
    content_->addChild(close, 2);
    // The reference would otherwise keep the label of the removed panel, and update() takes a
    // non-null countdown_ as the sign that it still has to count.
    countdown_ = nullptr;
    if (!online::due(player.onlineTimeLeft)) {
        countdown_ = ui::addLabel(*content_, kCountdown, "", {.size = 22, .color = {255, 255, 0}});
        // Writes the text at once instead of leaving the label blank until the next frame. The due
        // test above has just found time left, so this call doesn't rebuild the panel.
        update(0);
        scheduleUpdate();
    } else {
        // Needed when the rebuild comes from update() itself, where updating is still scheduled.
        unscheduleUpdate();
        auto* receive =
            ui::addButton(*content_, kCountdown, ButtonType::ClaimReward, {this, &ZOnlineRewardsUI::receiveBtn});
        receive->setName("onlineReceive");
    }
}

void ZOnlineRewardsUI::update(float /*dt*/)
{
    if (!countdown_)
        return;
    const ui::Countdown c = ui::countdownOf(ZPlayerManager::instance()->player->onlineTimeLeft);
    if (c.isOver()) {
        // Replaces the panel that holds the label, so update() must return without writing to it.
        initViewUI();
        return;
    }
    countdown_->setString(ui::textf("lingqudaojishi", c.hours, c.minutes, c.seconds));
}

void ZOnlineRewardsUI::receiveBtn(engine::Node* /*sender*/)
{
    // Stays up until receiveMsgFunc() closes it, whatever the status in the reply.
    ZWaitUI::openWait();
    net::send(kCollectMsg, int32_t{rewardId_});
}

void ZOnlineRewardsUI::closeBtn(engine::Node* /*sender*/)
{
    removeFromParent(true);
}

// Targets of another type, and null, are ignored.
void ZOnlineRewardsUI::S_receiveMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* popup = dynamic_cast<ZOnlineRewardsUI*>(target))
        popup->receiveMsgFunc(reply);
}

// Only the low 16 bits of the status count.
void ZOnlineRewardsUI::receiveMsgFunc(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    // A status of 0x00010000 therefore counts as success. The refusal text follows the status in
    // the buffer, so the status has to be read first.
    if (static_cast<int16_t>(reply->readInt() & 0xFFFF) != 0) {
        // The popup stays open after a refusal, with its receive button, so the player can try
        // again.
        net::showRefusalText(ZUtility::GBKToUTF8(reply->readStringFromServer()), net::Refusal::RedToast);
        return;
    }
    // Holds the popup until the function ends: the calls below reach into the main scene and the
    // icon, and collected_ and removeFromParent() still need a live object after them.
    const engine::Ref<ZOnlineRewardsUI> self = this;
    if (auto* main = ZMainScene::getMainScene())
        main->refreshMainHeroInfo();
    ui::queueToast(ZPromtInfo::create(ui::text("huoquchenggong"), 0, "", "", 0));
    if (collected_)
        collected_(this);
    removeFromParent(true);
}

bool ZOnlineRewardsUI::onTouchBegan(engine::Touch& /*touch*/)
{
    // Claims each touch wherever it lands, not just those on the panel.
    return true;
}

void ZOnlineRewardsUI::onEnter()
{
    engine::Node::onEnter();
    // The lambda captures this, so the handler must not outlive the popup's time on stage;
    // onExit() removes it under the same message id.
    ZNetManager::instance()->addNetMsgFunc(kCollectReplyMsg.id(),
                                           {this, [this](ZByteBuffer* reply) { S_receiveMsgFunc(this, reply); }});
}

void ZOnlineRewardsUI::onExit()
{
    // existing() can give null, and then there is no handler left to remove.
    if (auto* net = ZNetManager::existing())
        net->removeNetMsgFunc(kCollectReplyMsg.id());
    unregisterTouch();
    engine::Node::onExit();
}
