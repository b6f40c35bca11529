// The gift-code popup of the settings: the player types a code and the server answers; the gift comes as a mail.
#pragma once

#include "engine/scene/Node.h"
#include "engine/widget/EditBox.h"

class ZByteBuffer;
class ZEditBox;
namespace engine {
class Label;
}

class ZGiftExchange : public engine::Node, public engine::EditBoxDelegate {
public:
    static constexpr size_t kMaxLength = 20;

    static ZGiftExchange* create();
    ZGiftExchange();

    void confirmBtn(engine::Node* sender);
    void closeBtn(engine::Node* sender);
    void exchangeMsgFunc(ZByteBuffer* reply);
    static void S_exchangeMsgFunc(engine::Object* target, ZByteBuffer* reply);

    void editingBegan(engine::EditBox& box) override;
    void textChanged(engine::EditBox& box, const std::string& text) override;
    void editingEnded(engine::EditBox& box) override;
    void returnPressed(engine::EditBox& box) override;
    bool onTouchBegan(engine::Touch& touch) override;

    ZEditBox* editBox() const { return editBox_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    engine::Ref<ZEditBox> editBox_;
    engine::Ref<engine::Label> hint_;
};
