// The registration dialog: name, password, its confirmation and an e-mail, sent to the login server as typed.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Node.h"
#include "engine/widget/EditBox.h"

#include <string>

class ZButton;
class ZEditBox;
class ZLoginUI;

class ZRegisteredAccount : public engine::Node, public engine::EditBoxDelegate {
public:
    static ZRegisteredAccount* create();
    void setOwner(ZLoginUI* owner) { owner_ = owner; }

    void confirmButtonCallBack(engine::Node* sender);
    void registerLoginCallBack(const std::string* failure);
    void closeButtonCallBack(engine::Node* sender);

    void textChanged(engine::EditBox& box, const std::string& text) override;
    void returnPressed(engine::EditBox& box) override;
    bool onTouchBegan(engine::Touch& touch) override;

    ZButton* confirmButton() const { return confirm_; }
    ZEditBox* box(int index) const;

protected:
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    bool init();

    ZEditBox* name_ = nullptr;
    ZEditBox* password_ = nullptr;
    ZEditBox* confirmation_ = nullptr;
    ZEditBox* email_ = nullptr;
    /// 0 none, else the box that the next frame opens: 1 password, 2 confirmation, 3 e-mail.
    int nextBox_ = 0;
    std::string nameText_;
    std::string passwordText_;
    std::string confirmationText_;
    std::string emailText_;
    ZButton* confirm_ = nullptr;
    engine::Weak<ZLoginUI> owner_;
};
