// The customer-service popup of the settings: the player writes a message, confirms it with the return key, which
// keeps it and shows it below, and submits what was kept.
#pragma once

#include "engine/scene/Node.h"
#include "engine/widget/EditBox.h"

#include <string>

class ZByteBuffer;
class ZEditBox;
class ZRichText;
namespace engine {
class Label;
}

class ZCustomerService : public engine::Node, public engine::EditBoxDelegate {
public:
    static constexpr size_t kMaxLength = 500;

    static ZCustomerService* create();
    ZCustomerService();

    void submitBtn(engine::Node* sender);
    void closeBtn(engine::Node* sender);
    void serviceMsgFunc(ZByteBuffer* reply);
    static void S_serviceMsgFunc(engine::Object* target, ZByteBuffer* reply);

    void editingBegan(engine::EditBox& box) override;
    void textChanged(engine::EditBox& box, const std::string& text) override;
    void editingEnded(engine::EditBox& box) override;
    void returnPressed(engine::EditBox& box) override;
    bool onTouchBegan(engine::Touch& touch) override;

    const std::string& keptMessage() const { return message_; }
    ZRichText* preview() const { return preview_; }
    ZEditBox* editBox() const { return editBox_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    engine::Ref<ZEditBox> editBox_;
    engine::Ref<engine::Label> hint_;
    engine::Ref<engine::Node> content_;
    engine::Ref<ZRichText> preview_;
    std::string message_;
};
