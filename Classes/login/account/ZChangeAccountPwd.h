// The password change dialog over the account dialog: account name, old password, new password and its repetition.
#pragma once

#include "engine/scene/Node.h"
#include "engine/widget/EditBox.h"

#include <string>

class ZEditBox;

class ZChangeAccountPwd : public engine::Node, public engine::EditBoxDelegate {
public:
    static ZChangeAccountPwd* create();

    void confirmButtonCallBack(engine::Node* sender);
    void changeCallBack(const std::string* failure);
    void closeButtonCallBack(engine::Node* sender);
    bool onTouchBegan(engine::Touch& touch) override;

    ZEditBox* box(int index) const;

protected:
    void onExit() override;

private:
    bool init();

    ZEditBox* name_ = nullptr;
    ZEditBox* oldPassword_ = nullptr;
    ZEditBox* newPassword_ = nullptr;
    ZEditBox* confirmation_ = nullptr;
};
