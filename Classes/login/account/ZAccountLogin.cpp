/*
 * Shows the dialog for signing in with an account, with a drop-down list of saved ones. Typing,
 * choosing a row and the stored account all feed name_ and password_, and the log-in button sends
 * these two rather than the boxes' text. A successful answer stores them and hands control back to
 * the owner, which removes the dialog. The list exists only between nameListCallFunc and
 * closeList, and update decides each frame which of its rows can be used.
 */
#include "login/account/ZAccountLogin.h"

#include "ZData/net/ZLinkScreens.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/widgets/ZWidgetStyle.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "ZUtility/widgets/text/ZEditBox.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/ScrollView.h"
#include "login/ZLoginLinks.h"
#include "login/account/ZAccountBoxes.h"
#include "login/account/ZChangeAccountPwd.h"
#include "login/account/ZFindBackPwd.h"
#include "login/account/ZRegisteredAccount.h"
#include "login/screens/ZLoginUI.h"

#include <algorithm>

namespace {

// Each part takes its place or size from one of these ids. kRow, kRowName, kRowBackground and
// kRowDelete describe a single row and serve for every row of the list.
constexpr ElementId kCover{143000};
constexpr ElementId kBox{143001};
constexpr ElementId kTitle{143002};
constexpr ElementId kNameLabel{143003};
constexpr ElementId kNameBackground{143004};
constexpr ElementId kNameBox{143005};
constexpr ElementId kDropButton{143006};
constexpr ElementId kPasswordBackground{143008};
constexpr ElementId kPasswordBox{143009};
constexpr ElementId kChangePassword{143011};
constexpr ElementId kRegister{143012};
constexpr ElementId kLogin{143013};
constexpr ElementId kClose{143014};
constexpr ElementId kList{143015};
constexpr ElementId kRow{143016};
constexpr ElementId kRowName{143017};
constexpr ElementId kRowBackground{143018};
constexpr ElementId kPasswordLabel{143019};
constexpr ElementId kRowDelete{143020};

}

// --- A saved name.

ZNameList* ZNameList::create(std::string name, std::string password, ZAccountLogin* dialog)
{
    auto* row = engine::make<ZNameList>();
    row->name_ = std::move(name);
    row->password_ = std::move(password);
    row->dialog_ = dialog;
    // Must come after the fields are set, since build puts name_ into the label.
    row->build();
    return row;
}

void ZNameList::build()
{
    setContentSize(ui::size(kRow));
    ui::addSprite(*this, kRowBackground, "luServerState4.png", ui::Fit::Stretch);
    ui::addLabel(*this, kRowName, name_, {.size = 22});
    auto* background = ZSpriteManager::instance()->spriteFromPlistFile("luDeleteBtn.png");
    delete_ = ZButton::create(ui::point(kRowDelete), ui::size(kRowDelete), background, nullptr,
                              {this, &ZNameList::deleteNameBtn}, ui::kScreenPriority);
    addChild(delete_);
}

void ZNameList::setIsCanClick(bool canClick)
{
    canClick_ = canClick;
    // The delete button takes touches by itself, so it has to be switched along with the row;
    // otherwise it would still answer when scrolled out of view.
    delete_->setIsCanClick(canClick);
}

void ZNameList::OnClick()
{
    if (auto* dialog = dialog_.get())
        dialog->accountNameListCallBack(this);
}

void ZNameList::deleteNameBtn(engine::Node* /*sender*/)
{
    if (!canClick_)
        return;
    ZLoginLinks::removeAccountInfo(name_);
    // The list is open when a row's button is pressed, so this toggle closes it, and the next
    // opening reads the saved accounts afresh. closeList drops the list's hold on this row, so
    // nothing may use the row after this call.
    if (auto* dialog = dialog_.get())
        dialog->nameListCallFunc(this);
}

// --- The dialog.

ZAccountLogin* ZAccountLogin::create()
{
    auto* dialog = engine::make<ZAccountLogin>();
    return dialog->init() ? dialog : nullptr;
}

bool ZAccountLogin::init()
{
    registerTouch(ui::kScreenPriority, true);
    ZSpriteManager::instance()->addPlistFile("pic/loginUI.plist", false);
    account::addCover(*this, kCover);
    ui::addSprite(*this, kBox, "luLoginBox.png", ui::Fit::Stretch);
    ui::addSprite(*this, kTitle, "luAccountSpr.png", ui::Fit::Stretch);
    ui::addSprite(*this, kNameLabel, "luAccountText2.png", ui::Fit::Stretch);
    ui::addSprite(*this, kPasswordLabel, "luPassworkText2.png", ui::Fit::Stretch);
    ui::addSprite(*this, kNameBackground, "luTextBg.png", ui::Fit::Stretch);
    ui::addSprite(*this, kPasswordBackground, "luTextBg.png", ui::Fit::Stretch);
    nameBox_ = account::addBox(*this, kNameBox, {}, 20, false);
    passwordBox_ = account::addBox(*this, kPasswordBox, {}, 20, true);
    for (auto* box : {nameBox_, passwordBox_})
        if (box)
            box->setDelegate(this);
    addButtons();
    // The fields are filled as well as the boxes, because loginCallBack reads the fields: a player
    // can then log in with the stored account without typing.
    if (const std::string current = ZLoginLinks::accountName(); !current.empty()) {
        name_ = current;
        password_ = ZLoginLinks::password();
        nameBox_->setText(name_);
        passwordBox_->setText(password_);
    }
    // Without this update would not run each frame, so the password box would not get its focus
    // and the rows would not follow the scrolling.
    scheduleUpdate();
    return true;
}

void ZAccountLogin::addButtons()
{
    auto* drop = ZSpriteManager::instance()->spriteFromPlistFile("luDropBtn.png");
    addChild(ZButton::create(ui::point(kDropButton), ui::size(kDropButton), nullptr, drop,
                             {this, &ZAccountLogin::nameListCallFunc}, ui::kScreenPriority));
    ui::addButton(*this, kChangePassword, ButtonType::ChangePassword, {this, &ZAccountLogin::changePwdCallBack})
        ->setName("accountChangePassword");
    ui::addButton(*this, kRegister, ButtonType::SignUp, {this, &ZAccountLogin::registerCallBack})
        ->setName("accountSignUp");
    ui::addButton(*this, kLogin, ButtonType::LogIn, {this, &ZAccountLogin::loginCallBack})->setName("accountLogIn");
    ui::addButton(*this, kClose, ButtonType::CloseDialog, {this, &ZAccountLogin::closeCallback})
        ->setName("accountClose");
}

void ZAccountLogin::onExit()
{
    unregisterTouch();
    engine::Node::onExit();
}

void ZAccountLogin::update(float /*dt*/)
{
    // Carries out the request left by returnPressed. Waiting for the next update lets the name box
    // finish handling its return key before the other box begins editing.
    if (focusPassword_) {
        focusPassword_ = false;
        passwordBox_->beginEditing();
    }
    if (!page_)
        return;
    // A row takes touches only while it lies wholly inside the list's view.
    const engine::Rect view{page_->convertToWorldSpace({0, 0}), page_->contentSize()};
    for (const auto& row : rows_) {
        // A row's local origin is its centre, so its corners lie half a size away on each side. A
        // row 40 high whose centre is 10 above the view's lower edge has its low corner 10 below
        // that edge, and is switched off.
        const auto size = row->contentSize();
        const auto low = row->convertToWorldSpace({-size.width / 2, -size.height / 2});
        const auto high = row->convertToWorldSpace({size.width / 2, size.height / 2});
        row->setIsCanClick(view.contains(low) && view.contains(high));
    }
}

// May be called at any time, and does nothing when the list is closed. page_ doubles as the mark
// that the list is open, so it must be reset together with the background and the rows.
void ZAccountLogin::closeList()
{
    if (!page_)
        return;
    listBackground_->removeFromParent();
    page_->removeFromParent();
    listBackground_ = nullptr;
    page_ = nullptr;
    rows_.clear();
}

// Opens the list, or closes it when it is open. Both the drop button and a row that has just
// deleted its account call it.
void ZAccountLogin::nameListCallFunc(engine::Node* /*sender*/)
{
    if (page_) {
        closeList();
        return;
    }
    listBackground_ = ui::addSprite(*this, kList, "luHuiSeBg.png", ui::Fit::Stretch, 5);
    // The name already in the box is left out, as choosing it would change nothing there.
    const std::string typed = nameBox_->text();
    for (const auto& [name, password] : ZLoginLinks::savedAccounts())
        if (name != typed)
            rows_.emplace_back(ZNameList::create(name, password, this));
    const auto view = ui::size(kList);
    const auto row = ui::size(kRow);
    auto* container = engine::Node::create();
    // The container is at least as high as the view, so that a short list starts at the top. With
    // a view of 100 and rows of 40, two rows give a height of 100 and centres at 80 and 40; five
    // rows give 200, with the first centre at 180.
    const float height = std::max(view.height, row.height * static_cast<float>(rows_.size()));
    for (size_t i = 0; i < rows_.size(); ++i) {
        rows_[i]->setPosition({view.width / 2, height - row.height * (static_cast<float>(i) + 0.5f)});
        container->addChild(rows_[i].get());
    }
    page_ = engine::ScrollView::create(view, container);
    page_->setContainerSize({view.width, height});
    page_->setDirection(engine::ScrollDirection::Vertical);
    page_->setTouchPriority(ui::kScreenPriority - 1);
    // Touches must pass through the scroll view, because the dialog's own onTouchBegan is what
    // picks the row.
    page_->setSwallowsTouches(false);
    // The element's point is the centre of the list, while the scroll view is placed by its lower
    // left corner.
    page_->setPosition(ui::point(kList) - view.center());
    // Shows the top of the container first: a view of 100 over a height of 200 starts at offset
    // -100, and a list that fits starts at 0.
    page_->setContentOffset({0, view.height - height});
    addChild(page_, 6);
    // Sets which rows can be used at once instead of a frame later. It has to follow addChild, as
    // the test works with world positions.
    update(0);
}

void ZAccountLogin::accountNameListCallBack(ZNameList* row)
{
    // Name and password are copied out before closeList, which gives up the rows; `row` must not
    // be used after it.
    name_ = row->name();
    password_ = row->password();
    nameBox_->setText(name_);
    passwordBox_->setText(password_);
    closeList();
}

// Touches on the list choose a row; any other touch closes the list. The dialog claims every touch.
bool ZAccountLogin::onTouchBegan(engine::Touch& touch)
{
    if (page_ && !page_->isDragging()) {
        const engine::Rect view{page_->convertToWorldSpace({0, 0}), page_->contentSize()};
        if (view.contains(touch.location)) {
            for (const auto& row : rows_) {
                const auto local = row->convertToNodeSpace(touch.location);
                if (row->isCanClick() && engine::Rect::around({}, row->contentSize()).contains(local)) {
                    // OnClick ends in closeList, which empties rows_ while this loop is walking
                    // it, so the return must follow directly.
                    row->OnClick();
                    return true;
                }
            }
            // A touch inside the view that hits no usable row, such as one cut off at the edge,
            // leaves the list open so that it can still be scrolled.
            return true;
        }
    }
    closeList();
    return true;
}

void ZAccountLogin::editingBegan(engine::EditBox& /*box*/)
{
    // The rows were chosen by the name in the box when the list opened, so the list goes before
    // that name can change.
    closeList();
}

void ZAccountLogin::textChanged(engine::EditBox& box, const std::string& text)
{
    // Keeps the two fields in step with the boxes, which are told apart by address.
    if (&box == nameBox_)
        name_ = text;
    else if (&box == passwordBox_)
        password_ = text;
}

void ZAccountLogin::returnPressed(engine::EditBox& box)
{
    if (&box == nameBox_)
        focusPassword_ = true;
}

void ZAccountLogin::loginCallBack(engine::Node* /*sender*/)
{
    ZLinkScreens::openWait();
    // The answer may arrive after the dialog has gone, so the callback holds a weak handle and
    // does not keep the dialog alive. A null failure means success; otherwise it points to the
    // text to show.
    ZLoginLinks::accountLogin(name_, password_, [self = engine::Weak<ZAccountLogin>(this)](const std::string* failure) {
        if (auto* dialog = self.get())
            dialog->accountLoginCallBack(failure);
    });
}

void ZAccountLogin::accountLoginCallBack(const std::string* failure)
{
    ZLinkScreens::closeWait();
    if (failure) {
        if (ZUtility::instance()->soundOn)
            ZClickSound::play(ZClickSound::kRefused);
        account::showText(*failure);
        // After a refusal the dialog stays open with its fields untouched, so the player can
        // correct them and try again.
        return;
    }
    // The account is stored before the owner is asked to refresh the name it shows.
    ZLoginLinks::setCurrentAccount(name_, password_);
    ZLoginLinks::setThisLoginAccountInfo(name_, password_);
    auto* owner = owner_.get();
    if (owner) {
        owner->refreshShowAccountName();
        // The owner takes the dialog away itself. Without an owner the dialog removes itself, and
        // in both cases this has to be the last step.
        owner->removeAccountDialog();
    } else {
        removeFromParent();
    }
}

void ZAccountLogin::registerCallBack(engine::Node* /*sender*/)
{
    auto* owner = owner_.get();
    auto* dialog = ZRegisteredAccount::create();
    // Both are checked before anything changes, so a failure leaves this dialog open as it was.
    if (!owner || !dialog)
        return;
    dialog->setOwner(owner);
    // The new dialog becomes the owner's child, not this dialog's, because this one is removed
    // next and would take its children with it.
    owner->addChild(dialog, 1);
    owner->removeAccountDialog();
}

void ZAccountLogin::foundCallBack(engine::Node* /*sender*/)
{
    ZFindBackPwd::open();
}

// Forgets the account named in the box, then shows the first account still saved, or nothing.
void ZAccountLogin::zhuxiaoCallBack(engine::Node* /*sender*/)
{
    if (!nameBox_ || !passwordBox_)
        return;
    ZLoginLinks::removeAccountInfo(nameBox_->text());
    // Read after the removal, so that the forgotten account is no longer in the result.
    const auto saved = ZLoginLinks::savedAccounts();
    nameBox_->setText(saved.empty() ? std::string() : saved.front().first);
    passwordBox_->setText(saved.empty() ? std::string() : saved.front().second);
}

void ZAccountLogin::registerLoginCallBack(engine::Node* /*sender*/) {}

void ZAccountLogin::changePwdCallBack(engine::Node* /*sender*/)
{
    // Unlike registration, this dialog is a child of the present one, which stays beneath it.
    // Order 10 puts it above the list's background at 5 and its rows at 6.
    if (auto* dialog = ZChangeAccountPwd::create())
        addChild(dialog, 10);
}

void ZAccountLogin::closeCallback(engine::Node* /*sender*/)
{
    if (auto* owner = owner_.get()) {
        // Closing stores nothing of what was typed. The owner still refreshes, because accounts
        // may have been deleted from the list while the dialog was open.
        owner->refreshShowAccountName();
        removeAllChildren();
        owner->removeAccountDialog();
        return;
    }
    removeAllChildren();
    removeFromParent();
}
