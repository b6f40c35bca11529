// The mail popup: a mail's text, date and up to four attachments, with the button that takes them.
#pragma once

#include "ZData/records/ZMailRecords.h"
#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <optional>

class ZByteBuffer;

/// A child of the mail list, so that replacing the list removes it. It shows a copy of the mail, since a mail push
/// replaces or deletes the player's record while it is open.
class ZEmailPrompt : public engine::Node {
public:
    static ZEmailPrompt* create(int64_t mailId, engine::Node* target, ZSenderCallback changed);
    ZEmailPrompt(int64_t mailId, engine::Node* target, ZSenderCallback changed);

    void closeBtn(engine::Node* sender);
    void receiveBtn(engine::Node* sender);
    void receiveMsgFunc(ZByteBuffer* reply);
    static void S_receiveMsgFunc(engine::Object* target, ZByteBuffer* reply);

    const std::optional<ZSystemEmailData>& mail() const { return mail_; }
    bool waiting() const { return waiting_; }
    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void build();
    void addAttachments();
    void markRead();

    std::optional<ZSystemEmailData> mail_;
    engine::Weak<engine::Node> target_;
    ZSenderCallback changed_;
    /// Set while the claim waits for its reply, so that a popup removed before the reply closes the wait itself.
    bool waiting_ = false;
};
