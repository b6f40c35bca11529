/*
 * Shows a popup in which the player writes a message to customer service and sends it to the
 * server. The return key moves the text from the edit box into message_ and shows it as a preview;
 * starting to edit again moves it back. Submitting sends message_, not the box's current content,
 * and opens a wait overlay that the reply closes. The reply is received only between onEnter and
 * onExit, and a successful one empties the popup for the next message.
 */
#include "mainscene/gift/ZCustomerService.h"

#include "ZData/net/ZNetManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "ZUtility/widgets/text/ZEditBox.h"
#include "ZUtility/widgets/text/ZRichText.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "mainscene/gift/ZGiftLook.h"

namespace {

constexpr ElementId kCover{173000};
constexpr ElementId kBackground{173001};
constexpr ElementId kLabel{173002};
constexpr ElementId kEditBox{173003};
constexpr ElementId kHint{173004};
constexpr ElementId kSubmit{173005};
constexpr ElementId kClose{173006};
constexpr ZNetMsg kMessageMsg{3, 46};
constexpr ZNetMsg kMessageReplyMsg{3, 47};
// Left free on each side of the preview, so its area is 10 smaller than the edit box in both
// directions.
constexpr float kPreviewMargin = 5;

}

ZCustomerService* ZCustomerService::create()
{
    return engine::make<ZCustomerService>();
}

ZCustomerService::ZCustomerService()
{
    setName("customerService");
    registerTouch(ui::kScreenPriority, true);
    auto* sprites = ZSpriteManager::instance();
    // Both sheets are added before the pictures and buttons are made, as the picture names below
    // do not say which sheet they belong to.
    sprites->addPlistFile("pic/systemSet.plist", false);
    sprites->addPlistFile("pic/loginUI.plist", false);
    addChild(engine::Sprite::createSolid(engine::kBlack, 150, ui::size(kCover)));
    ui::addSprite(*this, kBackground, "ssKeFuBg.png", ui::Fit::Stretch);
    content_ = engine::Node::create();
    content_->setContentSize(ui::size(kBackground));
    addChild(content_, 1);
    ui::addSprite(*content_, kLabel, "ssInputContent.png", ui::Fit::Stretch);
    editBox_ = giftui::addEditBox(*content_, kEditBox, kMaxLength);
    if (editBox_) {
        editBox_->setName("serviceBox");
        // The box reports to this popup through the delegate; onExit takes that link away again.
        editBox_->setDelegate(this);
    }
    hint_ = giftui::addHint(*content_, kHint);
    ui::addButton(*content_, kSubmit, ButtonType::Submit, {this, &ZCustomerService::submitBtn})
        ->setName("serviceSubmit");
    ui::addButton(*content_, kClose, ButtonType::ClosePopup, {this, &ZCustomerService::closeBtn})
        ->setName("serviceClose");
}

void ZCustomerService::editingBegan(engine::EditBox& /*box*/)
{
    if (hint_)
        hint_->setVisible(false);
    // returnPressed emptied the box, so the kept message is put back for the player to continue.
    // The preview goes, as it would lie over the same text.
    if (editBox_)
        editBox_->setText(message_);
    if (preview_) {
        preview_->removeFromParent(true);
        preview_ = nullptr;
    }
}

void ZCustomerService::textChanged(engine::EditBox& /*box*/, const std::string& /*text*/) {}
void ZCustomerService::editingEnded(engine::EditBox& /*box*/) {}

// Only a message confirmed with the return key is kept for sending.
void ZCustomerService::returnPressed(engine::EditBox& box)
{
    // The text must be copied before the box is emptied, and the box is emptied so that its text
    // does not show through the preview.
    message_ = box.text();
    box.setText("");
    // editingBegan has normally removed the old preview; this keeps a second one from being
    // stacked on it.
    if (preview_)
        return;
    // The point from the layout is the centre of the box, while the preview is placed by a corner.
    // For a box of 300 by 100 centred at (200, 150), the preview measures 290 by 90 and goes to
    // (55, 195).
    const engine::Size area = ui::size(kEditBox);
    preview_ = ZRichText::create(20, {area.width - 2 * kPreviewMargin, area.height - 2 * kPreviewMargin}, false,
                                 engine::kBlack);
    preview_->addString(message_, {255, 255, 0});
    const engine::Point centre = ui::point(kEditBox);
    preview_->setPosition(centre.x - area.width / 2 + kPreviewMargin, centre.y + area.height / 2 - kPreviewMargin);
    content_->addChild(preview_, 2);
}

void ZCustomerService::submitBtn(engine::Node* /*sender*/)
{
    // Text typed but not confirmed with return leaves message_ empty, and then nothing is sent and
    // no wait overlay opens.
    if (message_.empty())
        return;
    ZWaitUI::openWait();
    // The message is converted to UTF-8 for the server. message_ itself stays until a reply
    // reports success, so a refused message can be submitted again.
    net::send(kMessageMsg, ZUtility::GBKToUTF8(message_));
}

void ZCustomerService::closeBtn(engine::Node* /*sender*/)
{
    removeFromParent(true);
}

void ZCustomerService::S_serviceMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* popup = dynamic_cast<ZCustomerService*>(target))
        popup->serviceMsgFunc(reply);
}

// The overlay closes first, whatever the result. The status must be read before the text, and a
// text is read only when the status is not 0.
void ZCustomerService::serviceMsgFunc(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    if (reply->readShort() != 0) {
        giftui::showPrompt(reply->readStringFromServer());
        return;
    }
    giftui::showPrompt(ui::text("ndqzxxyjcgfcqddcljg"));
    if (preview_) {
        preview_->removeFromParent(true);
        preview_ = nullptr;
    }
    if (hint_)
        hint_->setVisible(true);
    // With the kept message gone, another press on submit does nothing until a new one is
    // confirmed.
    message_.clear();
}

// No position is checked, so the popup claims each touch offered to it, also beside its own
// background.
bool ZCustomerService::onTouchBegan(engine::Touch& /*touch*/)
{
    return true;
}

// The receiver holds a bare pointer to the popup, so it is registered only while the popup is on
// the stage.
void ZCustomerService::onEnter()
{
    engine::Node::onEnter();
    ZNetManager::instance()->addNetMsgFunc(kMessageReplyMsg.id(),
                                           {this, [this](ZByteBuffer* reply) { S_serviceMsgFunc(this, reply); }});
}

void ZCustomerService::onExit()
{
    // The network manager may already be gone at shutdown, hence the test for null.
    if (auto* net = ZNetManager::existing())
        net->removeNetMsgFunc(kMessageReplyMsg.id());
    // The box must not call back into a popup that has left the stage.
    if (editBox_)
        editBox_->clearDelegate();
    unregisterTouch();
    engine::Node::onExit();
}
