/*
 * Shows one mail of the player's list and lets the player dismiss it or claim its attachments. The
 * constructor looks the mail up and builds the view at once; while the popup is in the scene it
 * also listens for the claim reply. A granted claim, or closing an unread mail, marks it read,
 * calls changed_ and removes the popup. waiting_ ties an outstanding claim to the wait overlay.
 */
#include "mainscene/mail/ZEmailPrompt.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/ZDialogLook.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/toast/ZPromtInfo.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "ZUtility/widgets/text/ZRichText.h"
#include "engine/render/Sprite.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/hubui/ZRewardSlot.h"
#include "mainscene/mail/ZMailIds.h"

using namespace mailui;

namespace {

constexpr engine::Color kYellow{255, 255, 0};

}

ZEmailPrompt* ZEmailPrompt::create(int64_t mailId, engine::Node* target, ZSenderCallback changed)
{
    return engine::make<ZEmailPrompt>(mailId, target, std::move(changed));
}

ZEmailPrompt::ZEmailPrompt(int64_t mailId, engine::Node* target, ZSenderCallback changed)
    : target_(target), changed_(std::move(changed))
{
    setName("mailPopup");
    const auto& mails = ZPlayerManager::instance()->player->mails;
    // With an unknown id or a null entry mail_ stays unset, and build() stops after the frame and
    // close button.
    if (const auto* found = mails.find(mailId); found && *found)
        mail_ = **found;
    registerTouch(ui::kScreenPriority, true);
    build();
}

void ZEmailPrompt::build()
{
    ZSpriteManager::instance()->addPlistFile("pic/emailView.plist", false);
    dialogs::addScreenCover(*this, 200, ui::point(kPopupCover));
    ui::addPanel(*this, kPopupContent, "evPromptBg.png");
    auto* close = ZButton::create(ui::point(kPopupClose), ui::size(kPopupClose), nullptr,
                                  ZSpriteManager::instance()->spriteFromPlistFile("piCloseBtn.png"),
                                  {this, &ZEmailPrompt::closeBtn}, ui::kScreenPriority);
    close->setName("mailPopupClose");
    addChild(close, 2);
    // A mail that the list no longer has: only the frame and the close button.
    if (!mail_)
        return;
    auto* text = ZRichText::create(24, ui::size(kPopupText), false, engine::kBlack);
    const engine::Point centre = ui::point(kPopupText);
    const engine::Size box = ui::size(kPopupText);
    // The layout gives the box's centre, but the text is placed by its upper left corner: centre
    // (300, 400) and a box of 200 by 100 give (200, 450).
    text->setPosition(centre.x - box.width / 2, centre.y + box.height / 2);
    text->addStringWithColor("        " + ZUtility::GBKToUTF8(mail_->content));
    addChild(text, 1);
    const ui::TextStyle date{.size = 24, .color = kYellow, .anchor = {0, 0.5f}};
    if (!mail_->hasAttachments) {
        ui::addLabel(*this, kPopupDate, ZUtility::getTimeInfoStr(mail_->time), date, 1);
        auto* ok = ui::addButton(*this, kPopupButton, ButtonType::ClosePopup, {this, &ZEmailPrompt::closeBtn});
        ok->setName("mailPopupOk");
        return;
    }
    ui::addLabel(*this, kPopupDateWithAttachments, ZUtility::getTimeInfoStr(mail_->time), date, 1);
    ui::addSprite(*this, kPopupAttachmentsBg, "evSmallBg.png", ui::Fit::Stretch, 1);
    addAttachments();
    auto* receive = ui::addButton(*this, kPopupButton, ButtonType::ReceiveMail, {this, &ZEmailPrompt::receiveBtn});
    receive->setName("mailReceive");
}

void ZEmailPrompt::addAttachments()
{
    for (size_t k = 0; k < mail_->attachments.size(); ++k) {
        const auto& a = mail_->attachments[k];
        // An entry of kind 0 keeps its place: kinds 3, 0, 5 fill the first and third slots and
        // leave the second bare.
        if (a.kind == 0)
            continue;
        auto* slot = ui::addPanel(*this, kSlots[k], {}, 1);
        slot->setName("mailSlot");
        hubui::addRewardPictures(*slot, hubui::RewardLook::Mail, a.kind, a.id, kSlotBg, kSlotIcon);
        ui::addSprite(*slot, kSlotCount, "evNumberBg.png", ui::Fit::Stretch);
        ui::addLabel(*slot, kSlotCount, hubui::amountText(a.count), {.size = 20, .color = kYellow});
    }
}

bool ZEmailPrompt::onTouchBegan(engine::Touch& /*touch*/)
{
    return true;
}

void ZEmailPrompt::markRead()
{
    if (!mail_)
        return;
    ZPlayerManager::instance()->player->setSystemEmailState(mail_->mailId);
    // Set here as well as in the player's list, because closeBtn() tests this flag.
    mail_->read = true;
}

void ZEmailPrompt::closeBtn(engine::Node* /*sender*/)
{
    // The callback may take this popup out of the scene; the reference keeps it alive until the
    // method ends.
    const engine::Ref<ZEmailPrompt> self = this;
    // A mail already read closes without the callback, as nothing has changed.
    if (mail_ && !mail_->read) {
        markRead();
        if (changed_)
            changed_(this);
    }
    removeFromParent(true);
}

void ZEmailPrompt::receiveBtn(engine::Node* /*sender*/)
{
    // A second tap before the reply sends nothing, so this popup has one claim out at a time.
    if (!mail_ || waiting_)
        return;
    waiting_ = true;
    ZWaitUI::openWait();
    net::send(kClaimMsg, int64_t{mail_->mailId});
}

void ZEmailPrompt::S_receiveMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* popup = dynamic_cast<ZEmailPrompt*>(target))
        popup->receiveMsgFunc(reply);
}

void ZEmailPrompt::receiveMsgFunc(ZByteBuffer* reply)
{
    // Cleared for both outcomes: after a refusal the button works again, and after a success
    // onExit() does not close the wait a second time.
    waiting_ = false;
    ZWaitUI::closeWait();
    if (net::showRefusal<int16_t>(*reply, net::Refusal::RedToast))
        return;
    const engine::Ref<ZEmailPrompt> self = this;
    if (auto* main = ZMainScene::getMainScene())
        main->refreshMainHeroInfo();
    // Marked before the callback, so that a list redrawn by it finds the mail read.
    markRead();
    if (changed_)
        changed_(this);
    removeFromParent(true);
}

void ZEmailPrompt::onEnter()
{
    engine::Node::onEnter();
    // The handler captures this popup, so it may stay registered only while the popup is in the
    // scene; onExit() removes it by the same id.
    ZNetManager::instance()->addNetMsgFunc(kClaimReplyMsg.id(),
                                           {this, [this](ZByteBuffer* reply) { S_receiveMsgFunc(this, reply); }});
}

// A mail push that replaces the list takes the popup with it, and its reply then finds no receiver: the wait that
// the claim opened must not stay until the link's time-out.
void ZEmailPrompt::onExit()
{
    if (auto* net = ZNetManager::existing())
        net->removeNetMsgFunc(kClaimReplyMsg.id());
    unregisterTouch();
    if (waiting_) {
        waiting_ = false;
        ZWaitUI::closeWait();
    }
    engine::Node::onExit();
}
