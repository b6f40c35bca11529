// The account dialog of the channels with own accounts: name and password boxes, the saved names in a drop-down
// list, and the buttons to log in, to sign up and to change the password.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Node.h"
#include "engine/widget/EditBox.h"

#include <string>
#include <vector>

class ZButton;
class ZEditBox;
class ZLoginUI;
namespace engine {
class ScrollView;
class Sprite;
}

/// One saved account in the drop-down list, with its delete button.
class ZNameList : public engine::Node {
public:
    using Callback = void (*)(engine::Node* target, ZNameList* row);
    static ZNameList* create(std::string name, std::string password, class ZAccountLogin* dialog);

    void OnClick();
    void deleteNameBtn(engine::Node* sender);
    /// Rows scrolled out of the list's view take no touches, so that no account is deleted unseen.
    void setIsCanClick(bool canClick);
    bool isCanClick() const { return canClick_; }
    const std::string& name() const { return name_; }
    const std::string& password() const { return password_; }
    ZButton* deleteButton() const { return delete_; }

private:
    void build();

    engine::Weak<ZAccountLogin> dialog_;
    std::string name_;
    std::string password_;
    ZButton* delete_ = nullptr;
    bool canClick_ = true;
};

class ZAccountLogin : public engine::Node, public engine::EditBoxDelegate {
public:
    static ZAccountLogin* create();
    void setOwner(ZLoginUI* owner) { owner_ = owner; }

    void loginCallBack(engine::Node* sender);
    void accountLoginCallBack(const std::string* failure);
    void nameListCallFunc(engine::Node* sender);
    void accountNameListCallBack(ZNameList* row);
    void registerCallBack(engine::Node* sender);
    void changePwdCallBack(engine::Node* sender);
    /// Handlers that no control calls: the lost-password notice, forgetting the named account, and the sign-up's
    /// own log-in, which does nothing.
    void foundCallBack(engine::Node* sender);
    void zhuxiaoCallBack(engine::Node* sender);
    void registerLoginCallBack(engine::Node* sender);
    void closeCallback(engine::Node* sender);

    void editingBegan(engine::EditBox& box) override;
    void textChanged(engine::EditBox& box, const std::string& text) override;
    void returnPressed(engine::EditBox& box) override;
    bool onTouchBegan(engine::Touch& touch) override;

    bool listOpen() const { return page_ != nullptr; }
    const std::vector<engine::Ref<ZNameList>>& rows() const { return rows_; }
    engine::ScrollView* page() const { return page_; }
    ZEditBox* nameBox() const { return nameBox_; }
    ZEditBox* passwordBox() const { return passwordBox_; }

protected:
    void onExit() override;
    void update(float dt) override;

private:
    bool init();
    void closeList();
    void addButtons();

    ZEditBox* nameBox_ = nullptr;
    std::string name_;
    ZEditBox* passwordBox_ = nullptr;
    std::string password_;
    bool focusPassword_ = false;
    engine::Weak<ZLoginUI> owner_;
    engine::ScrollView* page_ = nullptr;
    std::vector<engine::Ref<ZNameList>> rows_;
    engine::Sprite* listBackground_ = nullptr;
};
