/*
 * Shows a popup that takes a gift code, sends it to the server and reacts to the answer. The
 * constructor builds the dialog, while entering the stage registers the reply receiver and leaving
 * it takes that receiver away. Confirming opens the wait display and sends the text. The reply
 * closes that display: a refusal is shown in a prompt and leaves the popup open, and a success
 * queues a toast and removes the popup.
 */
#include "mainscene/gift/ZGiftExchange.h"

#include "ZData/net/ZNetManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/toast/ZPromtInfo.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "ZUtility/widgets/text/ZEditBox.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/gift/ZGiftLook.h"

namespace {

constexpr ElementId kCover{171000};
constexpr ElementId kBackground{171001};
constexpr ElementId kLabel{171002};
constexpr ElementId kEditBox{171003};
constexpr ElementId kConfirm{171004};
constexpr ElementId kClose{171005};
constexpr ZNetMsg kRedeemMsg{3, 44};
constexpr ZNetMsg kRedeemReplyMsg{3, 45};

}

ZGiftExchange* ZGiftExchange::create()
{
    return engine::make<ZGiftExchange>();
}

ZGiftExchange::ZGiftExchange()
{
    setName("giftCode");
    registerTouch(ui::kScreenPriority, true);
    // The sheet goes in first because the pictures below are asked for by frame name alone.
    ZSpriteManager::instance()->addPlistFile("pic/systemSet.plist", false);
    addChild(engine::Sprite::createSolid(engine::kBlack, 150, ui::size(kCover)));
    ui::addPanel(*this, kBackground, "ssGiftChangeBg.png");
    ui::addSprite(*this, kLabel, "ssXuLieHao.png", ui::Fit::Stretch);
    editBox_ = giftui::addEditBox(*this, kEditBox, kMaxLength);
    if (editBox_) {
        editBox_->setName("giftCodeBox");
        editBox_->setDelegate(this);
    }
    hint_ = giftui::addHint(*this, kEditBox);
    ui::addButton(*this, kConfirm, ButtonType::Ok, {this, &ZGiftExchange::confirmBtn})->setName("giftCodeOk");
    ui::addButton(*this, kClose, ButtonType::Cancel, {this, &ZGiftExchange::closeBtn})->setName("giftCodeClose");
}

void ZGiftExchange::editingBegan(engine::EditBox& /*box*/)
{
    if (hint_)
        hint_->setVisible(false);
}

void ZGiftExchange::textChanged(engine::EditBox& /*box*/, const std::string& /*text*/) {}
void ZGiftExchange::editingEnded(engine::EditBox& /*box*/) {}
void ZGiftExchange::returnPressed(engine::EditBox& /*box*/) {}

void ZGiftExchange::confirmBtn(engine::Node* /*sender*/)
{
    // Without a box the code counts as empty, and an empty code sends nothing and opens no wait
    // display.
    const std::string code = editBox_ ? ZUtility::GBKToUTF8(editBox_->text()) : std::string();
    if (code.empty())
        return;
    ZWaitUI::openWait();
    net::send(kRedeemMsg, code);
}

void ZGiftExchange::closeBtn(engine::Node* /*sender*/)
{
    removeFromParent(true);
}

void ZGiftExchange::S_exchangeMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    // A null target or one of another type fails the cast, and the reply is then left unread.
    if (auto* popup = dynamic_cast<ZGiftExchange*>(target))
        popup->exchangeMsgFunc(reply);
}

void ZGiftExchange::exchangeMsgFunc(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    // The status comes first, and a text is read only after a nonzero one: 0 closes the popup,
    // while 1 followed by a text shows that text.
    if (reply->readShort() != 0) {
        giftui::showPrompt(ZUtility::GBKToUTF8(reply->readStringFromServer()));
        return;
    }
    ui::queueToast(ZPromtInfo::create(ui::text("dhcgqdyjlq"), 0, "", "", 0));
    removeFromParent(true);
}

bool ZGiftExchange::onTouchBegan(engine::Touch& /*touch*/)
{
    return true;
}

void ZGiftExchange::onEnter()
{
    engine::Node::onEnter();
    // The receiver holds a bare `this`, so it must not outlast the popup's time on the stage;
    // onExit removes it.
    ZNetManager::instance()->addNetMsgFunc(kRedeemReplyMsg.id(),
                                           {this, [this](ZByteBuffer* reply) { S_exchangeMsgFunc(this, reply); }});
}

void ZGiftExchange::onExit()
{
    if (auto* net = ZNetManager::existing())
        net->removeNetMsgFunc(kRedeemReplyMsg.id());
    // The box was given this popup as its delegate, so that link is cut as well.
    if (editBox_)
        editBox_->clearDelegate();
    unregisterTouch();
    engine::Node::onExit();
}
